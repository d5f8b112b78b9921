// An initialisation file (sections in brackets, key=value lines) held as its own lines, so
// that edits change only the lines they touch and every other byte of the file is kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tn {

// Reading rules: a line whose first non-blank character is "[" opens a section named by the
// text up to its last "]" (or the end of the line), trimmed; a line with an "=" whose name
// part is not empty and does not start with ";" is a key line; every other line is kept but
// means nothing. Section and key names are found ignoring ASCII case; blanks around names
// and values are trimmed; for duplicates the first section and the first key win. Lines end
// at LF, a CR before the LF belonging to the line end. An empty section name matches nothing.
class CIniFile {
public:
    // The buffer a value is read into: a value holds at most 259 characters.
    static constexpr std::size_t kValueBufferSize = 260;

    enum class LoadResult { loaded, missing, unreadable };

    // Reads and parses the file. A missing file reads as empty. A file that exists but cannot
    // be read also reads as empty, and Save then refuses to write over it.
    LoadResult Load(const std::string& path);
    // Parses bytes as the content of a file.
    void Parse(std::string_view bytes);
    // The content with every edit applied.
    std::string Bytes() const;
    // The failure cause of a Save refused because the file could not be read when loaded.
    static constexpr int kUnreadableCause = -1;

    // Writes the content safely over `path` when an edit changed it; true when nothing needed
    // writing or the write succeeded. On failure `cause` (when given) receives the file-error
    // cause, or kUnreadableCause for a file that is never written over.
    bool Save(const std::string& path, int* cause = nullptr);
    bool IsModified() const { return modified_; }

    // The key names of the section, in file order, each name once (first spelling).
    std::vector<std::string> KeyNames(std::string_view section) const;
    // The value, cut to bufferSize - 1 characters; false when the key is missing.
    bool GetValue(std::string_view section, std::string_view key, std::string& out,
                  std::size_t bufferSize = kValueBufferSize) const;
    // Replaces the value where it stands, or adds the key after the last key line of its
    // section, or adds the section at the end of the file. The value ends at its first LF.
    // Names that could not be read back as written (empty, with "=", a line break, leading
    // or trailing blanks, a key starting with "[" or ";") are refused: false, nothing changes.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);
    // Deletes every line of the key in every section of that name; true when one was found.
    bool EraseKey(std::string_view section, std::string_view key);
    // Deletes every section of that name with all its lines; true when one was found.
    bool EraseSection(std::string_view section);

private:
    enum class LineEnd : unsigned char { none, lf, crlf };
    struct Line {
        std::string text; // without its line end
        LineEnd end = LineEnd::none;
    };
    struct Section {
        bool hasHeader = false; // false only for the lines before the first header
        std::string name;
        std::vector<Line> lines; // lines[0] is the header when there is one
        std::size_t lastKeyLine = 0;
        std::unordered_map<std::string, std::size_t> keys; // lower-case name -> first line
    };

    const Section* FindSection(std::string_view name) const;
    void IndexSection(std::size_t index);
    void IndexSections();
    void AppendSection(std::string_view name, std::string_view key, std::string_view value);
    Line NewLine(std::string text) const;
    void EndLastLine();

    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> firstSection_; // lower-case name -> index
    LineEnd style_ = LineEnd::lf;
    bool modified_ = false;
    bool unreadable_ = false;
};

} // namespace tn
