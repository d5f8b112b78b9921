// The frame's Cascade: each window as large as the document area allows after the offsets;
// and the place of a window opened while the windows stand cascaded or tiled.
#include "ui/frame/tn_frame.h"

#include "core/app/cascade_layout.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"

#include <QMdiArea>

#include <algorithm>

namespace tn::ui {

// The windows that are not minimized, from the bottom of the stack up, so that the active
// window ends in front with the last offset. The step is a title bar's height, so that every
// title stays in view.
void CTnFrame::CascadeWindows() {
    std::vector<CTnChild*> windows;
    QSize minimum;
    for (CTnChild* child : Children()) {
        if (child->isMinimized())
            continue;
        if (child->isMaximized())
            child->showNormal();
        windows.insert(windows.begin(), child);
        minimum = minimum.expandedTo(child->MinimumUsefulSize());
    }
    if (windows.empty())
        return;
    const int step = CascadeStep(*windows.front());
    const QRect area = mdiArea_->viewport()->rect();
    std::vector<CascadeRect> places =
        CascadeLayout(area.width(), area.height(), static_cast<int>(windows.size()), step,
                      minimum.width(), minimum.height());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const CascadeRect& r = places[i];
        windows[i]->setGeometry(area.left() + r.left, area.top() + r.top, r.width, r.height);
        windows[i]->raise();
    }
}

int CTnFrame::CascadeStep(const CTnChild& window) const {
    return std::max(window.contentsMargins().top(), fontMetrics().height());
}

// Cascaded, the new window goes one step right of and below the top window; tiled, the tiles
// are shared out again.
void CTnFrame::PlaceNewWindow(CTnChild& window) {
    const int arrange = app_.settings.arrange;
    if (arrange == 0 || arrange == 3) {
        Arrange(arrange);
        return;
    }
    if (arrange != 1)
        return;
    const QRect area = mdiArea_->viewport()->rect();
    const CTnChild* top = nullptr;
    for (CTnChild* child : Children())
        if (child != &window && !child->isMinimized() && !child->isMaximized()) {
            top = child;
            break;
        }
    QRect place;
    if (top) {
        // The next offset, at the top window's size as far as the area allows, or at the
        // top left when what is left there would be too small to be of use.
        const int step = CascadeStep(*top);
        const QSize least = window.MinimumUsefulSize();
        place = top->geometry().translated(step, step).intersected(area);
        if (place.width() < least.width() || place.height() < least.height())
            place = QRect(area.topLeft(), top->size()).intersected(area);
    } else {
        const CascadeRect r =
            CascadeLayout(area.width(), area.height(), 1, CascadeStep(window), 0, 0).front();
        place = QRect(area.left() + r.left, area.top() + r.top, r.width, r.height);
    }
    place.setSize(place.size().expandedTo(window.MinimumUsefulSize()));
    arranging_ = true;
    window.setGeometry(place);
    arranging_ = false;
}

} // namespace tn::ui
