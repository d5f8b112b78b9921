// Upper and lower case of whole characters, keeping every character's byte length.
#pragma once

#include <string>
#include <string_view>

namespace tn {

// The case partner of one code point, or the code point itself when it has none that this
// table knows (ASCII, Latin-1, Latin Extended-A and Additional, Greek, Cyrillic, Armenian,
// fullwidth Latin).
char32_t ToUpperChar(char32_t c);
char32_t ToLowerChar(char32_t c);

// Changes the case of every ASCII letter and every well-formed UTF-8 character of `text` whose
// partner has the same byte length; other bytes are left as they are, so no sequence is split
// or corrupted and the length never changes.
void ToUpperText(std::string& text);
void ToLowerText(std::string& text);

// The same on a copy.
std::string UpperCased(std::string_view text);
std::string LowerCased(std::string_view text);

} // namespace tn
