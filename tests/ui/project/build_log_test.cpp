// The build loop in the running program with real make, gcc, cmake and ninja in temporary
// folders: the one build log, Next Error and Previous Error, the markers in open files, Stop,
// the CMake presets from configure to ctest, and the inputs that cannot be built.
#include "project_fixture.h"

#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "support/build_projects.h"
#include "support/tool_run.h"
#include "ui/editor/tn_edit.h"
#include "ui/editor/tn_log.h"
#include "ui/project/build_controller.h"
#include "ui/project/build_dialog.h"

#include <Qsci/qsciscintilla.h>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tn::test {
namespace {

namespace fs = std::filesystem;

class BuildLogTest : public ProjectTest {
protected:
    // Selects `folder` (made here when it does not exist) as the project.
    void Open(const std::string& folder) {
        fs::create_directories(folder);
        project = folder;
        Start();
        SelectProject(folder);
        ASSERT_EQ(ProjectDir(), folder);
        messages.shown.clear();
    }
    ui::CBuildController& Builds() { return *Frame().FindController<ui::CBuildController>(); }
    std::string LogText() {
        ui::CTnLog* log = Builds().Log();
        return log ? std::string(log->Edit().GetText()) : std::string();
    }
    std::string Preset() {
        return App().settings.compilerNames[static_cast<std::size_t>(
            App().settings.compilerSection - 4)];
    }
    // The caret of the active window: its 1-based line and column.
    std::pair<std::size_t, std::size_t> Caret() {
        ui::CTnEdit& edit = Active()->Edit();
        TextPos start = 0, end = 0;
        edit.GetSel(start, end);
        const std::size_t line = edit.LineFromChar(start);
        return {line + 1, start - edit.LineIndex(line) + 1};
    }
    bool Marked(ui::CTnFileEdit& window, int line) {
        const long mask = window.Edit().SendScintilla(QsciScintillaBase::SCI_MARKERGET,
                                                      static_cast<unsigned long>(line - 1));
        return (mask & ((1 << ui::CBuildMarkers::kErrorMarker) |
                        (1 << ui::CBuildMarkers::kWarningMarker))) != 0;
    }
};

bool HaveCMakeTools() {
    return HaveTool("cmake") && HaveTool("ninja") && HaveTool("gcc") && HaveTool("ctest");
}

TEST_F(BuildLogTest, CMakeProjectFromConfigureToTestWithTheErrorInAHeader) {
    if (!HaveCMakeTools())
        GTEST_SKIP() << "cmake, ninja or gcc is not installed";
    const std::string folder = dir / "my project (2)";
    WriteCMakeProject(folder, true);
    Open(folder);
    EXPECT_EQ(Preset(), "CMake C"); // chosen by its CMakeLists.txt
    // The header is open before the build: it gets the markers.
    Frame().OpenFile(folder + "/lib/util.h", std::nullopt);
    Pump();
    ui::CTnFileEdit* header = Active();
    ASSERT_NE(header, nullptr);

    ASSERT_TRUE(RunCommand(kCmdBuild));
    std::string text = LogText();
    EXPECT_EQ(text.rfind("Running: cmake -S ", 0), 0u) << text;
    EXPECT_NE(text.find("-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON"),
              std::string::npos);
    EXPECT_NE(text.find("Running: cmake --build "), std::string::npos) << text;
    EXPECT_NE(text.find("Task completed with errors (exit status 1)"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder + "/build/compile_commands.json"));
    EXPECT_TRUE(Marked(*header, kHeaderErrorLine));
    // Both files that include the header report its fault: its marker tells it once.
    const std::string hover = Builds().Markers().TextAt(header->Edit(), kHeaderErrorLine - 1);
    EXPECT_NE(hover.find("expected"), std::string::npos);
    EXPECT_EQ(hover.find('\n'), std::string::npos) << hover;
    // The marker moves with an edit above it.
    Frame().ActivateChild(*header);
    Pump();
    ASSERT_EQ(Active(), header);
    header->Edit().Extensions().SetSelection(0, 0);
    Type("\n");
    EXPECT_TRUE(Marked(*header, kHeaderErrorLine + 1));
    EXPECT_FALSE(Marked(*header, kHeaderErrorLine));
    EXPECT_FALSE(Builds().Markers().TextAt(header->Edit(), kHeaderErrorLine).empty());
    header->Edit().Undo();
    header->Edit().ClearModify();

    // F6 opens the header at the error's line and column, with the message in the status bar.
    Frame().OpenFile(folder + "/main.c", std::nullopt);
    Pump();
    Key(Qt::Key_F6);
    Pump();
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->GetDocumentName(), folder + "/lib/util.h");
    EXPECT_EQ(Caret(), (std::pair<std::size_t, std::size_t>(kHeaderErrorLine, kHeaderErrorColumn)));
    EXPECT_NE(StatusMessage().find("expected"), std::string::npos) << StatusMessage();

    // The fix; Build succeeds and the markers go.
    std::ofstream(folder + "/lib/util.h", std::ios::trunc)
        << "#pragma once\nstatic inline int twice(int x) { return x * 2; }\n";
    Frame().OnCommand(kCmdCloseAll);
    Pump();
    Frame().OpenFile(folder + "/lib/util.h", std::nullopt);
    Pump();
    header = Active();
    ASSERT_TRUE(RunCommand(kCmdBuild));
    text = LogText();
    EXPECT_EQ(text.rfind("Running: cmake --build ", 0), 0u) << "configured already:\n" << text;
    EXPECT_NE(text.find("Task completed successfully"), std::string::npos) << text;
    EXPECT_FALSE(Marked(*header, kHeaderErrorLine));
    EXPECT_TRUE(fs::exists(folder + "/build/app"));

    // Nothing to do: a second build says so.
    ASSERT_TRUE(RunCommand(kCmdBuild));
    EXPECT_NE(LogText().find("no work to do"), std::string::npos) << LogText();

    // Test runs ctest in the log.
    ASSERT_TRUE(RunCommand(kCmdTest));
    EXPECT_NE(LogText().find("Running: ctest --test-dir"), std::string::npos) << LogText();
    EXPECT_NE(LogText().find("100% tests passed"), std::string::npos) << LogText();

    // Build Target lists CMake's targets.
    std::vector<std::string> listed;
    dialogs.script.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<ui::CBuildDialog&>(d);
        for (int i = 0; dialog.TargetList() && i < dialog.TargetList()->count(); ++i)
            listed.push_back(dialog.TargetList()->item(i)->text().toStdString());
        dialog.TargetList()->setCurrentRow(0);
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(RunCommand(kCmdBuildTarget));
    EXPECT_EQ(listed, (std::vector<std::string>{"app", "util"}));
    EXPECT_NE(LogText().find("--target app"), std::string::npos) << LogText();

    // Debug runs gdb on the executable target in the terminal.
    Command(kCmdDebug);
    const std::string logged = dir / "bin/fake-terminal.log";
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(logged); }));
    EXPECT_NE(ReadFileBytes(logged).find("gdb\n--args\n" + folder + "/build/app\n"),
              std::string::npos)
        << ReadFileBytes(logged);
}

TEST_F(BuildLogTest, RecursiveMakeInParallelWalksEveryErrorToItsFile) {
    if (!HaveTool("make") || !HaveTool("gcc"))
        GTEST_SKIP() << "make or gcc is not installed";
    for (const char* sync : {"", " --output-sync=target"}) {
        const std::string folder = dir / (std::string("rec") + (*sync ? "-sync" : ""));
        WriteRecursiveMakeProject(folder);
        if (!*sync) {
            Open(folder);
            EXPECT_EQ(Preset(), "GNU C");
        } else {
            SelectProject(folder);
            ASSERT_EQ(ProjectDir(), folder);
        }
        SetOption(str::kOptBuildArgs, std::string("-j8 -k") + sync);
        ASSERT_TRUE(RunCommand(kCmdBuild));
        const std::size_t errors = Builds().Messages().ErrorCount();
        EXPECT_EQ(errors, 6u + 0u) << LogText(); // six #errors; make's own lines name no file
        for (std::size_t i = 0; i < errors; ++i) {
            Command(kCmdNextError);
            Pump();
            ASSERT_NE(Active(), nullptr);
            const std::string status = StatusMessage();
            const std::string name = Active()->GetDocumentName();
            // "#error in_one" is in alpha/one.c; "#error same_beta" in beta/same.c.
            const std::string word = status.substr(status.find('_') + 1);
            const bool same = status.find("same_") != std::string::npos;
            if (same && !*sync) {
                EXPECT_EQ(fs::path(name).filename(), "same.c"); // which one cannot be told
                continue;
            }
            EXPECT_EQ(same ? fs::path(name).parent_path().filename().string()
                           : fs::path(name).stem().string(),
                      word)
                << sync << ": " << name << " for " << status;
            EXPECT_EQ(Caret().first, 3u);
        }
    }
}

// Compile from the second window on a file: its text is saved once, the file compiled, and
// the markers and their texts shown in both windows.
TEST_F(BuildLogTest, CompileFromASecondWindowMarksBothWindows) {
    if (!HaveTool("gcc"))
        GTEST_SKIP() << "gcc is not installed";
    const std::string folder = dir / "twin";
    Open(folder);
    const std::string source = dir.Write("twin/main.c", "int main(void) {\n    return 0\n}\n");
    Frame().OpenFile(source, std::nullopt);
    Pump();
    ui::CTnFileEdit* first = Active();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Command(kCmdNewWindow));
    Pump();
    ui::CTnFileEdit* second = Active();
    ASSERT_NE(second, first);
    second->Edit().Extensions().SetSelection(0, 0);
    Type("\n");
    messages.answers = {IDYES}; // save before compiling
    ASSERT_TRUE(RunCommand(kCmdCompile));
    EXPECT_LE(messages.shown.size(), 1u);
    EXPECT_EQ(ReadFileBytes(source), "\nint main(void) {\n    return 0\n}\n");
    EXPECT_FALSE(first->IsModified());
    EXPECT_NE(LogText().find("main.c:3:13: error"), std::string::npos) << LogText();
    for (ui::CTnFileEdit* window : {first, second}) {
        EXPECT_TRUE(Marked(*window, 3));
        EXPECT_NE(Builds().Markers().TextAt(window->Edit(), 2).find("expected"), std::string::npos);
        EXPECT_GT(window->Edit().SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 3UL), 0)
            << "the marker margin shows in each window";
    }
}

TEST_F(BuildLogTest, AHundredThousandWarningsAreWalkedFromTheLastBackToTheFirst) {
    if (!HaveTool("awk"))
        GTEST_SKIP() << "awk is not installed";
    Open(dir / "many");
    std::string lines;
    for (int i = 0; i < 50; ++i)
        lines += "int filler_of_the_line;\n";
    dir.Write("many/src.c", lines);
    dir.Write("many/gen.awk",
              "BEGIN { for (i = 1; i <= 100000; i++)\n"
              "  printf \"\\033[01;35msrc.c:%d:%d: warning: number %d\\033[m\\n\", i % 50 + 1, "
              "i % 7 + 1, i }\n");
    SetOption(str::kOptBuilder, "awk");
    SetOption(str::kOptBuildArgs, "-f");
    SetOption(str::kOptBuildRelease, "gen.awk");
    ASSERT_TRUE(RunCommand(kCmdBuild));
    EXPECT_EQ(Builds().Messages().ErrorCount(), 100000u);
    ASSERT_NE(Builds().Log(), nullptr);
    EXPECT_EQ(Builds().Log()->Edit().GetLineCount(), 100000u + 4u); // two before, one after, empty
    EXPECT_EQ(Builds().Log()->Edit().GetLine(2).rfind("src.c:2:2: warning: number 1", 0), 0u);
    Key(Qt::Key_F6, Qt::ShiftModifier); // from none: the last
    Pump();
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->GetDocumentName(), dir / "many/src.c");
    EXPECT_EQ(Caret(), (std::pair<std::size_t, std::size_t>(100000 % 50 + 1, 100000 % 7 + 1)));
    EXPECT_EQ(StatusMessage(), "number 100000");
    Key(Qt::Key_F6); // from the last back to the first
    Pump();
    EXPECT_EQ(StatusMessage(), "number 1");
    Key(Qt::Key_F6);
    Pump();
    EXPECT_EQ(StatusMessage(), "number 2");
}

TEST_F(BuildLogTest, StopEndsTheRecipeAndTheNextCommandRuns) {
    Open(dir / "stop");
    dir.Write("stop/Makefile", "all:\n\tsh -c 'echo $$$$ > sleeper.pid; exec sleep 100'\n");
    Command(kCmdBuild);
    ASSERT_TRUE(PumpUntil([&] { return !ReadFileBytes(dir / "stop/sleeper.pid").empty(); }));
    EXPECT_TRUE(MenuItem(Frame(), kCmdStopCommand)->isEnabled());
    Key(Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(PumpUntil([this] { return !Projects().Runner().running; }));
    const std::string text = LogText();
    EXPECT_EQ(text.substr(text.size() - 14), "Task stopped\r\n") << text;
    const int pid = std::stoi(ReadFileBytes(dir / "stop/sleeper.pid"));
    EXPECT_TRUE(PumpUntil([pid] { return kill(pid, 0) != 0 && errno == ESRCH; }));
    EXPECT_FALSE(MenuItem(Frame(), kCmdStopCommand)->isEnabled());

    dir.Write("stop/Makefile", "all:\n\t@echo after\n");
    ASSERT_TRUE(RunCommand(kCmdBuild));
    EXPECT_NE(LogText().find("after\r\nTask completed successfully"), std::string::npos);
}

TEST_F(BuildLogTest, InputsThatCannotBeBuiltAreToldAndReached) {
    if (!HaveCMakeTools())
        GTEST_SKIP() << "cmake, ninja or gcc is not installed";
    const std::string folder = dir / "bad lists";
    WriteCMakeProject(folder, false);
    std::ofstream(folder + "/CMakeLists.txt", std::ios::app)
        << "add_executable(broken no_such_file.c)\n";
    Open(folder);
    ASSERT_TRUE(RunCommand(kCmdBuild));
    EXPECT_NE(LogText().find("CMake Error at CMakeLists.txt:8 (add_executable):"),
              std::string::npos)
        << LogText();
    EXPECT_EQ(LogText().find("Running: cmake --build"), std::string::npos); // stopped there
    Command(kCmdNextError);
    Pump();
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->GetDocumentName(), folder + "/CMakeLists.txt");
    EXPECT_EQ(Caret().first, 8u);
    EXPECT_NE(StatusMessage().find("no_such_file.c"), std::string::npos) << StatusMessage();

    // A build folder that is a file.
    fs::remove_all(folder + "/build");
    dir.Write("bad lists/build", "not a folder");
    Command(kCmdBuild);
    EXPECT_FALSE(Projects().Runner().running);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("The build folder\n'" + folder + "/build'\nis a file",
                                           0),
              0u)
        << messages.shown[0].text;

    // cmake not installed: one message naming the package, nothing runs.
    messages.shown.clear();
    fs::remove(folder + "/build");
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    fs::create_directories(dir / "empty-bin");
    setenv("PATH", (dir / "empty-bin").c_str(), 1);
    Command(kCmdBuild);
    setenv("PATH", saved.c_str(), 1);
    EXPECT_FALSE(Projects().Runner().running);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "'cmake' is not installed: install the package 'cmake' (apt-get install cmake).");
}

TEST_F(BuildLogTest, TheProjectWindowsSmallerFaults) {
    Open(dir / "faults");
    // Link with no object files is refused: the linker would delete the program.
    dir.Write("faults/prog", "keep me");
    App().settings.SetProjectValue(str::kKeyTarget, "prog");
    Command(kCmdLink);
    EXPECT_FALSE(Projects().Runner().running);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "There are no object files to link: set LinkObjects in Project Configure.");
    EXPECT_EQ(ReadFileBytes(dir / "faults/prog"), "keep me");

    // Test and Debug without a target say so instead of opening an empty Run dialog.
    messages.shown.clear();
    dialogs.shown.clear();
    App().settings.SetProjectValue(str::kKeyTarget, "");
    Command(kCmdTest);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("The project's target is not set", 0), 0u);
    EXPECT_TRUE(dialogs.shown.empty());

    // Configure takes a target name longer than 20 characters.
    const std::string name = "a-program-name-of-forty-characters-long.";
    dialogs.script.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<ui::CConfigureProjectDialog&>(d);
        dialog.Field(ui::CConfigureProjectDialog::kExecutable)->setText(QString::fromStdString(name));
        dialog.accept();
        return dialog.result();
    });
    Command(kCmdConfigureProject);
    std::string target;
    App().settings.GetProjectValue(str::kKeyTarget, target);
    EXPECT_EQ(target, name);

    // Select Project browses for a folder; the browser shows the build files in the folders.
    std::string started;
    dialogs.script.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<ui::CSelectProjectDialog&>(d);
        dialog.SetBrowser([&](const std::string& start) {
            started = start;
            return dir / "faults";
        });
        dialog.Button(ui::CSelectProjectDialog::kBrowse)->click();
        EXPECT_EQ(dialog.PathBox()->currentText().toStdString(), dir / "faults");
        dialog.reject();
        return dialog.result();
    });
    Command(kCmdSelectProject);
    EXPECT_EQ(started, dir / "faults");
    QFileDialog* browser = ui::MakeProjectFolderDialog(nullptr, dir / "faults");
    EXPECT_EQ(browser->fileMode(), QFileDialog::Directory);
    EXPECT_FALSE(browser->testOption(QFileDialog::ShowDirsOnly));
    EXPECT_NE(browser->nameFilters().front().indexOf("Makefile"), -1);
    delete browser;
}

} // namespace
} // namespace tn::test
