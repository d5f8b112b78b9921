// Byte-text helpers that never split a UTF-8 sequence.
#pragma once

#include <cstddef>
#include <string_view>

namespace tn {

// Length of the character starting at `pos` (< text.size()): a valid UTF-8 sequence, else one
// byte.
std::size_t Utf8CharLength(std::string_view text, std::size_t pos);

// The longest prefix of at most `maxBytes` bytes that ends on a character boundary.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// The prefix holding the first `count` characters (fewer when the text is shorter).
std::string_view Utf8FirstChars(std::string_view text, std::size_t count);

} // namespace tn
