// The file view's scroll bars, its key messages and the mouse with automatic scrolling.
#include "core/resources/virtual_keys.h"
#include "ui/viewer/file_view_model.h"

#include <algorithm>

namespace tn::ui {

void CFileViewModel::VScroll(ScrollCode code, int position) {
    if (!file_)
        return;
    try {
        ApplyVScroll(code, position);
    } catch (const CFileException&) {
        // The view starts again at the first record; painting reports what is still wrong.
        SetTopRecord(0);
    }
}

void CFileViewModel::ApplyVScroll(ScrollCode code, int position) {
    std::int64_t count = RecordCount();
    std::int64_t top = topRecord_;
    switch (code) {
    case ScrollCode::lineUp:
        --top;
        break;
    case ScrollCode::lineDown:
        ++top;
        break;
    case ScrollCode::pageUp:
        top -= visibleLines_ - 1;
        break;
    case ScrollCode::pageDown:
        top += visibleLines_ - 1;
        break;
    case ScrollCode::thumbPosition:
        top = count * std::clamp(position, 0, kThumbRange) / kThumbRange;
        break;
    case ScrollCode::top:
        top = 0;
        break;
    case ScrollCode::bottom:
        top = count - visibleLines_ + 1;
        break;
    default:
        return;
    }
    if (top != topRecord_) {
        top = std::max<std::int64_t>(std::min(top, count - 1), 0);
        if (top != topRecord_)
            SetTopRecord(top);
        else
            host_.SetVerticalThumb(VerticalThumb());
    }
    UpdateCaret();
}

void CFileViewModel::HScroll(ScrollCode code, int position) {
    if (!file_)
        return;
    try {
        ApplyHScroll(code, position);
    } catch (const CFileException&) {
        firstColumn_ = 0;
        SetHorizontalBar();
        host_.Repaint();
    }
}

void CFileViewModel::ApplyHScroll(ScrollCode code, int position) {
    int first = firstColumn_;
    switch (code) {
    case ScrollCode::lineUp:
        --first;
        break;
    case ScrollCode::lineDown:
        ++first;
        break;
    case ScrollCode::pageUp:
        first -= kPageColumns;
        break;
    case ScrollCode::pageDown:
        first += kPageColumns;
        break;
    case ScrollCode::thumbPosition:
        first = position;
        break;
    case ScrollCode::top:
        first = 0;
        break;
    case ScrollCode::bottom:
        first = GetLineLength(caret_.record) - visibleColumns_ + 1;
        break;
    default:
        return;
    }
    firstColumn_ = std::clamp(first, 0, std::max(HorizontalRange(), 0));
    SetHorizontalBar();
    UpdateCaret();
    host_.Repaint();
}

bool CFileViewModel::OnKeyDown(unsigned virtualKey, bool ctrl, bool shift) {
    unsigned message = 0;
    int count = 1;
    switch (virtualKey) {
    case vk::kHome:
        message = ctrl ? kViewStartOfFile : kViewStartOfLine;
        break;
    case vk::kEnd:
        message = ctrl ? kViewEndOfFile : kViewEndOfLine;
        break;
    case vk::kPageUp:
        message = ctrl ? kViewPageLeft : kViewPageUp;
        break;
    case vk::kPageDown:
        message = ctrl ? kViewPageRight : kViewPageDown;
        break;
    case vk::kUp:
        message = ctrl ? kViewScrollUp : kViewLineUp;
        break;
    case vk::kDown:
        message = ctrl ? kViewScrollDown : kViewLineDown;
        break;
    case vk::kLeft:
        message = kViewLeft;
        break;
    case vk::kRight:
        message = kViewRight;
        break;
    default:
        return false;
    }
    if (message == kViewLeft || message == kViewRight)
        count = ctrl ? kWordColumns : 1;
    OnViewMessage(message, count, shift);
    return true;
}

void CFileViewModel::OnViewMessage(unsigned message, int count, bool /*shift: no selection*/) {
    switch (message) {
    case kViewStartOfFile:
        StartOfFile();
        break;
    case kViewEndOfFile:
        EndOfFile();
        break;
    case kViewStartOfLine:
        StartOfLine();
        break;
    case kViewEndOfLine:
        EndOfLine();
        break;
    case kViewPageUp:
        PageVertical(false);
        break;
    case kViewPageDown:
        PageVertical(true);
        break;
    case kViewPageLeft:
        PageHorizontal(false);
        break;
    case kViewPageRight:
        PageHorizontal(true);
        break;
    case kViewScrollDown:
        ScrollOneLine(true);
        break;
    case kViewScrollUp:
        ScrollOneLine(false);
        break;
    case kViewLineUp:
        MoveLine(false);
        break;
    case kViewLineDown:
        MoveLine(true);
        break;
    case kViewLeft:
        MoveLeft(count);
        break;
    case kViewRight:
        MoveRight(count);
        break;
    default:
        break;
    }
}

void CFileViewModel::StartOfFile() {
    previous_ = caret_;
    caret_.column = 0;
    HScroll(ScrollCode::top);
    caret_.record = 0;
    VScroll(ScrollCode::top);
}

void CFileViewModel::EndOfFile() {
    previous_ = caret_;
    caret_.column = 0;
    HScroll(ScrollCode::top);
    // The empty line after the last record.
    caret_.record = RecordCount();
    VScroll(ScrollCode::bottom);
}

void CFileViewModel::StartOfLine() {
    caret_.column = 0;
    if (firstColumn_ > 0)
        HScroll(ScrollCode::top);
    else
        UpdateCaret();
}

void CFileViewModel::EndOfLine() {
    caret_.column = GetLineLength(caret_.record);
    if (caret_.column >= firstColumn_ && caret_.column < firstColumn_ + visibleColumns_)
        UpdateCaret();
    else
        HScroll(ScrollCode::bottom);
}

void CFileViewModel::PageVertical(bool down) {
    if (!RecordVisible(caret_.record))
        caret_.record = topRecord_;
    std::int64_t step = visibleLines_ - 1;
    caret_.record = down ? std::min(caret_.record + step, RecordCount())
                         : std::max<std::int64_t>(caret_.record - step, 0);
    Normalize(caret_);
    VScroll(down ? ScrollCode::pageDown : ScrollCode::pageUp);
}

void CFileViewModel::PageHorizontal(bool right) {
    if (right) {
        caret_.column += kPageColumns;
        Normalize(caret_);
    } else if (caret_.column - kPageColumns < 0) {
        caret_.column = 0;
    } else {
        caret_.column -= kPageColumns;
        Normalize(caret_, true);
    }
    HScroll(right ? ScrollCode::pageDown : ScrollCode::pageUp);
}

void CFileViewModel::FollowCaretColumn() {
    if (!ScrollToColumn())
        UpdateCaret();
}

void CFileViewModel::ScrollOneLine(bool down) {
    ScrollToCaret(false);
    VScroll(down ? ScrollCode::lineDown : ScrollCode::lineUp);
    // The caret stays on a visible line: the top one when it fell above the view, the last
    // one when it fell below.
    if (down && caret_.record < topRecord_)
        caret_.record = topRecord_;
    else if (!down && caret_.record > LastVisibleRecord())
        caret_.record = std::min(LastVisibleRecord(), RecordCount());
    else
        return;
    Normalize(caret_);
    FollowCaretColumn();
}

void CFileViewModel::MoveLine(bool down) {
    ScrollToCaret(false);
    caret_.record = down ? std::min(caret_.record + 1, RecordCount())
                         : std::max<std::int64_t>(caret_.record - 1, 0);
    Normalize(caret_);
    if (down && caret_.record > LastVisibleRecord())
        VScroll(ScrollCode::lineDown);
    else if (!down && caret_.record < topRecord_)
        VScroll(ScrollCode::lineUp);
    FollowCaretColumn();
}

void CFileViewModel::MoveLeft(int count) {
    ScrollToCaret(false);
    std::int64_t column = std::int64_t{caret_.column} - count;
    if (column < 0) {
        // Wraps to the end of the previous line; the first line stops at its start.
        caret_.column = caret_.record == 0 ? 0 : kLargestColumn;
        MoveLine(false);
        return;
    }
    caret_.column = static_cast<int>(column);
    Normalize(caret_, true);
    FollowCaretColumn();
}

void CFileViewModel::MoveRight(int count) {
    ScrollToCaret(false);
    std::int64_t column = std::int64_t{caret_.column} + count;
    if (column > GetLineLength(caret_.record)) {
        caret_.column = 0;
        MoveLine(true);
        return;
    }
    caret_.column = static_cast<int>(column);
    Normalize(caret_);
    FollowCaretColumn();
}

void CFileViewModel::OnButtonDown(int x, int y) {
    if (auto hit = HitTest(x, y))
        SetCaretPosition(*hit);
}

void CFileViewModel::OnMouseMove(int x, int y, bool leftButtonDown) {
    if (!leftButtonDown)
        return;
    if (auto hit = HitTest(x, y)) {
        StopAutoScroll();
        SetCaretPosition(*hit);
    } else {
        AutoScroll(x, y);
    }
}

void CFileViewModel::OnButtonUp(int x, int y) {
    StopAutoScroll();
    if (auto hit = HitTest(x, y))
        SetCaretPosition(*hit);
}

void CFileViewModel::StopAutoScroll() {
    timer_->Stop();
    interval_ = 0;
}

void CFileViewModel::AutoScroll(int x, int y) {
    bool vertical = true;
    ScrollCode code = ScrollCode::lineDown;
    bool near = false;
    if (y >= text_.bottom) {
        near = y < text_.bottom + lineHeight_;
    } else if (y < text_.top) {
        code = ScrollCode::lineUp;
        near = y >= text_.top - lineHeight_;
    } else if (x >= text_.right) {
        vertical = false;
        near = x < text_.right + charWidth_;
    } else {
        // Left of the window: the margin left of the text counts as text.
        vertical = false;
        code = ScrollCode::lineUp;
        near = x >= -charWidth_;
    }
    int interval = near ? kNearInterval : kFarInterval;
    // One scroll at once when the scrolling starts or turns; the timer keeps the pace after.
    bool turned = !timer_->IsActive() || vertical != autoVertical_ || code != autoCode_;
    autoVertical_ = vertical;
    autoCode_ = code;
    if (turned)
        host_.Post([this] { OnTimer(); });
    if (!timer_->IsActive() || interval != interval_) {
        interval_ = interval;
        timer_->Start(interval);
    }
}

void CFileViewModel::OnTimer() {
    if (autoVertical_)
        VScroll(autoCode_);
    else
        HScroll(autoCode_);
}

} // namespace tn::ui
