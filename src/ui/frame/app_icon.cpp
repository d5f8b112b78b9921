// The program's icon.
#include "ui/frame/app_icon.h"

#include "ui/document/drawn_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace tn::ui {

namespace {

void DrawAppIcon(QPainter& painter, qreal unit) {
    // The page, its corner folded.
    QPainterPath page;
    page.moveTo(6 * unit, 2 * unit);
    page.lineTo(20 * unit, 2 * unit);
    page.lineTo(27 * unit, 9 * unit);
    page.lineTo(27 * unit, 30 * unit);
    page.lineTo(6 * unit, 30 * unit);
    page.closeSubpath();
    painter.setPen(QPen(Qt::black, unit));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
    painter.drawPolygon(QPolygonF({QPointF(20 * unit, 2 * unit), QPointF(20 * unit, 9 * unit),
                                   QPointF(27 * unit, 9 * unit)}));
    // The letter.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x00, 0x00, 0x80));
    painter.drawRect(QRectF(10 * unit, 12 * unit, 13 * unit, 3 * unit));
    painter.drawRect(QRectF(15 * unit, 12 * unit, 3 * unit, 14 * unit));
}

} // namespace

QIcon MakeAppIcon() {
    return MakeDrawnIcon(DrawAppIcon);
}

QImage RenderAppIcon(int size) {
    return RenderDrawnIcon(DrawAppIcon, size);
}

} // namespace tn::ui
