// CTnEdit: typed characters, Home, double clicks, positions, jumps and the view.
#include "edit_fixture.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

using test::Editor;

constexpr unsigned kAlign = kWindowMaintainIndent;
constexpr unsigned kIndent = kWindowMaintainIndent | kWindowBlockIndent;

TEST(TnEdit, WordBoundaries) {
    const std::string text = "x foo_bar2( \xc3\xa9t\xc3\xa9\r\n";
    const struct {
        TextPos p, start, end;
    } cases[] = {
        {4, 2, 10},   // inside foo_bar2
        {2, 2, 10},   // at its start
        {10, 10, 11}, // the parenthesis alone
        {11, 11, 12}, // a blank alone
        {13, 12, 17}, // inside a word of two-byte letters: never a cut character
        {17, 17, 17}, // the CR: nothing
        {19, 19, 19}, // the end of the text
        {0, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CTnEdit::FindWordStart(text, c.p), c.start) << c.p;
        EXPECT_EQ(CTnEdit::FindWordEnd(text, c.p), c.end) << c.p;
    }
}

TEST(TnEdit, DoubleClickSelectsTheWordOrOneCharacter) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"call foo_|bar2(x);", "call <foo_bar2>(x);"},
        {"call foo_bar2|(x);", "call foo_bar2<(>x);"},
        {"line|\r\nnext", "line|\r\nnext"},
        {"end|", "end|"},
    };
    for (const auto& c : cases) {
        Editor e(c.before);
        EXPECT_EQ(e.edit.OnLButtonDblClk(false), EditInput::handled);
        EXPECT_EQ(e.Show(), c.after);
        EXPECT_GT(e.owner.caretMoves, 0);
    }
    Editor spaces("foo_|bar");
    EXPECT_EQ(spaces.edit.OnLButtonDblClk(true), EditInput::passToControl);
    EXPECT_EQ(spaces.Show(), "foo_|bar");
    EXPECT_EQ(spaces.owner.caretMoves, 1);
}

TEST(TnEdit, EnterKeepsAndAddsIndentation) {
    const struct {
        const char* before;
        unsigned flags;
        int tab;
        const char* after;
    } cases[] = {
        {"    if (x) {|", kIndent, 8, "    if (x) {\r\n\t|"},
        {"a|   b", kAlign, 8, "a\r\n|b"},
        {"\t  x|", kAlign, 8, "\t  x\r\n\t  |"},
        {"\t  x|", kAlign, 4, "\t  x\r\n\t  |"},
        {"  f(|", kIndent, 8, "  f(\r\n      |"},
        {"case 1:  |", kIndent, 8, "case 1:  \r\n    |"},
        {"  {|", kAlign, 8, "  {\r\n  |"},
        {"  {|", 0, 8, "  {\r\n|"},
        {"  ab<cd>  ef", kAlign, 8, "  ab\r\n  |ef"},
        {"\t\tdeep|\r\nnext", kAlign, 4, "\t\tdeep\r\n\t\t|\r\nnext"},
    };
    for (const auto& c : cases) {
        Editor e(c.before, c.flags);
        e.settings.tabWidth = c.tab;
        e.settings.indentWidth = 4;
        e.Type("\r");
        EXPECT_EQ(e.Show(), c.after) << c.before;
        // The break, the blanks it took away and the indentation go back in one undo.
        ASSERT_TRUE(e.buffer.Undo()) << c.before;
        EXPECT_EQ(e.buffer.GetText(), Editor(c.before).buffer.GetText()) << c.before;
        EXPECT_FALSE(e.buffer.CanUndo()) << c.before;
    }
}

TEST(TnEdit, TypingStartsAnUndoStepAtEachWordAndLine) {
    const struct {
        char before;
        const char* typed;
        bool starts;
    } cases[] = {
        {'\0', "a", true}, {' ', "a", true},  {'(', "x", true},     {'\n', "x", true},
        {'a', "b", false}, {'a', "_", false}, {'a', "\xC3", false}, {'a', " ", false},
        {' ', " ", false}, {' ', "(", false}, {'a', "\r", true},    {' ', "\r", true},
        {'\0', "", false}, {'9', "1", false}, {'-', "\xE2", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTnEdit::StartsUndoStep(c.before, c.typed), c.starts)
            << "'" << c.before << "' then '" << c.typed << "'";
}

TEST(TnEdit, ReadOnlyRefusesTypingButPassesControlCodes) {
    for (const std::string typed : {"a", " ", "\xc3\xa9"}) {
        Editor e("ab|c", kWindowReadOnly);
        EXPECT_EQ(e.edit.OnChar(typed, e.settings), EditInput::handled);
        EXPECT_EQ(e.Show(), "ab|c");
        EXPECT_EQ(e.owner.alerts, std::vector<unsigned>{MB_ICONEXCLAMATION});
    }
    for (const std::string typed : {"\b", "\r", "\t"}) {
        Editor e("ab|c", kWindowReadOnly | kIndent | kWindowOvertype);
        e.buffer.SetReadOnly(true);
        EXPECT_EQ(e.edit.OnChar(typed, e.settings), EditInput::passToControl);
        EXPECT_EQ(e.Show(), "ab|c");
        EXPECT_TRUE(e.owner.alerts.empty());
    }
}

TEST(TnEdit, OvertypeReplacesOneCharacterButNeverALineBreak) {
    const struct {
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {
        {"a|bc", "X", "aX|c"},        {"ab|\r\ncd", "X", "abX|\r\ncd"},
        {"ab|", "X", "abX|"},         {"<ab>c", "X", "X|c"},
        {"a|\xc3\xa9z", "e", "ae|z"}, {"a|bc", "\xc3\xa9", "a\xc3\xa9|c"},
    };
    for (const auto& c : cases) {
        Editor e(c.before, kWindowOvertype);
        e.Type(c.typed);
        EXPECT_EQ(e.Show(), c.after) << c.before;
    }
}

TEST(TnEdit, SmartHomeAlternatesBetweenIndentationAndLineStart) {
    Editor e("first\r\n    word|");
    const char* expected[] = {"first\r\n    |word", "first\r\n|    word", "first\r\n    |word"};
    for (const char* after : expected) {
        EXPECT_EQ(e.edit.OnKeyDown(kVkHome, false, false), EditInput::handled);
        EXPECT_EQ(e.Show(), after);
    }
    Editor blank("x\r\n  |");
    blank.edit.OnKeyDown(kVkHome, false, false);
    EXPECT_EQ(blank.Show(), "x\r\n|  ");
}

TEST(TnEdit, CtrlHomeAndEndRememberThePreviousPosition) {
    for (unsigned key : {kVkHome, kVkEnd}) {
        Editor e("a\r\nb\r\nc|c\r\nd");
        EXPECT_EQ(e.edit.OnKeyDown(key, false, true), EditInput::passToControl);
        EXPECT_EQ(e.edit.GetPreviousPosition(), 7u);
        EXPECT_EQ(e.edit.PreviousPositionLine(), 2u);
    }
    Editor shiftHome("  a|b");
    EXPECT_EQ(shiftHome.edit.OnKeyDown(kVkHome, true, false), EditInput::passToControl);
}

TEST(TnEdit, KeysPostCaretMovedExceptShiftAndCtrlAlone) {
    Editor e("ab|c");
    e.edit.OnKeyDown(kVkShift, true, false);
    e.edit.OnKeyDown(kVkControl, false, true);
    EXPECT_EQ(e.owner.caretMoves, 0);
    e.edit.OnKeyDown(0x25 /* left */, false, false);
    EXPECT_EQ(e.owner.caretMoves, 1);
    e.edit.OnLButtonUp();
    EXPECT_EQ(e.owner.caretMoves, 2);
}

TEST(TnEdit, CaretPositionIsTheLargerEndOfTheSelection) {
    Editor e("ab\r\nc\td|e");
    EXPECT_EQ(e.edit.GetCaretPosition(), (CaretPosition{2, 4}));
    e.buffer.SetSel(7, 1);
    EXPECT_EQ(e.edit.GetCaretPosition(), (CaretPosition{2, 4}));
    e.owner.minimized = true;
    EXPECT_EQ(e.edit.GetCaretPosition(), (CaretPosition{0, 0}));
}

std::string Lines(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n)
        text += "line" + std::to_string(n) + (n < count ? "\r\n" : "");
    return text;
}

TEST(TnEdit, GotoLineColumnClampsTheLine) {
    const struct {
        std::size_t line, column;
        TextPos offset;
    } cases[] = {
        {1000, 1, 63},            // past the end: the start of line 10
        {10, 1, 63},   {0, 1, 0}, // line 0 counts as 1
        {2, 3, 9},     {2, 0, 7}, // column 0 counts as 1
        {1, 9, 8},                // the column is not limited to the line
        {10, 50, 69},             // ... but to the text
    };
    for (const auto& c : cases) {
        Editor e;
        e.buffer.SetText(Lines(10));
        e.buffer.SetSel(20, 20);
        e.edit.GotoLineColumn(c.line, c.column);
        TextPos start, end;
        e.buffer.GetSel(start, end);
        EXPECT_EQ(start, c.offset) << c.line << "," << c.column;
        EXPECT_EQ(end, c.offset);
        EXPECT_EQ(e.edit.GetPreviousPosition(), 20u);
        EXPECT_EQ(e.edit.PreviousPositionLine(), 2u);
    }
}

TEST(TnEdit, GotoLineColumnNeverLandsInsideACharacter) {
    Editor e("|ab\xc3\xa9\r\nz");
    e.edit.GotoLineColumn(1, 4); // the second byte of the two-byte letter
    EXPECT_EQ(e.Show(), "ab|\xc3\xa9\r\nz");
    e.edit.GotoLineColumn(1, 6); // between CR and LF
    EXPECT_EQ(e.Show(), "ab\xc3\xa9|\r\nz");
}

TEST(TnEdit, CenterLineLiftsATargetOffTheBottomLine) {
    const struct {
        std::size_t first, line, firstAfter;
    } cases[] = {
        {0, 9, 5},    // the last visible line: half a view up
        {0, 8, 0},    // not the last visible line
        {89, 98, 90}, // near the end: no further than the last line
        {90, 99, 90}, // the last line of the text
    };
    for (const auto& c : cases) {
        Editor e;
        e.buffer.SetText(Lines(100));
        e.buffer.SetVisibleLineCount(10);
        e.buffer.LineScroll(static_cast<std::ptrdiff_t>(c.first));
        e.edit.CenterLine(c.line);
        EXPECT_EQ(e.buffer.GetFirstVisibleLine(), c.firstAfter) << c.line;
    }
    Editor jump;
    jump.buffer.SetText(Lines(100));
    jump.buffer.SetVisibleLineCount(10);
    jump.edit.GotoLineColumn(50, 1); // scrolled so that line index 49 is the bottom line
    EXPECT_EQ(jump.buffer.GetFirstVisibleLine(), 45u);
}

TEST(TnEdit, ScrollFlagRecordsWhetherColumnsWereScrolled) {
    Editor e;
    e.buffer.SetText(Lines(30));
    e.edit.LineScroll(2, 0);
    EXPECT_EQ(e.buffer.GetFirstVisibleLine(), 2u);
    EXPECT_FALSE(e.edit.TakeScrollFlag());
    EXPECT_TRUE(e.edit.TakeScrollFlag());
    e.edit.LineScroll(0, 3);
    EXPECT_TRUE(e.edit.TakeScrollFlag());
}

TEST(TnEdit, ShowingTheHorizontalBarKeepsTheCaretLineVisible) {
    for (bool onLastVisible : {true, false}) {
        Editor e;
        e.buffer.SetText(Lines(30));
        e.buffer.SetVisibleLineCount(10);
        TextPos at = e.buffer.LineIndex(onLastVisible ? 9 : 5);
        e.buffer.SetSel(at, at);
        e.buffer.ShowScrollBar(ScrollBar::horizontal, false);
        e.edit.ShowEditScrollBar(ScrollBar::horizontal, true);
        EXPECT_TRUE(e.buffer.IsScrollBarShown(ScrollBar::horizontal));
        EXPECT_EQ(e.buffer.GetFirstVisibleLine(), onLastVisible ? 1u : 0u);
    }
}

TEST(TnEdit, SetSelectionScrollsAndTellsTheOwner) {
    Editor e;
    e.buffer.SetText(Lines(50));
    e.buffer.SetVisibleLineCount(10);
    e.edit.SetSelection(e.buffer.LineIndex(30), e.buffer.LineIndex(30) + 2);
    EXPECT_EQ(e.buffer.GetFirstVisibleLine(), 21u);
    EXPECT_EQ(e.owner.caretMoves, 1);
}

} // namespace
} // namespace tn
