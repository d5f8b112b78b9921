// The file view's logic without a window: caret, scrolling, hit testing and automatic
// scrolling over a record file, reported to the window through IFileViewHost.
#pragma once

#include "core/viewer/record_file.h"
#include "ui/app/clock.h"
#include "ui/viewer/record_layout.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tn::ui {

// Scroll-bar codes of WM_VSCROLL and WM_HSCROLL (line left and right are 0 and 1 as well).
enum class ScrollCode : int {
    lineUp = 0,
    lineDown = 1,
    pageUp = 2,
    pageDown = 3,
    thumbPosition = 4,
    thumbTrack = 5,
    top = 6,
    bottom = 7,
    endScroll = 8,
};

// The private messages the view sends itself for its keys.
enum ViewMessage : unsigned {
    kViewNoAction = 0x400 + 1001,
    kViewStartOfFile,
    kViewEndOfFile,
    kViewStartOfLine,
    kViewEndOfLine,
    kViewPageUp,
    kViewPageDown,
    kViewPageLeft,
    kViewPageRight,
    kViewScrollDown,
    kViewScrollUp,
    kViewLineUp,
    kViewLineDown,
    kViewLeft,
    kViewRight,
};

// What the model asks of its window.
class IFileViewHost {
public:
    virtual ~IFileViewHost() = default;
    // The caret at these client coordinates, shown.
    virtual void PlaceCaret(int x, int y) = 0;
    virtual void HideCaret() = 0;
    // Posts the caret's 1-based line and column to the frame.
    virtual void PostPosition(std::int64_t line, std::int64_t column) = 0;
    virtual void Repaint() = 0;
    // The vertical bar's thumb, 0 to 1000.
    virtual void SetVerticalThumb(int position) = 0;
    virtual void SetHorizontalBar(int range, int position) = 0;
    // Runs `message` after the current event, as a posted message would.
    virtual void Post(std::function<void()> message) = 0;
};

struct TextRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class CFileViewModel final {
public:
    static constexpr int kThumbRange = 1000;
    // Below this many records the thumb is top x 1000 / count; above it, top / (count / 1000).
    static constexpr std::int64_t kExactThumbLimit = 40001;
    static constexpr int kPageColumns = 15;
    static constexpr int kNearInterval = 300;
    static constexpr int kFarInterval = 100;
    // Columns of Ctrl+Left and Ctrl+Right.
    static constexpr int kWordColumns = 15;

    CFileViewModel(IFileViewHost& host, IClock& clock);
    CFileViewModel(const CFileViewModel&) = delete;
    CFileViewModel& operator=(const CFileViewModel&) = delete;

    // The records to show and the rule of their lines; the view starts at the first record.
    void Open(std::unique_ptr<CRecordFile> file, std::unique_ptr<IRecordLayout> layout);
    // Stops the timer and drops the record file and the layout.
    void Close();
    CRecordFile* RecordFile() const { return file_.get(); }
    IRecordLayout* Layout() const { return layout_.get(); }
    std::int64_t RecordCount() const { return file_ ? file_->GetRecordCount() : 0; }

    // The font's character width and line height, and the client size of the text area.
    void SetMetrics(int charWidth, int lineHeight);
    void Resize(int width, int height);

    // The private messages; `count` is the columns of Left and Right.
    void OnViewMessage(unsigned message, int count = 1, bool shift = false);
    // A key press: true when the key is one of the view's.
    bool OnKeyDown(unsigned virtualKey, bool ctrl, bool shift);
    void VScroll(ScrollCode code, int position = 0);
    void HScroll(ScrollCode code, int position = 0);

    void OnButtonDown(int x, int y);
    void OnMouseMove(int x, int y, bool leftButtonDown);
    void OnButtonUp(int x, int y);
    void OnTimer();
    void StopAutoScroll();
    bool AutoScrollRunning() const { return timer_->IsActive(); }
    int AutoScrollInterval() const { return interval_; }

    // The position under a client point, or none outside the text.
    std::optional<RecordPosition> HitTest(int x, int y) const;
    void UpdateCaret();
    void SetCaretPosition(RecordPosition position);
    bool ScrollToCaret(bool centre);
    bool ScrollToColumn();
    void GotoPosition(RecordPosition position);
    int GetLineLength(std::int64_t record) const;

    int VerticalThumb() const;
    int HorizontalRange() const { return layout_ ? layout_->HorizontalRange() : 0; }

    RecordPosition Caret() const { return caret_; }
    RecordPosition PreviousPosition() const { return previous_; }
    std::int64_t TopRecord() const { return topRecord_; }
    int FirstColumn() const { return firstColumn_; }
    int VisibleLines() const { return visibleLines_; }
    int VisibleColumns() const { return visibleColumns_; }
    int CharWidth() const { return charWidth_; }
    int LineHeight() const { return lineHeight_; }
    const TextRect& Text() const { return text_; }
    bool CaretShown() const { return caretShown_; }

private:
    void Normalize(RecordPosition& position, bool left = false) const;
    bool CaretInView() const;
    bool RecordVisible(std::int64_t record) const;
    std::int64_t LastVisibleRecord() const;
    void ShowOrHideCaret();
    void SetTopRecord(std::int64_t top);
    void ApplyVScroll(ScrollCode code, int position);
    void ApplyHScroll(ScrollCode code, int position);
    void SetHorizontalBar();
    void FollowCaretColumn();

    void StartOfFile();
    void EndOfFile();
    void StartOfLine();
    void EndOfLine();
    void PageVertical(bool down);
    void PageHorizontal(bool right);
    void ScrollOneLine(bool down);
    void MoveLine(bool down);
    void MoveLeft(int count);
    void MoveRight(int count);

    void AutoScroll(int x, int y);

    IFileViewHost& host_;
    std::unique_ptr<ITimer> timer_;
    bool autoVertical_ = true;
    ScrollCode autoCode_ = ScrollCode::lineUp;
    int interval_ = 0;
    int charWidth_ = 1;
    int lineHeight_ = 1;
    TextRect text_;
    std::unique_ptr<CRecordFile> file_;
    std::unique_ptr<IRecordLayout> layout_;
    std::int64_t topRecord_ = 0;
    int firstColumn_ = 0;
    int visibleColumns_ = 1;
    int visibleLines_ = 1;
    int width_ = 0;
    int height_ = 0;
    RecordPosition caret_;
    RecordPosition previous_;
    bool caretShown_ = false;
};

} // namespace tn::ui
