// The frame's Cascade: each window as large as the document area allows after the offsets.
#include "ui/frame/tn_frame.h"

#include "core/app/cascade_layout.h"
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
    const int step = std::max(windows.front()->contentsMargins().top(), fontMetrics().height());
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

} // namespace tn::ui
