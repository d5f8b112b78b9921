// Several selections: commands at each, the next occurrence, back to one.
#include "core/editor/multi_selection.h"

#include "core/platform/user_interface.h"

#include <algorithm>

namespace tn {

namespace {

// Whether `b` (starting at or after `a`) belongs with `a`: they overlap, or are carets at one
// place.
bool Joins(const SelectionRange& a, const SelectionRange& b) {
    return b.Start() < a.End() || (b.Start() == a.Start() && b.End() == a.End());
}

SelectionRange Joined(const SelectionRange& a, const SelectionRange& b) {
    const TextPos start = std::min(a.Start(), b.Start());
    const TextPos end = std::max(a.End(), b.End());
    return a.caret < a.anchor ? SelectionRange{end, start} : SelectionRange{start, end};
}

// Selections whose lines meet become one, from the start of the first to the end of the last.
std::vector<SelectionRange> JoinedByLines(const ITextBuffer& buffer,
                                          const std::vector<SelectionRange>& ranges,
                                          std::size_t& main) {
    std::vector<SelectionRange> joined;
    std::size_t joinedMain = 0;
    std::size_t lastLine = 0;
    for (std::size_t n = 0; n < ranges.size(); ++n) {
        const std::size_t first = buffer.LineFromChar(ranges[n].Start());
        if (!joined.empty() && first <= lastLine)
            joined.back() = Joined(joined.back(), ranges[n]);
        else
            joined.push_back(ranges[n]);
        lastLine = std::max(lastLine, buffer.LineFromChar(ranges[n].End()));
        if (n == main)
            joinedMain = joined.size() - 1;
    }
    main = joinedMain;
    return joined;
}

TextPos Shifted(TextPos p, std::ptrdiff_t shift) {
    return static_cast<TextPos>(static_cast<std::ptrdiff_t>(p) + shift);
}

// The selection a command left: its main one.
SelectionRange MainSelection(const ITextBuffer& buffer) {
    const std::vector<SelectionRange> ranges = buffer.GetSelections();
    const std::size_t main = buffer.GetMainSelection();
    return ranges[main < ranges.size() ? main : 0];
}

bool OverlapsAny(const std::vector<SelectionRange>& ranges, TextPos start, TextPos end) {
    return std::any_of(ranges.begin(), ranges.end(), [&](const SelectionRange& r) {
        return start < r.End() && r.Start() < end;
    });
}

} // namespace

bool HasSeveralSelections(const ITextBuffer& buffer) {
    return buffer.GetSelections().size() > 1;
}

std::vector<SelectionRange> NormalizedSelections(std::vector<SelectionRange> ranges,
                                                 std::size_t& main) {
    if (ranges.empty())
        return ranges;
    std::vector<std::size_t> order(ranges.size());
    for (std::size_t n = 0; n < order.size(); ++n)
        order[n] = n;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return ranges[a].Start() < ranges[b].Start();
    });
    std::vector<SelectionRange> out;
    std::size_t outMain = 0;
    for (std::size_t index : order) {
        if (!out.empty() && Joins(out.back(), ranges[index]))
            out.back() = Joined(out.back(), ranges[index]);
        else
            out.push_back(ranges[index]);
        if (index == main)
            outMain = out.size() - 1;
    }
    main = outMain;
    return out;
}

void ForEachSelection(CTnEdit& edit, const std::function<void()>& command, SelectionUnit unit) {
    ITextBuffer& buffer = edit.Buffer();
    std::vector<SelectionRange> ranges = buffer.GetSelections();
    if (ranges.size() < 2) {
        command();
        return;
    }
    std::size_t main = buffer.GetMainSelection();
    if (unit == SelectionUnit::lines)
        ranges = JoinedByLines(buffer, ranges, main);
    std::vector<SelectionRange> results;
    results.reserve(ranges.size());
    {
        UndoStep step(buffer);
        RedrawHeld held(buffer);
        edit.BeginSelectionBatch();
        // Each command changes the text only around its own selection, so the later
        // selections move by what the earlier commands added or removed.
        std::ptrdiff_t shift = 0;
        try {
            for (const SelectionRange& range : ranges) {
                const auto before = static_cast<std::ptrdiff_t>(buffer.GetTextLength());
                buffer.SetSel(Shifted(range.anchor, shift), Shifted(range.caret, shift));
                command();
                results.push_back(MainSelection(buffer));
                shift += static_cast<std::ptrdiff_t>(buffer.GetTextLength()) - before;
            }
        } catch (...) {
            edit.EndSelectionBatch();
            throw;
        }
        results = NormalizedSelections(std::move(results), main);
        buffer.SetSelections(results, main);
        edit.EndSelectionBatch();
    }
}

bool AddNextOccurrence(CTnEdit& edit) {
    ITextBuffer& buffer = edit.Buffer();
    std::vector<SelectionRange> ranges = buffer.GetSelections();
    std::size_t main = buffer.GetMainSelection();
    const SelectionRange current = ranges[main];
    const std::string_view text = buffer.GetText();
    if (current.Empty()) {
        const TextPos start = CTnEdit::FindWordStart(text, current.caret);
        const TextPos end = CTnEdit::FindWordEnd(text, current.caret);
        if (start == end) {
            edit.Alert(MB_ICONEXCLAMATION);
            return false;
        }
        ranges[main] = {start, end};
        ranges = NormalizedSelections(std::move(ranges), main);
        buffer.SetSelections(ranges, main);
        edit.SetSelectionsDone();
        return true;
    }
    const std::string needle(text.substr(current.Start(), current.End() - current.Start()));
    // Forward from the main selection, then from the start up to it.
    TextPos from = current.End();
    bool wrapped = false;
    for (;;) {
        const TextPos found = text.find(needle, from);
        if (found == std::string_view::npos || (wrapped && found >= current.Start())) {
            if (wrapped)
                break;
            wrapped = true;
            from = 0;
            continue;
        }
        if (!OverlapsAny(ranges, found, found + needle.size())) {
            ranges.push_back({found, found + needle.size()});
            main = ranges.size() - 1;
            ranges = NormalizedSelections(std::move(ranges), main);
            buffer.SetSelections(ranges, main);
            edit.SetSelectionsDone();
            return true;
        }
        from = found + 1;
    }
    edit.Alert(MB_ICONEXCLAMATION);
    return false;
}

bool KeepMainSelectionOnly(CTnEdit& edit) {
    ITextBuffer& buffer = edit.Buffer();
    const std::vector<SelectionRange> ranges = buffer.GetSelections();
    if (ranges.size() < 2)
        return false;
    const SelectionRange main = ranges[buffer.GetMainSelection()];
    edit.SetSelection(main.anchor, main.caret);
    return true;
}

std::string SelectedTexts(const ITextBuffer& buffer) {
    const std::string_view text = buffer.GetText();
    std::string out;
    bool first = true;
    for (const SelectionRange& range : buffer.GetSelections()) {
        if (range.Empty())
            continue;
        if (!first)
            out += "\r\n";
        first = false;
        out.append(text.substr(range.Start(), range.End() - range.Start()));
    }
    return out;
}

} // namespace tn
