// CTnEdit: typed characters, Home and End, and double clicks.
#include "core/editor/tn_edit.h"

#include "core/editor/char_classes.h"
#include "core/editor/indentation.h"
#include "core/platform/user_interface.h"

namespace tn {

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
    if ((flags & kWindowOvertype) && code >= 32) {
        TextPos start, end;
        buffer_.GetSel(start, end);
        std::string_view text = buffer_.GetText();
        // At a line break or the end of the text the character is inserted.
        if (start == end && end < text.size() && !IsLineBreakChar(text[end]))
            SetSelection(end, NextCharEnd(text, end));
        return EditInput::passToControl;
    }
    if (code == '\r' && (flags & kWindowMaintainIndent)) {
        EnterWithIndentation(settings);
        return EditInput::handled;
    }
    return EditInput::passToControl;
}

void CTnEdit::EnterWithIndentation(const EditSettings& settings) {
    TextPos start, end;
    buffer_.GetSel(start, end);
    std::string_view text = buffer_.GetText();
    TextPos lineStart = buffer_.LineIndex(buffer_.LineFromChar(end));
    std::size_t column = MeasureIndentation(text, lineStart, settings.TabWidth()).column;
    if (owner_.GetFlags() & kWindowBlockIndent) {
        TextPos q = end;
        while (q > 0 && IsBlank(text[q - 1]))
            --q;
        if (q > 0 && (text[q - 1] == '{' || text[q - 1] == '(' || text[q - 1] == ':'))
            column += static_cast<std::size_t>(settings.indentWidth > 0 ? settings.indentWidth : 0);
    }
    TextPos after = end;
    while (IsBlank(CharAt(text, after)))
        ++after;
    if (after != end)
        SetSelection(start, after);
    buffer_.ReplaceSel("\r\n");
    if (column > 0)
        buffer_.ReplaceSel(MakeIndentation(column, settings.TabWidth()));
}

EditInput CTnEdit::OnKeyDown(unsigned virtualKey, bool shift, bool ctrl) {
    EditInput result = EditInput::passToControl;
    if ((virtualKey == kVkEnd || virtualKey == kVkHome) && ctrl) {
        TextPos start, end;
        buffer_.GetSel(start, end);
        previousPosition_ = end;
    } else if (virtualKey == kVkHome && !shift) {
        SmartHome();
        result = EditInput::handled;
    }
    if (virtualKey != kVkShift && virtualKey != kVkControl)
        owner_.PostCaretMoved();
    return result;
}

void CTnEdit::SmartHome() {
    TextPos start, end;
    buffer_.GetSel(start, end);
    std::string_view text = buffer_.GetText();
    TextPos lineStart = buffer_.LineIndex(buffer_.LineFromChar(end));
    TextPos first = lineStart;
    while (IsBlank(CharAt(text, first)))
        ++first;
    TextPos target = end != first ? first : lineStart;
    SetSelection(target, target);
}

EditInput CTnEdit::OnLButtonDblClk(bool spaceDelimitsWords) {
    if (spaceDelimitsWords) {
        owner_.PostCaretMoved();
        return EditInput::passToControl;
    }
    TextPos start, end;
    buffer_.GetSel(start, end);
    std::string_view text = buffer_.GetText();
    SetSelection(FindWordStart(text, start), FindWordEnd(text, start));
    return EditInput::handled;
}

} // namespace tn
