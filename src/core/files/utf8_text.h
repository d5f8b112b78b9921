// Byte-text helpers that never split a UTF-8 sequence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tn {

// Length of the well-formed UTF-8 sequence of two to four bytes starting at `pos`; 0 when there
// is none (an ASCII byte, a stray byte, a cut or overlong sequence, a surrogate, a value past
// U+10FFFF) or `pos` lies at or past the end.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos);

// True when every byte sequence of `text` is a well-formed UTF-8 character (as
// Utf8SequenceLength takes them) or ASCII; the empty text is well-formed.
bool IsValidUtf8(std::string_view text);

// IsValidUtf8 of a text that comes a piece at a time: a sequence may be split between pieces.
class CUtf8Check {
public:
    void Feed(std::string_view piece);
    // After the last piece: IsValidUtf8 of all the pieces joined.
    bool Valid() const { return valid_ && tail_.empty(); }

private:
    bool valid_ = true;
    std::string tail_; // the start of a sequence that the last piece cut
};

// Length of the character starting at `pos` (< text.size()): a well-formed UTF-8 sequence, else
// one byte.
std::size_t Utf8CharLength(std::string_view text, std::size_t pos);

// The longest prefix of at most `maxBytes` bytes that ends on a character boundary.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// The prefix holding the first `count` characters (fewer when the text is shorter).
std::string_view Utf8FirstChars(std::string_view text, std::size_t count);

} // namespace tn
