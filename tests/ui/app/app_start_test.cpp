// Start-up and exit: the frame as it first shows, the command-line options, the settings saved
// at exit and read back at the next start, the session and print mode.
#include "app_fixture.h"

#include "core/files/file_utils.h"

#include "core/resources/command_ids.h"
#include "core/resources/string_table.h"

#include <QApplication>
#include <QMenuBar>

#include <filesystem>
#include <fstream>

namespace tn::test {
namespace {

using StartTest = AppTest;

TEST_F(StartTest, ShowsTheFrameWithBar3TheBannerTheClockAndTheToolBar) {
    ASSERT_TRUE(Start());
    ui::CTnFrame& frame = Frame();
    EXPECT_EQ(frame.windowTitle(), "Tarnel");
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.CurrentMenu(), 3u);
    EXPECT_EQ(PopupTitles(),
              (std::vector<std::string>{"&File", "&Global", "&Project", "&Tools", "&Help"}));
    ui::CStatusBar& status = App().statusBar;
    ASSERT_TRUE(status.Exists());
    EXPECT_TRUE(status.ShowingMessage());
    EXPECT_EQ(status.Message(), LoadString(101));
    EXPECT_EQ(status.ClockText(), "13:05");
    ASSERT_TRUE(App().toolBar.Exists());
    EXPECT_TRUE(App().toolBar.Visible());
    EXPECT_EQ(App().toolBar.ItemCount(), 28); // 21 items and the seven of the project
    EXPECT_EQ(App().helpPath, dir / "bin/tarnel.hlp");
    EXPECT_EQ(App().settings.iniPath, ini);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StartTest, ClockFollowsTheRegionalTimeFormat) {
    regional.Set("sTime", ".");
    regional.Set("iTime", "0");
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().statusBar.ClockText(), "1.05 pm");
}

TEST_F(StartTest, OptionsTurnProjectsOffAndChooseTheArrangement) {
    ASSERT_TRUE(Start({"-e", "-ac"}));
    EXPECT_TRUE(App().settings.flags & 0x200);
    EXPECT_EQ(App().settings.arrange, 1);
    EXPECT_FALSE(Popup("Project")->menuAction()->isEnabled());
    EXPECT_EQ(App().toolBar.ItemCount(), 21);
}

TEST_F(StartTest, ExitSavesTheSettingsAndTheNextStartReadsThemBack) {
    ASSERT_TRUE(Start());
    Frame().setGeometry(100, 120, 500, 400);
    App().settings.flags |= 0x100;
    Frame().OnCommand(kCmdCascade); // Cascade
    Frame().OnCommand(kCmdExit);
    ASSERT_TRUE(Frame().ClosedDown());
    EXPECT_FALSE(Frame().isVisible());
    // The bars were destroyed after the settings were written, which keep them shown.
    EXPECT_EQ(App().settings.flags & 0x005u, 0x005u);
    std::string saved = Ini();
    EXPECT_NE(saved.find("[Settings]"), std::string::npos);
    EXPECT_NE(saved.find("SaveSettings=1"), std::string::npos);
    EXPECT_NE(saved.find("Window=100,120,600,520,0"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Flags=10100001000"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Arrange=1"), std::string::npos);
    EXPECT_EQ(help.calls.back(), "quit");
    Stop();

    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().geometry(), QRect(100, 120, 500, 400));
    EXPECT_EQ(App().settings.flags, 0x508u);
    EXPECT_EQ(App().settings.arrange, 1);
    EXPECT_TRUE(App().statusBar.Exists());
    EXPECT_TRUE(App().toolBar.Exists());
}

// The help window opens centred over the frame the first time; moved and sized, it comes back
// there at the next start.
TEST_F(StartTest, TheHelpWindowKeepsItsPlaceFromOneRunToTheNext) {
    programHelp = true;
    std::filesystem::create_directories(dir / "bin");
    std::ofstream(dir / "bin/tarnel.hlp") << ".topic 0 Contents\nThe contents.\n";
    auto viewer = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "HelpViewer")
                return window;
        return static_cast<QWidget*>(nullptr);
    };
    ASSERT_TRUE(Start());
    Frame().setGeometry(100, 120, 800, 600);
    Frame().OnCommand(kCmdHelpContents);
    QWidget* help = viewer();
    ASSERT_NE(help, nullptr);
    EXPECT_LE((help->frameGeometry().center() - Frame().frameGeometry().center()).manhattanLength(),
              2);
    help->setGeometry(40, 50, 420, 330);
    Frame().OnCommand(kCmdExit);
    ASSERT_TRUE(Frame().ClosedDown());
    EXPECT_NE(Ini().find("HelpWindow=40,50,460,380,0"), std::string::npos) << Ini();
    Stop();

    ASSERT_TRUE(Start());
    Frame().OnCommand(kCmdHelpContents);
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->geometry(), QRect(40, 50, 420, 330));
}

TEST_F(StartTest, HiddenBarsStayHiddenAtTheNextStart) {
    std::ofstream(ini) << "[Settings]\nFlags=10000000111\n";
    ASSERT_TRUE(Start());
    EXPECT_FALSE(App().statusBar.Exists());
    EXPECT_FALSE(App().toolBar.Exists());
    EXPECT_EQ(Frame().GetDocumentArea().top(), 0);
}

TEST_F(StartTest, TheSessionOfOpenFilesComesBackWithoutFileNames) {
    ScriptedFactory factory;
    documents = &factory;
    ASSERT_TRUE(Start());
    Frame().OpenFile(dir / "one.c", 0x01u);
    Frame().OpenFile(dir / "two.c", 0x0Cu);
    Pump();
    Frame().OnCommand(kCmdExit);
    std::string saved = Ini();
    EXPECT_NE(saved.find("Edit01=" + dir / "two.c" + ",12"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Edit02=" + dir / "one.c" + ",1"), std::string::npos) << saved;
    EXPECT_NE(saved.find("EditCount=2"), std::string::npos);
    Stop();

    factory.opened.clear();
    ASSERT_TRUE(Start());
    EXPECT_EQ(factory.opened,
              (std::vector<std::string>{dir / "two.c" + ",12", dir / "one.c" + ",1"}));
    EXPECT_EQ(Frame().Children().size(), 2u);
    EXPECT_EQ(Frame().CurrentMenu(), 4u);
}

TEST_F(StartTest, FilesNamedOnTheCommandLineOpenInsteadOfTheSession) {
    ScriptedFactory factory;
    documents = &factory;
    std::ofstream(ini) << "[Session]\nEditCount=1\nEdit01=/x/old.c,0\n";
    std::ofstream(dir / "a.c") << "int a;\n";
    ASSERT_TRUE(Start({"a.c"}));
    EXPECT_EQ(factory.opened, std::vector<std::string>{dir / "a.c,default"});
}

TEST_F(StartTest, EachArgumentIsOneFileNameWhateverItHolds) {
    ScriptedFactory factory;
    documents = &factory;
    std::ofstream(dir / "my file (1).c") << "int a;\n";
    std::filesystem::create_directory(dir / "my project");
    ASSERT_TRUE(Start({"-d", dir / "my project", "--", dir / "my file (1).c", "-new 'x'.c"}));
    // A relative name is the start directory's, not the project's.
    EXPECT_EQ(factory.opened, (std::vector<std::string>{dir / "-new 'x'.c,default",
                                                        dir / "my file (1).c,default"}));
    EXPECT_EQ(App().settings.projectDir, dir / "my project");
}

TEST_F(StartTest, StartedInAProjectFolderOpensItsProjectAndKeepsTheGlobalFile) {
    const std::string project = dir / "my proj (2)";
    std::filesystem::create_directory(project);
    std::ofstream(project + "/tarnel.ini") << "[Project]\nTarget=prog\n";
    ASSERT_TRUE(ChangeDir(project));
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().settings.projectDir, project);
    EXPECT_EQ(App().settings.iniPath, ini);
    Frame().OnCommand(kCmdExit);
    ASSERT_TRUE(Frame().ClosedDown());
    // The project's file is not taken for the global one: it gets no Project= entry.
    EXPECT_EQ(ReadFileBytes(project + "/tarnel.ini").find("Project="), std::string::npos);
    EXPECT_NE(Ini().find("Project=" + project), std::string::npos);
}

TEST_F(StartTest, PrintModeEndsWithoutTheEventLoopAndWritesNothing) {
    EXPECT_FALSE(Start({"-p"}));
    EXPECT_TRUE(App().EndedInPrintMode());
    Stop();
    EXPECT_EQ(Ini(), "");
}

} // namespace
} // namespace tn::test
