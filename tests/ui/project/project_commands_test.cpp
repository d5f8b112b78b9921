// The project commands in the running program: one at a time while the editor stays usable,
// tools that are missing or empty, names and targets that stay one argument, the output kept
// for Show Output, and project directories and settings files that cannot be used.
#include "project_fixture.h"

#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "ui/editor/tn_log.h"
#include "ui/project/build_dialog.h"

#include <QLineEdit>

#include <algorithm>
#include <filesystem>

namespace tn::test {
namespace {

namespace fs = std::filesystem;

class ProjectCommands : public ProjectTest {
protected:
    void SetUp() override {
        fs::create_directory(project);
        Start();
        SelectProject(project);
        ASSERT_EQ(ProjectDir(), project);
        messages.shown.clear();
    }
    std::string ActiveText() { return Active() ? std::string(Active()->Edit().GetText()) : ""; }
    bool ToolBarEnabled(unsigned command) { return App().toolBar.FindCommand(command)->Enabled(); }
};

TEST_F(ProjectCommands, CompileIsOfferedInTheProjectMenuOfAFileButNotOfALog) {
    Frame().OpenFile(dir.Write("proj/my file (1).c", "int f(void) { return 1; }\n"),
                     std::nullopt);
    Pump();
    QAction* compile = MenuItem(Frame(), kCmdCompile);
    ASSERT_NE(compile, nullptr);
    EXPECT_TRUE(compile->isEnabled());
    ui::CTnLog* log = ui::CTnLog::CreateForOutput(Frame(), 0x00C, true);
    Pump();
    ASSERT_EQ(Frame().ActiveChild(), log);
    EXPECT_FALSE(MenuItem(Frame(), kCmdCompile)->isEnabled());
}

TEST_F(ProjectCommands, ASecondCommandIsRefusedWhileTheEditorGoesOn) {
    SetOption(str::kOptBuilder, "sleep 600");
    SetOption(str::kOptBuildRelease, "");
    Command(kCmdBuild);
    ASSERT_TRUE(Projects().Runner().running);
    EXPECT_EQ(StatusMessage(), "Running: sleep 600");
    EXPECT_FALSE(MenuItem(Frame(), kCmdBuild)->isEnabled());
    EXPECT_FALSE(MenuItem(Frame(), kCmdSelectProject)->isEnabled());
    EXPECT_FALSE(ToolBarEnabled(kCmdBuild));
    EXPECT_FALSE(ToolBarEnabled(kCmdLink));

    beeper.beeps.clear();
    Command(kCmdBuild);
    Command(kCmdLink);
    Command(kCmdSelectProject);
    EXPECT_EQ(beeper.beeps,
              (std::vector<unsigned>{MB_ICONEXCLAMATION, MB_ICONEXCLAMATION, MB_ICONEXCLAMATION}));
    EXPECT_TRUE(dialogs.shown.size() == 1u); // only the Select Project of the set-up

    // The user goes on editing while the tool runs.
    NewWindow();
    Type("still typing");
    EXPECT_EQ(ActiveText(), "still typing");
    EXPECT_TRUE(Projects().Runner().running);
    // Ending the program ends the job with it.
}

TEST_F(ProjectCommands, AToolThatDoesNotExistFailsWithTheHostsMessage) {
    SetOption(str::kOptBuilder, "no-such-make-tool");
    ASSERT_TRUE(RunCommand(kCmdBuild));
    EXPECT_EQ(StatusMessage(), "Task completed with errors (exit status 127)");
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->windowTitle().toStdString(), "Build Log " + project);
    EXPECT_NE(
        ActiveText().find("jobhost: cannot run 'no-such-make-tool': No such file or directory"),
        std::string::npos)
        << ActiveText();
    EXPECT_TRUE(MenuItem(Frame(), kCmdBuild)->isEnabled());
    EXPECT_TRUE(ToolBarEnabled(kCmdBuild));
}

TEST_F(ProjectCommands, AnEmptyToolIsRefusedAndNothingRuns) {
    SetOption(str::kOptBuilder, " ");
    Command(kCmdBuild);
    EXPECT_FALSE(Projects().Runner().running);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "There is no program to run: the option 'Builder' of the compiler preset 'GNU C' "
              "is empty.\nSet it in Project Configure.");
    // This platform has no resource compiler.
    messages.shown.clear();
    Frame().OpenFile(dir.Write("proj/dialog.rc", "x\n"), std::nullopt);
    Pump();
    Command(kCmdCompile);
    EXPECT_FALSE(Projects().Runner().running);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("the option 'RC'"), std::string::npos);
}

TEST_F(ProjectCommands, NamesAndTargetsWithShellCharactersAreOneArgumentAndNeverCode) {
    const std::string name = "$(touch x) 'q' `touch y`.c";
    Frame().OpenFile(dir.Write("proj/" + name, "int f(void) { return 1; }\n"), std::nullopt);
    Pump();
    ASSERT_TRUE(RunCommand(kCmdCompile));
    EXPECT_EQ(StatusMessage(), "Task completed successfully");
    EXPECT_TRUE(fs::exists(project + "/$(touch x) 'q' `touch y`.o"));
    EXPECT_FALSE(fs::exists(project + "/x"));
    EXPECT_FALSE(fs::exists(project + "/y"));

    dir.Write("proj/Makefile", "all:\n\t@echo built\n");
    dialogs.script.push_back([](QDialog& d) {
        auto& dialog = dynamic_cast<ui::CBuildDialog&>(d);
        dialog.TargetField()->setText("all; touch z");
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(RunCommand(kCmdBuildTarget));
    EXPECT_EQ(StatusMessage(), "Task completed with errors (exit status 2)");
    EXPECT_NE(ActiveText().find("No rule to make target 'all; touch z'"), std::string::npos)
        << ActiveText();
    EXPECT_FALSE(fs::exists(project + "/z"));
    // The target is remembered for the next Build Target.
    std::string offered;
    dialogs.script.push_back([&](QDialog& d) {
        offered = dynamic_cast<ui::CBuildDialog&>(d).Target();
        return static_cast<int>(QDialog::Rejected);
    });
    Command(kCmdBuildTarget);
    EXPECT_EQ(offered, "all; touch z");
    EXPECT_FALSE(Projects().Runner().running);
}

TEST_F(ProjectCommands, EveryCommandWritesIntoTheProjectsOneLog) {
    dir.Write("proj/Makefile", "all:\n\t@echo built it\n");
    ASSERT_TRUE(RunCommand(kCmdBuild));
    EXPECT_EQ(StatusMessage(), "Task completed successfully");
    ASSERT_NE(Active(), nullptr);
    ui::CTnFileEdit* log = Active();
    EXPECT_EQ(log->windowTitle().toStdString(), "Build Log " + project);
    const std::string expected = "Running: make DEBUG=0\r\nIn folder: " + project +
                                 "\r\nbuilt it\r\nTask completed successfully\r\n";
    EXPECT_EQ(ActiveText(), expected);
    EXPECT_FALSE(fs::exists(Projects().Runner().outputFile)); // the log holds the output

    // The next command reuses the window; View Results brings it back to the top.
    Frame().OpenFile(dir.Write("proj/other.c", "int other;\n"), std::nullopt);
    Pump();
    dir.Write("proj/Makefile", "all:\n\t@echo again; exit 3\n");
    ASSERT_TRUE(RunCommand(kCmdBuild));
    ASSERT_EQ(Frame().Children().size(), 2u);
    EXPECT_EQ(std::string(log->Edit().GetText()),
              "Running: make DEBUG=0\r\nIn folder: " + project +
                  "\r\nagain\r\nmake: *** [Makefile:2: all] Error 3\r\n"
                  "Task completed with errors (exit status 2)\r\n");
    Frame().OpenFile(project + "/other.c", std::nullopt);
    Pump();
    ASSERT_TRUE(MenuItem(Frame(), kCmdViewLog)->isEnabled());
    Command(kCmdViewLog);
    Pump();
    EXPECT_EQ(Active(), log);
    // A log that was closed is made again by the next command; meanwhile there is none.
    log->DestroyWindow();
    Pump();
    beeper.beeps.clear();
    Command(kCmdViewLog);
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
}

TEST_F(ProjectCommands, ProjectDirectoriesThatCannotBeUsedLeaveTheProjectAsItWas) {
    const std::string file = dir.Write("a-file", "x");
    SelectProject(file);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Error accessing '" + file + "'\nAll or part of the path is invalid");
    EXPECT_EQ(messages.shown[0].style & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(ProjectDir(), project);

    messages.shown.clear();
    const std::string deep = dir / "missing/deeper";
    SelectProject(deep); // asked to create, which fails
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text,
              "Error accessing '" + deep + "'\nAll or part of the path is invalid");
    EXPECT_EQ(ProjectDir(), project);

    messages.shown.clear();
    messages.answers = {IDCANCEL};
    SelectProject(dir / "new-one");
    EXPECT_FALSE(fs::exists(dir / "new-one"));
    EXPECT_EQ(ProjectDir(), project);
}

TEST_F(ProjectCommands, AProjectSettingsFileThatCannotBeReadIsNeverWrittenOver) {
    const std::string other = dir / "other";
    fs::create_directories(other + "/tarnel.ini"); // a directory: no file can be read there
    SelectProject(other);
    ASSERT_EQ(ProjectDir(), other);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind(
                  "The project settings file\n'" + other + "/tarnel.ini'\ncannot be read", 0),
              0u)
        << messages.shown[0].text;
    messages.shown.clear();
    ExitProject();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Error saving the settings to '" + other +
                  "/tarnel.ini'\nThe file could not be read, so it was not written over\nThe "
                  "project's settings and its session were not saved.");
    EXPECT_TRUE(fs::is_directory(other + "/tarnel.ini"));
    EXPECT_EQ(ProjectDir(), "");
}

TEST_F(ProjectCommands, ALongCompileLineGoesThroughAResponseFileThatIsRemovedAfterwards) {
    SetOption(str::kOptCompileArgs, "-c -Wall -DPADDING=" + std::string(1100, 'p'));
    Frame().OpenFile(dir.Write("proj/long.c", "int padding(void) { return 0; }\n"), std::nullopt);
    Pump();
    Command(kCmdCompile);
    const std::string response = Projects().Runner().responseFile;
    ASSERT_FALSE(response.empty());
    EXPECT_EQ(ReadFileBytes(response).substr(0, 9), "-c -Wall ");
    ASSERT_TRUE(PumpUntil([this] { return !Projects().Runner().running; }));
    EXPECT_EQ(StatusMessage(), "Task completed successfully");
    EXPECT_TRUE(fs::exists(project + "/long.o"));
    EXPECT_TRUE(Projects().Runner().responseFile.empty());
    EXPECT_FALSE(fs::exists(response));
}

TEST_F(ProjectCommands, AJobHostThatCannotStartIsReportedAndFails) {
    fs::remove(dir / "bin/nt/jobhost");
    dir.Write("proj/Makefile", "all:\n\t@true\n");
    ASSERT_TRUE(RunCommand(kCmdBuild));
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].text.rfind(
                  "CreateProcess error 2 on command:\n" + dir / "bin/nt/jobhost ", 0),
              0u)
        << messages.shown[0].text;
    EXPECT_EQ(StatusMessage(), "Task completed with errors (exit status 1)");
}

TEST_F(ProjectCommands, DebugAndTestStartInTheTerminalThroughTheHostsConsoleMode) {
    App().settings.SetProjectValue(str::kKeyTarget, "my prog");
    App().settings.SetProjectValue(str::kKeyTestArgs, "--flag 'two words'");
    const std::string program = dir.Write("proj/my prog", "#!/bin/sh\n");
    fs::permissions(program, fs::perms::owner_all);
    Command(kCmdDebug);
    const std::string log = dir / "bin/fake-terminal.log";
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(log); }));
    // One argument a line: the terminal's -e, the host, then the debugger and the program.
    const std::string expected = "-e\n" + dir / "bin/nt/jobhost" + "\n--console\n";
    std::string logged = ReadFileBytes(log);
    EXPECT_EQ(logged.rfind(expected, 0), 0u) << logged;
    EXPECT_NE(logged.find("\n--args\nmy prog\n--flag\ntwo words\n"), std::string::npos) << logged;

    // A target that is not there offers the Run dialog to correct the line.
    App().settings.SetProjectValue(str::kKeyTarget, "missing");
    Command(kCmdTest);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back(), "350");
}

TEST_F(ProjectCommands, HelpOnAWordGoesToTheManualOrToTheLanguageHelpBesideTheProgram) {
    Frame().OpenFile(dir.Write("proj/help.c", "while (x) printf(y);\n"), std::nullopt);
    Pump();
    const std::string text = ActiveText();
    Active()->Edit().Extensions().SetSelection(text.find("printf"), text.find("printf"));
    Key(Qt::Key_F1); // not one of the language's words: the platform help
    Active()->Edit().Extensions().SetSelection(2, 2);
    Key(Qt::Key_F1); // "while": the language help
    EXPECT_EQ(help.calls, (std::vector<std::string>{"man 2,3 printf",
                                                    "partialkey " + App().settings.programDir +
                                                        "keywords.hlp while"}));
}

TEST_F(ProjectCommands, EachProjectKeepsItsOwnWindowsAndBars) {
    const std::string source = dir.Write("proj/kept.c", "int kept;\n");
    Frame().OpenFile(source, std::nullopt);
    Pump();
    App().settings.flags |= 0x001; // the status bar hidden in this project
    ExitProject();
    EXPECT_TRUE(Frame().Children().empty());
    EXPECT_TRUE(App().statusBar.Exists()); // the global settings show it
    EXPECT_FALSE(MenuItem(Frame(), kCmdBuild)->isEnabled());
    SelectProject(project);
    EXPECT_EQ(Titles(), std::vector<std::string>{source});
    EXPECT_FALSE(App().statusBar.Exists());
    EXPECT_TRUE(MenuItem(Frame(), kCmdBuild)->isEnabled());
}

TEST_F(ProjectCommands, RelativeNamesInTheErrorLogAreFoundWhereTheCommandRan) {
    dir.Write("proj/Makefile", "broken.o: broken.c\n\tgcc -c broken.c\n");
    dir.Write("proj/broken.c", "int f(void) {\n    return 1\n}\n");
    ASSERT_TRUE(RunCommand(kCmdBuild));
    ui::CTnFileEdit* log = Active();
    ASSERT_NE(log, nullptr);
    const std::string text = ActiveText();
    const std::size_t at = text.find("broken.c:2:13: error:");
    ASSERT_NE(at, std::string::npos) << text;
    // Another window elsewhere makes its own directory current meanwhile.
    fs::create_directory(dir / "elsewhere");
    Frame().OpenFile(dir.Write("elsewhere/other.c", "int other;\n"), std::nullopt);
    Pump();
    ASSERT_EQ(fs::current_path(), dir.path() / "elsewhere");
    // Back in the log, its own directory is current again.
    Frame().MdiArea()->setActiveSubWindow(log);
    Pump();
    EXPECT_EQ(fs::current_path(), project);
    RightClickLine(*log,
                   static_cast<std::size_t>(std::count(text.begin(), text.begin() + at, '\n')));
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->GetDocumentName(), project + "/broken.c");
}

} // namespace
} // namespace tn::test
