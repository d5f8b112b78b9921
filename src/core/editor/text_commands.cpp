// Upper Case, Lower Case and Transpose.
#include "core/editor/edit_commands.h"

#include "core/editor/case_mapping.h"
#include "core/editor/char_classes.h"

namespace tn {

namespace {

bool RefusedForReadOnlyOrEmpty(const EditContext& context) {
    if (!context.Buffer().IsReadOnly() && context.Buffer().GetTextLength() > 0)
        return false;
    context.Alert();
    return true;
}

void ChangeCase(const EditContext& context, std::string (*map)(std::string_view)) {
    if (RefusedForReadOnlyOrEmpty(context))
        return;
    ITextBuffer& buffer = context.Buffer();
    TextPos start, end;
    buffer.GetSel(start, end);
    const bool selection = start != end;
    if (!selection) {
        if (end >= buffer.GetTextLength()) {
            context.Alert();
            return;
        }
        // One whole character: at most four bytes, or CR LF.
        end = start + NextCharEnd(buffer.GetTextRange(start, start + 4), 0);
    }
    std::string_view part = buffer.GetTextRange(start, end);
    std::string mapped = map(part);
    // Mapping never changes a length, so the selection stays where it was.
    if (mapped != part) {
        buffer.SetSel(start, end);
        buffer.ReplaceSel(mapped);
    }
    if (selection)
        context.edit.SetSelection(start, end);
    else
        context.edit.SetSelection(end, end);
}

void SwapAroundCaret(const EditContext& context, TextPos p) {
    ITextBuffer& buffer = context.Buffer();
    std::string_view text = buffer.GetText();
    TextPos before = PrevCharStart(text, p);
    TextPos after = NextCharEnd(text, p);
    std::string swapped(text.substr(p, after - p));
    swapped += text.substr(before, p - before);
    std::size_t rightLength = after - p;
    buffer.SetSel(before, after);
    buffer.ReplaceSel(swapped);
    context.edit.SetSelection(before + rightLength, before + rightLength);
}

// Line n moves before line n - 1; the caret ends at the start of the former line n - 1.
void SwapWithPreviousLine(const EditContext& context, std::size_t n) {
    ITextBuffer& buffer = context.Buffer();
    std::string_view text = buffer.GetText();
    TextPos startA = buffer.LineIndex(n - 1);
    TextPos endA = startA + buffer.LineLength(startA);
    TextPos startB = buffer.LineIndex(n);
    TextPos endB = startB + buffer.LineLength(startB);
    TextPos next = n + 1 < buffer.GetLineCount() ? buffer.LineIndex(n + 1) : text.size();
    std::string swapped(text.substr(startB, endB - startB));
    swapped += text.substr(endA, startB - endA);
    swapped += text.substr(startA, endA - startA);
    swapped += text.substr(endB, next - endB);
    TextPos caret = startA + (endB - startB) + (startB - endA);
    buffer.SetSel(startA, next);
    buffer.ReplaceSel(swapped);
    context.edit.SetSelection(caret, caret);
}

} // namespace

void UpperCase(const EditContext& context) {
    ChangeCase(context, UpperCased);
}
void LowerCase(const EditContext& context) {
    ChangeCase(context, LowerCased);
}

void Transpose(const EditContext& context) {
    ITextBuffer& buffer = context.Buffer();
    if (buffer.IsReadOnly()) {
        context.Alert();
        return;
    }
    TextPos start, end;
    buffer.GetSel(start, end);
    std::string_view text = buffer.GetText();
    if (start != end || start == 0 || start >= text.size()) {
        context.Alert(MB_ICONHAND);
        return;
    }
    std::size_t line = buffer.LineFromChar(start);
    TextPos lineStart = buffer.LineIndex(line);
    if (start == lineStart) {
        SwapWithPreviousLine(context, line);
    } else if (!IsLineBreakChar(text[start])) {
        SwapAroundCaret(context, start);
    } else if (line + 1 < buffer.GetLineCount() && buffer.LineIndex(line + 1) < text.size()) {
        SwapWithPreviousLine(context, line + 1);
    } else {
        context.Alert();
    }
}

} // namespace tn
