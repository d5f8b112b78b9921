// The document windows' icons.
#include "ui/document/window_icons.h"

#include "ui/document/drawn_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace tn::ui {

namespace {

void DrawPage(QPainter& painter, qreal unit, const QColor& paper) {
    painter.setPen(QPen(Qt::black, unit));
    painter.setBrush(paper);
    painter.drawRect(QRectF(5 * unit, 2 * unit, 21 * unit, 28 * unit));
}

void DrawEditIcon(QPainter& painter, qreal unit) {
    DrawPage(painter, unit, Qt::white);
    painter.setPen(QPen(QColor(0x00, 0x00, 0x80), 2 * unit));
    const qreal ends[] = {22, 18, 20, 14, 19};
    for (int i = 0; i < 5; ++i)
        painter.drawLine(QPointF(8 * unit, (7 + 4.5 * i) * unit),
                         QPointF(ends[i] * unit, (7 + 4.5 * i) * unit));
    // The pencil, from the top right down to its point on the last line.
    QPainterPath pencil;
    pencil.moveTo(27 * unit, 9 * unit);
    pencil.lineTo(30 * unit, 12 * unit);
    pencil.lineTo(17 * unit, 25 * unit);
    pencil.lineTo(13 * unit, 26 * unit);
    pencil.lineTo(14 * unit, 22 * unit);
    pencil.closeSubpath();
    painter.setPen(QPen(Qt::black, unit));
    painter.setBrush(QColor(0xF0, 0xC0, 0x20));
    painter.drawPath(pencil);
}

void DrawLogIcon(QPainter& painter, qreal unit) {
    DrawPage(painter, unit, QColor(0xFF, 0xFF, 0xE0));
    painter.setPen(QPen(Qt::black, 2 * unit));
    for (int i = 0; i < 6; ++i) {
        const qreal y = (6 + 4 * i) * unit;
        painter.drawLine(QPointF(13 * unit, y), QPointF((i % 2 ? 19 : 23) * unit, y));
    }
    // The pointer at the third line: the line a jump goes from.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC0, 0x00, 0x00));
    painter.drawPolygon(QPolygonF({QPointF(7 * unit, 11 * unit), QPointF(11 * unit, 14 * unit),
                                   QPointF(7 * unit, 17 * unit)}));
}

} // namespace

QIcon MakeEditIcon() {
    return MakeDrawnIcon(DrawEditIcon);
}

QIcon MakeLogIcon() {
    return MakeDrawnIcon(DrawLogIcon);
}

} // namespace tn::ui
