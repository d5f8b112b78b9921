// Display breaks: a line too long to lay out as one is shown split into rows, each row ended
// by a break byte that the shown text holds and the real text does not.
#pragma once

#include "core/editor/text_buffer.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// Where lines are split: a line longer than `longLine` bytes becomes rows of `rowBytes`
// (a row ends at a character boundary, so a row of UTF-8 text may be up to three bytes
// longer). Lines up to `longLine` bytes are shown as they are.
struct BreakLimits {
    std::size_t longLine = 4096;
    std::size_t rowBytes = 512;
};

// The byte that ends a row inside a long line: a line feed, which the display takes as a line
// end. A break never follows a carriage return (the two would read as one line end).
inline constexpr char kBreakByte = '\n';

// Who made a change of the shown text.
enum class ChangeOrigin { user, undo, redo };

// The break positions of a shown text, as offsets into the shown text (ascending), kept in
// step with every change of it. The real text is the shown text without the bytes at those
// offsets. Breaks are made only while a text is loaded (CBreakingLoader); afterwards they only
// move, and go when their byte is deleted. Undo brings a deleted break back as a break: the
// changes are mirrored in a history of their own, step for step with the display's undo.
class CDisplayBreaks {
public:
    bool Empty() const { return breaks_.empty(); }
    std::size_t Count() const { return breaks_.size(); }
    const std::vector<TextPos>& Positions() const { return breaks_; }
    // No breaks, no history (a new text).
    void Clear();
    // A break at the end of the shown text so far (loading).
    void AddAtEnd(TextPos shown) { breaks_.push_back(shown); }

    // --- offsets. A real offset at a break is shown just before the break byte, at the end
    // of its row; both ends of a break byte are the same real offset.
    TextPos ToReal(TextPos shown) const;
    TextPos ToShown(TextPos real) const;
    // Whether the byte at shown offset `shown` is a break.
    bool IsBreakAt(TextPos shown) const;
    // Breaks at shown offsets below `shown`.
    std::size_t CountBefore(TextPos shown) const;
    // The real bytes of shown[from, to).
    std::string RealText(std::string_view shown, TextPos from, TextPos to) const;
    // The real bytes of a part of the shown text that starts at shown offset `at`.
    std::string RealPart(std::string_view part, TextPos at) const;

    // --- lines. `lineOf` gives the shown line (row) of a shown offset.
    using LineOf = std::function<std::size_t(TextPos)>;
    // The row on which real line `realLine` starts.
    std::size_t FirstRowOf(std::size_t realLine, const LineOf& lineOf) const;
    // The real line of a row.
    std::size_t RealLineOfRow(std::size_t row, TextPos rowStart) const;

    // --- changes of the shown text, reported before they are made. `recorded`: the change
    // enters the display's undo history. `text` is what an insertion brings (for a check of
    // an undo that the history cannot place).
    void Inserted(TextPos at, std::size_t length, ChangeOrigin origin, bool recorded,
                  std::string_view text = {});
    void Deleted(TextPos at, std::size_t length, ChangeOrigin origin, bool recorded);
    // The display forgot its undo history.
    void ForgetHistory();

private:
    struct Step {
        bool insertion = false;
        TextPos at = 0;
        std::size_t length = 0;
        std::vector<std::size_t> removed; // breaks a deletion took, from `at`
    };
    void Shift(TextPos from, std::ptrdiff_t by);
    std::vector<std::size_t> Remove(TextPos at, std::size_t length);
    void Restore(TextPos at, const std::vector<std::size_t>& offsets);
    // The history step that an undo (or redo) of this change undoes (redoes), if it is the one
    // expected.
    const Step* Expected(bool insertion, TextPos at, std::size_t length, ChangeOrigin origin);
    void RecoverBreaks(TextPos at, std::string_view text);

    std::vector<TextPos> breaks_;
    std::vector<Step> history_;
    std::size_t done_ = 0; // history_[0, done_) is done, the rest undone
};

// Turns real text, given a piece at a time, into shown text with breaks in its long lines,
// entering them in `breaks`. A line's first `longLine` bytes are held until the line proves
// long or ends, so that a long line is split from its start.
class CBreakingLoader {
public:
    using Emit = std::function<void(std::string_view shown)>;
    CBreakingLoader(CDisplayBreaks& breaks, BreakLimits limits, Emit emit);
    void Feed(std::string_view real);
    // After the last piece.
    void Finish();

private:
    bool FeedShortLines(std::string_view& real);
    void Put(char byte);
    void EmitPending();

    CDisplayBreaks& breaks_;
    BreakLimits limits_;
    Emit emit_;
    std::string out_;          // shown bytes not yet emitted
    TextPos shown_ = 0;        // shown bytes so far, emitted or in out_
    std::size_t lineBytes_ = 0; // real bytes of the current line
    std::size_t rowBytes_ = 0;  // bytes of the current row
    std::size_t heldFrom_ = 0;  // where the current line starts in out_, while it is held
    bool held_ = true;          // the current line is not yet known to be long
};

} // namespace tn
