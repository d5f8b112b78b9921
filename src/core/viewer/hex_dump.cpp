// Dump lines and caret positions of the hexadecimal view.
#include "core/viewer/hex_dump.h"

#include "core/files/ascii_text.h"

#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace tn {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Each byte value's two hexadecimal digits, and how it shows in the character part.
struct DumpTables {
    char pairs[256][2];
    char shown[256];
};

constexpr DumpTables MakeDumpTables() {
    DumpTables tables{};
    for (int v = 0; v < 256; ++v) {
        tables.pairs[v][0] = kHexDigits[v >> 4];
        tables.pairs[v][1] = kHexDigits[v & 15];
        tables.shown[v] = (v & 0x7F) < 32 ? '.' : static_cast<char>(v);
    }
    return tables;
}

constexpr DumpTables kDumpTables = MakeDumpTables();

// The hexadecimal part of a full record, each group built whole before it is stored.
void WriteFullHexPart(char* p, const unsigned char* bytes) {
    for (int group = 0; group < 4; ++group) {
        char digits[9];
        for (int j = 0; j < 4; ++j) {
            digits[2 * j] = kDumpTables.pairs[bytes[4 * group + j]][0];
            digits[2 * j + 1] = kDumpTables.pairs[bytes[4 * group + j]][1];
        }
        digits[8] = ' ';
        std::memcpy(p + 9 * group, digits, 9);
    }
    p[36] = ' ';
}
// The hexadecimal part: four groups of 8 digits with a space after each, and one more space.
constexpr int kHexPartLength = 37;

int HexDigitCount(std::uint64_t value) {
    int digits = 1;
    while (value >>= 4)
        ++digits;
    return digits;
}

} // namespace

int HexAddressWidth(std::int64_t fileLength) {
    if (fileLength <= 0)
        return kHexAddressDigits;
    std::uint64_t last =
        static_cast<std::uint64_t>(fileLength - 1) / kHexRecordSize * kHexRecordSize;
    return std::max(kHexAddressDigits, HexDigitCount(last));
}

std::size_t FormatDumpLine(char* out, std::int64_t record, const unsigned char* bytes, int count,
                           int addressWidth) {
    if (count <= 0 || record < 0)
        return 0;
    count = std::min(count, kHexRecordSize);
    std::uint64_t address = static_cast<std::uint64_t>(record) * kHexRecordSize;
    int digits = HexDigitCount(address);
    int width = std::max(std::clamp(addressWidth, 1, 16), digits);
    char* p = out;
    std::memset(p, ' ', static_cast<std::size_t>(width - digits));
    p += width - digits;
    for (int i = digits - 1; i >= 0; --i, address >>= 4)
        p[i] = kHexDigits[address & 15];
    p += digits;
    *p++ = ':';
    *p++ = ' ';
    if (count == kHexRecordSize) {
        WriteFullHexPart(p, bytes);
    } else {
        std::memset(p, ' ', kHexPartLength);
        for (int b = 0; b < count; ++b)
            std::memcpy(p + 9 * (b / 4) + 2 * (b % 4), kDumpTables.pairs[bytes[b]], 2);
    }
    p += kHexPartLength;
    for (int b = 0; b < count; ++b)
        p[b] = kDumpTables.shown[bytes[b]];
    return static_cast<std::size_t>(p - out) + static_cast<std::size_t>(count);
}

std::string FormatDumpLine(std::int64_t record, std::string_view bytes, int addressWidth) {
    char line[kDumpLineCapacity];
    std::size_t length = FormatDumpLine(
        line, record, reinterpret_cast<const unsigned char*>(bytes.data()),
        static_cast<int>(std::min<std::size_t>(bytes.size(), kHexRecordSize)), addressWidth);
    return std::string(line, length);
}

HexPosition NormalizeHexPosition(HexPosition position, std::int64_t recordCount, int addressWidth) {
    position.record = std::max<std::int64_t>(position.record, 0);
    if (position.record >= recordCount)
        position.column = 0;
    else
        position.column = std::clamp<std::int64_t>(position.column, 0, HexLineLength(addressWidth));
    return position;
}

HexPosition HexGotoPosition(std::uint64_t address, std::int64_t recordCount, int addressWidth) {
    address &= std::numeric_limits<std::uint64_t>::max() >> 1;
    HexPosition target;
    target.record = static_cast<std::int64_t>(address / kHexRecordSize);
    if (target.record >= recordCount)
        target.record = std::max<std::int64_t>(recordCount - 1, 0);
    int b = static_cast<int>(address % kHexRecordSize);
    target.column = HexDigitsColumn(addressWidth) + 9 * (b / 4) + 2 * (b % 4);
    return target;
}

HexAddressText ParseHexAddress(std::string_view text) {
    HexAddressText result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int digit = HexDigitValue(text[i]);
        if (digit < 0 || result.value > std::numeric_limits<std::uint64_t>::max() >> 4) {
            result.value = 0;
            result.errorPosition = i;
            return result;
        }
        result.value = result.value << 4 | static_cast<unsigned>(digit);
    }
    result.valid = true;
    return result;
}

std::string FormatGotoAddressText(std::int64_t record) {
    std::uint64_t address =
        static_cast<std::uint64_t>(std::max<std::int64_t>(record, 0)) * kHexRecordSize;
    return Format("%llX", static_cast<unsigned long long>(address));
}

std::string FormatViewStatistics(const std::string& name, std::int64_t length) {
    return FormatBounded(kMessageBufferSize, LoadStatusString(str::kViewStatistics).c_str(),
                         name.c_str(), static_cast<long>(length));
}

} // namespace tn
