// CTnEdit: the editor's extensions of the edit control, written once over the text buffer.
#pragma once

#include "core/editor/edit_owner.h"
#include "core/editor/text_buffer.h"
#include "core/editor/window_flags.h"

#include <cstddef>
#include <string_view>

namespace tn {

// Virtual-key codes the key handling looks at.
enum VirtualKey : unsigned {
    kVkShift = 0x10,
    kVkControl = 0x11,
    kVkEscape = 0x1B,
    kVkEnd = 0x23,
    kVkHome = 0x24,
};

// Line and column for the status bar, both from 1; both 0 while the owner is minimised.
struct CaretPosition {
    std::size_t line = 0;
    std::size_t column = 0;
    bool operator==(const CaretPosition&) const = default;
};

// Whether the control's own handling of an input event is still to run.
enum class EditInput { passToControl, handled };

class CTnEdit {
public:
    CTnEdit(ITextBuffer& buffer, IEditOwner& owner) : buffer_(buffer), owner_(owner) {}
    CTnEdit(const CTnEdit&) = delete;
    CTnEdit& operator=(const CTnEdit&) = delete;

    ITextBuffer& Buffer() const { return buffer_; }
    IEditOwner& Owner() const { return owner_; }

    // Every caret move the program makes: select, scroll the caret into view, tell the owner.
    // While a command runs at each of several selections it only selects; the view and the
    // owner follow once at the end.
    void SetSelection(TextPos start, TextPos end);
    // The owner's alert; while a command runs at several selections, only the first of its
    // alerts sounds.
    void Alert(unsigned beepType);
    // Several selections being worked through one by one (nested calls count as the outer).
    void BeginSelectionBatch();
    void EndSelectionBatch();
    bool InSelectionBatch() const { return batchDepth_ > 0; }
    // After the selections were set directly: the caret into view, the owner told.
    void SetSelectionsDone();
    void GetSelection(TextPos& start, TextPos& end) const { buffer_.GetSel(start, end); }

    // The end of the word at `p`, or p + 1 on another character, or `p` at a line end or the
    // end of the text.
    static TextPos FindWordEnd(std::string_view text, TextPos p);
    // The start of the word holding `p`; `p` itself when the character there is no word's.
    static TextPos FindWordStart(std::string_view text, TextPos p);

    CaretPosition GetCaretPosition() const;
    // Both from 1; a line past the end means the last line, a column below 1 means 1.
    void GotoLineColumn(std::size_t line, std::size_t column);
    std::size_t PreviousPositionLine() const { return buffer_.LineFromChar(previousPosition_); }
    TextPos GetPreviousPosition() const { return previousPosition_; }
    void SetPreviousPosition(TextPos offset) { previousPosition_ = offset; }
    // Moves `line` (kNoPos: the caret's) off the bottom line of the view.
    void CenterLine(std::size_t line = kNoPos);
    void LineScroll(std::ptrdiff_t lines, std::ptrdiff_t columns);
    bool TakeScrollFlag();
    void ShowEditScrollBar(ScrollBar bar, bool show);

    // Whether typing `typed` (one character) after the byte `before` (NUL at the start of the
    // text) begins a new undo step: typing is undone a word or a line at a time, so a word
    // begins a step and so does a line break.
    static bool StartsUndoStep(char before, std::string_view typed);

    // Input, before the control's own handling. `typed` is one character as bytes.
    EditInput OnChar(std::string_view typed, const EditSettings& settings);
    EditInput OnKeyDown(unsigned virtualKey, bool shift, bool ctrl);
    void OnLButtonUp() { owner_.PostCaretMoved(); }
    EditInput OnLButtonDblClk(bool spaceDelimitsWords);
    // After a cut, a paste and an undo that was done.
    void NotifyCaretMoved() { owner_.PostCaretMoved(); }

private:
    void EnterWithIndentation(const EditSettings& settings);
    void SmartHome();
    // OnChar at one selection: false when the control's plain insertion is still to come.
    bool CharAtOneSelection(std::string_view typed, const EditSettings& settings);
    void InsertTyped(std::string_view typed);

    ITextBuffer& buffer_;
    IEditOwner& owner_;
    bool scrollFlag_ = true;
    TextPos previousPosition_ = 0;
    int batchDepth_ = 0;
    bool batchAlerted_ = false;
};

} // namespace tn
