// Undo, Redo and the clipboard commands.
#include "core/editor/edit_commands.h"

#include "core/editor/multi_selection.h"

#include <new>
#include <vector>

namespace tn {

namespace {

// With several selections, their texts one after another with line breaks between.
std::string SelectedText(const ITextBuffer& buffer) {
    return SelectedTexts(buffer);
}

bool HasSelection(const ITextBuffer& buffer) {
    for (const SelectionRange& range : buffer.GetSelections())
        if (!range.Empty())
            return true;
    return false;
}

void RemoveSelections(const EditContext& context) {
    ForEachSelection(context.edit, [&] { context.Buffer().ReplaceSel(""); });
}

// The text each selection gets from a paste: a text of as many lines as there are
// selections gives one line to each (what a copy at those selections put there); any other
// text goes whole to every selection.
std::vector<std::string> PastePieces(const std::string& text, std::size_t selections) {
    if (selections < 2)
        return {text};
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find("\r\n", from);
        pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + 2;
    }
    if (pieces.size() != selections)
        return {text};
    return pieces;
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
        RemoveSelections(context);
    context.edit.NotifyCaretMoved();
}

void PasteCommand(const EditContext& context) {
    ITextBuffer& buffer = context.Buffer();
    if (buffer.IsReadOnly())
        return;
    std::string text;
    if (context.clipboard.GetText(text) && !text.empty()) {
        const std::vector<std::string> pieces =
            PastePieces(WithCrLfBreaks(text), buffer.GetSelections().size());
        std::size_t next = 0;
        ForEachSelection(context.edit, [&] {
            context.Buffer().ReplaceSel(pieces[pieces.size() == 1 ? 0 : next++]);
        });
    }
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
        RemoveSelections(context);
        context.edit.NotifyCaretMoved();
    }
}

} // namespace tn
