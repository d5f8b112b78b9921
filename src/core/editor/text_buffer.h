// The text buffer of an edit window: the edit-control operations the editor relies on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// Text is bytes; offsets are byte offsets from 0 and lines are numbered from 0. A line break is
// CR LF; a lone LF or a lone CR also ends a line (the display component treats them so, and a
// file opened despite mixed terminators holds them). The last line has no break, and an empty
// text has one line.
using TextPos = std::size_t;
static_assert(sizeof(TextPos) >= 8, "text offsets are 64-bit");

// An offset or line meaning "where the caret is" as an argument, "none" as a result; as the
// end of SetSel, the end of the text.
inline constexpr TextPos kNoPos = static_cast<TextPos>(-1);

enum class ScrollBar { horizontal, vertical };

// One of several selections: where it was started and where its caret stands.
struct SelectionRange {
    TextPos anchor = 0;
    TextPos caret = 0;

    TextPos Start() const { return anchor < caret ? anchor : caret; }
    TextPos End() const { return anchor < caret ? caret : anchor; }
    bool Empty() const { return anchor == caret; }
    bool operator==(const SelectionRange&) const = default;
};

// Notifications of the buffer to the window that owns it.
class ITextBufferListener {
public:
    virtual ~ITextBufferListener() = default;
    // After every change of the text by ReplaceSel, Undo or Redo (EN_CHANGE).
    virtual void OnTextChanged() = 0;
};

class ITextBuffer {
public:
    ITextBuffer() = default;
    virtual ~ITextBuffer() = default;
    ITextBuffer(const ITextBuffer&) = delete;
    ITextBuffer& operator=(const ITextBuffer&) = delete;

    // --- selection
    // The selection as start <= end; equal when there is only a caret.
    virtual void GetSel(TextPos& start, TextPos& end) const = 0;
    // Selects from `anchor` to `caret` (either order; the caret ends at `caret`). Positions past
    // the end mean the end; (0, kNoPos) selects all.
    virtual void SetSel(TextPos anchor, TextPos caret) = 0;

    // --- several selections. GetSel, SetSel and ReplaceSel act on the main one; SetSel,
    // ReplaceSel and SetText leave it the only one. A rectangular selection reads as one
    // selection per line.
    // Every selection in the order of its start in the text; never empty.
    virtual std::vector<SelectionRange> GetSelections() const = 0;
    // Index of the main selection (where typing reports its position) in GetSelections.
    virtual std::size_t GetMainSelection() const = 0;
    // Makes `ranges` (in text order, not overlapping, not empty) the selections, `main` the
    // main one. Positions past the end mean the end.
    virtual void SetSelections(const std::vector<SelectionRange>& ranges, std::size_t main) = 0;

    // --- lines
    // At least 1.
    virtual std::size_t GetLineCount() const = 0;
    // Offset of the first character of `line` (kNoPos: the line of the selection start);
    // kNoPos when the line does not exist.
    virtual TextPos LineIndex(std::size_t line) const = 0;
    // Length without its line break of the line holding `offset` (kNoPos: the line of the
    // selection start). An offset past the end means the last line.
    virtual std::size_t LineLength(TextPos offset) const = 0;
    // Index of the line holding `offset` (kNoPos: the line of the selection start). An offset
    // past the end means the last line.
    virtual std::size_t LineFromChar(TextPos offset) const = 0;
    // The text of `line` without its line break; empty when the line does not exist.
    virtual std::string GetLine(std::size_t line) const = 0;

    // --- text
    // The whole text, with a NUL byte after its last byte. Valid until the next change.
    virtual std::string_view GetText() const = 0;
    // The bytes [start, end), clamped to the text. Valid until the next change. Cheaper than
    // the whole text where the buffer keeps its text in parts: only a range that straddles
    // where the latest change was made has to be joined up.
    virtual std::string_view GetTextRange(TextPos start, TextPos end) const = 0;
    // Number of bytes of text, CR LF counted as 2.
    virtual std::size_t GetTextLength() const = 0;
    // Replaces the selection (or inserts at the caret) and leaves the caret after the new text;
    // records the change for undo, sets the modified flag and notifies the listener. Works also
    // when the buffer is read-only.
    virtual void ReplaceSel(std::string_view text) = 0;
    // Takes `text` as the entire text (loading): caret at 0, no undo, not modified.
    virtual void SetText(std::string text) = 0;

    // --- bookmarks: marked lines that move with the text around them. A change that removes
    // a line break gives the joined line the marks of both; a line break inserted at the
    // very start of a marked line takes the mark along with the line's text. SetText clears
    // them.
    // The marked lines, ascending.
    virtual std::vector<std::size_t> GetMarkedLines() const = 0;
    // Marks or unmarks `line` (a line that does not exist is left alone).
    virtual void SetLineMarked(std::size_t line, bool marked) = 0;

    // --- state
    virtual bool GetModify() const = 0;
    virtual void ClearModify() = 0;
    // Read-only stops the user's typing, cutting and pasting; ReplaceSel still works.
    virtual bool IsReadOnly() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    // Tab stops every `width` characters.
    virtual int GetTabWidth() const = 0;
    virtual void SetTabWidth(int width) = 0;

    // --- undo: every change back to the loaded text, and redo of what was undone. Each
    // ReplaceSel is one step; the changes between BeginUndoStep and EndUndoStep (nested
    // pairs count as the outer one) make one step. Undo and redo move the modified flag: back
    // at the state of the last ClearModify or SetText the text is clean.
    virtual bool CanUndo() const = 0;
    // Undoes the latest step; false when there was none.
    virtual bool Undo() = 0;
    virtual bool CanRedo() const = 0;
    // Does again the step undone last; false when there was none. A change after an undo
    // forgets what could be redone.
    virtual bool Redo() = 0;
    virtual void BeginUndoStep() = 0;
    virtual void EndUndoStep() = 0;
    virtual void EmptyUndoBuffer() = 0;

    // --- view
    virtual std::size_t GetFirstVisibleLine() const = 0;
    // Whole lines that fit in the view (at least 1).
    virtual std::size_t GetVisibleLineCount() const = 0;
    // Scrolls by `lines` (positive towards the end), staying within the text.
    virtual void LineScroll(std::ptrdiff_t lines) = 0;
    // Scrolls so that the caret is visible.
    virtual void ScrollCaret() = 0;
    virtual bool IsScrollBarShown(ScrollBar bar) const = 0;
    virtual void ShowScrollBar(ScrollBar bar, bool show) = 0;
    // Painting suspended (false) and resumed (true) around changes to many lines.
    virtual void SetRedraw(bool redraw) = 0;

    // --- notifications; none by default
    virtual void SetListener(ITextBufferListener* listener) = 0;
};

} // namespace tn
