// Markdown reduced to the plain text it stands for.
#include "core/lsp/markdown_text.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(MarkdownTextTest, MarkupGoesAndTheTextStays) {
    const struct {
        const char* name;
        const char* markdown;
        const char* plain;
    } cases[] = {
        {"plain text", "int x = 1;", "int x = 1;"},
        {"heading", "### function `square`", "function square"},
        {"not a heading", "#include <stdio.h>", "#include <stdio.h>"},
        {"rule", "a\n---\nb", "a\n\nb"},
        {"spaced rule", "a\n * * *\nb", "a\n\nb"},
        {"dashes in text", "a -- b --- c", "a -- b --- c"},
        {"fence", "x\n```cpp\nint **f(a__b)\n```\ny", "x\nint **f(a__b)\ny"},
        {"tilde fence", "~~~\n`k`\n~~~", "`k`"},
        {"unclosed fence", "```\nint *p", "int *p"},
        {"inline code keeps its stars", "`a**b` and **c**", "a**b and c"},
        {"strong with underscores", "__bold__ a_b", "bold a_b"},
        {"escapes", "\\*p\\_q\\\\ \\a", "*p_q\\ \\a"},
        {"escape at the end", "end\\", "end\\"},
        {"empty lines kept", "a\n\nb\n", "a\n\nb\n"},
        {"carriage returns", "a\r\n```\r\nb\r\n```\r\n", "a\r\nb\r\n"},
        {"multi-byte text", "\xC3\xA9 **\xE2\x82\xAC**", "\xC3\xA9 \xE2\x82\xAC"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(PlainTextOfMarkdown(test.markdown), test.plain) << test.name;
}

} // namespace
} // namespace tn
