// Shift Left and Shift Right: the leading white space of lines rebuilt by the indent width.
#include "core/editor/edit_commands.h"

#include "core/editor/edit_owner.h"
#include "core/editor/indentation.h"
#include "core/editor/multi_selection.h"

#include <algorithm>
#include <optional>

namespace tn {

namespace {

struct ShiftResult {
    std::string text;
    std::ptrdiff_t firstDelta = 0;
    std::ptrdiff_t totalDelta = 0;
    bool changed = false;
};

// The new text of lines first..last, from the start of the first to the end of the last.
ShiftResult ShiftRegion(const ITextBuffer& buffer, std::size_t first, std::size_t last, bool right,
                        const EditSettings& settings) {
    const int tab = settings.TabWidth();
    const std::size_t indent =
        static_cast<std::size_t>(settings.indentWidth > 0 ? settings.indentWidth : 0);
    ShiftResult result;
    const TextPos regionStart = buffer.LineIndex(first);
    const TextPos regionEnd = buffer.LineIndex(last) + buffer.LineLength(buffer.LineIndex(last));
    // Offsets below are within the region's own text.
    const std::string_view text = buffer.GetTextRange(regionStart, regionEnd);
    result.text.reserve(text.size() + (last - first + 1) * indent);
    for (std::size_t line = first; line <= last; ++line) {
        const TextPos start = buffer.LineIndex(line) - regionStart;
        const TextPos next = (line < last ? buffer.LineIndex(line + 1) : regionEnd) - regionStart;
        Indentation old = MeasureIndentation(text, start, tab);
        if (!right && old.column == 0) {
            result.text.append(text.substr(start, next - start));
            continue;
        }
        std::size_t column =
            right ? old.column + indent : old.column - std::min(old.column, indent);
        std::size_t before = result.text.size();
        result.text.append(column / static_cast<std::size_t>(tab), '\t');
        result.text.append(column % static_cast<std::size_t>(tab), ' ');
        auto delta = static_cast<std::ptrdiff_t>(result.text.size() - before) -
                     static_cast<std::ptrdiff_t>(old.end - start);
        result.text.append(text.substr(old.end, next - old.end));
        if (line == first)
            result.firstDelta = delta;
        result.totalDelta += delta;
        result.changed = true;
    }
    return result;
}

TextPos Moved(TextPos offset, std::ptrdiff_t delta, TextPos floor) {
    auto moved = static_cast<std::ptrdiff_t>(offset) + delta;
    return moved < static_cast<std::ptrdiff_t>(floor) ? floor : static_cast<TextPos>(moved);
}

void ShiftLines(const EditContext& context, bool right) {
    ITextBuffer& buffer = context.Buffer();
    if (buffer.IsReadOnly() || (!right && buffer.GetTextLength() == 0)) {
        context.Alert();
        return;
    }
    TextPos start, end;
    buffer.GetSel(start, end);
    std::size_t first = buffer.LineFromChar(start);
    std::size_t last = buffer.LineFromChar(end);
    ShiftResult result;
    {
        // Many lines change with the painting held and the wait cursor up, both given back
        // however the change ends.
        std::optional<WaitCursor> wait;
        std::optional<RedrawHeld> held;
        if (last - first > 2) {
            held.emplace(buffer);
            wait.emplace(context.edit.Owner());
        }
        // The lines change in one replacement: one undo step, one pass over the text.
        result = ShiftRegion(buffer, first, last, right, context.settings);
        if (result.changed) {
            TextPos regionStart = buffer.LineIndex(first);
            buffer.SetSel(regionStart,
                          buffer.LineIndex(last) + buffer.LineLength(buffer.LineIndex(last)));
            buffer.ReplaceSel(result.text);
        }
    }
    if (!result.changed)
        return;
    TextPos newStart = Moved(start, result.firstDelta, buffer.LineIndex(first));
    TextPos newEnd = Moved(end, result.totalDelta, buffer.LineIndex(last));
    context.edit.SetSelection(newStart, newEnd);
}

} // namespace

void ShiftLeft(const EditContext& context) {
    ShiftLines(context, false);
}
void ShiftRight(const EditContext& context) {
    ShiftLines(context, true);
}

} // namespace tn
