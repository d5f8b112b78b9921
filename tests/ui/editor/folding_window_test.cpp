// Folding in a running program: the fold margin of C and C++ documents and its switch, the
// fold commands from keys and the menu, and searches and jumps that open what they land in.
#include "file_edit_fixture.h"

#include "core/resources/command_ids.h"
#include "core/search/find_replace.h"
#include "ui/settings/global_settings_dialog.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace tn::test {
namespace {

// Lines from 0: main's block opens on line 1, the comment is lines 2 and 3, the if's block
// opens on line 4.
constexpr const char* kSource = "int main(void)\r\n"
                                "{\r\n"
                                "    /* a\r\n"
                                "       comment */\r\n"
                                "    if (x) {\r\n"
                                "        y();\r\n"
                                "    }\r\n"
                                "    return 0;\r\n"
                                "}\r\n";

class FoldingWindow : public FileEditTest {
protected:
    ui::CTnEdit& Edit() { return Active()->Edit(); }
    long FoldMarginWidth() {
        return Edit().SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 2UL);
    }
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (std::size_t line = 0; line < Edit().GetLineCount(); ++line)
            shown.push_back(Edit().IsLineShown(line));
        return shown;
    }
    void CaretOn(std::size_t line) { Edit().SetSel(Edit().LineIndex(line), Edit().LineIndex(line)); }
};

using Lines = std::vector<bool>;
constexpr bool o = true, x = false; // shown, hidden

TEST_F(FoldingWindow, TheBlockAtTheCaretAndEveryBlockFoldAndUnfold) {
    const std::string path = dir.Write("fold.c", kSource);
    Start({path});
    ASSERT_NE(Active(), nullptr);
    EXPECT_GT(FoldMarginWidth(), 0);
    Edit().setFocus();
    CaretOn(5);
    Key(Qt::Key_K, Qt::ControlModifier); // the if's block
    EXPECT_EQ(Shown(), (Lines{o, o, o, o, o, x, x, o, o, o}));
    EXPECT_TRUE(Edit().IsLineShown(Edit().LineFromChar(kNoPos))) << "the caret stays in view";
    Key(Qt::Key_K, Qt::ControlModifier); // open again: the caret is on its header now
    EXPECT_EQ(Shown(), (Lines{o, o, o, o, o, o, o, o, o, o}));
    CaretOn(2);
    ChooseMenuItem(kCmdFoldBlock); // the comment
    EXPECT_EQ(Shown(), (Lines{o, o, o, x, o, o, o, o, o, o}));
    Key(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier); // fold all
    EXPECT_EQ(Shown(), (Lines{o, o, x, x, x, x, x, x, x, o}));
    Key(Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier); // unfold all
    EXPECT_EQ(Shown(), (Lines{o, o, o, o, o, o, o, o, o, o}));
    // On a line outside every block there is nothing to fold.
    CaretOn(0);
    beeper.beeps.clear();
    Key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
}

TEST_F(FoldingWindow, AGotoABookmarkOrASearchIntoAFoldedBlockOpensIt) {
    const std::string path = dir.Write("jump.c", kSource);
    Start({path});
    ASSERT_NE(Active(), nullptr);
    Edit().SetLineMarked(5, true);
    const auto foldAll = [&] {
        Command(kCmdFoldAll);
        ASSERT_FALSE(Edit().IsLineShown(5));
    };
    foldAll();
    Active()->JumpTo(6, 1, false); // goto line 6: y();
    EXPECT_TRUE(Edit().IsLineShown(5));
    foldAll();
    CaretOn(0);
    Command(kCmdGotoMark);
    EXPECT_TRUE(Edit().IsLineShown(5));
    foldAll();
    CaretOn(0);
    FindState find;
    find.findText = "y";
    ASSERT_TRUE(Active()->FindPattern(find, true, -1, 0));
    EXPECT_TRUE(Edit().IsLineShown(5));
}

TEST_F(FoldingWindow, TheSwitchAndTheLanguageDecideTheMargin) {
    const std::string c = dir.Write("a.c", kSource);
    const std::string text = dir.Write("a.txt", kSource);
    Start({c, text});
    ASSERT_EQ(Windows().size(), 2u);
    EXPECT_EQ(FoldMarginWidth(), 0) << "a text file does not fold";
    EXPECT_FALSE(MenuItem(Frame(), kCmdFoldAll)->isEnabled());
    ASSERT_TRUE(Frame().OpenFile(c, std::nullopt));
    EXPECT_GT(FoldMarginWidth(), 0);
    Command(kCmdFoldAll);
    // The switch of Global Settings, on by default.
    dialogs.script.push_back([](QDialog& dialog) {
        auto& global = static_cast<ui::CGlobalSettingsDialog&>(dialog);
        QCheckBox* box = global.Box(ui::CGlobalSettingsDialog::kFolding);
        EXPECT_TRUE(box->isChecked());
        box->setChecked(false);
        global.accept();
        return global.result();
    });
    Command(kCmdGlobalSettings);
    EXPECT_EQ(FoldMarginWidth(), 0);
    EXPECT_EQ(Shown(), (Lines(10, true))) << "turning folding off opens every fold";
    EXPECT_FALSE(MenuItem(Frame(), kCmdFoldBlock)->isEnabled());
    ASSERT_TRUE(Exit());
    EXPECT_NE(Ini().find("Folding=0"), std::string::npos) << Ini();
}

} // namespace
} // namespace tn::test
