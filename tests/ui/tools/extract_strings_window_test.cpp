// Extract Strings in the running program, from its menu item: the dialog, a refused pattern
// that brings the dialog back as it was, the log whose lines open the hexadecimal view at their
// address, files that cannot be read among the others, and a cancel part way.
#include "ui/tools/extract_dialog.h"

#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "file_edit_fixture.h"
#include "long_operation_helpers.h"
#include "ui/viewer/hex_file_view.h"

#include "ui/editor/tn_file_dialog.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

#include <sys/stat.h>

namespace tn::test {
namespace {

struct DialogState {
    std::string files, pattern;
    bool okEnabled = true;
    bool filesFocused = false, patternFocused = false;
};

class ExtractStringsTest : public FileEditTest {
protected:
    void SetUp() override { Start(); }

    void ChooseExtract() { ChooseMenuItem(kCmdExtractStrings); }
    // Answers the dialog by typing the files (and the pattern, when given) and pressing OK;
    // records how the dialog came up.
    void Answer(const std::string& files, const std::string* pattern = nullptr,
                DialogState* state = nullptr) {
        std::optional<std::string> typed;
        if (pattern)
            typed = *pattern;
        dialogs.script.push_back([files, typed, state](QDialog& dialog) {
            auto& extract = dynamic_cast<ui::CExtractDialog&>(dialog);
            extract.show();
            QApplication::setActiveWindow(&extract);
            if (state)
                *state = Observe(extract);
            extract.FilesField()->clear();
            QTest::keyClicks(extract.FilesField(), QString::fromStdString(files));
            if (typed) {
                extract.PatternField()->clear();
                QTest::keyClicks(extract.PatternField(), QString::fromStdString(*typed));
            }
            QTest::keyClick(extract.FilesField(), Qt::Key_Return);
            return extract.result();
        });
    }
    static DialogState Observe(ui::CExtractDialog& extract) {
        return {extract.FilesField()->text().toStdString(),
                extract.PatternField()->text().toStdString(), extract.OkButton()->isEnabled(),
                extract.FilesField()->hasFocus(), extract.PatternField()->hasFocus()};
    }
    ui::CTnLog* Log() { return FirstLog(Frame()); }
    std::string LogText() { return std::string(Log()->Edit().GetText()); }
};

TEST_F(ExtractStringsTest, TheStringsFillAJumpingLogAndOneOpensTheHexadecimalViewAtItsAddress) {
    const std::string bytes("\0\0abc\0Hello, world\0\x01xyzw", 25);
    const std::string path = GetFullPath(dir.Write("prog.bin", bytes));
    DialogState first;
    Answer("prog.bin", nullptr, &first);
    ChooseExtract();
    EXPECT_EQ(first.files, "");
    EXPECT_EQ(first.pattern, "[ -~][ -~][ -~][ -~]+");
    EXPECT_FALSE(first.okEnabled);
    EXPECT_TRUE(first.filesFocused);
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Extract Strings"});

    ui::CTnLog* log = Log();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->GetDocumentName(), "Extract Strings: [ -~][ -~][ -~][ -~]+");
    EXPECT_EQ(LogText(), "prog.bin(0x0006): Hello, world\r\nprog.bin(0x0014): xyzw\r\n");
    EXPECT_TRUE(log->JumpEnabled());
    EXPECT_FALSE(log->IsModified());
    EXPECT_TRUE(log->Edit().updatesEnabled()) << "the finished log paints at once";
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(Frame().isEnabled());

    // The second line, by Goto Line: the view opens read-only at address 0x14.
    const TextPos second = log->Edit().LineIndex(1);
    log->Edit().Extensions().SetSelection(second, second);
    Key(Qt::Key_G, Qt::ControlModifier);
    Pump();
    auto* view = dynamic_cast<ui::CHexFileView*>(Frame().ActiveChild());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocumentName(), path);
    EXPECT_EQ(view->flags & 0x003, 0x003u);
    // Byte 4 of record 1: the column of its first hexadecimal digit.
    EXPECT_EQ(view->Model().Caret(), (ui::RecordPosition{1, 10 + 9}));
}

TEST_F(ExtractStringsTest, ARefusedPatternBringsTheDialogBackAsItWas) {
    dir.Write("prog.bin", "some text");
    const std::string bad = "[a";
    DialogState again;
    Answer("prog.bin", &bad);
    dialogs.script.push_back([&again](QDialog& dialog) {
        auto& extract = dynamic_cast<ui::CExtractDialog&>(dialog);
        extract.show();
        QApplication::setActiveWindow(&extract);
        again = Observe(extract);
        // Enter does nothing while OK waits for a change.
        QTest::keyClick(extract.PatternField(), Qt::Key_Return);
        if (extract.result() == QDialog::Accepted)
            return extract.result();
        extract.PatternField()->setText("te.t");
        extract.OkButton()->click();
        return extract.result();
    });
    ChooseExtract();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Invalid regular expression");
    EXPECT_EQ(messages.shown[0].style, MB_ICONEXCLAMATION);
    EXPECT_EQ(again.files, "prog.bin");
    EXPECT_EQ(again.pattern, "[a");
    EXPECT_FALSE(again.okEnabled);
    EXPECT_TRUE(again.patternFocused);
    ASSERT_NE(Log(), nullptr);
    EXPECT_EQ(LogText(), "prog.bin(0x0005): text\r\n");
    EXPECT_EQ(Log()->GetDocumentName(), "Extract Strings: te.t");

    // Cancelled at once: no log at all.
    Log()->close();
    Pump();
    dialogs.script.push_back(Cancel());
    ChooseExtract();
    EXPECT_TRUE(Frame().Children().empty());
}

TEST_F(ExtractStringsTest, FilesThatCannotBeReadAreReportedAndTheOthersScanned) {
    dir.Write("a.bin", "first");
    dir.Write("c.bin", "third");
    ASSERT_EQ(mkfifo((dir / "b.bin").c_str(), 0600), 0);
    Answer("*.bin missing.bin");
    ChooseExtract();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text,
              "Error accessing '" + dir / "b.bin" + "'\nAccess denied to this file");
    EXPECT_EQ(messages.shown[1].text,
              "Error accessing 'missing.bin'\nThe file could not be located");
    ASSERT_NE(Log(), nullptr);
    EXPECT_EQ(LogText(), "a.bin(0x0000): first\r\nc.bin(0x0000): third\r\n");
    EXPECT_FALSE(Log()->IsModified());

    // Nothing found still leaves the log, empty.
    Log()->close();
    Pump();
    dir.Write("short.bin", "ab");
    Answer("short.bin");
    ChooseExtract();
    ASSERT_NE(Log(), nullptr);
    EXPECT_EQ(LogText(), "");
}

TEST_F(ExtractStringsTest, BrowseAndHelpReturnToTheFilesField) {
    const std::string a = GetFullPath(dir.Write("a.bin", "alpha"));
    const std::string b = GetFullPath(dir.Write("b c.bin", "bravo"));
    std::string afterBrowse;
    bool focusedAfterHelp = false;
    dialogs.script.push_back([&](QDialog& dialog) {
        auto& extract = dynamic_cast<ui::CExtractDialog&>(dialog);
        extract.show();
        QApplication::setActiveWindow(&extract);
        extract.BrowseButton()->click();
        afterBrowse = extract.FilesField()->text().toStdString();
        extract.PatternField()->setFocus();
        extract.HelpButton()->click();
        focusedAfterHelp = extract.FilesField()->hasFocus();
        extract.OkButton()->click();
        return extract.result();
    });
    dialogs.script.push_back([&](QDialog& dialog) {
        auto& files = dynamic_cast<ui::CTnFileDialog&>(dialog);
        files.selectFile("\"a.bin\" \"b c.bin\"");
        files.accept();
        return files.result();
    });
    ChooseExtract();
    EXPECT_EQ(afterBrowse, a + " \"" + b + "\""); // a name with a blank in double quotes
    EXPECT_TRUE(focusedAfterHelp);
    EXPECT_EQ(help.calls, std::vector<std::string>{"context " + App().helpPath + " 4"});
    ASSERT_NE(Log(), nullptr);
    // Shown relative to the directory the log belongs to.
    EXPECT_EQ(LogText(), "a.bin(0x0000): alpha\r\nb c.bin(0x0000): bravo\r\n");
}

TEST_F(ExtractStringsTest, ACancelPartWayStopsTheScanAndKeepsWhatWasWritten) {
    std::string bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "word" + std::to_string(i) + std::string(1, '\0');
    const std::string path = GetFullPath(dir.Write("many.bin", bytes));
    bool pressed = false;
    std::string fileShown;
    PressCancelOnceLogged(Frame(), 1, pressed, &fileShown, true); // Escape
    Answer("many.bin");
    ChooseExtract();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(fileShown, path);
    ASSERT_NE(Log(), nullptr);
    const std::string kept = LogText();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.rfind("many.bin(0x0000): word0\r\n", 0), 0u);
    EXPECT_LT(Log()->Edit().GetLineCount(), 20000u) << "the scan stopped early";
    EXPECT_EQ(kept.substr(kept.size() - 2), "\r\n") << "whole lines stay";
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{0});
    EXPECT_EQ(StatusMessage(), "Operation cancelled!");
    EXPECT_FALSE(Log()->IsModified());
    EXPECT_TRUE(Frame().isEnabled());
    EXPECT_EQ(OpenYieldBox(), nullptr);
}

} // namespace
} // namespace tn::test
