// DrawnIcon: an icon drawn in code at whatever size the window system asks for.
#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace tn::ui {

// Draws a picture on a grid of 32 x 32 units of `unit` pixels each, antialiased.
using IconPainter = void (*)(QPainter& painter, qreal unit);

// The picture at `size` x `size` pixels on a transparent ground.
QImage RenderDrawnIcon(IconPainter draw, int size);
// An icon that draws the picture afresh at each size asked, so that no size is a scaled copy.
QIcon MakeDrawnIcon(IconPainter draw);

} // namespace tn::ui
