// The program launcher and console programs: which command lines are programs, the Run dialog
// offered for the rest, the three failure messages, and the terminal that console programs
// start in.
#include "core/project/app_launcher.h"
#include "core/project/console_programs.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tn::test {
namespace {

class ScriptedRunDialog final : public IRunDialog {
public:
    bool Run(std::string& command, int& showCmd) override {
        shown.push_back(command);
        if (!answer)
            return false;
        command = *answer;
        showCmd = answerShow;
        return true;
    }
    std::optional<std::string> answer;
    int answerShow = kShowNormal;
    std::vector<std::string> shown;
};

class RecordingStarter final : public IProgramStarter {
public:
    int StartProgram(const std::vector<std::string>& arguments) override {
        started.push_back(arguments);
        return error;
    }
    int StartProgramShown(const std::vector<std::string>& arguments, int showCmd) override {
        shows.push_back(showCmd);
        return StartProgram(arguments);
    }
    int error = 0;
    std::vector<std::vector<std::string>> started;
    std::vector<int> shows;
};

class LauncherTest : public ::testing::Test {
protected:
    LauncherTest() {
        std::filesystem::create_directory(dir / "bin");
        program = dir.Write("bin/tool", "#!/bin/true\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        dir.Write("bin/notes.txt", "text\n");
        dir.Write("bin/image", "\x01\x02garbage");
        std::filesystem::permissions(dir / "bin/image", std::filesystem::perms::owner_all);
    }
    CAppLauncher::ProgramFinder Finder() {
        std::string path = dir / "bin";
        return [path](std::string_view name) { return FindProgram(name, path); };
    }

    TempDir dir;
    std::string program;
    FakeUi fake;
    ScriptedRunDialog dialog;
    RecordingStarter starter;
};

TEST_F(LauncherTest, CommandsThatNameAProgram) {
    struct Case {
        const char* text;
        bool valid;
        const char* command;
    } cases[] = {
        {"  tool  readme.txt", true, "tool  readme.txt"},
        {"tool", true, "tool"},
        {"notes.txt", false, "notes.txt"},     // no execute permission
        {"missing arg", false, "missing arg"}, // not on the path
        {"", false, ""},
        {"   ", false, ""},
    };
    for (const Case& c : cases) {
        CAppLauncher launcher({}, kShowNormal, Finder());
        EXPECT_EQ(launcher.SetCommand(c.text), c.valid) << c.text;
        EXPECT_EQ(launcher.command, c.command);
    }
    EXPECT_TRUE(CAppLauncher(program + " x", kShowNormal, Finder()).valid); // with a "/"
    EXPECT_FALSE(CAppLauncher(dir.path().string(), kShowNormal, Finder()).valid);
}

TEST_F(LauncherTest, AValidCommandStartsAtOnceAndAnInvalidOneOffersTheRunDialog) {
    CAppLauncher valid("tool 'a b'", kShowNormal, Finder());
    EXPECT_TRUE(valid.Launch(false, dialog, starter, fake.ui));
    EXPECT_TRUE(dialog.shown.empty());
    // The program found is the one started.
    EXPECT_EQ(starter.started.back(), (std::vector<std::string>{dir / "bin/tool", "a b"}));

    CAppLauncher none({}, kShowNormal, Finder());
    EXPECT_FALSE(none.Launch(false, dialog, starter, fake.ui)); // cancelled
    EXPECT_EQ(dialog.shown, std::vector<std::string>{""});
    EXPECT_EQ(starter.started.size(), 1u);

    dialog.answer = "tool --fixed";
    dialog.answerShow = kShowMinNoActive;
    CAppLauncher wrong("calc", kShowNormal, Finder());
    EXPECT_TRUE(wrong.Launch(false, dialog, starter, fake.ui));
    EXPECT_EQ(dialog.shown.back(), "calc");
    EXPECT_EQ(wrong.command, "tool --fixed");
    EXPECT_EQ(wrong.showCmd, kShowMinNoActive);
    EXPECT_TRUE(wrong.valid);
    // The show state chosen reaches the starter, which minimises the program's window.
    EXPECT_EQ(starter.shows, (std::vector<int>{kShowNormal, kShowMinNoActive}));
    // Forced, the dialog comes even for a valid command.
    EXPECT_TRUE(valid.Launch(true, dialog, starter, fake.ui));
    EXPECT_EQ(dialog.shown.back(), "tool 'a b'");
}

TEST_F(LauncherTest, StartFailuresAreReportedInTheProgramsWords) {
    struct Case {
        int error;
        const char* message;
    } cases[] = {
        {2, "Cannot open\n'tool x'"},
        {11, "Invalid executable image in file 'tool x'"},
        {13, "CreateProcess error 13 on command:\ntool x"},
    };
    for (const Case& c : cases) {
        fake.messages.shown.clear();
        starter.error = c.error;
        CAppLauncher launcher("tool x", kShowNormal, Finder());
        EXPECT_FALSE(launcher.Launch(false, dialog, starter, fake.ui));
        EXPECT_FALSE(launcher.valid);
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text, c.message);
        EXPECT_EQ(fake.messages.shown[0].style, MB_OK | MB_ICONEXCLAMATION);
    }
}

TEST_F(LauncherTest, ConsoleProgramsRunInTheTerminalThroughTheHostsConsoleMode) {
    auto finder = Finder();
    EXPECT_EQ(FindTerminal(nullptr, finder), "");
    EXPECT_EQ(FindTerminal("tool", finder), dir / "bin/tool");
    EXPECT_EQ(FindTerminal("missing", finder), "");
    EXPECT_EQ(ConsoleArguments("/usr/bin/xterm", "/t/nt/jobhost", {"prog", "a b"}),
              (std::vector<std::string>{"/usr/bin/xterm", "-e", "/t/nt/jobhost", "--console",
                                        "prog", "a b"}));
    EXPECT_EQ(ConsoleArguments("", "/t/nt/jobhost", {"prog"}), std::vector<std::string>{"prog"});

    CConsoleStarter console(starter, "/usr/bin/xterm", "/t/nt/jobhost", finder);
    EXPECT_EQ(console.StartProgram({"tool", "x"}), 0);
    EXPECT_EQ(starter.started.back().front(), "/usr/bin/xterm");
    EXPECT_EQ(console.StartProgram({"image"}), 11); // no program image: nothing starts
    EXPECT_EQ(console.StartProgram({"missing"}), 2);
    EXPECT_EQ(starter.started.size(), 1u);
}

} // namespace
} // namespace tn::test
