// ReplaceAll: every match of a region replaced, as one change of the buffer.
#include "core/search/find_common.h"
#include "core/search/find_replace.h"

#include "core/editor/edit_owner.h"
#include "core/editor/multi_selection.h"

#include <new>
#include <vector>

namespace tn {
namespace {

// Runs the replacements on a copy of the text kept in its original layout. Replacing one match
// after another in the buffer would cost a move of the rest of the text per match; instead the
// replaced text is built aside and the buffer changed once. Each search still sees what the
// replacements so far would leave in the buffer: a match only ever reads the byte before its
// start, so that byte of the copy is set to what the rebuilt text holds there.
class Replacer {
public:
    Replacer(const FindContext& context, FindState& state, std::string_view text)
        : context_(context), state_(state), work_(text),
          size_(static_cast<std::int64_t>(text.size())) {}

    // Replaces the matches beginning in [start, start + range); returns their number.
    int Run(std::int64_t start, std::int64_t range);
    void Apply(TextPos selectionEnd);
    // Whether the last search ran out of backtracking space.
    bool GaveUp() const { return gaveUp_; }

private:
    bool ReplaceOne(std::int64_t& start, std::int64_t& range);
    void StepOver(std::int64_t& next, std::int64_t& range, bool emptyMatch, std::size_t length);
    void SetByteBefore(std::int64_t next);

    const FindContext& context_;
    FindState& state_;
    std::string work_;
    std::int64_t size_;
    std::string output_;     // replaces [from_, consumed_) of the original text
    std::int64_t from_ = -1; // where the first match began
    std::int64_t consumed_ = 0;
    TextPos previousCaret_ = 0; // the caret after the next-to-last replacement
    int count_ = 0;
    bool gaveUp_ = false;
};

int Replacer::Run(std::int64_t start, std::int64_t range) {
    do {
        if (!ReplaceOne(start, range))
            break;
        SetByteBefore(start);
    } while (range > 0);
    return count_;
}

bool Replacer::ReplaceOne(std::int64_t& start, std::int64_t& range) {
    MatchSpans& spans = state_.spans;
    std::int64_t found = SearchRegex(state_.pattern, work_.data(), size_, start, range, &spans);
    if (found < 0) {
        gaveUp_ = found == -2;
        return false;
    }
    ++count_;
    std::optional<std::string> replacement = BuildReplacement(state_, work_, context_.clipboard);
    if (!replacement) {
        OutOfMemoryAlert(context_.ui);
        return false;
    }
    std::int64_t matchStart = spans.start[0];
    std::int64_t matchEnd = spans.end[0];
    if (from_ < 0) {
        from_ = consumed_ = matchStart;
        // The rebuilt text is about as long as what it replaces: room for it at once spares
        // copying it over and over as it grows.
        output_.reserve(static_cast<std::size_t>(size_ - matchStart));
    }
    previousCaret_ = static_cast<TextPos>(from_) + output_.size();
    output_.append(work_, static_cast<std::size_t>(consumed_),
                   static_cast<std::size_t>(matchStart - consumed_));
    output_ += *replacement;
    consumed_ = matchEnd;
    range -= matchEnd - start;
    start = matchEnd;
    StepOver(start, range, matchStart == matchEnd, replacement->size());
    return true;
}

// After an empty replacement of "^" one byte, otherwise a CR and then an LF; and past an empty
// match that neither moved, one byte, so that the same empty match is not found forever.
void Replacer::StepOver(std::int64_t& next, std::int64_t& range, bool emptyMatch,
                        std::size_t length) {
    std::int64_t before = next;
    auto advance = [&] {
        ++next;
        --range;
    };
    if (state_.pattern.hasLineStart && length == 0) {
        advance();
    } else {
        if (next < size_ && work_[static_cast<std::size_t>(next)] == '\r')
            advance();
        if (next < size_ && work_[static_cast<std::size_t>(next)] == '\n')
            advance();
    }
    if (emptyMatch && next == before)
        advance();
}

// The byte before the next search position, as the rebuilt text has it: the end of the
// replaced text when the search continues right after it, "start of the text" (which every
// instruction treats as an LF would be treated) when nothing precedes it.
void Replacer::SetByteBefore(std::int64_t next) {
    if (next != consumed_ || next <= 0 || next > size_)
        return;
    char before;
    if (!output_.empty())
        before = output_.back();
    else if (from_ > 0)
        before = work_[static_cast<std::size_t>(from_ - 1)];
    else
        before = '\n';
    work_[static_cast<std::size_t>(next - 1)] = before;
}

void Replacer::Apply(TextPos selectionEnd) {
    if (from_ < 0)
        return;
    CTnEdit& edit = context_.edit;
    ITextBuffer& buffer = edit.Buffer();
    buffer.SetSel(static_cast<TextPos>(from_), static_cast<TextPos>(consumed_));
    buffer.ReplaceSel(output_);
    TextPos caret = static_cast<TextPos>(from_) + output_.size();
    edit.SetPreviousPosition(count_ > 1 ? previousCaret_ : selectionEnd);
    edit.SetSelection(caret, caret);
}

} // namespace

namespace {

struct RegionResult {
    int count = 0;
    bool gaveUp = false;
    bool failed = false; // out of memory, reported
};

// The replacements of the matches beginning in [start, start + range), as one change.
RegionResult ReplaceInRegion(const FindContext& context, FindState& state, std::int64_t start,
                             std::int64_t range, TextPos selectionEnd) {
    RegionResult result;
    try {
        Replacer replacer(context, state, context.edit.Buffer().GetText());
        result.count = replacer.Run(start, range);
        replacer.Apply(selectionEnd);
        result.gaveUp = replacer.GaveUp();
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(context.ui);
        result.failed = true;
    }
    return result;
}

// With the scope on and several selections, each selection is a region of its own: from the
// last to the first, so that the earlier ones stay where they are, as one undo step. Each
// selection ends up around its replaced text.
RegionResult ReplaceInSelections(const FindContext& context, FindState& state) {
    ITextBuffer& buffer = context.edit.Buffer();
    std::vector<SelectionRange> ranges = buffer.GetSelections();
    const std::size_t main = buffer.GetMainSelection();
    RegionResult total;
    UndoStep step(buffer);
    context.edit.BeginSelectionBatch();
    std::vector<std::ptrdiff_t> deltas(ranges.size(), 0);
    for (std::size_t n = ranges.size(); n-- > 0;) {
        const auto before = static_cast<std::ptrdiff_t>(buffer.GetTextLength());
        const SelectionRange& range = ranges[n];
        RegionResult region =
            ReplaceInRegion(context, state, static_cast<std::int64_t>(range.Start()),
                            static_cast<std::int64_t>(range.End() - range.Start()), range.End());
        total.count += region.count;
        total.gaveUp = total.gaveUp || region.gaveUp;
        deltas[n] = static_cast<std::ptrdiff_t>(buffer.GetTextLength()) - before;
        if (region.failed || region.gaveUp) {
            total.failed = region.failed;
            break;
        }
    }
    std::ptrdiff_t shift = 0;
    for (std::size_t n = 0; n < ranges.size(); ++n) {
        const auto start = static_cast<std::ptrdiff_t>(ranges[n].Start()) + shift;
        const auto end = static_cast<std::ptrdiff_t>(ranges[n].End()) + shift + deltas[n];
        ranges[n] = {static_cast<TextPos>(start), static_cast<TextPos>(end)};
        shift += deltas[n];
    }
    buffer.SetSelections(ranges, main);
    context.edit.EndSelectionBatch();
    return total;
}

} // namespace

int ReplaceAll(const FindContext& context, FindState& state) {
    ITextBuffer& buffer = context.edit.Buffer();
    TextPos selStart, selEnd;
    buffer.GetSel(selStart, selEnd);
    std::string_view text = buffer.GetText();
    selStart = std::min<TextPos>(selStart, text.size());
    selEnd = std::min<TextPos>(selEnd, text.size());
    auto start = static_cast<std::int64_t>(state.scopeSelected ? selStart : 0);
    auto range = static_cast<std::int64_t>(state.scopeSelected ? selEnd - selStart : text.size());
    RegionResult result;
    {
        WaitCursor wait(context.edit.Owner());
        if (!CompileFindPattern(context, state))
            return 0; // the bad pattern has been reported
        if (state.scopeSelected && HasSeveralSelections(buffer))
            result = ReplaceInSelections(context, state);
        else
            result = ReplaceInRegion(context, state, start, range, selEnd);
    }
    if (result.failed)
        return 0;
    // The replacements made before the search gave up stay, as after a memory shortage.
    if (result.gaveUp)
        ReportGaveUp(context, state);
    else if (result.count == 0)
        ReportNotFound(context, state);
    return result.count;
}

} // namespace tn
