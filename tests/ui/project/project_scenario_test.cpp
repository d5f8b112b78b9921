// A project as a user builds it: a Makefile and two C files, one broken, compiled with the real
// gcc through the job host, built with the real make, tested, and left with its own settings.
#include "project_fixture.h"

#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "ui/editor/tn_file_edit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>

namespace tn::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMakefile = "hello: main.c util.c\n"
                                  "\tgcc -o hello main.c util.c\n";
// Line 5 lacks its semicolon; gcc reports it at the start of line 6.
constexpr const char* kBrokenMain =
    "#include <stdio.h>\n"
    "int twice(int);\n"
    "int main(int argc, char** argv) {\n"
    "    FILE* out = fopen(\"ran.txt\", \"w\");\n"
    "    int n = twice(argc)\n"
    "    fprintf(out, \"%d %s\\n\", n, argc > 1 ? argv[1] : \"\");\n"
    "    return fclose(out);\n"
    "}\n";
constexpr const char* kUtil = "int twice(int x) { return 2 * x; }\n";

class ProjectScenario : public ProjectTest {};

TEST_F(ProjectScenario, SelectConfigureCompileBuildTestAndExit) {
    Start();
    // Select Project makes the new directory after asking.
    SelectProject(project);
    ASSERT_EQ(ProjectDir(), project);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].text, "OK to create new\n'" + project + "'");
    EXPECT_TRUE(fs::is_directory(project));
    EXPECT_EQ(fs::current_path(), project);
    dir.Write("proj/Makefile", kMakefile);
    dir.Write("proj/main.c", kBrokenMain);
    dir.Write("proj/util.c", kUtil);

    // Configure Project shows the GNU C options; Close keeps the target.
    std::vector<std::string> lines;
    std::string environment;
    dialogs.script.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<ui::CConfigureProjectDialog&>(d);
        environment = dialog.Environment()->currentText().toStdString();
        lines = dialog.OptionLines();
        dialog.Field(ui::CConfigureProjectDialog::kExecutable)->setText("hello");
        dialog.Field(ui::CConfigureProjectDialog::kArguments)->setText("from-test");
        dialog.accept();
        return dialog.result();
    });
    Command(kCmdConfigureProject);
    EXPECT_EQ(environment, "GNU C");
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[0], "Compiler=gcc");
    EXPECT_EQ(lines[1], "CompileArgs=-c -Wall -Wextra");
    EXPECT_EQ(lines[14], "Builder=make");

    // Compile on the broken file runs gcc through the job host and opens the error log.
    Frame().OpenFile(project + "/main.c", std::nullopt);
    Pump();
    ASSERT_NE(Active(), nullptr);
    ASSERT_TRUE(RunCommand(kCmdCompile));
    EXPECT_EQ(StatusMessage(), "Task completed with errors (exit status 1)");
    ui::CTnChild* log = Frame().ActiveChild();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->windowTitle().toStdString(), "Build Log " + project);
    EXPECT_FALSE(Projects().Runner().HasOutput()); // shown, and so gone
    EXPECT_EQ(fs::current_path(), project);     // where the compiler ran
    std::string shown(Active()->Edit().GetText());
    EXPECT_NE(shown.find(project + "/main.c:6:5: error:"), std::string::npos) << shown;

    // A right click on the error line opens the file at that line and column.
    const std::size_t errorLine = static_cast<std::size_t>(
        std::count(shown.begin(), shown.begin() + shown.find(":6:5: error:"), '\n'));
    RightClickLine(*Active(), errorLine);
    ASSERT_EQ(Active()->GetDocumentName(), project + "/main.c");
    TextPos start = 0, selectionEnd = 0;
    Active()->Edit().GetSel(start, selectionEnd);
    const std::string source(Active()->Edit().GetText());
    EXPECT_EQ(source.substr(start, 7), "fprintf"); // line 6, column 5
    EXPECT_EQ(Active()->Edit().LineFromChar(start), 5u);

    // The fix, typed into the file's window; Build asks to save it, then runs make.
    log->DestroyWindow();
    Pump();
    ASSERT_EQ(Active()->GetDocumentName(), project + "/main.c");
    const std::string text(Active()->Edit().GetText());
    const std::size_t end = text.find("twice(argc)") + 11;
    Active()->Edit().Extensions().SetSelection(end, end);
    Type(";");
    messages.shown.clear();
    ASSERT_TRUE(RunCommand(kCmdBuild));
    EXPECT_EQ(StatusMessage(), "Task completed successfully");
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].text.rfind("Save changes to", 0), 0u);
    EXPECT_TRUE(fs::exists(project + "/hello"));
    // A new log for the closed one, with the command, its folder and its end.
    ASSERT_NE(Active(), nullptr);
    const std::string built(Active()->Edit().GetText());
    EXPECT_EQ(built.rfind("Running: make DEBUG=0\r\nIn folder: " + project + "\r\n", 0), 0u) << built;
    EXPECT_EQ(built.substr(built.size() - 29), "Task completed successfully\r\n");

    // Test starts the built program with its arguments.
    Command(kCmdTest);
    ASSERT_TRUE(PumpUntil([&] {
        return fs::exists(project + "/ran.txt") && !ReadFileBytes(project + "/ran.txt").empty();
    }));
    EXPECT_EQ(ReadFileBytes(project + "/ran.txt"), "4 from-test\n");

    // Exit Project writes the project's own settings and returns to the global ones.
    ExitProject();
    EXPECT_EQ(ProjectDir(), "");
    const std::string projectIni = ReadFileBytes(project + "/tarnel.ini");
    EXPECT_NE(projectIni.find("Target=hello"), std::string::npos) << projectIni;
    EXPECT_NE(projectIni.find("TestArgs=from-test"), std::string::npos);
    EXPECT_NE(projectIni.find("Environment=GNU C"), std::string::npos);
    EXPECT_EQ(projectIni.find("Project="), std::string::npos);
    const std::string global = Ini();
    EXPECT_NE(global.find("Project1=" + project), std::string::npos) << global;
    EXPECT_EQ(global.find("Target=hello"), std::string::npos);
    std::string target;
    EXPECT_FALSE(App().settings.GetProjectValue(str::kKeyTarget, target));
    EXPECT_FALSE(MenuItem(Frame(), kCmdBuild)->isEnabled());
}

} // namespace
} // namespace tn::test
