// Placing dialogs over their parent.
#include "ui/tools/center_over_parent.h"

#include "core/tools/dialog_placement.h"

#include <QWidget>

namespace tn::ui {

namespace {

ScreenRect ScreenRectOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

} // namespace

void CenterOverParent(QWidget& window, const QWidget& parent) {
    const QRect parentRect = parent.window()->frameGeometry();
    const ScreenPoint place =
        CenterOverParentPosition(ScreenRectOf(window.frameGeometry()), ScreenRectOf(parentRect));
    window.move(place.x, place.y);
}

} // namespace tn::ui
