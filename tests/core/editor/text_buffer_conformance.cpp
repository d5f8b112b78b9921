// The cases every text buffer must pass, written against the interface only.
#include "text_buffer_conformance.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tn::test {

int LinkTextBufferConformance() {
    return LinkSelectionConformance();
}

std::unique_ptr<ITextBuffer> TextBufferConformance::Make(const std::string& text) const {
    std::unique_ptr<ITextBuffer> buffer = GetParam().make();
    buffer->SetText(text);
    return buffer;
}

namespace {

struct Line {
    TextPos start;
    std::size_t length;
};

// The lines of a text by the break rule, worked out plainly.
std::vector<Line> ReferenceLines(const std::string& text) {
    std::vector<Line> lines;
    TextPos start = 0;
    for (TextPos i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back({start, i - start});
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back({start, text.size() - start});
    return lines;
}

void ExpectLinesMatch(const ITextBuffer& buffer, const std::string& text) {
    std::vector<Line> lines = ReferenceLines(text);
    ASSERT_EQ(buffer.GetLineCount(), lines.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        EXPECT_EQ(buffer.LineIndex(n), lines[n].start) << "line " << n;
        EXPECT_EQ(buffer.LineLength(lines[n].start), lines[n].length) << "line " << n;
        EXPECT_EQ(buffer.GetLine(n), text.substr(lines[n].start, lines[n].length)) << "line " << n;
        EXPECT_EQ(buffer.LineFromChar(lines[n].start), n);
        EXPECT_EQ(buffer.LineFromChar(lines[n].start + lines[n].length), n);
    }
    EXPECT_EQ(buffer.LineIndex(lines.size()), kNoPos);
}

class CountingListener final : public ITextBufferListener {
public:
    void OnTextChanged() override { ++changes; }
    int changes = 0;
};

std::pair<TextPos, TextPos> Selection(const ITextBuffer& buffer) {
    TextPos start, end;
    buffer.GetSel(start, end);
    return {start, end};
}

using Sel = std::pair<TextPos, TextPos>;

} // namespace

TEST_P(TextBufferConformance, EmptyTextHasOneEmptyLine) {
    auto buffer = Make();
    EXPECT_EQ(buffer->GetTextLength(), 0u);
    EXPECT_EQ(buffer->GetLineCount(), 1u);
    EXPECT_EQ(buffer->LineIndex(0), 0u);
    EXPECT_EQ(buffer->LineIndex(1), kNoPos);
    EXPECT_EQ(buffer->LineLength(0), 0u);
    EXPECT_EQ(buffer->GetLine(0), "");
    EXPECT_EQ(buffer->GetText().data()[0], '\0');
}

TEST_P(TextBufferConformance, LinesOfTexts) {
    for (const std::string text : {"one\r\ntwo\r\n", "abc", "\r\n\r\n", "x\r\ny\r\nlast",
                                   "a\nb\rc\r\nd", "\r\r\n\n", "tail\r"}) {
        SCOPED_TRACE(::testing::PrintToString(text));
        auto buffer = Make(text);
        EXPECT_EQ(buffer->GetText(), text);
        EXPECT_EQ(buffer->GetText().data()[text.size()], '\0');
        EXPECT_EQ(buffer->GetTextLength(), text.size());
        ExpectLinesMatch(*buffer, text);
    }
}

TEST_P(TextBufferConformance, OffsetsOnALineBreakBelongToItsLine) {
    auto buffer = Make("ab\r\ncd");
    EXPECT_EQ(buffer->LineFromChar(2), 0u); // the CR
    EXPECT_EQ(buffer->LineLength(2), 2u);
    EXPECT_EQ(buffer->LineFromChar(4), 1u);
    EXPECT_EQ(buffer->LineFromChar(6), 1u); // the end of the text
    EXPECT_EQ(buffer->LineFromChar(100), 1u);
    EXPECT_EQ(buffer->LineLength(100), 2u);
}

TEST_P(TextBufferConformance, CaretFormsUseTheSelectionStart) {
    auto buffer = Make("first\r\nsecond\r\nthird");
    buffer->SetSel(9, 9);
    EXPECT_EQ(buffer->LineFromChar(kNoPos), 1u);
    EXPECT_EQ(buffer->LineIndex(kNoPos), 7u);
    EXPECT_EQ(buffer->LineLength(kNoPos), 6u);
    buffer->SetSel(18, 2);
    EXPECT_EQ(buffer->LineFromChar(kNoPos), 0u);
    EXPECT_EQ(buffer->LineIndex(kNoPos), 0u);
}

TEST_P(TextBufferConformance, SelectionIsOrderedAndClamped) {
    auto buffer = Make("hello world");
    const struct {
        TextPos anchor, caret;
        Sel expected;
    } cases[] = {
        {2, 5, {2, 5}},       {5, 2, {2, 5}},    {3, 3, {3, 3}},
        {0, kNoPos, {0, 11}}, {4, 500, {4, 11}}, {600, 700, {11, 11}},
    };
    for (const auto& c : cases) {
        buffer->SetSel(c.anchor, c.caret);
        EXPECT_EQ(Selection(*buffer), c.expected) << c.anchor << "," << c.caret;
    }
}

TEST_P(TextBufferConformance, ReplaceSelReplacesAndLeavesTheCaretAfter) {
    auto buffer = Make("hello world");
    CountingListener listener;
    buffer->SetListener(&listener);
    buffer->SetSel(6, 11);
    buffer->ReplaceSel("there\r\nfriend");
    EXPECT_EQ(buffer->GetText(), "hello there\r\nfriend");
    EXPECT_EQ(Selection(*buffer), Sel(19, 19));
    EXPECT_EQ(buffer->GetLineCount(), 2u);
    EXPECT_TRUE(buffer->GetModify());
    EXPECT_EQ(listener.changes, 1);
    buffer->SetSel(0, 0);
    EXPECT_EQ(listener.changes, 1) << "moving the caret is no change";
    buffer->ReplaceSel(">");
    EXPECT_EQ(buffer->GetText(), ">hello there\r\nfriend");
    EXPECT_EQ(Selection(*buffer), Sel(1, 1));
    EXPECT_EQ(listener.changes, 2);
    buffer->SetListener(nullptr);
}

TEST_P(TextBufferConformance, ReplaceSelTakesTextFromTheBufferItself) {
    auto buffer = Make("abcdef\r\n");
    buffer->SetSel(0, 0);
    buffer->ReplaceSel(buffer->GetText().substr(2, 6));
    EXPECT_EQ(buffer->GetText(), "cdef\r\nabcdef\r\n");
    EXPECT_EQ(buffer->GetLineCount(), 3u);
}

// A range reads the same bytes as the whole text, wherever the latest change left the
// buffer's parts, and is clamped to the text.
TEST_P(TextBufferConformance, TextRangesReadTheBytesOfTheText) {
    auto buffer = Make("first line\r\nsecond line\r\nthird");
    buffer->SetSel(12, 18);
    buffer->ReplaceSel("2nd");
    const std::string text(buffer->GetText());
    ASSERT_EQ(text, "first line\r\n2nd line\r\nthird");
    const struct {
        TextPos start, end;
    } ranges[] = {{0, 5}, {10, 16}, {13, 16}, {14, 30}, {0, 1000}, {40, 50}, {7, 3}};
    for (const auto& r : ranges) {
        const TextPos end = std::min<TextPos>(r.end, text.size());
        const std::string expected = r.start < end ? text.substr(r.start, end - r.start) : "";
        EXPECT_EQ(std::string(buffer->GetTextRange(r.start, r.end)), expected)
            << r.start << ".." << r.end;
    }
}

TEST_P(TextBufferConformance, ReplaceSelWorksWhenReadOnly) {
    auto buffer = Make("log\r\n");
    buffer->SetReadOnly(true);
    EXPECT_TRUE(buffer->IsReadOnly());
    buffer->SetSel(kNoPos, kNoPos);
    buffer->ReplaceSel("more\r\n");
    EXPECT_EQ(buffer->GetText(), "log\r\nmore\r\n");
    buffer->SetReadOnly(false);
    EXPECT_FALSE(buffer->IsReadOnly());
}

TEST_P(TextBufferConformance, BreaksJoinAndSplitAtTheEdgesOfAReplacement) {
    const struct {
        const char* text;
        TextPos start, end;
        const char* inserted;
    } cases[] = {
        {"a\rb", 2, 2, "\n"},  // CR + new LF become one break
        {"a\r\nb", 2, 2, "x"}, // CR LF split into two breaks
        {"a\r\nb", 2, 3, ""},  // the LF removed: a lone CR remains
        {"a\nb", 0, 1, "\r"},  // a new CR before an old LF
        {"ab\r\ncd\r\nef", 1, 9, "Z"}, {"ab", 1, 1, "\r\n\r\n\n\r"}, {"\r", 1, 1, "\n"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        SCOPED_TRACE(::testing::PrintToString(text));
        auto buffer = Make(text);
        buffer->SetSel(c.start, c.end);
        buffer->ReplaceSel(c.inserted);
        text.replace(c.start, c.end - c.start, c.inserted);
        EXPECT_EQ(buffer->GetText(), text);
        ExpectLinesMatch(*buffer, text);
    }
}

TEST_P(TextBufferConformance, LinesStayRightThroughRandomEdits) {
    std::mt19937 random(1234);
    const char alphabet[] = {'a', 'b', '\r', '\n', ' '};
    std::string text = "start\r\nof\r\nthe text\r\n";
    auto buffer = Make(text);
    for (int step = 0; step < 300; ++step) {
        std::uniform_int_distribution<TextPos> position(0, text.size());
        TextPos a = position(random), b = position(random);
        if (a > b)
            std::swap(a, b);
        if (b - a > 6)
            b = a + random() % 7;
        std::string inserted;
        for (unsigned n = random() % 6; n > 0; --n)
            inserted += alphabet[random() % sizeof alphabet];
        buffer->SetSel(a, b);
        buffer->ReplaceSel(inserted);
        text.replace(a, b - a, inserted);
        ASSERT_EQ(buffer->GetText(), text) << "step " << step;
        ExpectLinesMatch(*buffer, text);
        if (HasFailure())
            FAIL() << "step " << step;
    }
}

TEST_P(TextBufferConformance, UndoRestoresTheLatestChange) {
    auto buffer = Make("one two three");
    CountingListener listener;
    buffer->SetListener(&listener);
    EXPECT_FALSE(buffer->CanUndo());
    EXPECT_FALSE(buffer->Undo());
    buffer->SetSel(0, 3);
    buffer->ReplaceSel("ONE");
    buffer->SetSel(8, 13);
    buffer->ReplaceSel("3\r\n3");
    EXPECT_TRUE(buffer->CanUndo());
    int before = listener.changes;
    EXPECT_TRUE(buffer->Undo());
    EXPECT_EQ(buffer->GetText(), "ONE two three");
    EXPECT_EQ(buffer->GetLineCount(), 1u);
    EXPECT_GT(listener.changes, before);
    TextPos start, end;
    buffer->GetSel(start, end);
    EXPECT_LE(end, buffer->GetTextLength());
    buffer->SetListener(nullptr);
}

TEST_P(TextBufferConformance, UndoAndRedoWalkEveryStepBackToTheLoadedText) {
    auto buffer = Make("abc");
    // Adjacent insertions are still separate steps: each ReplaceSel is one.
    const Sel edits[] = {{3, 3}, {4, 4}, {0, 1}, {0, 5}};
    const char* texts[] = {"d", "e", "X", ""};
    std::vector<std::string> states{"abc"};
    for (std::size_t n = 0; n < std::size(edits); ++n) {
        buffer->SetSel(edits[n].first, edits[n].second);
        buffer->ReplaceSel(texts[n]);
        states.emplace_back(buffer->GetText());
    }
    ASSERT_EQ(states.back(), "");
    for (std::size_t n = states.size() - 1; n > 0; --n) {
        EXPECT_TRUE(buffer->CanUndo());
        EXPECT_TRUE(buffer->Undo());
        EXPECT_EQ(buffer->GetText(), states[n - 1]) << "undo " << n;
        EXPECT_TRUE(buffer->CanRedo());
    }
    EXPECT_FALSE(buffer->CanUndo());
    EXPECT_FALSE(buffer->Undo());
    EXPECT_FALSE(buffer->GetModify());
    for (std::size_t n = 1; n < states.size(); ++n) {
        EXPECT_TRUE(buffer->Redo());
        EXPECT_EQ(buffer->GetText(), states[n]) << "redo " << n;
        EXPECT_TRUE(buffer->GetModify());
    }
    EXPECT_FALSE(buffer->CanRedo());
    EXPECT_FALSE(buffer->Redo());
}

TEST_P(TextBufferConformance, ModifiedFlagFollowsUndoAndRedoToTheSavedText) {
    auto buffer = Make("abc");
    CountingListener listener;
    buffer->SetListener(&listener);
    buffer->SetSel(0, 0);
    buffer->ReplaceSel("1");
    buffer->ReplaceSel("2");
    buffer->ClearModify();
    int before = listener.changes;
    EXPECT_TRUE(buffer->Undo());
    EXPECT_TRUE(buffer->GetModify());
    EXPECT_TRUE(buffer->Redo());
    EXPECT_GT(listener.changes, before + 1);
    EXPECT_FALSE(buffer->GetModify());
    EXPECT_EQ(buffer->GetText(), "12abc");
    // A change after an undo forgets the redo and the way back to the saved text.
    EXPECT_TRUE(buffer->Undo());
    buffer->SetSel(0, 0);
    buffer->ReplaceSel("x");
    EXPECT_FALSE(buffer->CanRedo());
    EXPECT_TRUE(buffer->Undo());
    EXPECT_EQ(buffer->GetText(), "1abc");
    EXPECT_TRUE(buffer->GetModify());
    EXPECT_TRUE(buffer->Undo());
    EXPECT_EQ(buffer->GetText(), "abc");
    EXPECT_TRUE(buffer->GetModify());
    buffer->SetListener(nullptr);
}

TEST_P(TextBufferConformance, ChangesInsideAnUndoStepAreUndoneAndRedoneTogether) {
    auto buffer = Make("one\r\ntwo");
    buffer->SetSel(3, 3);
    buffer->ReplaceSel("!");
    buffer->BeginUndoStep();
    buffer->SetSel(0, 3);
    buffer->ReplaceSel("ONE");
    buffer->BeginUndoStep();
    buffer->SetSel(6, 6);
    buffer->ReplaceSel("\r\n\t");
    buffer->EndUndoStep();
    buffer->SetSel(0, 0);
    buffer->ReplaceSel(">");
    buffer->EndUndoStep();
    ASSERT_EQ(buffer->GetText(), ">ONE!\r\n\r\n\ttwo");
    EXPECT_TRUE(buffer->Undo());
    EXPECT_EQ(buffer->GetText(), "one!\r\ntwo");
    EXPECT_EQ(buffer->GetLineCount(), 2u);
    EXPECT_TRUE(buffer->Redo());
    EXPECT_EQ(buffer->GetText(), ">ONE!\r\n\r\n\ttwo");
    EXPECT_EQ(buffer->GetLineCount(), 3u);
    EXPECT_TRUE(buffer->Undo());
    EXPECT_TRUE(buffer->Undo());
    EXPECT_EQ(buffer->GetText(), "one\r\ntwo");
    EXPECT_FALSE(buffer->CanUndo());
    // A step without a change leaves nothing to undo.
    buffer->BeginUndoStep();
    buffer->EndUndoStep();
    EXPECT_FALSE(buffer->CanUndo());
}

TEST_P(TextBufferConformance, EmptyUndoBufferForgets) {
    auto buffer = Make("abc");
    buffer->SetSel(3, 3);
    buffer->ReplaceSel("d");
    buffer->EmptyUndoBuffer();
    EXPECT_FALSE(buffer->CanUndo());
    EXPECT_FALSE(buffer->Undo());
    EXPECT_FALSE(buffer->CanRedo());
    EXPECT_EQ(buffer->GetText(), "abcd");
}

TEST_P(TextBufferConformance, SetTextStartsClean) {
    auto buffer = Make("old");
    buffer->SetSel(3, 3);
    buffer->ReplaceSel(" text");
    buffer->SetText("new\r\ntext");
    EXPECT_EQ(buffer->GetText(), "new\r\ntext");
    EXPECT_EQ(buffer->GetLineCount(), 2u);
    EXPECT_FALSE(buffer->CanUndo());
    EXPECT_FALSE(buffer->GetModify());
    EXPECT_EQ(Selection(*buffer), Sel(0, 0));
}

TEST_P(TextBufferConformance, ModifiedFlagIsSetByChangesAndCleared) {
    auto buffer = Make("abc");
    EXPECT_FALSE(buffer->GetModify());
    buffer->SetSel(1, 1);
    EXPECT_FALSE(buffer->GetModify());
    buffer->ReplaceSel("x");
    EXPECT_TRUE(buffer->GetModify());
    buffer->ClearModify();
    EXPECT_FALSE(buffer->GetModify());
    buffer->ReplaceSel("y");
    EXPECT_TRUE(buffer->GetModify());
}

TEST_P(TextBufferConformance, TabWidthAndScrollBarsAreKept) {
    auto buffer = Make("a\tb");
    for (int width : {2, 4, 8}) {
        buffer->SetTabWidth(width);
        EXPECT_EQ(buffer->GetTabWidth(), width);
    }
    for (ScrollBar bar : {ScrollBar::horizontal, ScrollBar::vertical}) {
        buffer->ShowScrollBar(bar, false);
        EXPECT_FALSE(buffer->IsScrollBarShown(bar));
        buffer->ShowScrollBar(bar, true);
        EXPECT_TRUE(buffer->IsScrollBarShown(bar));
    }
}

TEST_P(TextBufferConformance, LineScrollMovesTheFirstVisibleLine) {
    auto buffer = Make();
    std::size_t visible = buffer->GetVisibleLineCount();
    ASSERT_GE(visible, 2u);
    std::string text;
    for (std::size_t n = 0; n < 3 * visible + 10; ++n)
        text += "line " + std::to_string(n) + "\r\n";
    buffer->SetText(text);
    EXPECT_EQ(buffer->GetFirstVisibleLine(), 0u);
    buffer->LineScroll(3);
    EXPECT_EQ(buffer->GetFirstVisibleLine(), 3u);
    buffer->LineScroll(-1);
    EXPECT_EQ(buffer->GetFirstVisibleLine(), 2u);
    buffer->LineScroll(-100);
    EXPECT_EQ(buffer->GetFirstVisibleLine(), 0u);
}

TEST_P(TextBufferConformance, ScrollCaretBringsTheCaretIntoView) {
    auto buffer = Make();
    std::size_t visible = buffer->GetVisibleLineCount();
    std::string text;
    for (std::size_t n = 0; n < 4 * visible; ++n)
        text += "x\r\n";
    buffer->SetText(text);
    for (std::size_t line : {3 * visible, visible / 2, 2 * visible + 1}) {
        TextPos at = buffer->LineIndex(line);
        buffer->SetSel(at, at);
        buffer->ScrollCaret();
        std::size_t first = buffer->GetFirstVisibleLine();
        EXPECT_LE(first, line);
        EXPECT_LT(line, first + visible);
    }
}

TEST_P(TextBufferConformance, LargeTextLookups) {
    std::string text;
    for (int n = 0; n < 100000; ++n)
        text += "line\r\n";
    auto buffer = Make(text);
    EXPECT_EQ(buffer->GetLineCount(), 100001u);
    EXPECT_EQ(buffer->LineIndex(70000), 420000u);
    EXPECT_EQ(buffer->LineFromChar(420003), 70000u);
    buffer->SetSel(6, 6);
    buffer->ReplaceSel("new\r\n");
    EXPECT_EQ(buffer->GetLineCount(), 100002u);
    EXPECT_EQ(buffer->LineIndex(70001), 420005u);
    EXPECT_EQ(buffer->GetLine(1), "new");
}

} // namespace tn::test

namespace tn::test {

namespace {

using Lines = std::vector<std::size_t>;

// A change: the selection replaced by `text`; then the marked lines expected.
struct MarkCase {
    const char* name;
    TextPos start, end;
    const char* text;
    Lines marks;
};

} // namespace

TEST_P(TextBufferConformance, BookmarksMoveWithTheTextAroundThem) {
    // Lines 0 to 4 are "l0" to "l4"; lines 1 and 3 are marked.
    const std::string text = "l0\r\nl1\r\nl2\r\nl3\r\nl4";
    const MarkCase cases[] = {
        {"LinesInsertedAboveMoveThemDown", 0, 0, "x\r\ny\r\n", {3, 5}},
        {"ABreakAtTheStartOfAMarkedLineTakesTheMarkAlong", 4, 4, "\r\n", {2, 4}},
        {"ABreakInsideAMarkedLineLeavesTheMark", 5, 5, "\r\n", {1, 4}},
        {"ABreakAtTheEndOfTheLineBeforeLeavesTheMark", 2, 2, "\r\n", {2, 4}},
        {"LinesRemovedAboveMoveThemUp", 0, 4, "", {0, 2}},
        {"JoiningAMarkedLineOntoTheOneBeforeMarksThatOne", 2, 4, "", {0, 2}},
        {"RemovingAMarkedLineWithItsBreakLeavesTheMarkOnTheNext", 4, 8, "", {1, 2}},
        {"ARemovalOverBothMarksLeavesOne", 2, 14, "", {0}},
        {"AChangeWithinALineMovesNothing", 4, 6, "changed", {1, 3}},
    };
    for (const MarkCase& c : cases) {
        auto buffer = Make(text);
        buffer->SetLineMarked(1, true);
        buffer->SetLineMarked(3, true);
        buffer->SetLineMarked(9, true); // no such line
        ASSERT_EQ(buffer->GetMarkedLines(), (Lines{1, 3})) << c.name;
        buffer->SetSel(c.start, c.end);
        buffer->ReplaceSel(c.text);
        EXPECT_EQ(buffer->GetMarkedLines(), c.marks) << c.name;
    }
}

TEST_P(TextBufferConformance, BookmarksAreSetClearedAndGoneWithANewText) {
    auto buffer = Make("a\r\nb\r\nc");
    buffer->SetLineMarked(2, true);
    buffer->SetLineMarked(0, true);
    buffer->SetLineMarked(0, true);
    EXPECT_EQ(buffer->GetMarkedLines(), (Lines{0, 2}));
    buffer->SetLineMarked(0, false);
    buffer->SetLineMarked(1, false);
    EXPECT_EQ(buffer->GetMarkedLines(), (Lines{2}));
    buffer->SetText("x\r\ny\r\nz");
    EXPECT_TRUE(buffer->GetMarkedLines().empty());
}

} // namespace tn::test
