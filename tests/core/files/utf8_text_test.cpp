// UTF-8 steps: which byte runs are one character, which texts are well-formed, and prefixes
// that never split one.
#include "core/files/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tn {
namespace {

TEST(Utf8Text, OnlyWellFormedSequencesAreOneCharacter) {
    const struct {
        std::string text;
        std::size_t sequence; // Utf8SequenceLength at 0
    } cases[] = {
        {"a", 0},
        {"\xc3\xa9", 2},
        {"\xe2\x82\xac", 3},
        {"\xf0\x9f\x98\x80", 4},
        {"\xf4\x8f\xbf\xbf", 4}, // U+10FFFF
        {"\xc0\x80", 0},         // overlong NUL
        {"\xc1\xbf", 0},         // overlong
        {"\xe0\x80\x80", 0},     // overlong
        {"\xf0\x80\x80\x80", 0}, // overlong
        {"\xed\xa0\x80", 0},     // surrogate
        {"\xf4\x90\x80\x80", 0}, // past U+10FFFF
        {"\xf5\x80\x80\x80", 0}, // no such lead byte
        {"\xe2\x82", 0},         // cut at the end
        {"\xe2\x82x", 0},        // cut by an ASCII byte
        {"\x80", 0},             // stray continuation byte
        {"\xc3\xa9\xa9", 2},     // a stray byte after a whole character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(Utf8SequenceLength(c.text, 0), c.sequence);
        EXPECT_EQ(Utf8CharLength(c.text, 0), c.sequence ? c.sequence : 1);
    }
    EXPECT_EQ(Utf8SequenceLength("ab", 2), 0u);
}

TEST(Utf8Text, WellFormedTexts) {
    const std::string ascii(20, 'a');
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {ascii, true},
        {std::string("nul\0inside", 10), true},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", true},
        {ascii + "\xc3\xa9" + ascii, true}, // a character between runs of ASCII
        {"caf\xe9", false},                 // Latin-1
        {ascii + "\xe9" + ascii, false},    // a stray byte after a long ASCII run
        {ascii + "\xe2\x82", false},        // cut at the end
        {"\xe2\x82z\xe2\x82\xac", false},   // cut before ASCII
        {"\xf8\x80\x80", false},            // no lead byte of any length
        {"\xc0\xaf", false},                // overlong
        {"\xed\xa0\x80", false},            // surrogate
        {"\xf4\x90\x80\x80", false},        // above U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << ::testing::PrintToString(c.text);
        // Fed in pieces, split at every place and also a byte at a time, the answer is the
        // same.
        for (std::size_t split = 0; split <= c.text.size(); ++split) {
            for (std::size_t second = split; second <= c.text.size(); ++second) {
                CUtf8Check check;
                check.Feed(std::string_view(c.text).substr(0, split));
                check.Feed(std::string_view(c.text).substr(split, second - split));
                check.Feed(std::string_view(c.text).substr(second));
                EXPECT_EQ(check.Valid(), c.valid)
                    << ::testing::PrintToString(c.text) << " split at " << split << ", " << second;
            }
        }
        CUtf8Check bytes;
        for (char b : c.text)
            bytes.Feed(std::string_view(&b, 1));
        EXPECT_EQ(bytes.Valid(), c.valid) << ::testing::PrintToString(c.text);
    }
}

TEST(Utf8Text, PrefixesEndOnCharacterBoundaries) {
    const std::string text = "a\xc3\xa9\xe2\x82\xac\xff"
                             "b"; // a, é, €, a stray byte, b
    const struct {
        std::size_t limit;
        std::size_t bytes; // of Utf8Prefix
    } prefixes[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {5, 3}, {6, 6}, {7, 7}, {8, 8}, {99, 8}};
    for (const auto& c : prefixes)
        EXPECT_EQ(Utf8Prefix(text, c.limit).size(), c.bytes) << c.limit;
    const std::size_t firstChars[] = {0, 1, 3, 6, 7, 8, 8};
    for (std::size_t count = 0; count < std::size(firstChars); ++count)
        EXPECT_EQ(Utf8FirstChars(text, count).size(), firstChars[count]) << count;
}

} // namespace
} // namespace tn
