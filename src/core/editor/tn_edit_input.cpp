// CTnEdit: typed characters, Home and End, and double clicks.
#include "core/editor/tn_edit.h"

#include "core/editor/char_classes.h"
#include "core/editor/indentation.h"
#include "core/editor/multi_selection.h"
#include "core/platform/user_interface.h"

namespace tn {
namespace {

// The caret's line without its break, and the offset of its first character. Keys that act
// within one line read only that line: the whole-text pointer of the edit control moves its
// insertion gap to the end of a large text, and the next change moves it back.
struct CaretLine {
    std::string text;
    TextPos start;
};

CaretLine LineOf(const ITextBuffer& buffer, TextPos offset) {
    std::size_t line = buffer.LineFromChar(offset);
    return {buffer.GetLine(line), buffer.LineIndex(line)};
}

} // namespace

bool CTnEdit::StartsUndoStep(char before, std::string_view typed) {
    if (typed.empty())
        return false;
    if (typed[0] == '\r' || typed[0] == '\n')
        return true;
    return IsWordChar(typed[0]) && !IsWordChar(before);
}

EditInput CTnEdit::OnChar(std::string_view typed, const EditSettings& settings) {
    const unsigned code = typed.empty() ? 0 : static_cast<unsigned char>(typed[0]);
    const unsigned flags = owner_.GetFlags();
    if (flags & kWindowReadOnly) {
        // Control codes go on: the read-only control ignores the editing ones itself.
        if (code < 32)
            return EditInput::passToControl;
        owner_.Alert(MB_ICONEXCLAMATION);
        return EditInput::handled;
    }
    // A plain character or a Backspace the control itself types or deletes at every caret,
    // in one pass; Enter (its indentation), TAB and overtype go caret by caret.
    const bool plain = (code >= 32 && !(flags & kWindowOvertype)) || code == '\b';
    const bool edits = code >= 32 || code == '\r' || code == '\t';
    if (edits && !plain && HasSeveralSelections(buffer_)) {
        // Every caret gets what one caret would: overtype, indentation after Enter and all.
        ForEachSelection(*this, [&] {
            if (!CharAtOneSelection(typed, settings))
                InsertTyped(typed);
        });
        return EditInput::handled;
    }
    return CharAtOneSelection(typed, settings) ? EditInput::handled : EditInput::passToControl;
}

bool CTnEdit::CharAtOneSelection(std::string_view typed, const EditSettings& settings) {
    const unsigned code = typed.empty() ? 0 : static_cast<unsigned char>(typed[0]);
    const unsigned flags = owner_.GetFlags();
    if ((flags & kWindowOvertype) && code >= 32) {
        TextPos start, end;
        buffer_.GetSel(start, end);
        CaretLine line = LineOf(buffer_, end);
        const TextPos at = end - line.start;
        // At a line break or the end of the text the character is inserted.
        if (start == end && at < line.text.size())
            SetSelection(end, line.start + NextCharEnd(line.text, at));
        return false;
    }
    if (code == '\r' && (flags & kWindowMaintainIndent)) {
        EnterWithIndentation(settings);
        return true;
    }
    return false;
}

// What the control itself does with Enter, TAB or (in overtype) a character at its one
// selection.
void CTnEdit::InsertTyped(std::string_view typed) {
    buffer_.ReplaceSel(typed == "\r" ? std::string_view("\r\n") : typed);
}

void CTnEdit::EnterWithIndentation(const EditSettings& settings) {
    TextPos start, end;
    buffer_.GetSel(start, end);
    CaretLine line = LineOf(buffer_, end);
    const std::string_view text = line.text;
    const TextPos at = end - line.start;
    std::size_t column = MeasureIndentation(text, 0, settings.TabWidth()).column;
    if (owner_.GetFlags() & kWindowBlockIndent) {
        TextPos q = at;
        while (q > 0 && IsBlank(text[q - 1]))
            --q;
        if (q > 0 && (text[q - 1] == '{' || text[q - 1] == '(' || text[q - 1] == ':'))
            column += static_cast<std::size_t>(settings.indentWidth > 0 ? settings.indentWidth : 0);
    }
    TextPos after = at;
    while (IsBlank(CharAt(text, after)))
        ++after;
    // The line break and its indentation are one undo step.
    buffer_.BeginUndoStep();
    if (after != at)
        SetSelection(start, line.start + after);
    buffer_.ReplaceSel("\r\n");
    if (column > 0)
        buffer_.ReplaceSel(MakeIndentation(column, settings.TabWidth()));
    buffer_.EndUndoStep();
}

EditInput CTnEdit::OnKeyDown(unsigned virtualKey, bool shift, bool ctrl) {
    EditInput result = EditInput::passToControl;
    if ((virtualKey == kVkEnd || virtualKey == kVkHome) && ctrl) {
        TextPos start, end;
        buffer_.GetSel(start, end);
        previousPosition_ = end;
    } else if (virtualKey == kVkHome && !shift) {
        ForEachSelection(*this, [this] { SmartHome(); });
        result = EditInput::handled;
    } else if (virtualKey == kVkEscape && KeepMainSelectionOnly(*this)) {
        result = EditInput::handled;
    }
    if (virtualKey != kVkShift && virtualKey != kVkControl)
        owner_.PostCaretMoved();
    return result;
}

void CTnEdit::SmartHome() {
    TextPos start, end;
    buffer_.GetSel(start, end);
    CaretLine line = LineOf(buffer_, end);
    TextPos first = 0;
    while (IsBlank(CharAt(line.text, first)))
        ++first;
    first += line.start;
    TextPos target = end != first ? first : line.start;
    SetSelection(target, target);
}

EditInput CTnEdit::OnLButtonDblClk(bool spaceDelimitsWords) {
    if (spaceDelimitsWords) {
        owner_.PostCaretMoved();
        return EditInput::passToControl;
    }
    TextPos start, end;
    buffer_.GetSel(start, end);
    // Words never span a line break.
    CaretLine line = LineOf(buffer_, start);
    const TextPos at = start - line.start;
    SetSelection(line.start + FindWordStart(line.text, at),
                 line.start + FindWordEnd(line.text, at));
    return EditInput::handled;
}

} // namespace tn
