// The option list of Configure Project: lines found by name ignoring case, Set in place.
#include "core/project/option_lines.h"

#include <gtest/gtest.h>

namespace tn::test {
namespace {

TEST(OptionLines, SplitFindAndSet) {
    EXPECT_EQ(SplitOptionLine("Compiler=gcc -x=1").value, "gcc -x=1");
    EXPECT_EQ(SplitOptionLine("Compiler=gcc -x=1").name, "Compiler");
    EXPECT_EQ(SplitOptionLine("odd").name, "odd");
    std::vector<std::string> lines{"Compiler=gcc", "CompileArgs=-c", "Linker=gcc"};
    EXPECT_EQ(FindOptionLine(lines, "compileargs"), 1u);
    EXPECT_EQ(FindOptionLine(lines, "Compile"), std::nullopt); // the whole name, then "="
    EXPECT_EQ(FindOptionLine(lines, ""), std::nullopt);
    EXPECT_EQ(SetOptionLine(lines, "LINKER", ""), 2u);
    EXPECT_EQ(lines[2], "LINKER=");
    EXPECT_EQ(SetOptionLine(lines, "Extra", "x"), 3u);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Compiler=gcc", "CompileArgs=-c", "LINKER=", "Extra=x"}));
}

} // namespace
} // namespace tn::test
