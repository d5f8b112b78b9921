// The hexadecimal view's logic: dump lines of 16-byte records, the caret position rule,
// the target of Goto Address and the parsing of the Goto Address field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tn {

inline constexpr int kHexRecordSize = 16;
// Digits of the address column; files whose last address needs more get a wider column.
inline constexpr int kHexAddressDigits = 8;
// Characters of the Goto Address field: enough for any 64-bit address.
inline constexpr int kGotoAddressFieldLimit = 16;

// The address column's width for a file of `fileLength` bytes: 8, or the digits of the last
// record's address when that needs more.
int HexAddressWidth(std::int64_t fileLength);

// The length of a full dump line: 63 with the 8-digit address. It is also the horizontal range
// and the last caret column of every line.
inline constexpr int HexLineLength(int addressWidth) {
    return addressWidth + 55;
}
// The column of the first hexadecimal digit.
inline constexpr int HexDigitsColumn(int addressWidth) {
    return addressWidth + 2;
}

// Room for the longest dump line (a 16-digit address).
inline constexpr std::size_t kDumpLineCapacity = HexLineLength(16);

// Writes the dump line of record `record` holding `count` bytes (0 to 16) into `out`, which has
// room for kDumpLineCapacity bytes; returns its length: 0 for no bytes, else the characters'
// column + count. The address is upper-case hexadecimal right-aligned in `addressWidth`
// columns, then ":", a space, four groups of four bytes in upper-case hexadecimal each followed
// by a space, one more space and the bytes as characters ("." for a byte whose low seven bits
// are below 32).
std::size_t FormatDumpLine(char* out, std::int64_t record, const unsigned char* bytes, int count,
                           int addressWidth = kHexAddressDigits);
std::string FormatDumpLine(std::int64_t record, std::string_view bytes,
                           int addressWidth = kHexAddressDigits);

struct HexPosition {
    std::int64_t record = 0;
    std::int64_t column = 0;
    bool operator==(const HexPosition&) const = default;
};

// The position rule of the view's caret: column 0 on a record at or after the record count,
// otherwise any column from 0 to the line length.
HexPosition NormalizeHexPosition(HexPosition position, std::int64_t recordCount,
                                 int addressWidth = kHexAddressDigits);

// Where Goto Address puts the caret: the record holding the address (the last record when it
// lies beyond the file; record 0 for an empty file), on the first digit of the addressed byte.
// The address's top bit is cleared first.
HexPosition HexGotoPosition(std::uint64_t address, std::int64_t recordCount,
                            int addressWidth = kHexAddressDigits);

struct HexAddressText {
    bool valid = false;
    std::uint64_t value = 0;
    // When not valid: the position of the first character that is not a hexadecimal digit, or
    // of the digit that would carry the value beyond 64 bits.
    std::size_t errorPosition = 0;
};

// Reads the Goto Address field: hexadecimal digits of either case; an empty text is 0.
HexAddressText ParseHexAddress(std::string_view text);

// The field's initial text: the address of `record` in upper-case hexadecimal ("%lX").
std::string FormatGotoAddressText(std::int64_t record);

// "FILE: %s, Size: %ld Bytes" for the status bar.
std::string FormatViewStatistics(const std::string& name, std::int64_t length);

} // namespace tn
