// The colours of the bars.
#include "ui/bars/bar_colours.h"

#include <QPixmap>

namespace tn::ui {

BarColours ReadBarColours(const QPalette& palette) {
    BarColours colours;
    colours.threeD = QPixmap::defaultDepth() > 1;
    colours.face =
        colours.threeD ? palette.color(QPalette::Button) : palette.color(QPalette::Window);
    colours.text = palette.color(QPalette::ButtonText);
    colours.frame = palette.color(QPalette::Shadow);
    colours.shadow = palette.color(QPalette::Dark);
    colours.highlight = palette.color(QPalette::Light);
    return colours;
}

} // namespace tn::ui
