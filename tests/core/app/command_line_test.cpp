// Reading the program's arguments: options, values, and where the file names begin.
#include "core/app/command_line.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

using Words = std::vector<std::string>;

struct Case {
    Words arguments;
    int arrangeOption;
    bool noProjects;
    bool printMode;
    const char* projectDir;
    const char* iniFile;
    Words fileNames;
};

TEST(CommandLine, ReadsOptionsThenFileNames) {
    const Case cases[] = {
        {{}, 0, false, false, "", "", {}},
        {{"-ep", "x.c"}, 0, true, false, "", "", {"p", "x.c"}},
        {{"-d", "myproj", "file.c"}, 0, false, false, "myproj", "", {"file.c"}},
        {{"file.c", "-d", "x"}, 0, false, false, "", "", {"file.c", "-d", "x"}},
        {{"-av"}, 1, false, false, "", "", {}},
        {{"-AH"}, 2, false, false, "", "", {}},
        {{"-ac", "a.c"}, 3, false, false, "", "", {"a.c"}},
        {{"-am"}, 4, false, false, "", "", {}},
        {{"-ax", "-ac", "-az"}, 3, false, false, "", "", {}},
        {{"-a"}, 0, false, false, "", "", {}},
        {{"-a", "v"}, 0, false, false, "", "", {"v"}},
        {{"-av-e"}, 1, true, false, "", "", {}},
        {{"-i", "/tmp/x.ini", "-p", "a", "b"}, 0, false, true, "", "/tmp/x.ini", {"a", "b"}},
        {{"-I", "conf", "-D", "proj"}, 0, false, false, "proj", "conf", {}},
        {{"-dproj", "-iset.ini"}, 0, false, false, "proj", "set.ini", {}},
        {{"-d"}, 0, false, false, "", "", {}},
        {{"-d", "-e"}, 0, false, false, "-e", "", {}},
        {{"-z", "-e", "-"}, 0, true, false, "", "", {"-"}},
        {{"/src/main.c"}, 0, false, false, "", "", {"/src/main.c"}},
        {{"-e", "/x/y.c", "-p"}, 0, true, false, "", "", {"/x/y.c", "-p"}},
        // One argument, one name: blanks, quotes, parentheses, colons and UTF-8 stay inside it.
        {{"/home/me/my project/x.c"}, 0, false, false, "", "", {"/home/me/my project/x.c"}},
        {{"-d", "my project", "a b.c", "c (1).c"}, 0, false, false, "my project", "",
         {"a b.c", "c (1).c"}},
        {{"-i", "my \"quoted\" settings.ini"}, 0, false, false, "", "my \"quoted\" settings.ini",
         {}},
        {{"-dmy project"}, 0, false, false, "my project", "", {}},
        {{"n\xC3\xA4me:2.c", "'single'.c"}, 0, false, false, "", "", {"n\xC3\xA4me:2.c", "'single'.c"}},
        // "--" ends the options: a name may then begin with a dash.
        {{"-e", "--", "-p", "--", "-d x"}, 0, true, false, "", "", {"-p", "--", "-d x"}},
        {{"--"}, 0, false, false, "", "", {}},
        {{"a.c", "", "b.c"}, 0, false, false, "", "", {"a.c", "b.c"}},
    };
    for (const Case& c : cases) {
        CTnCommandLine line(c.arguments);
        std::string shown;
        for (const std::string& word : c.arguments)
            shown += "[" + word + "]";
        EXPECT_EQ(line.arrangeOption, c.arrangeOption) << shown;
        EXPECT_EQ(line.noProjects, c.noProjects) << shown;
        EXPECT_EQ(line.printMode, c.printMode) << shown;
        EXPECT_EQ(line.projectDir, c.projectDir) << shown;
        EXPECT_EQ(line.iniFile, c.iniFile) << shown;
        EXPECT_EQ(line.fileNames, c.fileNames) << shown;
    }
}

TEST(CommandLine, ArrangeOptionsMapToArrangeValues) {
    struct {
        const char* option;
        std::optional<int> arrange;
    } cases[] = {{"", std::nullopt}, {"-av", 0}, {"-ah", 3}, {"-ac", 1}, {"-am", 2}};
    for (const auto& c : cases) {
        Words arguments;
        if (*c.option)
            arguments.push_back(c.option);
        EXPECT_EQ(CTnCommandLine(arguments).ArrangeOverride(), c.arrange) << c.option;
    }
}

TEST(CommandLine, EachFileNameIsExpandedWhole) {
    test::TempDir dir;
    dir.Write("b.c", "");
    dir.Write("a.c", "");
    dir.Write("a.h", "");
    dir.Write("my file (1).c", "");
    dir.Write("\xC3\xA9t\xC3\xA9 \"q\".c", "");
    CTnCommandLine line({"-e", dir / "*.c", dir / "none.c", dir / "my file (1).c",
                         dir / "new name.c"});
    EXPECT_EQ(line.files.Names(),
              (Words{dir / "a.c", dir / "b.c", dir / "my file (1).c", dir / "new name.c",
                     dir / "none.c", dir / "\xC3\xA9t\xC3\xA9 \"q\".c"}));
    // A name with a blank is never split into two names to create.
    CTnCommandLine spaced({dir / "my file (1).c"});
    EXPECT_EQ(spaced.files.Names(), (Words{dir / "my file (1).c"}));
}

} // namespace
} // namespace tn
