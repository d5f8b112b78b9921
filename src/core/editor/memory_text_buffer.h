// The text buffer held in memory: for tests, headless work and the benchmarks.
#pragma once

#include "core/editor/line_index.h"
#include "core/editor/line_marks.h"
#include "core/editor/text_buffer.h"

#include <string>
#include <vector>

namespace tn {

class CMemoryTextBuffer final : public ITextBuffer {
public:
    explicit CMemoryTextBuffer(std::string text = {});

    void GetSel(TextPos& start, TextPos& end) const override;
    void SetSel(TextPos anchor, TextPos caret) override;
    std::vector<SelectionRange> GetSelections() const override;
    std::size_t GetMainSelection() const override { return main_; }
    void SetSelections(const std::vector<SelectionRange>& ranges, std::size_t main) override;

    std::size_t GetLineCount() const override { return lines_.Count(); }
    TextPos LineIndex(std::size_t line) const override;
    std::size_t LineLength(TextPos offset) const override;
    std::size_t LineFromChar(TextPos offset) const override;
    std::string GetLine(std::size_t line) const override;

    std::string_view GetText() const override { return text_; }
    std::string_view GetTextRange(TextPos start, TextPos end) const override;
    std::size_t GetTextLength() const override { return text_.size(); }
    void ReplaceSel(std::string_view text) override;
    void SetText(std::string text) override;

    std::vector<std::size_t> GetMarkedLines() const override { return marks_.Lines(); }
    void SetLineMarked(std::size_t line, bool marked) override;

    bool GetModify() const override { return undo_.size() != savePoint_; }
    void ClearModify() override { savePoint_ = undo_.size(); }
    bool IsReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }
    int GetTabWidth() const override { return tabWidth_; }
    void SetTabWidth(int width) override { tabWidth_ = width; }

    bool CanUndo() const override { return !undo_.empty(); }
    bool Undo() override;
    bool CanRedo() const override { return !redo_.empty(); }
    bool Redo() override;
    void BeginUndoStep() override;
    void EndUndoStep() override;
    void EmptyUndoBuffer() override;

    std::size_t GetFirstVisibleLine() const override { return firstVisible_; }
    std::size_t GetVisibleLineCount() const override { return visibleLines_; }
    void LineScroll(std::ptrdiff_t lines) override;
    void ScrollCaret() override;
    bool IsScrollBarShown(ScrollBar bar) const override;
    void ShowScrollBar(ScrollBar bar, bool show) override;
    void SetRedraw(bool redraw) override { redraw_ = redraw; }

    void SetListener(ITextBufferListener* listener) override { listener_ = listener; }

    // The view's height in lines, as a window of that size would have.
    void SetVisibleLineCount(std::size_t lines) { visibleLines_ = lines ? lines : 1; }
    bool IsRedrawOn() const { return redraw_; }

private:
    struct Change {
        TextPos at;
        std::string removed;
        std::string inserted;
    };
    // What one Undo takes back: the changes in the order they were made.
    using Step = std::vector<Change>;

    static constexpr std::size_t kUnreachable = static_cast<std::size_t>(-1);

    void Replace(TextPos start, TextPos end, std::string_view text);
    // Makes `step` undone (backwards) or done again (forwards), caret after the last change.
    void Apply(const Step& step, bool backwards);
    TextPos Clamp(TextPos offset) const { return offset > text_.size() ? text_.size() : offset; }
    std::size_t LineOrSelection(TextPos offset) const;

    std::string text_;
    CLineIndex lines_;
    CLineMarks marks_;
    TextPos anchor_ = 0;
    TextPos caret_ = 0;
    // Every selection when there are several (the main one is anchor_ and caret_ too);
    // empty when there is one.
    std::vector<SelectionRange> several_;
    std::size_t main_ = 0;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    // The undo depth at which the text was last clean; kUnreachable when no undo or redo
    // returns to it.
    std::size_t savePoint_ = 0;
    // Open BeginUndoStep calls, and whether the open step has had a change yet.
    int stepDepth_ = 0;
    bool stepStarted_ = false;
    bool readOnly_ = false;
    int tabWidth_ = 8;
    std::size_t firstVisible_ = 0;
    std::size_t visibleLines_ = 25;
    bool hScroll_ = true;
    bool vScroll_ = true;
    bool redraw_ = true;
    ITextBufferListener* listener_ = nullptr;
};

} // namespace tn
