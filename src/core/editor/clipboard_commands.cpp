// Undo, Redo and the clipboard commands.
#include "core/editor/edit_commands.h"

#include <new>

namespace tn {

namespace {

std::string SelectedText(const ITextBuffer& buffer) {
    TextPos start, end;
    buffer.GetSel(start, end);
    return std::string(buffer.GetText().substr(start, end - start));
}

bool HasSelection(const ITextBuffer& buffer) {
    TextPos start, end;
    buffer.GetSel(start, end);
    return start != end;
}

// Text from other programs may break lines with LF or CR alone; the buffer holds CR LF.
std::string WithCrLfBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

void UndoCommand(const EditContext& context) {
    if (!context.Buffer().CanUndo() || !context.Buffer().Undo()) {
        context.Alert();
        return;
    }
    context.edit.NotifyCaretMoved();
}

void RedoCommand(const EditContext& context) {
    if (!context.Buffer().CanRedo() || !context.Buffer().Redo()) {
        context.Alert();
        return;
    }
    context.edit.NotifyCaretMoved();
}

void CopyCommand(const EditContext& context) {
    if (HasSelection(context.Buffer()))
        context.clipboard.SetText(SelectedText(context.Buffer()));
}

void CutCommand(const EditContext& context) {
    ITextBuffer& buffer = context.Buffer();
    if (buffer.IsReadOnly())
        return;
    if (HasSelection(buffer) && context.clipboard.SetText(SelectedText(buffer)))
        buffer.ReplaceSel("");
    context.edit.NotifyCaretMoved();
}

void PasteCommand(const EditContext& context) {
    ITextBuffer& buffer = context.Buffer();
    if (buffer.IsReadOnly())
        return;
    std::string text;
    if (context.clipboard.GetText(text) && !text.empty())
        buffer.ReplaceSel(WithCrLfBreaks(text));
    context.edit.NotifyCaretMoved();
}

bool CopyAppend(const EditContext& context) {
    if (!HasSelection(context.Buffer())) {
        context.ui.beeper.Beep(kDefaultBeep);
        return false;
    }
    try {
        std::string text;
        if (!context.clipboard.GetText(text))
            text.clear();
        text += SelectedText(context.Buffer());
        return context.clipboard.SetText(text);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(context.ui);
        return false;
    }
}

void CutAppend(const EditContext& context) {
    ITextBuffer& buffer = context.Buffer();
    if (buffer.IsReadOnly())
        return;
    if (CopyAppend(context)) {
        buffer.ReplaceSel("");
        context.edit.NotifyCaretMoved();
    }
}

} // namespace tn
