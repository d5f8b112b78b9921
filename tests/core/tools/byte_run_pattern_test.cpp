// Which patterns are a run of one class of bytes, and how long a run they need.
#include "core/tools/byte_run_pattern.h"

#include "core/tools/extract_strings.h"

#include <gtest/gtest.h>

#include <string>

namespace tn {
namespace {

TEST(ByteRunPattern, ShapesRecognisedAndRefused) {
    const struct {
        const char* pattern;
        bool run;
        std::size_t count, least;
        bool repeated;
    } cases[] = {
        {kDefaultExtractPattern, true, 3, 4, true},
        {"[a-z][a-z]*", true, 1, 1, true},
        {"....", true, 4, 4, false},
        {"[^x]", true, 1, 1, false},
        {"[ab]+", true, 0, 1, true},
        {"[ab]*", false, 0, 0, false},     // may match nothing
        {"[ab][cd]+", false, 0, 0, false}, // two classes
        {"[ab][ab]+c", false, 0, 0, false},
        {"a+", false, 0, 0, false},     // a literal
        {"^[ab]+", false, 0, 0, false}, // an anchor
        {"\\([ab]\\)+", false, 0, 0, false},
    };
    for (const auto& c : cases) {
        CompiledRegex re;
        ASSERT_EQ(CompileExtractPattern(c.pattern, re), kRegexOk) << c.pattern;
        std::optional<ByteRunPattern> run = FindByteRunPattern(re);
        ASSERT_EQ(run.has_value(), c.run) << c.pattern;
        if (!run)
            continue;
        EXPECT_EQ(run->count, c.count) << c.pattern;
        EXPECT_EQ(run->least, c.least) << c.pattern;
        EXPECT_EQ(run->repeated, c.repeated) << c.pattern;
    }
    CompiledRegex printable;
    ASSERT_EQ(CompileExtractPattern(kDefaultExtractPattern, printable), kRegexOk);
    const ByteRunPattern run = *FindByteRunPattern(printable);
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(run.member[c], c >= ' ' && c <= '~') << c;
}

} // namespace
} // namespace tn
