// Run and the external tools: a tool that is missing opens the Run dialog to correct it, the
// corrected line is kept; Run remembers its line and Minimized; the dialog takes only a line
// that names a program; Record and Macro do nothing.
#include "app_fixture.h"

#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/tools/run_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace tn::test {
namespace {

class ToolsTest : public AppTest {
protected:
    // A Run dialog answered by typing `line` (and Minimized) and pressing OK.
    void AnswerRun(const std::string& line, bool minimized = false) {
        dialogs.script.push_back([this, line, minimized](QDialog& d) {
            auto& dialog = dynamic_cast<ui::CRunDialog&>(d);
            offered.push_back(dialog.CommandField()->text().toStdString());
            offeredMinimized.push_back(dialog.MinimizedBox()->isChecked());
            hints.push_back(dialog.MinimizedBox()->whatsThis().toStdString());
            dialog.CommandField()->setText(QString::fromStdString(line));
            dialog.MinimizedBox()->setChecked(minimized);
            dialog.accept();
            return dialog.result();
        });
    }
    std::string Setting(const char* key) {
        std::string value;
        App().settings.GetSetting(0, key, value);
        return value;
    }
    std::vector<std::string> offered;
    std::vector<bool> offeredMinimized;
    std::vector<std::string> hints;
};

TEST_F(ToolsTest, AMissingCalculatorIsCorrectedOnceThroughTheRunDialog) {
    ASSERT_TRUE(Start());
    AnswerRun("true --calculator");
    Frame().OnCommand(kCmdCalculator);
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"350"});
    EXPECT_EQ(offered, std::vector<std::string>{"gnome-calculator"});
    EXPECT_EQ(Setting("Calculator"), "true --calculator");
    // Now it starts without asking.
    Frame().OnCommand(kCmdCalculator);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(messages.shown.empty());
    // Cancelled, nothing starts and nothing is kept.
    Frame().OnCommand(kCmdImageEditor);
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(Setting("IconEditor"), "");
}

TEST_F(ToolsTest, RunRemembersItsLineAndMinimizedAndRefusesADocument) {
    ASSERT_TRUE(Start());
    AnswerRun("  true a", true);
    Frame().OnCommand(kCmdRun);
    EXPECT_EQ(Projects().RunLauncher().command, "true a");
    EXPECT_EQ(Projects().RunLauncher().showCmd, 7);
    AnswerRun("true b");
    Frame().OnCommand(kCmdRun); // the dialog is forced even for a valid line
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1], "true a");
    EXPECT_TRUE(offeredMinimized[1]);
    // Offscreen no program's window can be minimised from here, and the box says so.
    EXPECT_EQ(hints[0], LoadString(str::kRunMinimizedUnavailable));

    // A document is no program: the warning, and the dialog stays.
    const std::string notes = dir.Write("notes.txt", "text\n");
    bool stayed = false;
    dialogs.script.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<ui::CRunDialog&>(d);
        dialog.CommandField()->setText(QString::fromStdString(notes));
        dialog.accept();
        stayed = dialog.result() != QDialog::Accepted;
        dialog.CommandField()->clear();
        EXPECT_FALSE(dialog.OkButton()->isEnabled()); // an empty line cannot be run
        return static_cast<int>(QDialog::Rejected);
    });
    Frame().OnCommand(kCmdRun);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot open\n'" + notes + "'");
}

TEST_F(ToolsTest, AProgramThatTheSystemCannotRunIsReported) {
    ASSERT_TRUE(Start());
    const std::string image = dir.Write("not-an-image", "garbage, not a program\n");
    std::filesystem::permissions(image, std::filesystem::perms::owner_all);
    AnswerRun(image);
    Frame().OnCommand(kCmdRun);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Invalid executable image in file '" + image + "'");
}

TEST_F(ToolsTest, RecordTogglesRecordingAndMacroOpensTheMacroDialog) {
    ASSERT_TRUE(Start());
    Frame().OnCommand(kCmdRecord);
    Frame().OnCommand(kCmdRecord);
    EXPECT_TRUE(dialogs.shown.empty()) << "recording asks nothing";
    Frame().OnCommand(kCmdMacro);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace tn::test
