// The project commands' lines, as exact strings, from the shipped presets and from settings
// that the tests change; and what splitting them gives.
#include "core/editor/command_words.h"
#include "core/project/project_commands.h"
#include "core/resources/string_ids.h"
#include "core/settings/app_settings.h"
#include "support/current_dir_test.h"

#include <gtest/gtest.h>

#include <map>

namespace tn::test {
namespace {

class ProjectCommandsTest : public CurrentDirTest {
protected:
    ProjectCommandsTest() {
        settings.iniPath = dir_ / "missing.ini";
        settings.LoadSettings(false);
    }
    void Preset(int section) { settings.compilerSection = section; }
    void Set(unsigned key, const std::string& value) { settings.SetCompilerValue(key, value); }

    CAppSettings settings;
    CAppProjectSettings source{settings};
};

constexpr int kGnuC = 4, kGnuCpp = 5, kClangC = 6, kClangCpp = 7, kOther = 8;

TEST_F(ProjectCommandsTest, CompileLinesOfThePresets) {
    struct Case {
        int preset;
        bool debug;
        const char* file;
        const char* expected;
    } cases[] = {
        {kGnuC, false, "/src/main.c", "gcc -c -Wall -Wextra -O2 -DNDEBUG /src/main.c"},
        {kGnuC, true, "/src/main.c", "gcc -c -Wall -Wextra -g -O0 -D_DEBUG /src/main.c"},
        {kGnuCpp, false, "/src/a.cpp", "g++ -c -Wall -Wextra -std=c++20 -O2 -DNDEBUG /src/a.cpp"},
        {kClangC, true, "/src/b.c", "clang -c -Wall -Wextra -g -O0 -D_DEBUG /src/b.c"},
        {kClangCpp, false, "/src/c.cc",
         "clang++ -c -Wall -Wextra -std=c++20 -O2 -DNDEBUG /src/c.cc"},
        // Other has no defaults: every value empty, the blanks between them stay.
        {kOther, false, "/src/d.c", "   /src/d.c"},
        // A resource script takes the RC options, which this platform leaves empty.
        {kGnuC, true, "/src/dlg.rc", "   /src/dlg.rc"},
    };
    for (const Case& c : cases) {
        Preset(c.preset);
        settings.debugBuild = c.debug;
        CompileCommand compile = BuildCompileCommand(source, c.file);
        EXPECT_EQ(compile.command.text, c.expected) << c.file;
        EXPECT_FALSE(compile.responseText);
    }
    Preset(kGnuC);
    EXPECT_FALSE(BuildCompileCommand(source, "/src/dlg.rc").command.HasTool());
    EXPECT_EQ(BuildCompileCommand(source, "/src/dlg.rc").command.toolKey, str::kOptRC);
    EXPECT_TRUE(BuildCompileCommand(source, "/src/main.c").command.HasTool());
}

TEST_F(ProjectCommandsTest, EmptyValuesLeaveTheirBlanksAndRcUsesItsOwnKeys) {
    Set(str::kOptRC, "windres");
    Set(str::kOptRCArgs, "");
    Set(str::kOptRCDebug, "-D_DEBUG");
    settings.debugBuild = 1;
    EXPECT_EQ(BuildCompileCommand(source, "/src/dlg.rc").command.text,
              "windres  -D_DEBUG /src/dlg.rc");
    settings.debugBuild = 0;
    EXPECT_EQ(BuildCompileCommand(source, "/src/dlg.rc").command.text, "windres   /src/dlg.rc");
    // An empty value hides the preset's default.
    Set(str::kOptCompileRelease, "");
    EXPECT_EQ(BuildCompileCommand(source, "/src/x.c").command.text,
              "gcc -c -Wall -Wextra  /src/x.c");
}

TEST_F(ProjectCommandsTest, ExtensionsThatCompile) {
    EXPECT_EQ(CompileExtension("/src/main.c"), ".c");
    EXPECT_EQ(CompileExtension("/src/x.tar.gz"), ".gz");
    EXPECT_FALSE(CompileExtension("/src/makefile"));
    EXPECT_FALSE(CompileExtension("/src/odd."));
    EXPECT_FALSE(CompileExtension("/src.d/makefile")); // the dot of a directory is none
}

TEST_F(ProjectCommandsTest, NamesFromOutsideAreOneArgumentAndNeverCode) {
    Preset(kGnuC);
    for (const char* name : {"/src/my file.c", "/src/it's \"q\".c", "/src/$(touch x).c",
                             "/src/a;b|c&`d`.c", "/src/back\\slash.c", "/src/tab\there.c"}) {
        CompileCommand compile = BuildCompileCommand(source, name);
        std::vector<std::string> words = SplitCommandLine(compile.command.text);
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words.back(), name);
        EXPECT_EQ(words.front(), "gcc");
    }
    settings.SetProjectValue(str::kKeyTarget, "my prog");
    settings.SetProjectValue(str::kKeyTestArgs, "-v 'two words'");
    EXPECT_EQ(SplitCommandLine(BuildTestCommand(source).text),
              (std::vector<std::string>{"my prog", "-v", "two words"}));
    EXPECT_EQ(SplitCommandLine(BuildTargetCommand(source, "$(touch x)").text).back(), "$(touch x)");
    EXPECT_EQ(SplitCommandLine(BuildLinkCommand(source).text)[2], "my prog");
}

TEST_F(ProjectCommandsTest, LongCompileLinesGoThroughAResponseFile) {
    Preset(kOther);
    Set(str::kOptCompiler, "cc");
    Set(str::kOptCompileArgs, "-c");
    Set(str::kOptCompileRelease, "");
    // "cc", "-c " and the name and two blanks: exactly 1024 runs directly.
    std::string name = "/" + std::string(1024 - 2 - 3 - 2 - 1, 'n');
    CompileCommand direct = BuildCompileCommand(source, name);
    EXPECT_EQ(direct.command.text.size(), kMaxDirectCompileLine);
    EXPECT_FALSE(direct.responseText);

    CompileCommand viaFile = BuildCompileCommand(source, name + "n");
    EXPECT_TRUE(viaFile.command.text.empty());
    ASSERT_TRUE(viaFile.responseText);
    EXPECT_EQ(*viaFile.responseText, "-c  " + name + "n\r\n");
    EXPECT_EQ(WithResponseFile(viaFile, "/tmp/TNT1.tmp"), "cc @/tmp/TNT1.tmp");
}

TEST_F(ProjectCommandsTest, LinkBuildDebugAndTestLines) {
    Preset(kGnuC);
    EXPECT_EQ(BuildLinkCommand(source).text, "gcc     -lm"); // no target: no " -o "
    EXPECT_EQ(BuildBuildCommand(source).text, "make  DEBUG=0");
    settings.debugBuild = 1;
    settings.SetProjectValue(str::kKeyTarget, "hello");
    settings.SetProjectValue(str::kKeyTestArgs, "a b");
    Set(str::kOptLinkObjects, "main.o util.o");
    Set(str::kOptLinkListFile, "hello.map");
    Set(str::kOptLinkLibsDebug, "-lefence");
    EXPECT_EQ(BuildLinkCommand(source).text,
              "gcc  -g -o hello -Wl,-Map=hello.map main.o util.o -lefence -lm");
    EXPECT_EQ(BuildBuildCommand(source).text, "make  DEBUG=1");
    EXPECT_EQ(BuildTargetCommand(source, "clean").text, "make  DEBUG=1 clean");
    EXPECT_EQ(BuildDebugCommand(source).text, "gdb --args hello a b");
    EXPECT_EQ(BuildTestCommand(source).text, "hello a b");
    settings.SetProjectValue(str::kKeyTarget, "");
    settings.SetProjectValue(str::kKeyTestArgs, "");
    EXPECT_EQ(BuildTestCommand(source).text, " ");
    EXPECT_FALSE(BuildTestCommand(source).HasTool());
    Set(str::kOptBuilder, "  ");
    EXPECT_FALSE(BuildBuildCommand(source).HasTool());
}

TEST(HostCommandTest, TheJobHostTakesTheOutputFileAndTheToolCommand) {
    EXPECT_EQ(HostCommandLine("/opt/tarnel/", "/tmp/TNT1.tmp", "make  DEBUG=0"),
              "/opt/tarnel/nt/jobhost /tmp/TNT1.tmp make  DEBUG=0");
    EXPECT_EQ(HostArguments("/opt/my tarnel/", "/tmp/TNT1.tmp", "make  DEBUG=0 'a b'"),
              (std::vector<std::string>{"/opt/my tarnel/nt/jobhost", "/tmp/TNT1.tmp", "make",
                                        "DEBUG=0", "a b"}));
}

TEST(QuoteArgumentTest, QuotedWordsSplitBackToThemselves) {
    EXPECT_EQ(QuoteArgument("/src/main.c"), "/src/main.c");
    EXPECT_EQ(QuoteArgument("a b"), "a\\ b");
    EXPECT_EQ(QuoteArgument(""), "''");
    for (std::string word : {"a b", "'", "\"", "\\", "$(x)", "", "\xc3\xa9t\xc3\xa9", "a\nb"})
        EXPECT_EQ(SplitCommandLine(QuoteArgument(word)), std::vector<std::string>{word}) << word;
}

} // namespace
} // namespace tn::test
