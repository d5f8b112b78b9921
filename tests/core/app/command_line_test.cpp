// The command-line scan: options, values, and where the file part begins.
#include "core/app/command_line.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

struct Case {
    const char* text;
    int arrangeOption;
    bool noProjects;
    bool printMode;
    const char* projectDir;
    const char* iniFile;
    const char* fileSpecs;
};

TEST(CommandLine, ScansOptionsThenFiles) {
    const Case cases[] = {
        {"", 0, false, false, "", "", ""},
        {"   ", 0, false, false, "", "", ""},
        {"-ep x.c", 0, true, false, "", "", "p x.c"},
        {"-d myproj file.c", 0, false, false, "myproj", "", "file.c"},
        {"file.c -d x", 0, false, false, "", "", "file.c -d x"},
        {"-av", 1, false, false, "", "", ""},
        {"-AH", 2, false, false, "", "", ""},
        {"-ac a.c", 3, false, false, "", "", "a.c"},
        {"-am", 4, false, false, "", "", ""},
        {"-ax -ac -az", 3, false, false, "", "", ""},
        {"-a", 0, false, false, "", "", ""},
        {"-a v", 0, false, false, "", "", "v"},
        {"-av-e", 1, true, false, "", "", ""},
        {"-i   /tmp/x.ini -p a b", 0, false, true, "", "/tmp/x.ini", "a b"},
        {"-I conf -D proj", 0, false, false, "proj", "conf", ""},
        {"-dproj -iset.ini", 0, false, false, "proj", "set.ini", ""},
        {"-d", 0, false, false, "", "", ""},
        {"-d -e", 0, false, false, "-e", "", ""},
        {"-z -e -", 0, true, false, "", "", ""},
        {"\t-p\t*.c", 0, false, true, "", "", "*.c"},
        {"/src/main.c", 0, false, false, "", "", "/src/main.c"},
        {"-e /x/y.c -p", 0, true, false, "", "", "/x/y.c -p"},
    };
    for (const Case& c : cases) {
        CTnCommandLine line(c.text);
        EXPECT_EQ(line.arrangeOption, c.arrangeOption) << c.text;
        EXPECT_EQ(line.noProjects, c.noProjects) << c.text;
        EXPECT_EQ(line.printMode, c.printMode) << c.text;
        EXPECT_EQ(line.projectDir, c.projectDir) << c.text;
        EXPECT_EQ(line.iniFile, c.iniFile) << c.text;
        EXPECT_EQ(line.fileSpecs, c.fileSpecs) << c.text;
    }
}

TEST(CommandLine, ArrangeOptionsMapToArrangeValues) {
    struct {
        const char* text;
        std::optional<int> arrange;
    } cases[] = {{"", std::nullopt}, {"-av", 0}, {"-ah", 3}, {"-ac", 1}, {"-am", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(CTnCommandLine(c.text).ArrangeOverride(), c.arrange) << c.text;
}

TEST(CommandLine, FilePartIsExpanded) {
    test::TempDir dir;
    dir.Write("b.c", "");
    dir.Write("a.c", "");
    dir.Write("a.h", "");
    CTnCommandLine line("-e " + (dir / "*.c") + " " + (dir / "none.c"));
    EXPECT_EQ(line.files.Names(),
              (std::vector<std::string>{dir / "a.c", dir / "b.c", dir / "none.c"}));
}

TEST(CommandLine, JoinsArgumentsWithBlanks) {
    EXPECT_EQ(JoinArguments({}), "");
    EXPECT_EQ(JoinArguments({"-e", "a.c", "b.c"}), "-e a.c b.c");
}

} // namespace
} // namespace tn
