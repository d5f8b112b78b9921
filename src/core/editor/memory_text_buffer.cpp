// The text buffer held in memory.
#include "core/editor/memory_text_buffer.h"

#include <algorithm>

namespace tn {

CMemoryTextBuffer::CMemoryTextBuffer(std::string text) {
    SetText(std::move(text));
}

void CMemoryTextBuffer::GetSel(TextPos& start, TextPos& end) const {
    start = std::min(anchor_, caret_);
    end = std::max(anchor_, caret_);
}

void CMemoryTextBuffer::SetSel(TextPos anchor, TextPos caret) {
    anchor_ = Clamp(anchor);
    caret_ = Clamp(caret);
    several_.clear();
    main_ = 0;
}

std::vector<SelectionRange> CMemoryTextBuffer::GetSelections() const {
    if (several_.empty())
        return {SelectionRange{anchor_, caret_}};
    return several_;
}

void CMemoryTextBuffer::SetSelections(const std::vector<SelectionRange>& ranges,
                                      std::size_t main) {
    if (ranges.empty())
        return;
    main = main < ranges.size() ? main : 0;
    SetSel(ranges[main].anchor, ranges[main].caret);
    if (ranges.size() == 1)
        return;
    for (const SelectionRange& range : ranges)
        several_.push_back({Clamp(range.anchor), Clamp(range.caret)});
    main_ = main;
}

std::size_t CMemoryTextBuffer::LineOrSelection(TextPos offset) const {
    return lines_.LineOf(offset == kNoPos ? std::min(anchor_, caret_) : offset);
}

TextPos CMemoryTextBuffer::LineIndex(std::size_t line) const {
    if (line == kNoPos)
        line = LineOrSelection(kNoPos);
    return line < lines_.Count() ? lines_.Start(line) : kNoPos;
}

std::size_t CMemoryTextBuffer::LineLength(TextPos offset) const {
    return lines_.Length(text_, LineOrSelection(offset));
}

std::size_t CMemoryTextBuffer::LineFromChar(TextPos offset) const {
    return LineOrSelection(offset);
}

std::string_view CMemoryTextBuffer::GetTextRange(TextPos start, TextPos end) const {
    end = std::min<TextPos>(end, text_.size());
    start = std::min(start, end);
    return std::string_view(text_).substr(start, end - start);
}

std::string CMemoryTextBuffer::GetLine(std::size_t line) const {
    if (line >= lines_.Count())
        return {};
    return text_.substr(lines_.Start(line), lines_.Length(text_, line));
}

void CMemoryTextBuffer::SetLineMarked(std::size_t line, bool marked) {
    if (line < lines_.Count())
        marks_.Set(line, marked);
}

void CMemoryTextBuffer::Replace(TextPos start, TextPos end, std::string_view text) {
    const std::size_t line = lines_.LineOf(start);
    marks_.OnLinesJoined(line, lines_.LineOf(end) - line);
    text_.replace(start, end - start, text);
    lines_.Update(text_, start, end - start, text.size());
    marks_.OnLinesInserted(line, lines_.LineOf(start + text.size()) - line,
                           lines_.Start(line) == start);
    anchor_ = caret_ = start + text.size();
    several_.clear();
    main_ = 0;
    if (listener_)
        listener_->OnTextChanged();
}

void CMemoryTextBuffer::ReplaceSel(std::string_view text) {
    TextPos start, end;
    GetSel(start, end);
    if (start == end && text.empty())
        return;
    if (stepDepth_ == 0 || !stepStarted_) {
        // A new step: what was undone can no longer be redone.
        if (savePoint_ > undo_.size())
            savePoint_ = kUnreachable;
        redo_.clear();
        undo_.emplace_back();
        stepStarted_ = stepDepth_ > 0;
    }
    // The undo record's copy is what goes in, so `text` may lie inside this very buffer.
    Step& step = undo_.back();
    step.push_back({start, text_.substr(start, end - start), std::string(text)});
    Replace(start, end, step.back().inserted);
}

void CMemoryTextBuffer::SetText(std::string text) {
    text_ = std::move(text);
    lines_.Build(text_);
    marks_.Clear();
    anchor_ = caret_ = 0;
    several_.clear();
    main_ = 0;
    undo_.clear();
    redo_.clear();
    savePoint_ = 0;
    stepStarted_ = false;
    firstVisible_ = 0;
}

void CMemoryTextBuffer::Apply(const Step& step, bool backwards) {
    if (backwards) {
        for (auto change = step.rbegin(); change != step.rend(); ++change)
            Replace(change->at, change->at + change->inserted.size(), change->removed);
    } else {
        for (const Change& change : step)
            Replace(change.at, change.at + change.removed.size(), change.inserted);
    }
}

bool CMemoryTextBuffer::Undo() {
    if (undo_.empty())
        return false;
    stepStarted_ = false;
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    Apply(redo_.back(), true);
    return true;
}

bool CMemoryTextBuffer::Redo() {
    if (redo_.empty())
        return false;
    stepStarted_ = false;
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    Apply(undo_.back(), false);
    return true;
}

void CMemoryTextBuffer::BeginUndoStep() {
    if (stepDepth_++ == 0)
        stepStarted_ = false;
}

void CMemoryTextBuffer::EndUndoStep() {
    if (stepDepth_ > 0 && --stepDepth_ == 0)
        stepStarted_ = false;
}

void CMemoryTextBuffer::EmptyUndoBuffer() {
    bool modified = GetModify();
    undo_.clear();
    redo_.clear();
    stepStarted_ = false;
    savePoint_ = modified ? kUnreachable : 0;
}

void CMemoryTextBuffer::LineScroll(std::ptrdiff_t lines) {
    std::size_t last = lines_.Count() - 1;
    if (lines < 0) {
        std::size_t up = static_cast<std::size_t>(-lines);
        firstVisible_ = up > firstVisible_ ? 0 : firstVisible_ - up;
    } else {
        firstVisible_ = std::min(last, firstVisible_ + static_cast<std::size_t>(lines));
    }
}

void CMemoryTextBuffer::ScrollCaret() {
    std::size_t line = lines_.LineOf(caret_);
    if (line < firstVisible_)
        firstVisible_ = line;
    else if (line >= firstVisible_ + visibleLines_)
        firstVisible_ = line - visibleLines_ + 1;
}

bool CMemoryTextBuffer::IsScrollBarShown(ScrollBar bar) const {
    return bar == ScrollBar::horizontal ? hScroll_ : vScroll_;
}

void CMemoryTextBuffer::ShowScrollBar(ScrollBar bar, bool show) {
    (bar == ScrollBar::horizontal ? hScroll_ : vScroll_) = show;
}

} // namespace tn
