// The colours that the status bar and the tool bar paint with, taken from the palette.
#pragma once

#include <QColor>
#include <QPalette>

namespace tn::ui {

struct BarColours {
    QColor face;        // button face
    QColor text;        // button text
    QColor frame;       // window frame lines
    QColor shadow;      // three-dimensional shadow
    QColor highlight;   // three-dimensional highlight
    bool threeD = true; // the display shows more than two colours
};

BarColours ReadBarColours(const QPalette& palette);

} // namespace tn::ui
