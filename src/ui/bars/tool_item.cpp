// Painting and state of the tool-bar items.
#include "ui/bars/tool_item.h"

#include "ui/bars/tool_bar.h"
#include "ui/bars/tool_pictures.h"

namespace tn::ui {

void ToolItem::Place(CToolBar* bar, const QRect& rect) {
    Repaint();
    owner_ = bar;
    outer_ = rect;
    Repaint();
}

void ToolItem::SetPressed(bool pressed) {
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    Repaint();
}

void ToolItem::Repaint() const {
    if (owner_)
        owner_->RepaintRect(Inner());
}

void ToolButton::Paint(QPainter& painter, const QRect& update) const {
    CToolBar* bar = Owner();
    if (!bar || !update.intersects(Inner()))
        return;
    const BarColours& colours = bar->Colours();
    int l = Outer().left(), t = Outer().top(), r = Outer().right(), b = Outer().bottom();
    painter.setPen(colours.frame);
    painter.drawLine(l + 1, t, r - 1, t);
    painter.drawLine(l + 1, b, r - 1, b);
    painter.drawLine(l, t + 1, l, b - 1);
    painter.drawLine(r, t + 1, r, b - 1);

    const QImage& pictures = Enabled() ? bar->Pictures() : bar->GreyedPictures();
    QPoint origin = PictureOrigin(Picture());
    painter.drawImage(QPoint(l + 2, t + 2), pictures,
                      QRect(origin, QSize(kPictureWidth, kPictureHeight)));

    bool down = colours.threeD ? (Pressed() || Latched() != 0) : false;
    if (colours.threeD && !down) {
        painter.setPen(colours.highlight);
        painter.drawLine(l + 1, t + 1, r - 1, t + 1);
        painter.drawLine(l + 1, t + 1, l + 1, b - 1);
        painter.setPen(colours.shadow);
        painter.drawLine(l + 1, b - 1, r - 1, b - 1);
        painter.drawLine(r - 1, t + 1, r - 1, b - 1);
        if (Enabled()) {
            painter.drawLine(l + 2, b - 2, r - 2, b - 2);
            painter.drawLine(r - 2, t + 2, r - 2, b - 2);
        }
    } else if (colours.threeD && Enabled()) {
        painter.setPen(colours.shadow);
        painter.drawLine(l + 1, t + 1, r - 1, t + 1);
        painter.drawLine(l + 1, t + 1, l + 1, b - 1);
    }
    bool invert = colours.threeD ? (Latched() != 0 && !Pressed()) : (Pressed() || Latched() != 0);
    if (invert) {
        painter.save();
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(QRect(l + 1, t + 1, r - l - 1, b - t - 1), Qt::white);
        painter.restore();
    }
}

} // namespace tn::ui
