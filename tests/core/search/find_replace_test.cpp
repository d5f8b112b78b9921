// Find and replace on an in-memory text buffer: tries and restarts, steps over, scope, the
// replacement template, and Replace All against a literal match-by-match run.
#include "core/editor/memory_text_buffer.h"
#include "core/editor/tn_edit.h"
#include "core/search/find_replace.h"
#include "support/fake_ui.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tn {
namespace {

class Owner final : public IEditOwner {
public:
    void Alert(unsigned) override {}
    void PostCaretMoved() override {}
    unsigned GetFlags() const override { return 0; }
    bool IsMinimized() const override { return false; }
    void SetWaitCursor(bool on) override { waits += on ? 1 : -1; }
    int waits = 0;
};

struct Window {
    explicit Window(const std::string& text, TextPos start = 0, TextPos end = 0) : buffer(text) {
        buffer.SetSel(start, end);
    }
    FindContext Context() { return {edit, fake.ui, fake.clipboard}; }
    std::string Text() const { return std::string(buffer.GetText()); }
    std::pair<TextPos, TextPos> Selection() const {
        TextPos s, e;
        buffer.GetSel(s, e);
        return {s, e};
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& shown : fake.messages.shown)
            texts.push_back(shown.text);
        return texts;
    }

    CMemoryTextBuffer buffer;
    Owner owner;
    CTnEdit edit{buffer, owner};
    test::FakeUi fake;
};

FindState State(const std::string& pattern, const std::string& replacement = {}) {
    FindState state;
    state.findText = pattern;
    state.replaceText = replacement;
    return state;
}

using Sel = std::pair<TextPos, TextPos>;

TEST(FindReplace, TakeSelectionAsPattern) {
    const struct {
        std::string text;
        TextPos start, end;
        bool taken;
        const char* pattern;
    } cases[] = {
        {"fo+ \t\r\nx", 0, 5, true, "fo+"}, {"   x", 0, 3, true, " "},
        {"ab\r\ncd", 1, 5, false, "old"},   {"abc", 1, 1, false, "old"},
        {"old one", 0, 3, false, "old"},    {"old \v\f", 0, 6, false, "old"},
    };
    for (const auto& c : cases) {
        Window window(c.text, c.start, c.end);
        FindState state = State("old");
        state.needsCompile = false;
        EXPECT_EQ(TakeSelectionAsPattern(window.Context(), state), c.taken) << c.text;
        EXPECT_EQ(state.findText, c.pattern) << c.text;
        EXPECT_EQ(state.needsCompile, c.taken) << c.text;
    }
}

TEST(FindReplace, FindNextTakesTheSelectionThenSearchesTheMatchedText) {
    Window window("xfoo fooo fo foo", 10, 12);
    FindState state = State("fo+");
    // The frame's Find Next: a one-line selection other than the pattern becomes the pattern.
    TakeSelectionAsPattern(window.Context(), state);
    EXPECT_EQ(state.findText, "fo");
    ASSERT_TRUE(FindPattern(window.Context(), state, true));
    EXPECT_EQ(window.Selection(), Sel(13, 15));
    // After a search for fo+ the selection is its match, which does not replace the pattern.
    state.findText = "fo+";
    state.needsCompile = true;
    window.buffer.SetSel(0, 0);
    ASSERT_TRUE(FindPattern(window.Context(), state, true));
    EXPECT_EQ(window.Selection(), Sel(1, 4));
    EXPECT_FALSE(TakeSelectionAsPattern(window.Context(), state));
    EXPECT_EQ(state.findText, "fo+");
    ASSERT_TRUE(FindPattern(window.Context(), state, true));
    EXPECT_EQ(window.Selection(), Sel(5, 9));
    EXPECT_EQ(window.edit.GetPreviousPosition(), 4u);
    EXPECT_EQ(window.owner.waits, 0);
}

TEST(FindReplace, TriesAndRestartQuestions) {
    // From the very start there is one try, and so no question.
    Window first("abc", 0, 0);
    FindState state = State("z");
    EXPECT_FALSE(FindPattern(first.Context(), state, true));
    EXPECT_EQ(first.Messages(), std::vector<std::string>{"Cannot find 'z'"});

    // Backward from the last byte: one try as well.
    Window last("abc", 3, 3);
    state.down = false;
    EXPECT_FALSE(FindPattern(last.Context(), state, true));
    EXPECT_EQ(last.Messages(), std::vector<std::string>{"Cannot find 'z'"});

    // From the middle: the question, and OK restarts from the start.
    Window middle("xab x", 5, 5);
    FindState x = State("x");
    middle.fake.messages.answers = {IDOK};
    ASSERT_TRUE(FindPattern(middle.Context(), x, true));
    EXPECT_EQ(middle.Selection(), Sel(0, 1));
    ASSERT_TRUE(FindPattern(middle.Context(), x, true));
    EXPECT_EQ(middle.Selection(), Sel(4, 5));
    EXPECT_EQ(middle.Messages(), std::vector<std::string>{"Cannot find 'x'\nRestart from start?"});
    EXPECT_EQ(middle.fake.messages.shown[0].style, unsigned(MB_OKCANCEL | MB_ICONQUESTION));

    // Cancel ends without a second message; OK with nothing anywhere ends with one.
    Window none("abcdef", 2, 2);
    none.fake.messages.answers = {IDCANCEL, IDOK};
    FindState z = State("z");
    EXPECT_FALSE(FindPattern(none.Context(), z, true));
    EXPECT_FALSE(FindPattern(none.Context(), z, true));
    EXPECT_EQ(none.Messages(), (std::vector<std::string>{"Cannot find 'z'\nRestart from start?",
                                                         "Cannot find 'z'\nRestart from start?",
                                                         "Cannot find 'z'"}));
    // Backward asks to restart from the end.
    Window back("abcxdef", 2, 2);
    FindState d = State("d");
    d.down = false;
    ASSERT_TRUE(FindPattern(back.Context(), d, true));
    EXPECT_EQ(back.Selection(), Sel(4, 5));
    EXPECT_EQ(back.Messages(), std::vector<std::string>{"Cannot find 'd'\nRestart from end?"});
    // A search that is not interactive says nothing.
    Window quiet("abc", 1, 1);
    EXPECT_FALSE(FindPattern(quiet.Context(), state, false, 1, 2));
    EXPECT_TRUE(quiet.Messages().empty());
}

TEST(FindReplace, BackwardSearch) {
    Window window("ab ab ab", 6, 8);
    FindState state = State("ab");
    state.down = false;
    ASSERT_TRUE(FindPattern(window.Context(), state, true));
    EXPECT_EQ(window.Selection(), Sel(3, 5));
    ASSERT_TRUE(FindPattern(window.Context(), state, true));
    EXPECT_EQ(window.Selection(), Sel(0, 2));
}

TEST(FindReplace, LineAnchorsMoveOnRatherThanFindTheSameEmptyMatch) {
    Window window("ab\r\ncd\r\n\r\nef", 0, 0);
    FindState starts = State("^");
    std::vector<TextPos> found;
    for (int i = 0; i < 5; ++i) {
        window.fake.messages.answers = {IDCANCEL};
        if (!FindPattern(window.Context(), starts, true))
            break;
        found.push_back(window.Selection().first);
    }
    EXPECT_EQ(found, (std::vector<TextPos>{4, 8, 10}));

    Window ends("ab\r\ncd\r\n\r\nef", 0, 0);
    FindState dollars = State("$");
    found.clear();
    for (int i = 0; i < 5; ++i) {
        ends.fake.messages.answers = {IDCANCEL};
        if (!FindPattern(ends.Context(), dollars, true))
            break;
        found.push_back(ends.Selection().first);
    }
    EXPECT_EQ(found, (std::vector<TextPos>{2, 6, 8, 12}));
}

TEST(FindReplace, CompileErrorsAreReportedOnce) {
    Window window("abc", 0, 0);
    FindState state = State("a\\(");
    EXPECT_FALSE(FindPattern(window.Context(), state, true));
    EXPECT_TRUE(state.needsCompile);
    EXPECT_EQ(ReplaceAll(window.Context(), state), 0);
    EXPECT_EQ(window.Messages(), (std::vector<std::string>{"Unmatched '\\('", "Unmatched '\\('"}));
    state.findText = "B";
    state.matchCase = false;
    ASSERT_TRUE(FindPattern(window.Context(), state, true));
    EXPECT_FALSE(state.needsCompile);
    EXPECT_EQ(window.Selection(), Sel(1, 2));
    state.wholeWord = true;
    state.needsCompile = true;
    EXPECT_FALSE(FindPattern(window.Context(), state, false, 0, 3));
}

TEST(FindReplace, ReplacementTemplate) {
    const struct {
        const char* templ;
        const char* expected;
    } cases[] = {
        {"\\u&", "Hello world"},
        {"\\U&\\E-", "HELLO WORLD-"},
        {"\\n", "\r\n"},
        {"[&]", "[hello world]"},
        {"\\&\\\\", "&\\"},
        {"\\2 \\1", "world hello"},
        {"\\0!", "hello world!"},
        {"\\3", ""},
        {"end\\", "end\\"},
        {"\\p", "clip"},
        {"\\L\\uaBC", "ABC"},
        {"\\t\\q", "\tq"},
        {"\\u\\n&", "\r\nhello world"},
        {"\\l&", "hello world"},
        {"\\U\\1\\e\\2", "HELLOworld"},
    };
    const std::string text = "say hello world";
    for (const auto& c : cases) {
        FindState state = State("\\(h[a-z]*\\) \\([a-z]*\\)", c.templ);
        CompileRegex(state.findText, state.pattern);
        ASSERT_EQ(SearchRegex(state.pattern, text.data(), 15, 0, 15, &state.spans), 4);
        test::FakeClipboard clipboard;
        clipboard.text = "clip";
        clipboard.hasText = true;
        EXPECT_EQ(BuildReplacement(state, text, clipboard), c.expected) << c.templ;
    }
    // Case changes take whole characters and never split one.
    FindState state = State("", "\\U\xc3\xa9t\xc3\xa9 \xe2\x82\xac\\E\\u\xc3\xa9");
    test::FakeClipboard empty;
    EXPECT_EQ(BuildReplacement(state, "", empty), "\xc3\x89T\xc3\x89 \xe2\x82\xac\xc3\x89");
    // Spans beyond the text give nothing rather than reading past it.
    state.replaceText = "<&>";
    state.spans.start[0] = 2;
    state.spans.end[0] = 50;
    EXPECT_EQ(BuildReplacement(state, "short", empty), "<>");
}

TEST(FindReplace, ReplaceSelectionSelectsTheInsertedText) {
    Window window("one two three", 0, 0);
    FindState state = State("t[a-z]*", "<\\U&>");
    ASSERT_TRUE(FindPattern(window.Context(), state, true));
    ReplaceSelection(window.Context(), state);
    EXPECT_EQ(window.Text(), "one <TWO> three");
    EXPECT_EQ(window.Selection(), Sel(4, 9));
}

TEST(FindReplace, ReplaceAllEdgeCases) {
    const struct {
        const char* name;
        std::string text;
        TextPos start, end;
        bool scope;
        const char* pattern;
        const char* templ;
        std::string expected;
        int count;
    } cases[] = {
        {"^ and nothing leaves the text", "a\r\nb\r\n", 0, 0, false, "^", "", "a\r\nb\r\n", 2},
        {"^ prefixes every line", "a\r\n\r\nb", 0, 0, false, "^", "> ", "> a\r\n> \r\n> b", 3},
        {"$ suffixes every line", "a\r\nb", 0, 0, false, "$", ";", "a;\r\nb;", 2},
        {"x* ends", "abc", 0, 0, false, "x*", "", "abc", 3},
        {"x* with text ends", "abc", 0, 0, false, "x*", "-", "-a-b-c", 3},
        {"scope", "aaaa", 1, 3, true, "a", "b", "abba", 2},
        {"a match may run past the scope", "abcabc", 0, 2, true, "b.", "X", "aXabc", 1},
        {"case folded", "Aa aA", 0, 0, false, "a", "b", "bb bb", 4},
        {"groups and newlines", "k=v\r\nx=y", 0, 0, false, "\\([a-z]\\)=\\([a-z]\\)", "\\2\\n\\1",
         "v\r\nk\r\ny\r\nx", 2},
    };
    for (const auto& c : cases) {
        Window window(c.text, c.start, c.end);
        FindState state = State(c.pattern, c.templ);
        state.scopeSelected = c.scope;
        state.matchCase = std::string(c.name) != "case folded";
        EXPECT_EQ(ReplaceAll(window.Context(), state), c.count) << c.name;
        EXPECT_EQ(window.Text(), c.expected) << c.name;
        EXPECT_TRUE(window.Messages().empty()) << c.name;
        EXPECT_EQ(window.owner.waits, 0);
    }
}

TEST(FindReplace, ReplaceAllReportsNothingFound) {
    Window scoped("abc", 1, 1);
    FindState state = State("b", "x");
    state.scopeSelected = true;
    EXPECT_EQ(ReplaceAll(scoped.Context(), state), 0);
    EXPECT_EQ(scoped.Messages(), std::vector<std::string>{"Cannot find 'b'"});
    EXPECT_EQ(scoped.fake.messages.shown[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_FALSE(scoped.buffer.GetModify());
}

// "\(a\)b*\1" takes four backtracks to fail on "abbb" and one to match "aba": held to three,
// it gives up on the former.
FindState GivingUp(const std::string& replacement = {}) {
    FindState state = State("\\(a\\)b*\\1", replacement);
    state.pattern.maxBacktracks = 3;
    return state;
}

const char kGaveUp[] =
    "Cannot search for '\\(a\\)b*\\1':\nthe regular expression ran out of backtracking space";

TEST(FindReplace, ASearchThatGivesUpSaysSoAndNeverNotFound) {
    // From the middle there would be a restart question; giving up asks nothing.
    Window window("x abbb aba", 1, 1);
    FindState state = GivingUp();
    EXPECT_FALSE(FindPattern(window.Context(), state, true));
    EXPECT_EQ(window.Messages(), std::vector<std::string>{kGaveUp});
    EXPECT_EQ(window.fake.messages.shown[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(window.Selection(), Sel(1, 1));
    // A search that is not interactive still tells.
    Window quiet("abbb", 0, 0);
    EXPECT_FALSE(FindPattern(quiet.Context(), state, false, 0, 4));
    EXPECT_EQ(quiet.Messages(), std::vector<std::string>{kGaveUp});
    // Before the costly place the match is found as usual.
    Window before("aba abbb", 0, 0);
    EXPECT_TRUE(FindPattern(before.Context(), state, true));
    EXPECT_EQ(before.Selection(), Sel(0, 3));
    EXPECT_TRUE(before.Messages().empty());
}

TEST(FindReplace, ReplaceAllKeepsWhatItReplacedBeforeGivingUp) {
    Window window("aba abbb aba", 0, 0);
    FindState state = GivingUp("X");
    EXPECT_EQ(ReplaceAll(window.Context(), state), 1);
    EXPECT_EQ(window.Text(), "X abbb aba");
    EXPECT_EQ(window.Messages(), std::vector<std::string>{kGaveUp});
}

TEST(FindReplace, ReplaceAllIsOneChange) {
    Window window("a.a.a", 0, 0);
    FindState state = State("a", "bb");
    EXPECT_EQ(ReplaceAll(window.Context(), state), 3);
    EXPECT_EQ(window.Text(), "bb.bb.bb");
    EXPECT_EQ(window.Selection(), Sel(8, 8));
    EXPECT_EQ(window.edit.GetPreviousPosition(), 5u);
    ASSERT_TRUE(window.buffer.Undo());
    EXPECT_EQ(window.Text(), "a.a.a");
}

// Replace All as written: each match found in the buffer, replaced there, the search going on
// after it (and one byte past an empty match that nothing else moved).
int LiteralReplaceAll(Window& window, FindState& state) {
    TextPos s, e;
    window.buffer.GetSel(s, e);
    auto start = static_cast<std::int64_t>(state.scopeSelected ? s : 0);
    auto range = static_cast<std::int64_t>(state.scopeSelected ? e - s : window.Text().size());
    int count = 0;
    do {
        if (!FindPattern(window.Context(), state, false, start, range))
            break;
        ++count;
        std::int64_t ms = state.spans.start[0];
        std::int64_t me = state.spans.end[0];
        std::string replacement = *BuildReplacement(window.Context(), state);
        window.buffer.ReplaceSel(replacement);
        auto r = static_cast<std::int64_t>(replacement.size());
        range -= (ms - start) + (me - ms);
        start = ms + r;
        std::string text = window.Text();
        auto size = static_cast<std::int64_t>(text.size());
        std::int64_t before = start;
        if (state.pattern.hasLineStart && r == 0) {
            ++start, --range;
        } else {
            if (start < size && text[start] == '\r')
                ++start, --range;
            if (start < size && text[start] == '\n')
                ++start, --range;
        }
        if (ms == me && start == before)
            ++start, --range;
    } while (range > 0);
    return count;
}

TEST(FindReplace, ReplaceAllDoesWhatReplacingMatchByMatchDoes) {
    std::mt19937 random(99);
    auto pick = [&](const std::string& alphabet, int maxLength) {
        std::string text;
        for (int n = static_cast<int>(random() % (maxLength + 1)); n > 0; --n)
            text += alphabet[random() % alphabet.size()];
        return text;
    };
    const std::string patterns[] = {
        "a",    "a*", "^",          "$",   "\\<", "\\>",   "ab*",   "^a",    "a$",       "\\<a",
        "b\\>", ".",  "\\(a\\)\\1", "x*$", "^$",  "[^a]*", "\\<a*", "a*\\>", "^\\(b*\\)"};
    const std::string templates[] = {"", "&", "a", "b", " ", "\\n", "&&", "\\1a", "\\Ux\\e"};
    for (int round = 0; round < 3000; ++round) {
        std::string text = pick("ab \r\n", 14);
        FindState state = State(patterns[random() % std::size(patterns)],
                                templates[random() % std::size(templates)]);
        state.scopeSelected = random() % 3 == 0;
        TextPos s = random() % (text.size() + 1);
        TextPos e = s + random() % (text.size() - s + 1);
        Window fast(text, s, e);
        Window literal(text, s, e);
        FindState literalState = state;
        int got = ReplaceAll(fast.Context(), state);
        int want = LiteralReplaceAll(literal, literalState);
        ASSERT_EQ(fast.Text(), literal.Text())
            << "pattern " << state.findText << " template " << state.replaceText;
        EXPECT_EQ(got, want) << state.findText;
        if (want > 0) {
            EXPECT_EQ(fast.Selection(), literal.Selection()) << state.findText;
        }
    }
}

TEST(FindReplace, FrameCommands) {
    Window window("one two one two", 4, 7);
    FindState state = State("x", "2");
    ASSERT_TRUE(FindNextCommand(window.Context(), state, true));
    EXPECT_EQ(state.findText, "two");
    EXPECT_EQ(window.Selection(), Sel(12, 15));
    ASSERT_TRUE(FindNextCommand(window.Context(), state, false));
    EXPECT_EQ(window.Selection(), Sel(4, 7));
    EXPECT_FALSE(state.down);
    ASSERT_TRUE(ReplaceNextCommand(window.Context(), state));
    EXPECT_TRUE(state.down);
    EXPECT_EQ(window.Text(), "one two one 2");
    EXPECT_EQ(window.Selection(), Sel(12, 13));
}

TEST(FindReplace, FindNextKeepsARegularExpressionWhileTheSelectionIsItsMatch) {
    Window window("foo fooo x fo; foo", 0, 0);
    FindState state = State("fo+");
    ASSERT_TRUE(FindNextCommand(window.Context(), state, true));
    EXPECT_EQ(window.Selection(), Sel(0, 3));
    // The match found is no new pattern: the next Find Next finds the next match of fo+.
    ASSERT_TRUE(FindNextCommand(window.Context(), state, true));
    EXPECT_EQ(state.findText, "fo+");
    EXPECT_EQ(window.Selection(), Sel(4, 8));
    ASSERT_TRUE(FindNextCommand(window.Context(), state, false));
    EXPECT_EQ(state.findText, "fo+");
    EXPECT_EQ(window.Selection(), Sel(0, 3));

    // A selection the user made becomes the pattern, even over the same places.
    window.edit.SetSelection(9, 10);
    ASSERT_TRUE(FindNextCommand(window.Context(), state, true));
    EXPECT_EQ(state.findText, "x");
    state = State("fo+");
    window.buffer.SetSel(10, 10);
    ASSERT_TRUE(FindNextCommand(window.Context(), state, true));
    EXPECT_EQ(window.Selection(), Sel(11, 13));
    window.buffer.SetSel(11, 11);
    window.buffer.ReplaceSel("a"); // "afo": the same places now hold other text
    window.buffer.SetSel(11, 13);
    ASSERT_TRUE(FindNextCommand(window.Context(), state, true));
    EXPECT_EQ(state.findText, "af");

    // The match of one window is a user's selection in another.
    Window other("fo+ foo", 0, 3);
    state = State("fo+");
    ASSERT_TRUE(FindNextCommand(window.Context(), state, false));
    Sel found = window.Selection();
    other.buffer.SetSel(found.first, found.second);
    FindNextCommand(other.Context(), state, true);
    EXPECT_NE(state.findText, "fo+");

    // What Replace Next selected is the replacement, not a new pattern either.
    Window replaced("ab abb abbb", 0, 0);
    state = State("ab+", "X");
    ASSERT_TRUE(ReplaceNextCommand(replaced.Context(), state));
    EXPECT_EQ(replaced.Text(), "X abb abbb");
    ASSERT_TRUE(FindNextCommand(replaced.Context(), state, true));
    EXPECT_EQ(state.findText, "ab+");
    EXPECT_EQ(replaced.Selection(), Sel(2, 5));
}

TEST(FindReplace, DialogButtons) {
    Window window("cat dog cat dog", 0, 0);
    FindState state;
    FindDialogRequest request;
    request.findText = "dog";
    request.replaceText = "DOG";
    request.findTextChanged = true;
    RunFindDialogRequest(window.Context(), state, request);
    EXPECT_EQ(window.Selection(), Sel(4, 7));
    // Unchanged pattern: Replace replaces the selection without searching for the next match.
    request.button = FindButton::replace;
    request.findTextChanged = false;
    RunFindDialogRequest(window.Context(), state, request);
    EXPECT_EQ(window.Text(), "cat DOG cat dog");
    EXPECT_EQ(window.Selection(), Sel(4, 7));
    // A changed option compiles again and searches before replacing.
    request.matchCase = false;
    RunFindDialogRequest(window.Context(), state, request);
    EXPECT_EQ(window.Text(), "cat DOG cat DOG");
    EXPECT_EQ(window.Selection(), Sel(12, 15));
    request.button = FindButton::replaceAll;
    request.findText = "cat";
    request.findTextChanged = true;
    request.replaceText = "&s";
    RunFindDialogRequest(window.Context(), state, request);
    EXPECT_EQ(window.Text(), "cats DOG cats DOG");
    EXPECT_TRUE(window.Messages().empty());
}

TEST(FindReplace, APatternThatFailedToCompileIsNotSearchedUnchanged) {
    Window window("abc", 0, 0);
    FindState state;
    FindDialogRequest request;
    request.findText = "\\(b";
    request.findTextChanged = true;
    RunFindDialogRequest(window.Context(), state, request);
    // Pressed again with the text untouched: still reported, never searched as compiled.
    request.findTextChanged = false;
    RunFindDialogRequest(window.Context(), state, request);
    EXPECT_EQ(window.Messages(), (std::vector<std::string>{"Unmatched '\\('", "Unmatched '\\('"}));
    EXPECT_EQ(window.Selection(), Sel(0, 0));
    // A pattern taken from a selection and compiled while the dialog shows another: the
    // dialog's pattern is compiled anew, although its own text did not change.
    request.findText = "c";
    request.findTextChanged = true;
    RunFindDialogRequest(window.Context(), state, request);
    EXPECT_EQ(window.Selection(), Sel(2, 3));
    window.buffer.SetSel(0, 1);
    ASSERT_TRUE(FindNextCommand(window.Context(), state, true)); // "a", found after a restart
    EXPECT_EQ(window.Selection(), Sel(0, 1));
    request.findTextChanged = false;
    RunFindDialogRequest(window.Context(), state, request);
    EXPECT_EQ(window.Selection(), Sel(2, 3));
}

TEST(FindReplace, SelectionKind) {
    const struct {
        std::string text;
        TextPos start, end;
        int kind;
    } cases[] = {{"abc", 1, 1, 0}, {"abc", 0, 3, 1}, {"a\r\nb", 0, 3, 2}, {"a\r\nb", 0, 2, 1}};
    for (const auto& c : cases) {
        Window window(c.text, c.start, c.end);
        EXPECT_EQ(GetSelectionKind(window.buffer), c.kind) << c.text << c.start << c.end;
    }
}

} // namespace
} // namespace tn
