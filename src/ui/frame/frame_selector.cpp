// The frame's side of the window selector (7005) and of the System Metrics dialog (6002).
#include "ui/frame/tn_frame.h"

#include "core/tools/system_metrics.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/tools/system_metrics_dialog.h"
#include "ui/tools/win_selector.h"

#include <new>

namespace tn::ui {

// At the right edge of the screen's work area, 150 high, centred vertically.
void CTnFrame::UseSelector() {
    if (windowSelector_) {
        windowSelector_->raise();
        return;
    }
    int width = GetSystemMetrics(SM_CXFULLSCREEN);
    int height = GetSystemMetrics(SM_CYFULLSCREEN);
    QRect rect(QPoint(width - 200, height / 2 - 75), QPoint(width - 1, height / 2 + 75));
    try {
        windowSelector_ = new CWinSelector(*this, rect);
        for (CTnChild* child : Children())
            windowSelector_->WindowList(kWindowCreated, child);
        if (activeChild_)
            windowSelector_->WindowList(kWindowActivated, activeChild_);
        windowSelector_->show();
        windowSelector_->raise();
        windowSelector_->activateWindow();
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(app_.Ui());
    }
}

void CTnFrame::WindowListChanged(int code, CTnChild* window) {
    for (const auto& controller : controllers_)
        controller->WindowListChanged(code, window);
    if (!windowSelector_)
        return;
    windowSelector_->WindowList(code, window);
    if (code == kWindowDestroyed && activeChild_ && activeChild_ != window)
        windowSelector_->WindowList(kWindowActivated, activeChild_);
}

CWinSelector* CTnFrame::WindowSelector() const {
    return windowSelector_;
}

void CTnFrame::WindowSelectorDestroyed(CWinSelector* selector) {
    if (windowSelector_ == selector)
        windowSelector_.clear();
}

void CTnFrame::SystemMetrics() {
    CSystemMetricsDialog dialog(&GetSystemMetrics, this);
    app_.Services().dialogs.Run(dialog);
}

} // namespace tn::ui
