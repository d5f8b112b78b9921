// Word movements, Match Brace, Goto Line, the bookmark message and Paste File.
#include "core/editor/edit_commands.h"

#include "core/editor/char_classes.h"
#include "core/editor/edit_window_limits.h"
#include "core/editor/line_marks.h"
#include "core/editor/text_file.h"

#include <algorithm>

namespace tn {

namespace {

TextPos SkipWhiteSpace(std::string_view text, TextPos p) {
    while (p < text.size() && IsWhiteSpace(text[p]))
        ++p;
    return p;
}

struct Bracket {
    char partner;
    bool forward;
};

bool BracketAt(std::string_view text, TextPos p, Bracket& bracket) {
    switch (CharAt(text, p)) {
    case '(':
        bracket = {')', true};
        return true;
    case '[':
        bracket = {']', true};
        return true;
    case '{':
        bracket = {'}', true};
        return true;
    case ')':
        bracket = {'(', false};
        return true;
    case ']':
        bracket = {'[', false};
        return true;
    case '}':
        bracket = {'{', false};
        return true;
    default:
        return false;
    }
}

// Strings, character constants and comments are not treated specially.
bool FindPartner(std::string_view text, TextPos from, Bracket bracket, TextPos& found) {
    const char self = text[from];
    std::size_t depth = 1;
    TextPos p = from;
    while (bracket.forward ? p + 1 < text.size() : p > 0) {
        p = bracket.forward ? p + 1 : p - 1;
        if (text[p] == self)
            ++depth;
        else if (text[p] == bracket.partner && --depth == 0) {
            found = p;
            return true;
        }
    }
    return false;
}

} // namespace

TextPos ForwardToWordStart(std::string_view text, TextPos p) {
    return SkipWhiteSpace(text, CTnEdit::FindWordEnd(text, p));
}

TextPos ForwardToWordEnd(std::string_view text, TextPos p) {
    TextPos r = CTnEdit::FindWordEnd(text, p);
    if (r != p && !IsWhiteSpace(CharAt(text, p)))
        return r;
    return CTnEdit::FindWordEnd(text, SkipWhiteSpace(text, r));
}

TextPos BackToWordStart(std::string_view text, TextPos p) {
    TextPos r = CTnEdit::FindWordStart(text, p);
    if (r != p || r == 0)
        return r;
    --r;
    while (r > 0 && IsWhiteSpace(text[r]))
        --r;
    return CTnEdit::FindWordStart(text, r);
}

TextPos BackToWordEnd(std::string_view text, TextPos p) {
    if (p == 0)
        return 0;
    TextPos r = p;
    do {
        --r;
    } while (r > 0 && IsWordChar(CharAt(text, r)));
    while (r > 0 && IsWhiteSpace(text[r - 1]))
        --r;
    // Only at the start of the text can r stand on a word character; step over it whole.
    return IsWordChar(CharAt(text, r)) ? NextCharEnd(text, r) : r;
}

namespace {

// Where a backward word move from `p` ends, read from a stretch of text before `p` first: the
// whole text before it only when the move ends within a character of the stretch's start,
// where the stretch's start may have acted as the text's. (Reading all of the text would make
// the buffer join its parts at every move.)
TextPos BackwardWordMove(const ITextBuffer& buffer, TextPos p,
                         TextPos (*move)(std::string_view, TextPos)) {
    constexpr TextPos kStretch = 4096;
    const TextPos size = buffer.GetTextLength();
    for (TextPos base = p > kStretch ? p - kStretch : 0;; base = 0) {
        // The character at p too (CharAt looks at it), and a CR LF's second byte after it.
        const std::string_view text = buffer.GetTextRange(base, std::min(size, p + 2));
        const TextPos r = base + move(text, p - base);
        if (r > base + 4 || base == 0)
            return r;
    }
}

} // namespace

void MoveByWord(const EditContext& context, WordMove move, bool select) {
    const ITextBuffer& buffer = context.Buffer();
    TextPos start, end;
    buffer.GetSel(start, end);
    switch (move) {
    case WordMove::forwardStart:
    case WordMove::forwardEnd: {
        // A forward move looks at `end` and after it only.
        const std::string_view after = buffer.GetTextRange(end, buffer.GetTextLength());
        TextPos r = end + (move == WordMove::forwardStart ? ForwardToWordStart(after, 0)
                                                          : ForwardToWordEnd(after, 0));
        context.edit.SetSelection(select ? start : r, r);
        break;
    }
    case WordMove::backStart:
    case WordMove::backEnd: {
        TextPos r = BackwardWordMove(buffer, start,
                                     move == WordMove::backStart ? BackToWordStart : BackToWordEnd);
        context.edit.SetSelection(select ? end : r, r);
        break;
    }
    }
}

bool MatchBrace(const EditContext& context) {
    TextPos start, end;
    context.Buffer().GetSel(start, end);
    std::string_view text = context.Buffer().GetText();
    Bracket bracket{};
    TextPos at = start;
    bool found = BracketAt(text, at, bracket);
    if (!found && start > 0)
        found = BracketAt(text, at = start - 1, bracket);
    TextPos partner = 0;
    if (found && FindPartner(text, at, bracket, partner)) {
        context.edit.SetSelection(partner, partner + 1);
        return true;
    }
    context.Alert(MB_ICONASTERISK);
    context.ui.status.ShowStatusMessage(kMatchingBraceNotFoundText, 5);
    return false;
}

namespace {

std::size_t CaretLine(const ITextBuffer& buffer) {
    const std::vector<SelectionRange> ranges = buffer.GetSelections();
    return buffer.LineFromChar(ranges[buffer.GetMainSelection()].caret);
}

} // namespace

void ToggleBookmark(const EditContext& context) {
    ITextBuffer& buffer = context.Buffer();
    const std::size_t line = CaretLine(buffer);
    const std::vector<std::size_t> marks = buffer.GetMarkedLines();
    buffer.SetLineMarked(line, !std::binary_search(marks.begin(), marks.end(), line));
}

bool GotoBookmark(const EditContext& context, bool forward) {
    std::size_t line = 0;
    if (!NextMarkedLine(context.Buffer().GetMarkedLines(), CaretLine(context.Buffer()), forward,
                        line)) {
        context.Alert();
        return false;
    }
    context.edit.GotoLineColumn(line + 1, 1);
    return true;
}

std::size_t GotoLineInitialValue(const CTnEdit& edit) {
    return edit.PreviousPositionLine() + 1;
}

void GotoLineJump(CTnEdit& edit, std::size_t line) {
    edit.GotoLineColumn(line, 1);
}

bool PasteFile(const EditContext& context, const std::string& name) {
    ITextBuffer& buffer = context.Buffer();
    if (buffer.IsReadOnly()) {
        context.Alert();
        return false;
    }
    std::string text;
    FileFormat format;
    const std::uint64_t length = buffer.GetTextLength();
    const std::uint64_t room = length < kEditWindowLimit ? kEditWindowLimit - length : 0;
    if (!LoadTextFile(context.ui, name, room, text, format))
        return false;
    buffer.ReplaceSel(text);
    context.edit.NotifyCaretMoved();
    return true;
}

} // namespace tn
