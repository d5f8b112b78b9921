// Compare Files in the running program, from its menu item: the dialog and its name checks,
// Browse, saving the documents first, the log of differences (which does not jump), a file that
// cannot be opened, and a cancel part way that keeps what was written.
#include "ui/compare/compare_dialog.h"

#include "core/compare/file_compare.h"
#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "file_edit_fixture.h"
#include "long_operation_helpers.h"
#include "support/long_operation_fakes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

namespace tn::test {
namespace {

std::string Lines(int from, int to, const std::string& prefix = "l") {
    std::string text;
    for (int i = from; i <= to; ++i)
        text += prefix + std::to_string(i) + "\n";
    return text;
}

class CompareFilesTest : public FileEditTest {
protected:
    void SetUp() override { Start(); }

    // Tools, Compare Files, as chosen from the menu.
    void ChooseCompare() { ChooseMenuItem(kCmdCompare); }
    // Answers the dialog: `names` typed into the fields, then OK.
    void AnswerNames(const std::string& first, const std::string& second) {
        dialogs.script.push_back([first, second](QDialog& dialog) {
            auto& compare = dynamic_cast<ui::CCompareDialog&>(dialog);
            QTest::keyClicks(compare.Field(0), QString::fromStdString(first));
            QTest::keyClicks(compare.Field(1), QString::fromStdString(second));
            compare.OkButton()->click();
            return compare.result();
        });
    }
    ui::CTnLog* Log() { return FirstLog(Frame()); }
    std::string LogText() { return std::string(Log()->Edit().GetText()); }
};

TEST_F(CompareFilesTest, TheDifferencesFillACleanLogThatDoesNotJump) {
    const std::string a = GetFullPath(dir.Write("a.txt", Lines(1, 8)));
    const std::string b = GetFullPath(dir.Write("b.txt", Lines(1, 3) + "X\n" + Lines(5, 8)));
    AnswerNames("a.txt", "b.txt");
    ChooseCompare();
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Compare Files"});
    ui::CTnLog* log = Log();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->GetDocumentName(), "COMPARE " + a + " " + b);
    EXPECT_EQ(LogText(), "4c4\r\n< l4\r\n---\r\n> X\r\n");
    EXPECT_FALSE(log->IsModified());
    EXPECT_FALSE(log->JumpEnabled());
    EXPECT_TRUE(Frame().isEnabled());
    EXPECT_EQ(OpenYieldBox(), nullptr);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(beeper.beeps.empty());

    // Goto Line beeps and opens nothing; the log closes without a question.
    Key(Qt::Key_G, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
    EXPECT_EQ(Frame().Children().size(), 1u);
    log->close();
    Pump();
    EXPECT_TRUE(Frame().Children().empty());
    EXPECT_TRUE(messages.shown.empty());

    // Identical files: an empty log, and nothing said.
    dir.Write("copy.txt", Lines(1, 8));
    AnswerNames("a.txt", "copy.txt");
    ChooseCompare();
    ASSERT_NE(Log(), nullptr);
    EXPECT_EQ(LogText(), "");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CompareFilesTest, BadNamesAreRefusedInPlaceWithTheFocusOnTheirField) {
    const std::string a = GetFullPath(dir.Write("a.txt", "one\n"));
    dir.Write("b.txt", "two\n");
    struct Step {
        std::string first, second;
        std::string warning;
        int focus;
    };
    const std::vector<Step> steps = {
        {"missing.txt", "b.txt", "Cannot open\n'missing.txt'", 0},
        {"a.txt", "nowhere/b.txt", "Cannot open\n'nowhere/b.txt'", 1},
        {"a.txt", "./a.txt", "It's pointless to compare a file with itself", 1},
        {"a.txt", a, "It's pointless to compare a file with itself", 1},
    };
    std::vector<bool> stayed;
    std::vector<int> focused;
    bool okGreyedWhileEmpty = false;
    std::string directoryShown;
    dialogs.script.push_back([&](QDialog& dialog) {
        auto& compare = dynamic_cast<ui::CCompareDialog&>(dialog);
        compare.show();
        QApplication::setActiveWindow(&compare);
        directoryShown = compare.DirectoryLabel()->text().toStdString();
        okGreyedWhileEmpty = !compare.OkButton()->isEnabled();
        QTest::keyClicks(compare.Field(0), "x");
        okGreyedWhileEmpty = okGreyedWhileEmpty && !compare.OkButton()->isEnabled();
        for (const Step& step : steps) {
            compare.Field(0)->setText(QString::fromStdString(step.first));
            compare.Field(1)->setText(QString::fromStdString(step.second));
            QTest::keyClick(compare.Field(1), Qt::Key_Return);
            stayed.push_back(compare.isVisible() && compare.result() != QDialog::Accepted);
            focused.push_back(compare.Field(1)->hasFocus()   ? 1
                              : compare.Field(0)->hasFocus() ? 0
                                                             : -1);
        }
        compare.reject();
        return compare.result();
    });
    ChooseCompare();
    EXPECT_TRUE(okGreyedWhileEmpty);
    EXPECT_EQ(directoryShown, dir.path().string());
    ASSERT_EQ(messages.shown.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(messages.shown[i].text, steps[i].warning) << i;
        EXPECT_EQ(messages.shown[i].style, MB_ICONEXCLAMATION) << i;
        EXPECT_TRUE(stayed[i]) << i;
        EXPECT_EQ(focused[i], steps[i].focus) << i;
    }
    EXPECT_TRUE(Frame().Children().empty()) << "nothing compared";
}

TEST_F(CompareFilesTest, BrowseFillsTheFieldThatHadTheFocusLast) {
    const std::string a = GetFullPath(dir.Write("a.txt", "one\n"));
    const std::string b = GetFullPath(dir.Write("b.txt", "two\n"));
    std::string firstAfterBrowse, secondAfterBrowse;
    dialogs.script.push_back([&](QDialog& dialog) {
        auto& compare = dynamic_cast<ui::CCompareDialog&>(dialog);
        compare.show();
        QApplication::setActiveWindow(&compare);
        compare.BrowseButton()->click(); // no field had the focus: the first one
        compare.Field(1)->setFocus();
        compare.BrowseButton()->setFocus();
        compare.BrowseButton()->click();
        firstAfterBrowse = compare.Field(0)->text().toStdString();
        secondAfterBrowse = compare.Field(1)->text().toStdString();
        compare.OkButton()->click();
        return compare.result();
    });
    dialogs.script.push_back(ChooseFile(a));
    dialogs.script.push_back(ChooseFile(b));
    ChooseCompare();
    EXPECT_EQ(firstAfterBrowse, a);
    EXPECT_EQ(secondAfterBrowse, b);
    ASSERT_NE(Log(), nullptr);
    EXPECT_EQ(LogText(), "1c1\r\n< one\r\n---\r\n> two\r\n");
}

TEST_F(CompareFilesTest, ModifiedDocumentsAreSavedFirstAndACancelThereEndsTheCommand) {
    Command(kNew);
    Type("unsaved");
    messages.answers = {IDCANCEL};
    AnswerNames("a.txt", "b.txt");
    ChooseCompare();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Save changes to 'File1'\nbefore continuing?");
    EXPECT_TRUE(dialogs.shown.empty()) << "the dialog never opened";
    EXPECT_EQ(Frame().Children().size(), 1u);
}

TEST_F(CompareFilesTest, AFileThatCannotBeOpenedIsReportedAndLeavesNoLog) {
    dir.Write("a.txt", "one\n");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    AnswerNames("a.txt", "pipe");
    ChooseCompare();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Error accessing '" + dir / "pipe" + "'\nAccess denied to this file");
    EXPECT_TRUE(Frame().Children().empty());
    EXPECT_TRUE(Frame().isEnabled());
}

TEST_F(CompareFilesTest, ACancelPartWayStopsTheRunAndKeepsWhatWasWritten) {
    // A difference every fifth line: many blocks, each written after a yield.
    std::string first, second;
    for (int i = 0; i < 5000; ++i) {
        first += "same " + std::to_string(i) + "\n";
        second += (i % 5 == 2 ? "other " : "same ") + std::to_string(i) + "\n";
    }
    dir.Write("a.txt", first);
    dir.Write("b.txt", second);
    RecordingLog whole;
    {
        CMemorySource a(first), b(second);
        CNoYield never;
        CFileCompare(whole, never).Run(a, b);
    }
    std::string full;
    for (const std::string& line : whole.lines)
        full += line + "\r\n";

    bool pressed = false;
    PressCancelOnceLogged(Frame(), 1, pressed);
    AnswerNames("a.txt", "b.txt");
    ChooseCompare();
    EXPECT_TRUE(pressed);
    ASSERT_NE(Log(), nullptr);
    const std::string kept = LogText();
    EXPECT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), full.size()) << "the run stopped early";
    EXPECT_EQ(full.substr(0, kept.size()), kept) << "what was written stays as written";
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONHAND});
    EXPECT_EQ(StatusMessage(), "Operation cancelled!");
    EXPECT_FALSE(Log()->IsModified());
    EXPECT_TRUE(Frame().isEnabled());
    EXPECT_EQ(OpenYieldBox(), nullptr);
}

} // namespace
} // namespace tn::test
