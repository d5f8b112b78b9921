// The view of file edit windows: C and C++ colouring and line numbers, their switches in
// Global Settings, and windows that may not be coloured.
#include "file_edit_fixture.h"

#include "core/resources/command_ids.h"
#include "ui/editor/tn_log.h"
#include "ui/settings/global_settings_dialog.h"

#include <QCheckBox>

namespace tn::test {
namespace {

using Dialog = ui::CGlobalSettingsDialog;

class FileEditDisplay : public FileEditTest {
protected:
    // The styles the lexer gives the first bytes of the window's text.
    static std::vector<int> Styles(ui::CTnFileEdit& window, std::size_t count) {
        ui::CTnEdit& edit = window.Edit();
        edit.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        std::vector<int> styles;
        for (std::size_t at = 0; at < count; ++at)
            styles.push_back(static_cast<int>(edit.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT,
                                                                 static_cast<unsigned long>(at))));
        return styles;
    }
    // Whether the first `count` bytes show in the plain text colour (the styles may still be
    // worked out: folding reads them).
    static bool ShownPlain(ui::CTnFileEdit& window, std::size_t count) {
        ui::CTnEdit& edit = window.Edit();
        const long plain = edit.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE,
                                              static_cast<unsigned long>(QsciScintillaBase::STYLE_DEFAULT));
        for (int style : Styles(window, count))
            if (edit.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE,
                                   static_cast<unsigned long>(style)) != plain)
                return false;
        return true;
    }
    static long NumberMargin(ui::CTnFileEdit& window) {
        return window.Edit().SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 1UL);
    }
    void SetSwitches(bool colouring, bool numbers) {
        dialogs.script.push_back([=](QDialog& dialog) {
            auto& global = static_cast<Dialog&>(dialog);
            global.Box(Dialog::kSyntaxColouring)->setChecked(colouring);
            global.Box(Dialog::kLineNumbers)->setChecked(numbers);
            global.accept();
            return global.result();
        });
        Command(kCmdGlobalSettings);
    }
};

constexpr int kDefault = 0, kCommentLine = 2, kNumber = 4, kKeyword = 5, kPreprocessor = 9,
              kOperator = 10, kIdentifier = 11;

TEST_F(FileEditDisplay, CSourcesAreColouredAndEveryWindowNumbersItsLines) {
    const std::string source = dir.Write("main.c", "int x = 42; // \"q\"\r\n#include <a.h>\r\n");
    const std::string notes = dir.Write("notes.txt", "int x = 42; // note\r\n");
    Start({source, notes});
    ASSERT_EQ(Windows().size(), 2u);
    ui::CTnFileEdit* c = nullptr;
    ui::CTnFileEdit* text = nullptr;
    for (ui::CTnFileEdit* window : Windows())
        (window->GetDocumentName() == source ? c : text) = window;
    ASSERT_TRUE(c && text);
    EXPECT_TRUE(c->Edit().GetDisplayOptions().colouring);
    EXPECT_EQ(Styles(*c, 14), (std::vector<int>{kKeyword, kKeyword, kKeyword, kDefault, kIdentifier,
                                                kDefault, kOperator, kDefault, kNumber, kNumber,
                                                kOperator, kDefault, kCommentLine, kCommentLine}));
    EXPECT_EQ(Styles(*c, 22).back(), kPreprocessor);
    EXPECT_FALSE(text->Edit().GetDisplayOptions().colouring);
    EXPECT_EQ(Styles(*text, 14), std::vector<int>(14, kDefault));
    EXPECT_GT(NumberMargin(*c), 0);
    EXPECT_GT(NumberMargin(*text), 0);
}

// The number margin is as wide as the largest line number in the window's font, with room on
// both sides: it widens with a larger font and with more lines, and narrows back.
TEST_F(FileEditDisplay, TheNumberMarginFollowsTheFontAndTheLineCount) {
    const std::string source = dir.Write("main.c", "int main()\r\n{\r\n}\r\n");
    Start({source});
    ui::CTnFileEdit* window = Active();
    ASSERT_NE(window, nullptr);
    ui::CTnEdit& edit = window->Edit();
    auto numberWidth = [&](const char* digits) {
        return edit.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                  static_cast<unsigned long>(QsciScintillaBase::STYLE_LINENUMBER),
                                  digits);
    };
    long previous = 0;
    for (int points : {8, 14, 28, 10}) {
        SCOPED_TRACE(points);
        window->windowFont.setPointSize(points);
        window->ApplyFont(false);
        const long margin = NumberMargin(*window);
        EXPECT_GT(margin, numberWidth("999") + numberWidth("9")) << "room beside the numbers";
        if (points != 10) {
            EXPECT_GT(margin, previous);
        } else {
            EXPECT_LT(margin, previous) << "narrows with a smaller font";
        }
        previous = margin;
    }
    const long threeDigits = NumberMargin(*window);
    std::string lines;
    for (int i = 0; i < 12000; ++i)
        lines += "x\r\n";
    edit.ReplaceSel(lines);
    EXPECT_GT(NumberMargin(*window), numberWidth("99999"));
    EXPECT_GT(NumberMargin(*window), threeDigits);
}

TEST_F(FileEditDisplay, GlobalSettingsSwitchesTheOpenWindowsAndTheFileKeepsThem) {
    const std::string source = dir.Write("main.cpp", "int x;\r\n");
    Start({source});
    ui::CTnFileEdit* window = Active();
    ASSERT_NE(window, nullptr);
    const int textLeft = static_cast<int>(
        window->Edit().SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, 0L));
    SetSwitches(false, false);
    EXPECT_TRUE(ShownPlain(*window, 3));
    EXPECT_EQ(NumberMargin(*window), 0);
    EXPECT_LT(window->Edit().SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, 0L),
              textLeft)
        << "the text moves left with the numbers gone";
    ASSERT_TRUE(Exit());
    const std::string saved = Ini();
    EXPECT_NE(saved.find("SyntaxColouring=0"), std::string::npos) << saved;
    EXPECT_NE(saved.find("LineNumbers=0"), std::string::npos) << saved;

    Start({source});
    ASSERT_NE(Active(), nullptr);
    EXPECT_FALSE(Active()->Edit().GetDisplayOptions().colouring) << "read back at start";
    EXPECT_EQ(NumberMargin(*Active()), 0);
    SetSwitches(true, true);
    EXPECT_EQ(Styles(*Active(), 3), std::vector<int>(3, kKeyword));
    EXPECT_GT(NumberMargin(*Active()), 0);
}

TEST_F(FileEditDisplay, AWindowThatRefusesColouringAndANameThatGainsIt) {
    const std::string source = dir.Write("log.c", "int x;\r\n");
    Start({source});
    ui::CTnFileEdit* window = Active();
    ASSERT_NE(window, nullptr);
    window->AllowSyntaxColouring(false);
    EXPECT_EQ(Styles(*window, 3), std::vector<int>(3, kDefault));
    SetSwitches(true, true);
    EXPECT_FALSE(window->Edit().GetDisplayOptions().colouring) << "still refused";

    // An untitled text is plain until Save As gives it a C name.
    Command(kNew);
    Type("int y;");
    EXPECT_FALSE(Active()->Edit().GetDisplayOptions().colouring);
    dialogs.script.push_back(ChooseFile(dir / "new.h"));
    Command(kSaveAs);
    EXPECT_TRUE(Active()->Edit().GetDisplayOptions().colouring);
    EXPECT_EQ(Styles(*Active(), 3), std::vector<int>(3, kKeyword));
}

// A log on a C file stays plain, also when the switches are applied again, and keeps no
// recovery copy of its output.
TEST_F(FileEditDisplay, LogsAreNeverColouredNorCopiedForRecovery) {
    recoveryRoot = dir / "state/tarnel/recovery";
    const std::string output = dir.Write("build.c", "int x; // not C at all\r\n");
    Start();
    ui::CTnLog* log = ui::CTnLog::CreateOnFile(Frame(), output, 0);
    ASSERT_NE(log, nullptr);
    Pump();
    SetSwitches(true, true); // the open windows take the switches again
    EXPECT_FALSE(log->Edit().GetDisplayOptions().colouring);
    EXPECT_EQ(Styles(*log, 3), std::vector<int>(3, kDefault));
    log->AppendText("%s", "more output\r\n");
    Pump();
    EXPECT_FALSE(log->FlushRecoveryCopy());
    EXPECT_FALSE(log->HasRecoveryCopy());
}

} // namespace
} // namespace tn::test
