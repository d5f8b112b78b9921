// The document copy and its incremental changes.
#include "core/lsp/lsp_document.h"

#include "core/editor/syntax_language.h"
#include "core/files/path_names.h"
#include "core/files/utf8_text.h"
#include "core/lsp/document_uri.h"
#include "core/lsp/json_writer.h"

#include <algorithm>

namespace tn {

namespace {

// Past this many changes waiting, one whole text is shorter to send and cheaper to apply.
constexpr std::size_t kMaxPendingChanges = 64;
// Changes this small always go as changes, even into a text shorter than they are.
constexpr std::size_t kSmallChangeBytes = 4096;

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void WritePosition(CJsonWriter& json, TextPosition position) {
    json.BeginObject()
        .Member("line", position.line)
        .Member("character", position.character)
        .EndObject();
}

void WriteDocumentId(CJsonWriter& json, const std::string& uri, std::int64_t version) {
    json.Key("textDocument").BeginObject().Member("uri", uri).Member("version", version).EndObject();
}

} // namespace

TextDifference DifferenceOf(std::string_view old, std::string_view now) {
    const std::size_t shorter = std::min(old.size(), now.size());
    std::size_t prefix = 0;
    while (prefix < shorter && old[prefix] == now[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    auto inside = [](std::string_view text, std::size_t at) {
        return at > 0 && at < text.size() &&
               (IsContinuationByte(text[at]) || (text[at - 1] == '\r' && text[at] == '\n'));
    };
    while (prefix > 0 && (inside(old, prefix) || inside(now, prefix)))
        --prefix;
    while (suffix > 0 && (inside(old, old.size() - suffix) || inside(now, now.size() - suffix)))
        --suffix;
    return {prefix, old.size() - prefix - suffix, now.substr(prefix, now.size() - prefix - suffix)};
}

std::string LanguageIdOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return "c";
    const std::string_view extension = path.substr(dot + 1);
    for (std::string_view cpp : {"cpp", "cc", "cxx", "c++", "hpp", "hh", "hxx", "h++", "ipp",
                                 "tpp", "C", "H"})
        if (extension == cpp)
            return "cpp";
    return "c";
}

bool ServedByLanguageServer(std::string_view path) {
    if (LanguageOfName(path) == SyntaxLanguage::cpp)
        return true;
    const std::string_view name = NamePart(path);
    return name.find('.') == std::string_view::npos &&
           path.find("/include/") != std::string_view::npos;
}

CLspDocument::CLspDocument(std::string path, std::string languageId, std::string_view text,
                           PositionEncoding encoding, std::size_t maxBytes)
    : path_(std::move(path)), uri_(FileUriFromPath(path_)), languageId_(std::move(languageId)),
      text_(text), lines_(text_), encoding_(encoding), maxBytes_(maxBytes),
      validUtf8_(IsValidUtf8(text_)) {}

DocumentRefusal CLspDocument::Refusal() const {
    if (text_.size() > maxBytes_)
        return DocumentRefusal::tooLarge;
    if (!validUtf8_)
        return DocumentRefusal::invalidUtf8;
    return DocumentRefusal::none;
}

bool CLspDocument::SpliceKeepsValidUtf8(std::size_t offset, std::size_t removed,
                                        std::string_view inserted) const {
    // The text before the change's first character and after its last one was valid and stays
    // as it was, so only the bytes from that character start to the next one need a look.
    std::size_t from = offset;
    while (from > 0 && offset - from < 3 && IsContinuationByte(text_[from]))
        --from;
    std::size_t to = offset + removed;
    while (to < text_.size() && to - (offset + removed) < 3 && IsContinuationByte(text_[to]))
        ++to;
    std::string window = text_.substr(from, offset - from);
    window.append(inserted);
    window.append(text_, offset + removed, to - (offset + removed));
    return IsValidUtf8(window);
}

void CLspDocument::Edit(std::size_t offset, std::size_t removed, std::string_view inserted) {
    offset = std::min(offset, text_.size());
    removed = std::min(removed, text_.size() - offset);
    if (removed == 0 && inserted.empty())
        return;
    if (!fullPending_) {
        Change change{{PositionOf(offset), PositionOf(offset + removed)}, std::string(inserted)};
        pendingBytes_ += inserted.size();
        pending_.push_back(std::move(change));
        if (pending_.size() > kMaxPendingChanges ||
            (pendingBytes_ > kSmallChangeBytes && pendingBytes_ > text_.size())) {
            pending_.clear();
            pendingBytes_ = 0;
            fullPending_ = true;
        }
    }
    const bool stillValid = validUtf8_ && SpliceKeepsValidUtf8(offset, removed, inserted);
    text_.replace(offset, removed, inserted);
    lines_.Update(offset, removed, inserted);
    // An invalid text is checked whole after each change until it is valid again.
    validUtf8_ = validUtf8_ ? stillValid : IsValidUtf8(text_);
}

void CLspDocument::ReplaceAll(std::string_view text) {
    text_ = std::string(text);
    lines_.Reset(text_);
    validUtf8_ = IsValidUtf8(text_);
    pending_.clear();
    pendingBytes_ = 0;
    fullPending_ = true;
}

std::string CLspDocument::OpenParams() {
    pending_.clear();
    pendingBytes_ = 0;
    fullPending_ = false;
    ++version_;
    CJsonWriter json;
    json.Reserve(text_.size() + text_.size() / 16 + 256);
    json.BeginObject().Key("textDocument").BeginObject();
    json.Member("uri", uri_).Member("languageId", languageId_).Member("version", version_);
    json.Member("text", text_).EndObject().EndObject();
    return json.Take();
}

std::string CLspDocument::TakeChangeParams() {
    ++version_;
    CJsonWriter json;
    json.BeginObject();
    WriteDocumentId(json, uri_, version_);
    json.Key("contentChanges").BeginArray();
    if (fullPending_) {
        json.Reserve(text_.size() + text_.size() / 16 + 256);
        json.BeginObject().Member("text", text_).EndObject();
    } else {
        for (const Change& change : pending_) {
            json.BeginObject().Key("range").BeginObject().Key("start");
            WritePosition(json, change.range.start);
            json.Key("end");
            WritePosition(json, change.range.end);
            json.EndObject().Member("text", change.text).EndObject();
        }
    }
    json.EndArray().EndObject();
    pending_.clear();
    pendingBytes_ = 0;
    fullPending_ = false;
    return json.Take();
}

void CLspDocument::SetEncoding(PositionEncoding encoding) {
    encoding_ = encoding;
}

TextPosition CLspDocument::PositionOf(std::size_t offset) const {
    return PositionOfOffset(text_, lines_, offset, encoding_);
}

std::size_t CLspDocument::OffsetOf(TextPosition position) const {
    return OffsetOfPosition(text_, lines_, position, encoding_);
}

} // namespace tn
