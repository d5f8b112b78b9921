// Applying edit sets back to front: order at one place, overlaps, positions in both encodings.
#include "core/lsp/text_edits.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TextEdit Edit(std::int64_t line1, std::int64_t ch1, std::int64_t line2, std::int64_t ch2,
              std::string text) {
    return {{{line1, ch1}, {line2, ch2}}, std::move(text)};
}

TEST(TextEditsTest, EditSetsAppliedAsOne) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<TextEdit> edits;
        PositionEncoding encoding;
        std::string expected;
    };
    const Case cases[] = {
        {"rename in two lines, given front to back", "int sum;\nsum = sum + 1;\n",
         {Edit(0, 4, 0, 7, "total"), Edit(1, 0, 1, 3, "total"), Edit(1, 6, 1, 9, "total")},
         PositionEncoding::utf16, "int total;\ntotal = total + 1;\n"},
        {"the same set given back to front", "int sum;\nsum = sum + 1;\n",
         {Edit(1, 6, 1, 9, "total"), Edit(0, 4, 0, 7, "total"), Edit(1, 0, 1, 3, "total")},
         PositionEncoding::utf16, "int total;\ntotal = total + 1;\n"},
        {"inserts at one place keep their order", "x", {Edit(0, 0, 0, 0, "a"),
         Edit(0, 0, 0, 0, "b"), Edit(0, 0, 0, 0, "c")}, PositionEncoding::utf8, "abcx"},
        {"an insert before a replace at one place", "old", {Edit(0, 0, 0, 0, "#"),
         Edit(0, 0, 0, 3, "new")}, PositionEncoding::utf8, "#new"},
        {"utf-16 columns after a four-byte character", "\xF0\x9F\x98\x80 sum\r\n",
         {Edit(0, 3, 0, 6, "total")}, PositionEncoding::utf16, "\xF0\x9F\x98\x80 total\r\n"},
        {"utf-8 columns after the same", "\xF0\x9F\x98\x80 sum\r\n", {Edit(0, 5, 0, 8, "t")},
         PositionEncoding::utf8, "\xF0\x9F\x98\x80 t\r\n"},
        {"an include at the top and a word below", "int main() { pri }",
         {Edit(0, 13, 0, 16, "printf"), Edit(0, 0, 0, 0, "#include <stdio.h>\n")},
         PositionEncoding::utf8, "#include <stdio.h>\nint main() { printf }"},
    };
    for (const Case& test : cases) {
        std::string text = test.text;
        ASSERT_TRUE(ApplyTextEdits(text, test.edits, test.encoding)) << test.name;
        EXPECT_EQ(text, test.expected) << test.name;
    }
}

TEST(TextEditsTest, OverlappingEditsChangeNothing) {
    const std::vector<std::vector<TextEdit>> sets = {
        {Edit(0, 0, 0, 3, "a"), Edit(0, 2, 0, 4, "b")},
        {Edit(0, 0, 0, 5, "a"), Edit(0, 1, 0, 1, "b")},
        {Edit(0, 0, 0, 3, "new"), Edit(0, 0, 0, 0, "#")}, // replace first, then insert there
    };
    for (const auto& edits : sets) {
        std::string text = "abcdef";
        EXPECT_FALSE(ApplyTextEdits(text, edits, PositionEncoding::utf8));
        EXPECT_EQ(text, "abcdef");
    }
}

} // namespace
} // namespace tn
