// ASCII rules for the bytes of names, keys and numbers: case, white space, decimal numbers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tn {

// A to Z become a to z; every other byte stays, whatever the locale.
inline char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string AsciiLowered(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The C library's white space: TAB, LF, VT, FF, CR and the blank.
inline bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The value of a hexadecimal digit of either case, or -1.
inline int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Where the digits of a number in the C library's form start: after leading white space and
// an optional sign; `negative` says whether the sign was "-".
std::size_t SkipSpaceAndSign(std::string_view text, bool& negative);

// atoi's rules (leading white space, a sign, decimal digits up to the first other character; no
// digits give 0), clamped to the range of int.
int ParseDecimalInt(std::string_view text);

} // namespace tn
