// Several selections: an editing command run at each as at one, the next occurrence added,
// and back to one selection.
#pragma once

#include "core/editor/text_buffer.h"
#include "core/editor/tn_edit.h"

#include <functional>
#include <string>
#include <vector>

namespace tn {

// The buffer's painting held for the life of the object.
class RedrawHeld {
public:
    explicit RedrawHeld(ITextBuffer& buffer) : buffer_(buffer) { buffer_.SetRedraw(false); }
    ~RedrawHeld() { buffer_.SetRedraw(true); }
    RedrawHeld(const RedrawHeld&) = delete;
    RedrawHeld& operator=(const RedrawHeld&) = delete;

private:
    ITextBuffer& buffer_;
};

// The changes made for the life of the object are one undo step.
class UndoStep {
public:
    explicit UndoStep(ITextBuffer& buffer) : buffer_(buffer) { buffer_.BeginUndoStep(); }
    ~UndoStep() { buffer_.EndUndoStep(); }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    ITextBuffer& buffer_;
};

bool HasSeveralSelections(const ITextBuffer& buffer);

// Selections in text order with overlapping ones joined and carets at one place kept once;
// `main` follows its selection (into the joined one).
std::vector<SelectionRange> NormalizedSelections(std::vector<SelectionRange> ranges,
                                                 std::size_t& main);

// How a command sees the selections it runs at.
enum class SelectionUnit {
    each,  // every selection on its own
    lines, // selections sharing a line joined first, so that a line command changes it once
};

// Runs `command` at each selection of the buffer as its only selection, from the first in the
// text to the last, and keeps where each left its selection. With one selection it is just
// the command. With several: one undo step, painting held, one alert at most, and the view and
// the owner told once at the end.
void ForEachSelection(CTnEdit& edit, const std::function<void()>& command,
                      SelectionUnit unit = SelectionUnit::each);

// Ctrl+D: an empty main selection grows to the word at its caret; otherwise the next
// occurrence of its text after it (from the start again after the end) that no selection
// holds yet becomes a new selection and the main one. False (after the alert) when there is
// none.
bool AddNextOccurrence(CTnEdit& edit);

// Escape: only the main selection stays; false when there was only one.
bool KeepMainSelectionOnly(CTnEdit& edit);

// The selected texts in text order, joined with line breaks (empty selections add nothing).
std::string SelectedTexts(const ITextBuffer& buffer);

} // namespace tn
