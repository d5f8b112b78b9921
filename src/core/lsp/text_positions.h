// Positions in a text as the protocol counts them (line, and character in UTF-8 bytes or
// UTF-16 code units) and their byte offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tn {

// How the server counts the characters of a line: the client asks for UTF-8 and falls back to
// UTF-16, which every server understands.
enum class PositionEncoding { utf16, utf8 };

struct TextPosition {
    std::int64_t line = 0;
    std::int64_t character = 0;
    bool operator==(const TextPosition&) const = default;
};

struct TextRange {
    TextPosition start;
    TextPosition end;
    bool operator==(const TextRange&) const = default;
};

// The characters of `text` (one line's bytes, valid UTF-8) in the encoding's units.
std::int64_t CountUnits(std::string_view text, PositionEncoding encoding);
// The byte length of the longest prefix of `line` that holds at most `units` units, never
// ending inside a character (a position inside a surrogate pair goes to the character's start).
std::size_t PrefixBytesForUnits(std::string_view line, std::int64_t units,
                                PositionEncoding encoding);

// The line starts of a text. Lines end at LF; a CR before the LF belongs to the line break, so
// that texts with CR LF and with LF breaks count lines and characters alike.
class CLineStarts {
public:
    CLineStarts() : starts_{0} {}
    explicit CLineStarts(std::string_view text) { Reset(text); }
    void Reset(std::string_view text);
    // Keeps the index right after bytes [offset, offset + removed) of the text were replaced
    // by `inserted`; costs the lines after the change, not a new scan of the text.
    void Update(std::size_t offset, std::size_t removed, std::string_view inserted);

    std::size_t LineCount() const { return starts_.size(); }
    std::size_t LineStart(std::size_t line) const { return starts_[line]; }
    std::size_t LineOf(std::size_t offset) const;
    const std::vector<std::size_t>& Starts() const { return starts_; }

private:
    std::vector<std::size_t> starts_;
};

// The position of byte `offset` (clamped to the text) of `text`.
TextPosition PositionOfOffset(std::string_view text, const CLineStarts& lines,
                              std::size_t offset, PositionEncoding encoding);
// The byte offset of a position: a line past the end gives the end of the text, a character
// past the end of its line gives the line's end (before its line break), negative values count
// as 0.
std::size_t OffsetOfPosition(std::string_view text, const CLineStarts& lines,
                             TextPosition position, PositionEncoding encoding);

// The same for a text that has no index kept (a file read once).
std::size_t OffsetOfPosition(std::string_view text, TextPosition position,
                             PositionEncoding encoding);

} // namespace tn
