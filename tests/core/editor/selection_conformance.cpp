// Several selections on every buffer: each editing command at one, two, fifty carets and a
// rectangle gives what it gives at each selection alone, as one undo step.
#include "text_buffer_conformance.h"

#include "core/editor/edit_command_dispatch.h"
#include "core/editor/multi_selection.h"
#include "core/resources/command_ids.h"
#include "core/search/find_replace.h"

#include "support/fake_ui.h"

#include <functional>
#include <string>
#include <vector>

namespace tn::test {

namespace {

class SelectionOwner final : public IEditOwner {
public:
    void Alert(unsigned) override { ++alerts; }
    void PostCaretMoved() override { ++caretMoves; }
    unsigned GetFlags() const override { return flags; }
    bool IsMinimized() const override { return false; }
    void SetWaitCursor(bool) override {}

    unsigned flags = 0;
    int alerts = 0;
    int caretMoves = 0;
};

class NoHelp final : public IHelpService {
public:
    bool HelpContext(const std::string&, int) override { return true; }
    bool HelpPartialKey(const std::string&, const std::string&) override { return true; }
    bool HelpManualPage(const std::vector<std::string>&, const std::string&) override {
        return true;
    }
    bool HelpIndex(const std::string&) override { return true; }
    void HelpQuit() override {}
};
class NoPrograms final : public IProgramStarter {
public:
    int StartProgram(const std::vector<std::string>&) override { return 0; }
};
class NoFiles final : public IFileOpener {
public:
    bool OpenFileWindow(const std::string&, bool) override { return false; }
};
class NoSettings final : public IEditorSettingsSource {
public:
    bool GetCompilerValue(unsigned, std::string&) const override { return false; }
    bool GetProjectValue(unsigned, std::string&) const override { return false; }
};

// A text with "|" for a caret, or "<" (the anchor) and ">" (the caret) around a selection.
struct Marked {
    std::string text;
    SelectionRange selection;
};

Marked Parse(const std::string& marked) {
    Marked result;
    for (char c : marked) {
        if (c == '|')
            result.selection = {result.text.size(), result.text.size()};
        else if (c == '<')
            result.selection.anchor = result.text.size();
        else if (c == '>')
            result.selection.caret = result.text.size();
        else
            result.text += c;
    }
    return result;
}

// What a run left behind.
struct Outcome {
    std::string text;
    std::vector<SelectionRange> selections;
    std::string clipboard;
    int alerts = 0;
    std::string afterUndo;
};

// One editing action: a command by id, a typed character, or a key.
struct Action {
    std::string name;
    std::string block;
    std::function<void(CTnEdit&, const EditContext&)> run;
    unsigned flags = 0;
};

Action Command(std::string name, std::string block, unsigned id, unsigned flags = 0) {
    return {std::move(name), std::move(block),
            [id](CTnEdit&, const EditContext& context) {
                NoHelp help;
                NoPrograms programs;
                NoFiles files;
                NoSettings settings;
                EditServices services{help, programs, files, settings, "", "", ""};
                RunEditCommand(id, context, services);
            },
            flags};
}

// A character as a key press gives it: the extensions first, then what the control itself
// does with one selection.
Action Typed(std::string name, std::string block, std::string typed, unsigned flags = 0) {
    return {std::move(name), std::move(block),
            [typed](CTnEdit& edit, const EditContext& context) {
                if (edit.OnChar(typed, context.settings) == EditInput::passToControl)
                    ForEachSelection(edit, [&] {
                        ITextBuffer& buffer = edit.Buffer();
                        if (typed == "\b") {
                            TextPos start, end;
                            buffer.GetSel(start, end);
                            // The control takes a line break back whole.
                            const bool lineBreak =
                                start >= 2 && buffer.GetText().substr(start - 2, 2) == "\r\n";
                            if (start == end && start > 0)
                                buffer.SetSel(start - (lineBreak ? 2 : 1), end);
                        }
                        buffer.ReplaceSel(typed == "\r" ? "\r\n" : typed == "\b" ? "" : typed);
                    });
            },
            flags};
}

Action Key(std::string name, std::string block, unsigned key) {
    return {std::move(name), std::move(block),
            [key](CTnEdit& edit, const EditContext&) { edit.OnKeyDown(key, false, false); }};
}

const std::vector<Action>& Actions() {
    static const std::vector<Action> actions = {
        Command("UpperSelection", "ab <cd> ef", kCmdUpperCase),
        Command("UpperCaret", "ab |cd", kCmdUpperCase),
        Command("LowerSelection", "AB <CD> EF", kCmdLowerCase),
        Command("TransposeInLine", "a|bc", kCmdTranspose),
        Command("TransposeLines", "one\r\n|two", kCmdTranspose),
        Command("TransposeRefusedWithSelection", "<ab>", kCmdTranspose),
        Command("ShiftRight", "<x\r\n\r\n\ty>", kCmdShiftRight),
        Command("ShiftLeft", "\t  <x\r\n    y>", kCmdShiftLeft),
        Command("MoveFwdStart", "fo|o  bar", kCmdMoveFwdStart),
        Command("SelFwdStart", "fo|o  bar", kCmdSelFwdStart),
        Command("MoveFwdEnd", "foo  |bar x", kCmdMoveFwdEnd),
        Command("SelFwdEnd", "foo  |bar x", kCmdSelFwdEnd),
        Command("MoveBackStart", "foo  ba|r", kCmdMoveBackStart),
        Command("SelBackStart", "foo  ba|r", kCmdSelBackStart),
        Command("MoveBackEnd", "foo  bar|", kCmdMoveBackEnd),
        Command("SelBackEnd", "foo  bar|", kCmdSelBackEnd),
        Command("MatchBrace", "f|(a[1], (b))", kCmdMatchBrace),
        Command("Cut", "<ab>c", kCmdCut),
        Command("Copy", "<ab>c", kCmdCopy),
        Command("CutAppend", "<ab>c", kCmdCutAppend),
        Command("CopyAppend", "a<bc>", kCmdCopyAppend),
        Command("Paste", "a|b", kCmdPaste),
        Command("PasteOverSelection", "<a>b", kCmdPaste),
        Typed("TypeAtCaret", "a|b", "x"),
        Typed("TypeOverSelection", "<ab>c", "x"),
        Typed("TypeOvertype", "a|bc", "x", kWindowOvertype),
        Typed("TypeTab", "a|b", "\t"),
        Typed("EnterPlain", "ab|cd", "\r"),
        Typed("EnterIndents", "    if (x) {|", "\r", kWindowMaintainIndent | kWindowBlockIndent),
        Typed("EnterDropsBlanks", "a|   b", "\r", kWindowMaintainIndent),
        Typed("Backspace", "ab|c", "\b"),
        Typed("BackspaceJoinsLines", "x\r\n|y", "\b"),
        Key("SmartHome", "    wo|rd", kVkHome),
        Key("SmartHomeToLineStart", "    |word", kVkHome),
    };
    return actions;
}

std::unique_ptr<ITextBuffer> MakeBuffer(const TextBufferMaker& maker, const std::string& text) {
    std::unique_ptr<ITextBuffer> buffer = maker.make();
    buffer->SetText(text);
    return buffer;
}

class SelectionRunner {
public:
    explicit SelectionRunner(const TextBufferMaker& maker) : maker_(maker) {}

    // Runs `action` on `text` with `selections` (or the rectangle between two positions).
    Outcome Run(const Action& action, const std::string& text,
                const std::vector<SelectionRange>& selections,
                const SelectionRange* rectangle = nullptr) {
        std::unique_ptr<ITextBuffer> buffer = MakeBuffer(maker_, text);
        SelectionOwner owner;
        owner.flags = action.flags;
        CTnEdit edit(*buffer, owner);
        FakeUi fake;
        fake.clipboard.hasText = true;
        fake.clipboard.text = "old";
        if (rectangle && maker_.selectRectangle)
            maker_.selectRectangle(*buffer, rectangle->anchor, rectangle->caret);
        else
            buffer->SetSelections(selections, 0);
        EXPECT_EQ(buffer->GetSelections().size(), selections.size()) << action.name;
        EditSettings settings;
        settings.tabWidth = 8;
        settings.indentWidth = 4;
        EditContext context{edit, fake.ui, fake.clipboard, settings};
        action.run(edit, context);
        Outcome outcome{std::string(buffer->GetText()), buffer->GetSelections(),
                        fake.clipboard.text, owner.alerts + static_cast<int>(fake.beeper.beeps.size()),
                        {}};
        if (outcome.text != text) {
            buffer->Undo();
            outcome.afterUndo = buffer->GetText();
        } else {
            outcome.afterUndo = text;
        }
        return outcome;
    }

    // The action on `copies` units of `unit` one after another ("=" after the last), each with
    // the unit's selection, against the action on one unit: the same result in every unit.
    void ExpectEachAsAlone(const Action& action, const std::string& unitMarked, std::size_t copies,
                           bool rectangle) {
        const Marked unit = Parse(unitMarked);
        const Outcome alone = Run(action, unit.text + "=", {unit.selection});
        ASSERT_EQ(alone.selections.size(), 1u) << action.name;
        ASSERT_FALSE(alone.text.empty());
        ASSERT_EQ(alone.text.back(), '=') << action.name << ": the action reached the next unit";
        const std::string changedUnit = alone.text.substr(0, alone.text.size() - 1);

        std::string text, expected;
        std::vector<SelectionRange> selections, expectedSelections;
        std::vector<std::string> pieces;
        for (std::size_t n = 0; n < copies; ++n) {
            const TextPos at = text.size(), expectedAt = expected.size();
            selections.push_back({at + unit.selection.anchor, at + unit.selection.caret});
            expectedSelections.push_back({expectedAt + alone.selections[0].anchor,
                                          expectedAt + alone.selections[0].caret});
            text += unit.text;
            expected += changedUnit;
        }
        text += "=";
        expected += "=";
        SelectionRange corners{selections.front().anchor, selections.back().caret};
        const Outcome several = Run(action, text, selections, rectangle ? &corners : nullptr);

        const std::string label = action.name + " x" + std::to_string(copies);
        EXPECT_EQ(several.text, expected) << label;
        EXPECT_EQ(several.selections, expectedSelections) << label;
        EXPECT_EQ(several.alerts, alone.alerts > 0 ? 1 : 0) << label;
        // A copy holds every selection's text, in order, on lines of its own.
        std::string clip = "old";
        if (alone.clipboard != "old") {
            const bool appended = alone.clipboard.rfind("old", 0) == 0 && alone.clipboard != "old";
            const std::string piece = appended ? alone.clipboard.substr(3) : alone.clipboard;
            clip = appended ? "old" : "";
            for (std::size_t n = 0; n < copies; ++n)
                clip += (n ? "\r\n" : "") + piece;
        }
        EXPECT_EQ(several.clipboard, clip) << label;
        // One undo takes back the change at every selection.
        EXPECT_EQ(several.afterUndo, text) << label;
    }

private:
    const TextBufferMaker& maker_;
};

} // namespace

int LinkSelectionConformance() {
    return 1;
}

TEST_P(TextBufferConformance, EveryCommandAtEachOfSeveralCaretsActsAsAtOne) {
    SelectionRunner runner(GetParam());
    for (const Action& action : Actions()) {
        const std::string unit = "=\r\n" + action.block + "\r\n";
        for (std::size_t copies : {1u, 2u, 50u})
            runner.ExpectEachAsAlone(action, unit, copies, false);
    }
}

TEST_P(TextBufferConformance, CommandsOnARectangleActLineByLine) {
    SelectionRunner runner(GetParam());
    // A rectangle over five lines, and a column of carets (a rectangle of no width).
    const std::vector<Action> actions = {
        Command("Upper", "ab<cd>ef", kCmdUpperCase),
        Command("UpperColumn", "ab|cdef", kCmdUpperCase),
        Command("Lower", "AB<CD>EF", kCmdLowerCase),
        Command("Cut", "ab<cd>ef", kCmdCut),
        Command("Copy", "ab<cd>ef", kCmdCopy),
        Command("ShiftRight", "ab<cd>ef", kCmdShiftRight),
        Command("Transpose", "ab|cdef", kCmdTranspose),
        Command("SelFwdEnd", "ab |cd ef", kCmdSelFwdEnd),
        Typed("TypeColumn", "ab|cdef", "x"),
        Typed("TypeOverRectangle", "ab<cd>ef", "x"),
        Typed("BackspaceColumn", "ab|cdef", "\b"),
        Key("SmartHomeColumn", "  ab|cd", kVkHome),
    };
    for (const Action& action : actions)
        runner.ExpectEachAsAlone(action, action.block + "\r\n", 5, true);
}

TEST_P(TextBufferConformance, PasteGivesEachSelectionItsLineOfACopyFromAsManySelections) {
    const Marked unit = Parse("<ab>-\r\n");
    std::vector<SelectionRange> selections;
    for (TextPos n = 0; n < 3; ++n)
        selections.push_back({n * 5 + unit.selection.anchor, n * 5 + unit.selection.caret});
    std::unique_ptr<ITextBuffer> buffer = Make("ab-\r\ncd-\r\nef-\r\n");
    SelectionOwner owner;
    CTnEdit edit(*buffer, owner);
    FakeUi fake;
    EditContext context{edit, fake.ui, fake.clipboard, {}};
    buffer->SetSelections(selections, 0);
    CutCommand(context);
    EXPECT_EQ(fake.clipboard.text, "ab\r\ncd\r\nef");
    EXPECT_EQ(buffer->GetText(), "-\r\n-\r\n-\r\n");
    // Back into three carets, one line each; into two carets, the whole text at each.
    PasteCommand(context);
    EXPECT_EQ(buffer->GetText(), "ab-\r\ncd-\r\nef-\r\n");
    buffer->SetSelections({{0, 0}, {5, 5}}, 1);
    PasteCommand(context);
    EXPECT_EQ(buffer->GetText(), "ab\r\ncd\r\nefab-\r\nab\r\ncd\r\nefcd-\r\nef-\r\n");
}

TEST_P(TextBufferConformance, SelectionsAreKeptInTextOrderWithTheirMain) {
    std::unique_ptr<ITextBuffer> buffer = Make("one two three");
    buffer->SetSelections({{0, 3}, {8, 4}, {13, 13}}, 1);
    EXPECT_EQ(buffer->GetSelections(),
              (std::vector<SelectionRange>{{0, 3}, {8, 4}, {13, 13}}));
    EXPECT_EQ(buffer->GetMainSelection(), 1u);
    TextPos start, end;
    buffer->GetSel(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(TextPos{4}, TextPos{8}));
    // Setting one selection, or replacing the main one, leaves only one.
    buffer->SetSel(1, 1);
    EXPECT_EQ(buffer->GetSelections().size(), 1u);
    buffer->SetSelections({{0, 3}, {4, 8}}, 0);
    buffer->ReplaceSel("1");
    EXPECT_EQ(buffer->GetText(), "1 two three");
    EXPECT_EQ(buffer->GetSelections(), (std::vector<SelectionRange>{{1, 1}}));
}

TEST_P(TextBufferConformance, NextOccurrenceGrowsTheWordThenAddsMatchesAndWraps) {
    std::unique_ptr<ITextBuffer> buffer = Make("foo bar foo foobar foo");
    SelectionOwner owner;
    CTnEdit edit(*buffer, owner);
    buffer->SetSel(9, 9);
    ASSERT_TRUE(AddNextOccurrence(edit)); // the word at the caret
    EXPECT_EQ(buffer->GetSelections(), (std::vector<SelectionRange>{{8, 11}}));
    ASSERT_TRUE(AddNextOccurrence(edit)); // "foo" of foobar
    ASSERT_TRUE(AddNextOccurrence(edit));
    ASSERT_TRUE(AddNextOccurrence(edit)); // round to the start
    EXPECT_EQ(buffer->GetSelections(),
              (std::vector<SelectionRange>{{0, 3}, {8, 11}, {12, 15}, {19, 22}}));
    EXPECT_EQ(buffer->GetMainSelection(), 0u);
    EXPECT_FALSE(AddNextOccurrence(edit)); // every one is selected
    EXPECT_EQ(owner.alerts, 1);
    // Escape keeps the main one only.
    EXPECT_EQ(edit.OnKeyDown(kVkEscape, false, false), EditInput::handled);
    EXPECT_EQ(buffer->GetSelections(), (std::vector<SelectionRange>{{0, 3}}));
    EXPECT_EQ(edit.OnKeyDown(kVkEscape, false, false), EditInput::passToControl);
}

TEST_P(TextBufferConformance, ReplaceAllWithScopeReplacesInsideEverySelectionOnly) {
    std::unique_ptr<ITextBuffer> buffer = Make("aa aa\r\naa aa\r\naa aa");
    SelectionOwner owner;
    CTnEdit edit(*buffer, owner);
    FakeUi fake;
    FindContext context{edit, fake.ui, fake.clipboard};
    FindState state;
    state.findText = "a";
    state.replaceText = "bbb";
    state.scopeSelected = true;
    // The second word of the first and third lines.
    buffer->SetSelections({{3, 5}, {17, 19}}, 0);
    EXPECT_EQ(ReplaceAll(context, state), 4);
    EXPECT_EQ(buffer->GetText(), "aa bbbbbb\r\naa aa\r\naa bbbbbb");
    EXPECT_EQ(buffer->GetSelections(), (std::vector<SelectionRange>{{3, 9}, {21, 27}}));
    EXPECT_TRUE(buffer->Undo());
    EXPECT_EQ(buffer->GetText(), "aa aa\r\naa aa\r\naa aa");
}

} // namespace tn::test
