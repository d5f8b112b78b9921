// Several selections in a running program: carets added with Ctrl+click, Ctrl+D and
// Alt+Shift+arrows, typing and commands at each of them, one undo, Escape back to one.
#include "file_edit_fixture.h"

#include "core/resources/command_ids.h"

#include <QTest>

#include <gtest/gtest.h>

namespace tn::test {
namespace {

class MultiSelectionWindow : public FileEditTest {
protected:
    ui::CTnEdit& Edit() { return Active()->Edit(); }
    std::string Text() { return std::string(Edit().GetText()); }
    std::vector<SelectionRange> Selections() { return Edit().GetSelections(); }
    // A point inside the character at `offset`.
    QPoint PointAt(TextPos offset) {
        const auto at = static_cast<long>(offset);
        const int x = static_cast<int>(
            Edit().SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, at));
        const int y = static_cast<int>(
            Edit().SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, at));
        return {x + 1, y + Edit().LineHeight() / 2};
    }
    void Click(TextPos offset, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(Edit().viewport(), Qt::LeftButton, modifiers, PointAt(offset));
    }
    void NewWith(const std::string& text) {
        Command(kNew);
        Edit().SetText(text);
        Edit().setFocus();
    }
};

TEST_F(MultiSelectionWindow, CtrlClickAddsACaretAndTypingGoesToBothAsOneUndoStep) {
    Start();
    NewWith("one\r\ntwo\r\nsix");
    Click(1);
    Click(6, Qt::ControlModifier);
    ASSERT_EQ(Selections(), (std::vector<SelectionRange>{{1, 1}, {6, 6}}));
    Type("xy");
    EXPECT_EQ(Text(), "oxyne\r\ntxywo\r\nsix");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Text(), "oxne\r\ntxwo\r\nsix");
    // Upper Case from its key at both carets, then every change back with one undo each.
    Key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(Text(), "oxNe\r\ntxWo\r\nsix");
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "oxyne\r\ntxywo\r\nsix");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Selections().size(), 1u);
}

TEST_F(MultiSelectionWindow, CtrlDSelectsTheWordThenItsNextOccurrences) {
    Start();
    NewWith("int a = b;\r\nint c = a + a;");
    Click(8); // on b
    Edit().SetSel(4, 4); // on a
    Key(Qt::Key_D, Qt::ControlModifier);
    Key(Qt::Key_D, Qt::ControlModifier);
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Selections(), (std::vector<SelectionRange>{{4, 5}, {20, 21}, {24, 25}}));
    Type("size");
    EXPECT_EQ(Text(), "int size = b;\r\nint c = size + size;");
}

TEST_F(MultiSelectionWindow, AltShiftArrowsMakeAColumnOfCaretsAndEnterIndentsAtEach) {
    Start();
    NewWith("  ab\r\n  cd\r\n  ef");
    Edit().SetSel(4, 4);
    Key(Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Selections(), (std::vector<SelectionRange>{{4, 4}, {10, 10}, {16, 16}}));
    Active()->flags |= kWindowMaintainIndent;
    Type("\n");
    EXPECT_EQ(Text(), "  ab\r\n  \r\n  cd\r\n  \r\n  ef\r\n  ");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Selections().size(), 1u);
}

TEST_F(MultiSelectionWindow, AltDragSelectsARectangleThatCommandsTakeLineByLine) {
    Start();
    NewWith("abcd\r\nefgh\r\nijkl");
    QTest::mousePress(Edit().viewport(), Qt::LeftButton, Qt::AltModifier, PointAt(1));
    QTest::mouseMove(Edit().viewport(), PointAt(15));
    QTest::mouseRelease(Edit().viewport(), Qt::LeftButton, Qt::AltModifier, PointAt(15));
    EXPECT_EQ(Selections(), (std::vector<SelectionRange>{{1, 3}, {7, 9}, {13, 15}}));
    Key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(Text(), "aBCd\r\neFGh\r\niJKl");
    // A plain click is one caret again.
    Click(2);
    EXPECT_EQ(Selections().size(), 1u);
}

} // namespace
} // namespace tn::test
