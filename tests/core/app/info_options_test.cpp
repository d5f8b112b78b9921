// --help and --version: found among the options only, and what they print.
#include "core/app/info_options.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(InfoOptions, FoundAmongTheOptionsBeforeTheFiles) {
    using V = std::vector<std::string>;
    const struct {
        V arguments;
        InfoOption found;
    } cases[] = {
        {{}, InfoOption::none},
        {{"--help"}, InfoOption::help},
        {{"--version"}, InfoOption::version},
        {{"-e", "-ac", "--version", "--help"}, InfoOption::version},
        {{"-d", "--help"}, InfoOption::none},     // the project directory "--help"
        {{"-I", "--help"}, InfoOption::none},     // the settings file "--help"
        {{"-dproj", "--help"}, InfoOption::help}, // a joined value
        {{"main.c", "--help"}, InfoOption::none}, // the file part
        {{"-", "--help"}, InfoOption::none},      // "-" alone is a file specification
        {{"--helpful"}, InfoOption::none},
        {{"-e", "--", "--help"}, InfoOption::none}, // a file named "--help"
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& a : c.arguments)
            shown += a + " ";
        EXPECT_EQ(FindInfoOption(c.arguments), c.found) << shown;
    }
}

TEST(InfoOptions, TextsNameTheProgramTheOptionsAndTheVersion) {
    EXPECT_EQ(VersionText("1.2.3"), "Tarnel 1.2.3\n");
    const std::string usage = UsageText();
    EXPECT_EQ(usage.rfind("Usage: tarnel ", 0), 0u);
    for (const char* option :
         {"-a c|h|m|v", "-d DIRECTORY", "-e ", "-i FILE", "-p ", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
} // namespace tn
