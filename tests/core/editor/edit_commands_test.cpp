// The editing commands: undo, clipboard, case, transpose, shifts, word moves, braces.
#include "core/editor/edit_command_dispatch.h"
#include "core/editor/edit_window_limits.h"
#include "core/editor/indentation.h"

#include "edit_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <new>

#include <fstream>

#include <unistd.h>

namespace tn {
namespace {

using test::Editor;

TEST(UndoCommand, UndoAndRedoWalkTheStepsOrAlert) {
    Editor e("ab|");
    UndoCommand(e.Context());
    RedoCommand(e.Context());
    EXPECT_EQ(e.owner.alerts, (std::vector<unsigned>{MB_ICONEXCLAMATION, MB_ICONEXCLAMATION}));
    e.buffer.ReplaceSel("c");
    e.buffer.ReplaceSel("d");
    UndoCommand(e.Context());
    UndoCommand(e.Context());
    EXPECT_EQ(e.buffer.GetText(), "ab");
    RedoCommand(e.Context());
    EXPECT_EQ(e.buffer.GetText(), "abc");
    EXPECT_EQ(e.owner.caretMoves, 3);
    EXPECT_EQ(e.owner.alerts.size(), 2u);
}

TEST(ClipboardCommands, CutAndPasteAreStepsOfTheUndoHistory) {
    Editor e("one <two> three");
    e.buffer.SetSel(0, 0);
    e.buffer.ReplaceSel(">");
    e.buffer.SetSel(5, 8);
    CutCommand(e.Context());
    EXPECT_EQ(e.buffer.GetText(), ">one  three");
    EXPECT_EQ(e.fake.clipboard.text, "two");
    e.buffer.SetSel(0, 1);
    PasteCommand(e.Context());
    EXPECT_EQ(e.buffer.GetText(), "twoone  three");
    const char* back[] = {">one  three", ">one two three", "one two three"};
    for (const char* text : back) {
        ASSERT_TRUE(e.buffer.Undo());
        EXPECT_EQ(e.buffer.GetText(), text);
    }
    EXPECT_FALSE(e.buffer.CanUndo());
    EXPECT_FALSE(e.buffer.GetModify());
}

TEST(ClipboardCommands, PasteGivesCrLfBreaks) {
    Editor e("|");
    e.fake.clipboard.SetText("a\nb\rc\r\nd");
    PasteCommand(e.Context());
    EXPECT_EQ(e.Show(), "a\r\nb\r\nc\r\nd|");
}

TEST(ClipboardCommands, ReadOnlyRefusesCutAndPaste) {
    Editor e("<ab>c");
    e.buffer.SetReadOnly(true);
    e.fake.clipboard.SetText("x");
    CutCommand(e.Context());
    PasteCommand(e.Context());
    CutAppend(e.Context());
    EXPECT_EQ(e.Show(), "<ab>c");
    EXPECT_EQ(e.fake.clipboard.text, "x");
    CopyCommand(e.Context());
    EXPECT_EQ(e.fake.clipboard.text, "ab");
}

TEST(ClipboardCommands, CopyAppendJoinsTheSelections) {
    Editor e("<one> two");
    CopyAppend(e.Context());
    e.buffer.SetSel(4, 7);
    CopyAppend(e.Context());
    EXPECT_EQ(e.fake.clipboard.text, "onetwo");

    e.buffer.SetSel(2, 2);
    EXPECT_FALSE(CopyAppend(e.Context()));
    EXPECT_EQ(e.fake.beeper.beeps, std::vector<unsigned>{kDefaultBeep});
    EXPECT_TRUE(e.owner.alerts.empty());
    EXPECT_EQ(e.fake.clipboard.text, "onetwo");
}

TEST(ClipboardCommands, CutAppendRemovesWhatItAppended) {
    Editor e("ab<cd>ef");
    e.fake.clipboard.SetText("x");
    CutAppend(e.Context());
    EXPECT_EQ(e.Show(), "ab|ef");
    EXPECT_EQ(e.fake.clipboard.text, "xcd");
}

TEST(CaseCommands, WithoutSelectionOneCharacterAtATime) {
    Editor e("x |abc y");
    for (const char* after : {"x A|bc y", "x AB|c y", "x ABC| y"}) {
        UpperCase(e.Context());
        EXPECT_EQ(e.Show(), after);
    }
}

TEST(CaseCommands, CasesOfCharacters) {
    const struct {
        const char* before;
        bool upper;
        const char* after;
    } cases[] = {
        {"<Hello, World>!", true, "<HELLO, WORLD>!"},
        {"<Hello, World>!", false, "<hello, world>!"},
        {"<caf\xc3\xa9 \xce\xb1\xce\xb2 \xd0\xb6>", true,
         "<CAF\xc3\x89 \xce\x91\xce\x92 \xd0\x96>"},
        {"<\xc3\x9f\xc3\xbf \xc4\xb1>", true,
         "<\xc3\x9f\xc5\xb8 \xc4\xb1>"},      // sharp s, dotless i stay
        {"<\xe9t\xe9>", true, "<\xe9T\xe9>"}, // Latin-1 bytes stay
        {"|\xc3\xa9x", true, "\xc3\x89|x"},
        {"a|\r\nb", true, "a\r\n|b"},
        {"<\xe1\xba\xa1>", true, "<\xe1\xba\xa0>"},
    };
    for (const auto& c : cases) {
        Editor e(c.before);
        (c.upper ? UpperCase : LowerCase)(e.Context());
        EXPECT_EQ(e.Show(), c.after) << c.before;
    }
}

TEST(CaseCommands, CutSequenceAtTheSelectionEdgeIsLeftAlone) {
    Editor e("\xc3\xa9t\xc3\xa9");
    e.buffer.SetSel(1, 4); // from inside the first letter to inside the last
    UpperCase(e.Context());
    EXPECT_EQ(e.buffer.GetText(), "\xc3\xa9T\xc3\xa9");
}

TEST(CaseCommands, NothingToChangeGivesTheAlert) {
    for (const char* text : {"abc|", "|"}) {
        Editor e(text);
        UpperCase(e.Context());
        EXPECT_EQ(e.owner.alerts, std::vector<unsigned>{MB_ICONEXCLAMATION}) << text;
    }
    Editor unchanged("<ABC>");
    UpperCase(unchanged.Context());
    EXPECT_FALSE(unchanged.buffer.GetModify());
    EXPECT_EQ(unchanged.Show(), "<ABC>");
}

TEST(Transpose, SwapsCharactersOrLines) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"a|b", "b|a"},
        {"one\r\n|two", "two\r\n|one"},
        {"two\r\n|one", "one\r\n|two"},
        {"one|\r\ntwo", "two\r\n|one"},
        {"a\r\nb\r\n|c\r\nd", "a\r\nc\r\n|b\r\nd"},
        {"\xc3\xa9|x", "x|\xc3\xa9"},
        {"x|\xe2\x82\xac", "\xe2\x82\xac|x"},
    };
    for (const auto& c : cases) {
        Editor e(c.before);
        Transpose(e.Context());
        EXPECT_EQ(e.Show(), c.after) << c.before;
        EXPECT_TRUE(e.owner.alerts.empty());
    }
}

TEST(Transpose, RefusalsAndTheirBeeps) {
    const struct {
        const char* before;
        unsigned beep;
    } cases[] = {
        {"|ab", MB_ICONHAND},
        {"ab|", MB_ICONHAND},
        {"<a>b", MB_ICONHAND},
        {"one|\r\n", MB_ICONEXCLAMATION}, // the next line starts at the end of the text
    };
    for (const auto& c : cases) {
        Editor e(c.before);
        Transpose(e.Context());
        EXPECT_EQ(e.Show(), c.before);
        EXPECT_EQ(e.owner.alerts, std::vector<unsigned>{c.beep}) << c.before;
    }
}

TEST(ShiftCommands, RightThenLeftRestores) {
    Editor e("<x\r\n\r\n\ty>");
    ShiftRight(e.Context());
    EXPECT_EQ(e.buffer.GetText(), "    x\r\n    \r\n\t    y");
    e.buffer.SetSel(0, kNoPos);
    ShiftLeft(e.Context());
    EXPECT_EQ(e.buffer.GetText(), "x\r\n\r\n\ty");
}

TEST(ShiftCommands, CasesOfLines) {
    const struct {
        const char* before;
        bool right;
        int tab, indent;
        const char* after;
    } cases[] = {
        {"ab|c", false, 8, 4, "ab|c"},
        {"  a|bc", false, 8, 4, "a|bc"},
        {"  a|b", true, 8, 4, "      a|b"},
        {"\t|x", false, 8, 4, "    |x"},
        {"\t|x", false, 4, 4, "|x"},
        {"      |x", true, 4, 2, "\t\t|x"},
        {"<a\r\n>b", true, 8, 4, "    <a\r\n    >b"},
        {"a\r\n  <b\r\n  c>\r\nd", false, 8, 2, "a\r\n<b\r\nc>\r\nd"},
        {"  <  x>", false, 8, 4, "<x>"}, // the start falls back to the line start
    };
    for (const auto& c : cases) {
        Editor e(c.before);
        e.settings.tabWidth = c.tab;
        e.settings.indentWidth = c.indent;
        (c.right ? ShiftRight : ShiftLeft)(e.Context());
        EXPECT_EQ(e.Show(), c.after) << c.before << (c.right ? " right" : " left");
    }
}

TEST(ShiftCommands, ManyLinesChangeInOneStepWithPaintingSuspended) {
    Editor e("<a\r\nb\r\nc\r\nd>");
    ShiftRight(e.Context());
    EXPECT_EQ(e.owner.waitCursor, (std::vector<bool>{true, false}));
    EXPECT_TRUE(e.buffer.IsRedrawOn());
    ASSERT_TRUE(e.buffer.Undo());
    EXPECT_EQ(e.buffer.GetText(), "a\r\nb\r\nc\r\nd");
    Editor few("<a\r\nb>");
    ShiftRight(few.Context());
    EXPECT_TRUE(few.owner.waitCursor.empty());
}

TEST(ShiftCommands, AShiftThatRunsOutOfMemoryGivesThePaintingAndCursorBack) {
    struct OutOfMemory final : ITextBufferListener {
        void OnTextChanged() override { throw std::bad_alloc(); }
    } failing;
    Editor e("<a\r\nb\r\nc\r\nd>");
    e.buffer.SetListener(&failing);
    EXPECT_THROW(ShiftRight(e.Context()), std::bad_alloc);
    EXPECT_EQ(e.owner.waitCursor, (std::vector<bool>{true, false}));
    EXPECT_TRUE(e.buffer.IsRedrawOn());
}

TEST(ShiftCommands, RefusedWhenReadOnlyOrEmpty) {
    Editor empty("|");
    ShiftLeft(empty.Context());
    EXPECT_EQ(empty.owner.alerts.size(), 1u);
    ShiftRight(empty.Context());
    EXPECT_EQ(empty.buffer.GetText(), "    ");
    Editor locked("|x");
    locked.buffer.SetReadOnly(true);
    ShiftRight(locked.Context());
    EXPECT_EQ(locked.buffer.GetText(), "x");
}

TEST(WordMoves, OnFooTwoSpacesBar) {
    const std::string text = "foo  bar";
    EXPECT_EQ(ForwardToWordStart(text, 1), 5u);
    EXPECT_EQ(ForwardToWordEnd(text, 5), 8u);
    EXPECT_EQ(BackToWordStart(text, 8), 5u);
    EXPECT_EQ(BackToWordStart(text, 5), 0u);
    EXPECT_EQ(BackToWordEnd(text, 8), 3u);
    EXPECT_EQ(BackToWordEnd(text, 6), 3u);
    EXPECT_EQ(BackToWordEnd(text, 2), 1u);
    EXPECT_EQ(BackToWordEnd(text, 0), 0u);
    EXPECT_EQ(ForwardToWordEnd(text, 3), 8u); // from white space to the end of the next word
    EXPECT_EQ(ForwardToWordStart(text, 8), 8u);
}

TEST(WordMoves, CrossLinesAndNeverCutACharacter) {
    const std::string text = "\xc3\xa9t\xc3\xa9\r\n  (next)";
    EXPECT_EQ(ForwardToWordStart(text, 0), 9u); // over the line break to the parenthesis
    EXPECT_EQ(ForwardToWordEnd(text, 5), 10u);
    EXPECT_EQ(BackToWordStart(text, 9), 0u);
    EXPECT_EQ(BackToWordEnd(text, 4), 2u) << "past the whole first character";
}

TEST(WordMoves, SelectingKeepsTheOtherEnd) {
    const struct {
        const char* before;
        WordMove move;
        bool select;
        const char* after;
    } cases[] = {
        {"f|oo  bar", WordMove::forwardStart, false, "foo  |bar"},
        {"<f>oo  bar", WordMove::forwardStart, true, "<foo  >bar"},
        {"<f>oo  bar", WordMove::forwardEnd, true, "<foo>  bar"},
        {"foo  b<a>r", WordMove::backStart, true, "foo  <ba>r"},
        {"foo  b<a>r", WordMove::backStart, false, "foo  |bar"},
        {"foo  <ba>r", WordMove::backStart, true, "<foo  ba>r"},
        {"foo  b<ar>", WordMove::backEnd, true, "foo<  bar>"},
        {"foo  b<ar>", WordMove::backEnd, false, "foo|  bar"},
    };
    for (const auto& c : cases) {
        Editor e(c.before);
        MoveByWord(e.Context(), c.move, c.select);
        EXPECT_EQ(e.Show(), c.after) << c.before;
    }
}

// Backward moves read a stretch before the caret first: words and white space around the
// stretch's length must end where a move over the whole text ends.
TEST(WordMoves, BackwardOverLongWordsAndWhiteSpaceEndAsOverTheWholeText) {
    const std::size_t lengths[] = {4090, 4093, 4094, 4095, 4096, 4097, 4100, 9000};
    for (std::size_t length : lengths) {
        const std::string texts[] = {
            "lead " + std::string(length, 'w'),             // one long word before the caret
            "lead" + std::string(length, ' ') + "x",        // long white space, then a word
            "a " + std::string(length, 'w') + "  ",         // white space after a long word
            std::string(length - 2, ' ') + "\r\n" + "ab", // a line break at the stretch's edge
        };
        for (const std::string& text : texts) {
            for (WordMove move : {WordMove::backStart, WordMove::backEnd}) {
                Editor e(text + "|");
                MoveByWord(e.Context(), move, false);
                TextPos start = 0, end = 0;
                e.buffer.GetSel(start, end);
                const TextPos whole = move == WordMove::backStart
                                          ? BackToWordStart(text, text.size())
                                          : BackToWordEnd(text, text.size());
                EXPECT_EQ(end, whole) << "length " << length << ", text starts "
                                      << text.substr(0, 5);
            }
        }
    }
}

TEST(MatchBrace, FindsThePartner) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"f|(a[1], (b))", "f(a[1], (b)<)>"},
        {"f(a[1]|, (b))", "f(a<[>1], (b))"},
        {"f(a[1], (b)|)", "f<(>a[1], (b))"},
        {"{ x |}", "<{> x }"},
        {"|(", "|("},
    };
    for (const auto& c : cases) {
        Editor e(c.before);
        bool found = MatchBrace(e.Context());
        EXPECT_EQ(e.Show(), c.after) << c.before;
        EXPECT_EQ(found, std::string(c.before) != "|(");
    }
}

TEST(MatchBrace, MissingPartnerBeepsAndSays) {
    for (const char* text : {"f|(a", "a) |b", "x|y"}) {
        Editor e(text);
        EXPECT_FALSE(MatchBrace(e.Context()));
        EXPECT_EQ(e.owner.alerts, std::vector<unsigned>{MB_ICONASTERISK});
        ASSERT_EQ(e.fake.status.messages.size(), 1u);
        EXPECT_EQ(e.fake.status.messages[0].text, "Matching brace not found");
        EXPECT_EQ(e.fake.status.messages[0].seconds, 5);
    }
}

// Offset 0 has no character before it: nothing may look there.
TEST(WordMoves, AtTheStartOfTheText) {
    const struct {
        const char* text;
        TextPos forwardStart, forwardEnd, backStart, backEnd;
    } cases[] = {
        {"foo bar", 4, 3, 0, 0},
        {"", 0, 0, 0, 0},
        {"x", 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ForwardToWordStart(c.text, 0), c.forwardStart) << c.text;
        EXPECT_EQ(ForwardToWordEnd(c.text, 0), c.forwardEnd) << c.text;
        EXPECT_EQ(BackToWordStart(c.text, 0), c.backStart) << c.text;
        EXPECT_EQ(BackToWordEnd(c.text, 0), c.backEnd) << c.text;
    }
}

TEST(MatchBrace, AtTheEdgesOfTheText) {
    const struct {
        const char* before;
        const char* after; // nullptr: not found
    } cases[] = {
        {"|(x)", "(x<)>"}, {"(x)|", "<(>x)"},
        {"|)x(", nullptr},                     // a closer at offset 0 has nothing before it to scan
        {"|x)", nullptr},                      // no character before the caret to fall back on
        {"|", nullptr},    {"|((x)", nullptr}, // the scan runs into the end of the text
    };
    for (const auto& c : cases) {
        Editor e(c.before);
        EXPECT_EQ(MatchBrace(e.Context()), c.after != nullptr) << c.before;
        EXPECT_EQ(e.Show(), c.after ? c.after : c.before) << c.before;
    }
}

TEST(Indentation, SpacesFollowedByATab) {
    const struct {
        const char* line;
        int tabWidth;
        std::size_t column;
        TextPos end;
    } cases[] = {
        {"  \tx", 8, 8, 3}, {"   \tx", 4, 4, 4},  {"    \tx", 4, 8, 5},
        {"\t  x", 4, 6, 3}, {" \t \tx", 4, 8, 4}, {"       \t", 8, 8, 8},
    };
    for (const auto& c : cases) {
        Indentation measured = MeasureIndentation(c.line, 0, c.tabWidth);
        EXPECT_EQ(measured.column, c.column) << c.line << " width " << c.tabWidth;
        EXPECT_EQ(measured.end, c.end) << c.line << " width " << c.tabWidth;
    }
    // Rebuilt, the same column is TABs first, then spaces.
    EXPECT_EQ(MakeIndentation(6, 4), "\t  ");
    EXPECT_EQ(MakeIndentation(8, 4), "\t\t");
    EXPECT_EQ(MakeIndentation(3, 4), "   ");
}

TEST(Bookmarks, ToggleOnTheCaretsLineAndGoRoundTheTextBothWays) {
    Editor e("l0\r\nl1\r\nl|2\r\nl3\r\nl4");
    EXPECT_FALSE(GotoBookmark(e.Context(), true));
    EXPECT_EQ(e.owner.alerts, (std::vector<unsigned>{MB_ICONEXCLAMATION}));
    ToggleBookmark(e.Context());
    e.buffer.SetSel(17, 17); // line 4
    ToggleBookmark(e.Context());
    e.buffer.SetSel(1, 1); // line 0
    ToggleBookmark(e.Context());
    ToggleBookmark(e.Context()); // off again
    EXPECT_EQ(e.buffer.GetMarkedLines(), (std::vector<std::size_t>{2, 4}));
    const struct {
        bool forward;
        const char* shown;
    } steps[] = {
        {true, "l0\r\nl1\r\n|l2\r\nl3\r\nl4"},
        {true, "l0\r\nl1\r\nl2\r\nl3\r\n|l4"},
        {true, "l0\r\nl1\r\n|l2\r\nl3\r\nl4"}, // round the end
        {false, "l0\r\nl1\r\nl2\r\nl3\r\n|l4"}, // and back round the start
        {false, "l0\r\nl1\r\n|l2\r\nl3\r\nl4"},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(GotoBookmark(e.Context(), step.forward));
        EXPECT_EQ(e.Show(), step.shown);
    }
    // A jump: Goto Line offers where the caret was.
    EXPECT_EQ(GotoLineInitialValue(e.edit), 5u);
}

TEST(GotoLine, OffersThePreviousPositionSoEnterJumpsBack) {
    Editor e("a\r\nb\r\nc|\r\nd");
    e.edit.OnKeyDown(kVkHome, false, true);
    e.buffer.SetSel(0, 0); // the control's own Ctrl+Home
    std::size_t offered = GotoLineInitialValue(e.edit);
    EXPECT_EQ(offered, 3u);
    GotoLineJump(e.edit, offered);
    EXPECT_EQ(e.Show(), "a\r\nb\r\n|c\r\nd");
    EXPECT_EQ(GotoLineInitialValue(e.edit), 1u);
}

TEST(PasteFile, ReplacesTheSelectionWithTheConvertedFile) {
    test::TempDir dir;
    std::string name = dir.Write("part.txt", "x\ny\n");
    Editor e("a<b>c");
    EXPECT_TRUE(PasteFile(e.Context(), name));
    EXPECT_EQ(e.Show(), "ax\r\ny\r\n|c");
    Editor locked("a|c");
    locked.buffer.SetReadOnly(true);
    EXPECT_FALSE(PasteFile(locked.Context(), name));
    EXPECT_EQ(locked.buffer.GetText(), "ac");
}

// The text and the file together may not pass what an edit window holds: a file one byte too
// large for the room left is refused before it is read, and the text stays.
TEST(PasteFile, AFileTooLargeForTheRoomLeftIsRefused) {
    test::TempDir dir;
    const std::string name = dir / "big.txt";
    { std::ofstream(name) << ""; }
    Editor e("ab|c");
    ASSERT_EQ(::truncate(name.c_str(), static_cast<off_t>(kEditWindowLimit - 3 + 1)), 0);
    EXPECT_FALSE(PasteFile(e.Context(), name));
    EXPECT_EQ(e.buffer.GetText(), "abc");
    ASSERT_EQ(e.fake.messages.shown.size(), 1u);
    EXPECT_EQ(e.fake.messages.shown[0].text, "Not enough memory to edit file:\n" + name);
}

} // namespace
} // namespace tn
