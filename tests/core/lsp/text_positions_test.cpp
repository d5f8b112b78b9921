// Positions in UTF-8 and UTF-16 units, with characters of one to four bytes and both kinds of
// line break; the line index kept across edits.
#include "core/lsp/text_positions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tn {
namespace {

// "a", e acute (2 bytes), euro (3), a face (4: two UTF-16 units), "b"; then a CR LF line.
const std::string kText = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" "b\r\nx\xF0\x9F\x98\x80y\nlast";

TEST(TextPositionsTest, OffsetsAndPositionsInBothEncodings) {
    struct Case {
        std::size_t offset;
        TextPosition utf16;
        TextPosition utf8;
    };
    const Case cases[] = {
        {0, {0, 0}, {0, 0}},   {1, {0, 1}, {0, 1}},   {3, {0, 2}, {0, 3}},
        {6, {0, 3}, {0, 6}},   {10, {0, 5}, {0, 10}}, {11, {0, 6}, {0, 11}},
        {13, {1, 0}, {1, 0}},  {14, {1, 1}, {1, 1}},  {18, {1, 3}, {1, 5}},
        {20, {2, 0}, {2, 0}},  {24, {2, 4}, {2, 4}},
    };
    const CLineStarts lines(kText);
    for (const Case& test : cases) {
        EXPECT_EQ(PositionOfOffset(kText, lines, test.offset, PositionEncoding::utf16), test.utf16)
            << test.offset;
        EXPECT_EQ(PositionOfOffset(kText, lines, test.offset, PositionEncoding::utf8), test.utf8)
            << test.offset;
        EXPECT_EQ(OffsetOfPosition(kText, lines, test.utf16, PositionEncoding::utf16), test.offset);
        EXPECT_EQ(OffsetOfPosition(kText, lines, test.utf8, PositionEncoding::utf8), test.offset);
    }
}

TEST(TextPositionsTest, PositionsOutsideTheTextAreClamped) {
    struct Case {
        TextPosition position;
        PositionEncoding encoding;
        std::size_t offset;
    };
    const Case cases[] = {
        {{0, 4}, PositionEncoding::utf16, 6},   // inside the face's surrogate pair: its start
        {{0, 99}, PositionEncoding::utf16, 11}, // past the line: before its CR LF
        {{0, 2}, PositionEncoding::utf8, 1},    // inside the e acute: its start
        {{0, 8}, PositionEncoding::utf8, 6},    // inside the face
        {{0, 12}, PositionEncoding::utf8, 11},  // on the CR: the line's end
        {{1, 2}, PositionEncoding::utf16, 14},  // inside the second face
        {{2, 99}, PositionEncoding::utf8, 24},  // the last line has no break
        {{7, 0}, PositionEncoding::utf16, 24},  // past the last line: the end
        {{-1, 5}, PositionEncoding::utf16, 0},
    };
    for (const Case& test : cases)
        EXPECT_EQ(OffsetOfPosition(kText, test.position, test.encoding), test.offset)
            << test.position.line << ":" << test.position.character;
}

TEST(TextPositionsTest, LineIndexFollowsRandomEditsAsAFreshScanWould) {
    std::mt19937 random(7);
    std::string text = "one\ntwo\r\nthree\n\nfour";
    CLineStarts lines(text);
    const std::string pieces[] = {"", "x", "\n", "a\nb", "\r\n", "\n\n\n", "long piece"};
    for (int round = 0; round < 2000; ++round) {
        const std::size_t offset = random() % (text.size() + 1);
        const std::size_t removed = random() % (text.size() - offset + 1) % 6;
        const std::string& inserted = pieces[random() % std::size(pieces)];
        lines.Update(offset, removed, inserted);
        text.replace(offset, removed, inserted);
        ASSERT_EQ(lines.Starts(), CLineStarts(text).Starts()) << "round " << round;
    }
}

} // namespace
} // namespace tn
