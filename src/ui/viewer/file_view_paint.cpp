// The file view's painting: the visible records' lines from the first visible column, then
// the caret.
#include "ui/viewer/file_view_text.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace tn::ui {

namespace {

// Bytes drawn together in one run; every other byte gets a cell of its own, so that no glyph
// (a control, a soft hyphen) can shift the columns after it.
bool InRun(char c) {
    return c >= 0x20 && c < 0x7F;
}

} // namespace

QColor CFileViewText::TextColour() const {
    QColor colour = palette().color(QPalette::Text);
    // Black text is drawn dark blue.
    if (colour == QColor(Qt::black))
        colour = QColor(0, 0, 128);
    return colour;
}

void CFileViewText::ForEachVisibleLine(const LineVisitor& visit, int first, int last) {
    CRecordFile* file = model_.RecordFile();
    IRecordLayout* layout = model_.Layout();
    if (!file || !layout)
        return;
    if (last < 0 || last >= model_.VisibleLines())
        last = model_.VisibleLines() - 1;
    first = std::max(first, 0);
    if (lineBuffer_.size() < layout->LineCapacity())
        lineBuffer_.assign(layout->LineCapacity(), ' ');
    bool atRecord = file->SeekRecord(model_.TopRecord() + first) >= 0;
    for (int line = first; line <= last; ++line) {
        std::size_t length = atRecord ? layout->ReadLine(*file, lineBuffer_.data()) : 0;
        visit(line, std::string_view(lineBuffer_.data(), length));
    }
}

void CFileViewText::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QRect area = event->rect();
    painter.fillRect(area, palette().color(QPalette::Base));
    if (model_.RecordFile()) {
        painter.setFont(font_);
        painter.setPen(TextColour());
        try {
            PaintLines(painter, area);
        } catch (const CFileException& error) {
            // Reported after the paint: a message box cannot run inside it.
            model_.Close();
            Post([this, error] {
                if (onFileError_)
                    onFileError_(error);
            });
        }
    }
    painter.setClipping(false);
    QRect caret = CaretRect();
    if (!caret.isEmpty() && blinkOn_)
        painter.fillRect(caret, Qt::gray);
}

void CFileViewText::PaintLines(QPainter& painter, const QRect& area) {
    const TextRect& text = model_.Text();
    int height = model_.LineHeight();
    int first = std::max(0, (area.top() - text.top) / height);
    int last = std::min(model_.VisibleLines() - 1, (area.bottom() - text.top) / height);
    if (first > last)
        return;
    ForEachVisibleLine([&](int line, std::string_view row) { DrawLine(painter, line, row); }, first,
                       last);
}

void CFileViewText::DrawLine(QPainter& painter, int line, std::string_view row) {
    const TextRect& text = model_.Text();
    std::size_t firstColumn = static_cast<std::size_t>(model_.FirstColumn());
    if (row.size() <= firstColumn)
        return;
    row.remove_prefix(firstColumn);
    int width = model_.CharWidth();
    int top = text.top + line * model_.LineHeight();
    painter.setClipRect(QRect(text.left, top, text.right - text.left, model_.LineHeight()));
    int baseline = top + ascent_;
    for (std::size_t i = 0; i < row.size();) {
        std::size_t end = i + 1;
        QString cell;
        if (InRun(row[i])) {
            while (end < row.size() && InRun(row[end]))
                ++end;
            cell = QString::fromLatin1(row.data() + i, static_cast<qsizetype>(end - i));
        } else {
            cell = QChar(static_cast<unsigned char>(row[i]));
        }
        painter.drawText(QPoint(text.left + static_cast<int>(i) * width, baseline), cell);
        i = end;
    }
}

} // namespace tn::ui
