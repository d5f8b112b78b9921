// Dump lines, the caret position rule, Goto Address and the Goto Address field.
#include "core/viewer/hex_dump.h"

#include <gtest/gtest.h>

#include <string>

namespace tn {
namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values)
        bytes.push_back(static_cast<char>(v));
    return bytes;
}

TEST(DumpLine, ATwentyByteFileGivesAFullAndAShortLine) {
    std::string file = "0123456789ABCDEFwxyz";
    std::string first = FormatDumpLine(0, file.substr(0, 16));
    std::string second = FormatDumpLine(1, file.substr(16));
    EXPECT_EQ(first, "       0: 30313233 34353637 38394142 43444546  0123456789ABCDEF");
    EXPECT_EQ(first.size(), 63u);
    EXPECT_EQ(second, "      10: 7778797A                             wxyz");
    EXPECT_EQ(second.size(), 51u);
}

TEST(DumpLine, CharacterColumn) {
    struct Case {
        int byte;
        const char* hex;
        char shown;
    } cases[] = {
        {0x41, "41", 'A'},    {0x0D, "0D", '.'},    {0x8D, "8D", '.'},
        {0x9F, "9F", '.'},    {0x00, "00", '.'},    {0x20, "20", ' '},
        {0x7F, "7F", '\x7F'}, {0xA0, "A0", '\xA0'}, {0xE9, "E9", '\xE9'},
    };
    for (const Case& c : cases) {
        std::string line = FormatDumpLine(0, Bytes({c.byte}));
        ASSERT_EQ(line.size(), 48u);
        EXPECT_EQ(line.substr(10, 2), c.hex) << c.byte;
        EXPECT_EQ(line[47], c.shown) << c.byte;
    }
}

// A short last line keeps the group spacing of a full one, and its characters start where a
// full line's do.
TEST(DumpLine, ShortLastLinesKeepTheGroupSpacing) {
    const struct {
        std::size_t bytes;
        const char* line;
    } cases[] = {
        {5, "       0: 61626364 65                          abcde"},
        {7, "       0: 61626364 656667                      abcdefg"},
        {8, "       0: 61626364 65666768                    abcdefgh"},
        {9, "       0: 61626364 65666768 69                 abcdefghi"},
        {12, "       0: 61626364 65666768 696A6B6C           abcdefghijkl"},
        {13, "       0: 61626364 65666768 696A6B6C 6D        abcdefghijklm"},
        {15, "       0: 61626364 65666768 696A6B6C 6D6E6F    abcdefghijklmno"},
    };
    const std::string letters = "abcdefghijklmnop";
    for (const auto& c : cases)
        EXPECT_EQ(FormatDumpLine(0, letters.substr(0, c.bytes)), c.line) << c.bytes;
}

TEST(DumpLine, GroupsAndAddresses) {
    std::string bytes;
    for (int i = 0; i < 16; ++i)
        bytes.push_back(static_cast<char>(0xF0 + i));
    std::string line = FormatDumpLine(0x1A, bytes);
    EXPECT_EQ(line.substr(0, 47), "     1A0: F0F1F2F3 F4F5F6F7 F8F9FAFB FCFDFEFF  ");
    EXPECT_EQ(FormatDumpLine(0xFFFFFFF, "x").substr(0, 10), "FFFFFFF0: ");
    EXPECT_EQ(FormatDumpLine(5, ""), "");
}

TEST(DumpLine, AddressesBeyondFourGigabytesWidenTheColumn) {
    const std::int64_t fourGigabytes = std::int64_t{1} << 32;
    EXPECT_EQ(HexAddressWidth(0), 8);
    EXPECT_EQ(HexAddressWidth(fourGigabytes), 8) << "the last address is FFFFFFF0";
    EXPECT_EQ(HexAddressWidth(fourGigabytes + 1), 9);
    EXPECT_EQ(HexAddressWidth(std::int64_t{10} << 30), 9);

    std::string line = FormatDumpLine(fourGigabytes / 16, "AB", 9);
    EXPECT_EQ(line, "100000000: 4142" + std::string(33, ' ') + "AB");
    EXPECT_EQ(FormatDumpLine(1, "AB", 9).substr(0, 11), "       10: ");
    EXPECT_EQ(HexLineLength(9), 64);
    EXPECT_EQ(FormatDumpLine(1, std::string(16, 'x'), 9).size(), 64u);
}

TEST(HexPositionRule, ColumnsUpToTheLineEnd) {
    struct Case {
        HexPosition in;
        std::int64_t records;
        HexPosition out;
    } cases[] = {
        {{0, 0}, 2, {0, 0}},  {{1, 63}, 2, {1, 63}}, {{1, 64}, 2, {1, 63}}, {{1, 1000}, 2, {1, 63}},
        {{2, 40}, 2, {2, 0}}, {{5, 40}, 2, {5, 0}},  {{0, 10}, 0, {0, 0}},  {{0, -3}, 2, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeHexPosition(c.in, c.records), c.out)
            << c.in.record << "," << c.in.column;
    EXPECT_EQ(NormalizeHexPosition({0, 70}, 2, 9), (HexPosition{0, 64}));
}

TEST(GotoAddress, RecordAndColumnOfTheAddressedByte) {
    struct Case {
        std::uint64_t address;
        std::int64_t records;
        HexPosition target;
    } cases[] = {
        {0x1A3, 0x100, {0x1A, 16}},
        {0x0, 4, {0, 10}},
        {0x3, 4, {0, 16}},
        {0x4, 4, {0, 19}},
        {0xF, 4, {0, 10 + 27 + 6}},
        {0x1000, 4, {3, 10}} /* beyond the end: last line, column from the low bits */,
        {0x1005, 4, {3, 21}},
        {0x8000000000000013, 0x100, {1, 16}} /* the top bit is cleared */,
        {0x20, 0, {0, 10}} /* an empty file */,
        {0x40, 4, {3, 10}} /* the record just past the last */,
        {0x47, 4, {3, 25}},
        {0x4F, 4, {3, 43}},
        {0x3F, 4, {3, 43}} /* the last byte of the last record */,
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexGotoPosition(c.address, c.records), c.target) << std::hex << c.address;
    EXPECT_EQ(HexGotoPosition(0x1A3, 0x100, 9), (HexPosition{0x1A, 17}));
    EXPECT_EQ(NormalizeHexPosition(HexGotoPosition(0x20, 0), 0), (HexPosition{0, 0}));
}

TEST(GotoAddressField, Parsing) {
    struct Case {
        const char* text;
        bool valid;
        std::uint64_t value;
        std::size_t errorPosition;
    } cases[] = {
        {"", true, 0, 0},
        {"1A3", true, 0x1A3, 0},
        {"1a3", true, 0x1A3, 0},
        {"00ffFF", true, 0xFFFF, 0},
        {"12G4", false, 0, 2},
        {"x", false, 0, 0},
        {"12 ", false, 0, 2},
        {"-1", false, 0, 0},
        {"FFFFFFFFFFFFFFFF", true, 0xFFFFFFFFFFFFFFFF, 0},
        {"0000000000000000001", true, 1, 0},
        {"10000000000000000", false, 0, 16},
    };
    for (const Case& c : cases) {
        HexAddressText parsed = ParseHexAddress(c.text);
        EXPECT_EQ(parsed.valid, c.valid) << c.text;
        if (c.valid)
            EXPECT_EQ(parsed.value, c.value) << c.text;
        else
            EXPECT_EQ(parsed.errorPosition, c.errorPosition) << c.text;
    }
}

TEST(GotoAddressField, InitialTextAndStatistics) {
    EXPECT_EQ(FormatGotoAddressText(0), "0");
    EXPECT_EQ(FormatGotoAddressText(0x1A), "1A0");
    EXPECT_EQ(FormatGotoAddressText(std::int64_t{1} << 32), "1000000000");
    EXPECT_EQ(FormatViewStatistics("/src/a.bin", 0), "FILE: /src/a.bin, Size: 0 Bytes");
    EXPECT_EQ(FormatViewStatistics("big", std::int64_t{10} << 30),
              "FILE: big, Size: 10737418240 Bytes");
}

} // namespace
} // namespace tn
