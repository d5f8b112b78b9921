// The panes of the status bar.
#include "ui/bars/status_pane.h"

#include "core/resources/format.h"

namespace tn::ui {

void StatusPane::Paint(QPainter& painter, const BarColours& colours) const {
    const PaneRect& r = outer_;
    if (colours.threeD) {
        painter.setPen(colours.shadow);
        painter.drawLine(r.left, r.top, r.right - 1, r.top);
        painter.drawLine(r.left, r.top, r.left, r.bottom - 1);
        painter.setPen(colours.highlight);
        painter.drawLine(r.left + 1, r.bottom - 1, r.right - 1, r.bottom - 1);
        painter.drawLine(r.right - 1, r.top + 1, r.right - 1, r.bottom - 1);
    }
    PaneRect in = Inner();
    QRect inner(in.left, in.top, in.Width() - 1, in.bottom - in.top - 1);
    painter.fillRect(inner, colours.face);
    painter.setPen(colours.text);
    painter.drawText(inner, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromUtf8(Shown()));
}

void StatusPane::MoveTo(int x) {
    int width = outer_.Width();
    outer_.left = x;
    outer_.right = x + width;
}

void StatusPane::Place(int left, int top, int width, int bottom) {
    outer_ = {left, top, left + width, bottom};
}

std::string PositionPane::Text() const {
    if (line_ == 0)
        return {};
    return Format("%lld : %u", line_, column_);
}

bool PositionPane::SetPosition(long long line, unsigned column) {
    if (line == line_ && column == column_)
        return false;
    line_ = line;
    column_ = column;
    return true;
}

ListPane::ListPane(const std::string& texts) {
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = texts.find(',', start);
        texts_.push_back(texts.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
}

std::string ListPane::Text() const {
    return texts_[static_cast<std::size_t>(index_)];
}

bool ListPane::SetIndex(int index) {
    if (index < 0 || index >= static_cast<int>(texts_.size()) || index == index_)
        return false;
    index_ = index;
    return true;
}

bool TwoStatePane::SetOn(bool value) {
    if (value == isOn_)
        return false;
    isOn_ = value;
    return true;
}

bool TwoStatePane::Toggle() {
    return SetOn(!isOn_);
}

std::string ClockPane::Text() const {
    LocalTime now = clock_.Now();
    return FormatClock(format_, now.hour, now.minute);
}

void ClockPane::MoveTo(int barWidth) {
    StatusPane::MoveTo(barWidth - 10 - Outer().Width());
}

} // namespace tn::ui
