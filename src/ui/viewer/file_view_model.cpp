// The file view's caret, scrolling and automatic scrolling.
#include "ui/viewer/file_view_model.h"

#include <algorithm>

namespace tn::ui {

CFileViewModel::CFileViewModel(IFileViewHost& host, IClock& clock)
    : host_(host), timer_(clock.CreateTimer([this] { OnTimer(); })) {}

void CFileViewModel::Open(std::unique_ptr<CRecordFile> file,
                          std::unique_ptr<IRecordLayout> layout) {
    StopAutoScroll();
    file_ = std::move(file);
    layout_ = std::move(layout);
    topRecord_ = 0;
    firstColumn_ = 0;
    caret_ = {};
    previous_ = {};
    SetHorizontalBar();
    host_.SetVerticalThumb(0);
    host_.Repaint();
}

void CFileViewModel::Close() {
    StopAutoScroll();
    file_.reset();
    layout_.reset();
    host_.Repaint();
}

void CFileViewModel::SetMetrics(int charWidth, int lineHeight) {
    charWidth_ = std::max(charWidth, 1);
    lineHeight_ = std::max(lineHeight, 1);
    text_.left = charWidth_;
    Resize(width_, height_);
}

void CFileViewModel::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // A window too small for one whole character or line still shows one, cut off.
    visibleColumns_ = std::max((width_ - text_.left) / charWidth_, 1);
    visibleLines_ = std::max(height_ / lineHeight_, 1);
    text_.right = width_;
    text_.bottom = text_.top + visibleLines_ * lineHeight_;
}

void CFileViewModel::Normalize(RecordPosition& position, bool left) const {
    if (layout_) {
        layout_->Normalize(position, left);
        return;
    }
    position.record = std::clamp<std::int64_t>(position.record, 0, RecordCount());
    position.column = 0;
}

int CFileViewModel::GetLineLength(std::int64_t record) const {
    RecordPosition end{record, kLargestColumn};
    Normalize(end);
    return end.column;
}

bool CFileViewModel::RecordVisible(std::int64_t record) const {
    return record >= topRecord_ && record < topRecord_ + visibleLines_;
}

std::int64_t CFileViewModel::LastVisibleRecord() const {
    return topRecord_ + visibleLines_ - 1;
}

bool CFileViewModel::CaretInView() const {
    return RecordVisible(caret_.record) && caret_.column >= firstColumn_ &&
           caret_.column < firstColumn_ + visibleColumns_;
}

int CFileViewModel::VerticalThumb() const {
    std::int64_t count = RecordCount();
    if (count <= 0)
        return 0;
    std::int64_t thumb = count < kExactThumbLimit ? topRecord_ * kThumbRange / count
                                                  : topRecord_ / (count / kThumbRange);
    return static_cast<int>(std::clamp<std::int64_t>(thumb, 0, kThumbRange));
}

void CFileViewModel::SetTopRecord(std::int64_t top) {
    topRecord_ = top;
    host_.SetVerticalThumb(VerticalThumb());
    host_.Repaint();
}

void CFileViewModel::SetHorizontalBar() {
    int range = HorizontalRange();
    host_.SetHorizontalBar(range, std::min(firstColumn_, range));
}

void CFileViewModel::ShowOrHideCaret() {
    if (CaretInView()) {
        host_.PlaceCaret((caret_.column - firstColumn_) * charWidth_ + text_.left,
                         static_cast<int>(caret_.record - topRecord_) * lineHeight_ + text_.top);
        caretShown_ = true;
    } else {
        host_.HideCaret();
        caretShown_ = false;
    }
}

void CFileViewModel::UpdateCaret() {
    ShowOrHideCaret();
    if (caretShown_)
        host_.PostPosition(caret_.record + 1, std::int64_t{caret_.column} + 1);
}

void CFileViewModel::SetCaretPosition(RecordPosition position) {
    if (position == caret_)
        return;
    caret_ = position;
    Normalize(caret_);
    ShowOrHideCaret();
    host_.PostPosition(caret_.record + 1, std::int64_t{caret_.column} + 1);
}

bool CFileViewModel::ScrollToCaret(bool centre) {
    if (RecordVisible(caret_.record))
        return false;
    std::int64_t top = centre                       ? caret_.record - visibleLines_ / 2
                       : caret_.record < topRecord_ ? caret_.record
                                                    : caret_.record - visibleLines_ + 1;
    SetTopRecord(std::max<std::int64_t>(top, 0));
    return true;
}

bool CFileViewModel::ScrollToColumn() {
    bool scrolled = false;
    while (firstColumn_ > caret_.column) {
        int before = firstColumn_;
        HScroll(ScrollCode::pageUp);
        if (firstColumn_ == before)
            break;
        scrolled = true;
    }
    while (caret_.column >= firstColumn_ + visibleColumns_) {
        int before = firstColumn_;
        HScroll(ScrollCode::pageDown);
        if (firstColumn_ == before)
            break;
        scrolled = true;
    }
    return scrolled;
}

void CFileViewModel::GotoPosition(RecordPosition position) {
    previous_ = caret_;
    caret_ = position;
    Normalize(caret_);
    ScrollToCaret(true);
    ScrollToColumn();
    host_.Repaint();
    UpdateCaret();
}

std::optional<RecordPosition> CFileViewModel::HitTest(int x, int y) const {
    if (x >= 0 && x < text_.left)
        x = text_.left;
    if (x < text_.left || x >= text_.right || y < text_.top || y >= text_.bottom)
        return std::nullopt;
    RecordPosition hit;
    hit.record = std::min(topRecord_ + (y - text_.top) / lineHeight_, RecordCount());
    hit.column = firstColumn_ + (x + charWidth_ / 2 - text_.left) / charWidth_;
    return hit;
}

} // namespace tn::ui
