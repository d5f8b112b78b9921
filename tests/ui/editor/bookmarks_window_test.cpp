// Bookmarks in a running program: set from the key and the menu, shown in the selection
// strip, moving with edits, visited both ways, kept in the session across a restart.
#include "file_edit_fixture.h"

#include "core/resources/command_ids.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace tn::test {
namespace {

class BookmarksWindow : public FileEditTest {
protected:
    ui::CTnEdit& Edit() { return Active()->Edit(); }
    std::size_t CaretLine() {
        TextPos start, end;
        Edit().GetSel(start, end);
        return Edit().LineFromChar(end);
    }
    // Whether the strip shows the bookmark's bar on `line`.
    bool Shown(std::size_t line) {
        const long markers =
            Edit().SendScintilla(QsciScintillaBase::SCI_MARKERGET, static_cast<unsigned long>(line));
        const long stripMask = Edit().SendScintilla(QsciScintillaBase::SCI_GETMARGINMASKN, 0UL);
        return (markers & stripMask) != 0;
    }
};

TEST_F(BookmarksWindow, MarksMoveWithEditsAndAreVisitedBothWaysAndComeBackAfterARestart) {
    std::string text;
    for (int n = 0; n < 40; ++n)
        text += "line " + std::to_string(n) + "\r\n";
    const std::string path = dir.Write("marks.c", text);
    Start();
    ASSERT_TRUE(Frame().OpenFile(path, std::nullopt));
    Edit().setFocus();
    Active()->JumpTo(6, 1, false);
    Key(Qt::Key_M, Qt::ControlModifier); // line 5 (from 0)
    Active()->JumpTo(31, 1, false);
    ChooseMenuItem(kCmdMark); // line 30
    EXPECT_EQ(Edit().GetMarkedLines(), (std::vector<std::size_t>{5, 30}));
    EXPECT_TRUE(Shown(5));
    EXPECT_FALSE(Shown(6));
    EXPECT_EQ(Edit().SendScintilla(QsciScintillaBase::SCI_GETMARGINMASKN, 1UL) &
                  (1L << ui::CTnEdit::kBookmarkMarker),
              0)
        << "the bar leaves the line numbers readable";
    // Two lines typed above both marks move them down.
    Edit().SetSel(0, 0);
    Type("new\nnew\n");
    EXPECT_EQ(Edit().GetMarkedLines(), (std::vector<std::size_t>{7, 32}));
    Key(Qt::Key_Down, Qt::AltModifier); // next
    EXPECT_EQ(CaretLine(), 7u);
    Key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(CaretLine(), 32u);
    Key(Qt::Key_Down, Qt::AltModifier); // round to the first
    EXPECT_EQ(CaretLine(), 7u);
    Key(Qt::Key_Up, Qt::AltModifier); // back round to the last
    EXPECT_EQ(CaretLine(), 32u);

    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(Exit());
    EXPECT_NE(Ini().find("Marks01=8,33"), std::string::npos) << Ini();
    Start();
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Edit().GetMarkedLines(), (std::vector<std::size_t>{7, 32}));
    EXPECT_TRUE(Shown(32));
}

TEST_F(BookmarksWindow, WithoutMarksTheGotoCommandsOnlyBeep) {
    Start();
    Command(kNew);
    beeper.beeps.clear();
    Key(Qt::Key_Down, Qt::AltModifier);
    Key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(beeper.beeps, (std::vector<unsigned>{MB_ICONEXCLAMATION, MB_ICONEXCLAMATION}));
    EXPECT_TRUE(messages.shown.empty()) << "no box saying it is not built";
}

} // namespace
} // namespace tn::test
