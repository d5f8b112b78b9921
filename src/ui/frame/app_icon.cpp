// The program's icon.
#include "ui/frame/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tn::ui {

namespace {

QPixmap DrawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    qreal unit = size / 32.0;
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
    return pixmap;
}

} // namespace

QIcon MakeAppIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(DrawIcon(size));
    return icon;
}

} // namespace tn::ui
