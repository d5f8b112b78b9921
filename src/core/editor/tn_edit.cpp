// CTnEdit: selection, positions, jumps and the view.
#include "core/editor/tn_edit.h"

#include "core/editor/char_classes.h"

#include <algorithm>

namespace tn {

void CTnEdit::SetSelection(TextPos start, TextPos end) {
    buffer_.SetSel(start, end);
    if (batchDepth_ > 0)
        return;
    buffer_.ScrollCaret();
    owner_.PostCaretMoved();
}

void CTnEdit::SetSelectionsDone() {
    if (batchDepth_ > 0)
        return;
    buffer_.ScrollCaret();
    owner_.PostCaretMoved();
}

void CTnEdit::Alert(unsigned beepType) {
    if (batchDepth_ > 0) {
        if (batchAlerted_)
            return;
        batchAlerted_ = true;
    }
    owner_.Alert(beepType);
}

void CTnEdit::BeginSelectionBatch() {
    if (batchDepth_++ == 0)
        batchAlerted_ = false;
}

void CTnEdit::EndSelectionBatch() {
    if (batchDepth_ > 0 && --batchDepth_ == 0) {
        buffer_.ScrollCaret();
        owner_.PostCaretMoved();
    }
}

TextPos CTnEdit::FindWordEnd(std::string_view text, TextPos p) {
    TextPos q = p;
    while (IsWordChar(CharAt(text, q)))
        ++q;
    if (q != p)
        return q;
    char c = CharAt(text, p);
    return c == '\0' || IsLineBreakChar(c) ? p : p + 1;
}

TextPos CTnEdit::FindWordStart(std::string_view text, TextPos p) {
    if (p == 0 || !IsWordChar(CharAt(text, p)))
        return p;
    while (p > 0 && IsWordChar(text[p - 1]))
        --p;
    return p;
}

CaretPosition CTnEdit::GetCaretPosition() const {
    if (owner_.IsMinimized())
        return {};
    TextPos start, end;
    buffer_.GetSel(start, end);
    std::size_t line = buffer_.LineFromChar(end);
    return {line + 1, end - buffer_.LineIndex(line) + 1};
}

void CTnEdit::GotoLineColumn(std::size_t line, std::size_t column) {
    std::size_t count = buffer_.GetLineCount();
    std::size_t index = line > count ? count - 1 : (line == 0 ? 0 : line - 1);
    TextPos start, end;
    buffer_.GetSel(start, end);
    previousPosition_ = end;
    // The column may run past the line; the caret never lands inside a character.
    std::string_view text = buffer_.GetText();
    TextPos target = buffer_.LineIndex(index) + (column < 1 ? 0 : column - 1);
    target = CharBoundaryAtOrBefore(text, std::min<TextPos>(target, text.size()));
    SetSelection(target, target);
    CenterLine(index);
}

void CTnEdit::CenterLine(std::size_t line) {
    if (line == kNoPos)
        line = buffer_.LineFromChar(kNoPos);
    std::size_t visible = buffer_.GetVisibleLineCount();
    std::size_t count = buffer_.GetLineCount();
    if (line != buffer_.GetFirstVisibleLine() + visible - 1 || line + 1 >= count)
        return;
    std::size_t scroll = std::min(visible / 2, count - 1 - line);
    LineScroll(static_cast<std::ptrdiff_t>(scroll), 0);
}

void CTnEdit::LineScroll(std::ptrdiff_t lines, std::ptrdiff_t columns) {
    scrollFlag_ = columns != 0;
    buffer_.LineScroll(lines);
}

bool CTnEdit::TakeScrollFlag() {
    bool flag = scrollFlag_;
    scrollFlag_ = true;
    return flag;
}

void CTnEdit::ShowEditScrollBar(ScrollBar bar, bool show) {
    bool caretOnLastVisible = buffer_.LineFromChar(kNoPos) ==
                              buffer_.GetFirstVisibleLine() + buffer_.GetVisibleLineCount() - 1;
    buffer_.ShowScrollBar(bar, show);
    // The new bar would cover the caret's line.
    if (bar == ScrollBar::horizontal && show && caretOnLastVisible)
        buffer_.LineScroll(1);
}

} // namespace tn
