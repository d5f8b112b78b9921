// One document as the server knows it: its text, version, and the changes not yet sent.
#pragma once

#include "core/lsp/text_positions.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// Documents larger than this are not sent: the server would spend seconds on each change of a
// generated or data file, and its replies would help nobody.
inline constexpr std::size_t kMaxDocumentBytes = 4u << 20;

// Why a document is not given to the server.
enum class DocumentRefusal { none, invalidUtf8, tooLarge };

// The client's copy of a document's text: the positions of the changes it sends are counted in
// the text as the server has it before each change, so the copy must follow every edit.
class CLspDocument {
public:
    CLspDocument(std::string path, std::string languageId, std::string_view text,
                 PositionEncoding encoding, std::size_t maxBytes = kMaxDocumentBytes);

    const std::string& Path() const { return path_; }
    const std::string& Uri() const { return uri_; }
    const std::string& Text() const { return text_; }
    std::int64_t Version() const { return version_; }
    PositionEncoding Encoding() const { return encoding_; }
    DocumentRefusal Refusal() const;

    // Bytes [offset, offset + removed) of the text were replaced by `inserted`.
    void Edit(std::size_t offset, std::size_t removed, std::string_view inserted);
    // The whole text was replaced (a reload).
    void ReplaceAll(std::string_view text);

    // The parameters of didOpen with the current text; pending changes are forgotten, since
    // the server gets the whole text.
    std::string OpenParams();
    bool HasPendingChanges() const { return fullPending_ || !pending_.empty(); }
    // The parameters of didChange with the pending changes, in order, under the next version.
    std::string TakeChangeParams();
    // The counting of characters changes only when the document is opened anew.
    void SetEncoding(PositionEncoding encoding);

    TextPosition PositionOf(std::size_t offset) const;
    std::size_t OffsetOf(TextPosition position) const;

private:
    struct Change {
        TextRange range;
        std::string text;
    };
    bool SpliceKeepsValidUtf8(std::size_t offset, std::size_t removed,
                              std::string_view inserted) const;

    std::string path_;
    std::string uri_;
    std::string languageId_;
    std::string text_;
    CLineStarts lines_;
    PositionEncoding encoding_;
    std::size_t maxBytes_;
    std::int64_t version_ = 0;
    bool validUtf8_ = true;
    std::vector<Change> pending_;
    std::size_t pendingBytes_ = 0;
    bool fullPending_ = false;
};

// One change that turns a text into another: bytes [offset, offset + removed) replaced by
// `inserted` (a view into the new text).
struct TextDifference {
    std::size_t offset = 0;
    std::size_t removed = 0;
    std::string_view inserted;
};

// The smallest such change, found from the common start and end of the two texts, widened so
// that it starts and ends on whole UTF-8 characters and never between the CR and LF of a line
// break: positions a server can count to.
TextDifference DifferenceOf(std::string_view old, std::string_view now);

// The protocol's language of a file, by its extension: "c" for .c (and .h), "cpp" for the C++
// names; "c" otherwise.
std::string LanguageIdOf(std::string_view path);

// Whether the server is given the file at all: C and C++ sources and headers by their names,
// and the headers without an extension of a folder named "include" (the C++ library's own).
bool ServedByLanguageServer(std::string_view path);

} // namespace tn
