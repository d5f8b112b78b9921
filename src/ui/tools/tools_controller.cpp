// The tools capability: its commands, System Metrics, and the window selector's life beside
// the frame.
#include "ui/tools/tools_controller.h"

#include "core/resources/command_ids.h"
#include "core/tools/system_metrics.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/shell/command_router.h"
#include "ui/shell/frame_services.h"
#include "ui/tools/system_metrics_dialog.h"
#include "ui/tools/system_metrics_source.h"
#include "ui/tools/win_selector.h"

#include <new>

namespace tn::ui {

namespace {
constexpr int kHelpWindowSelectorTopic = 60;
}

void CToolsController::RegisterCommands(CCommandRouter& router) {
    router.Add(kCmdCompare, [this] { LogCommand(kCmdCompare); });
    router.Add(kCmdExtractStrings, [this] { LogCommand(kCmdExtractStrings); });
    router.Add(kCmdSysMetrics, [this] { SystemMetrics(); });
    router.Add(kCmdSelector, [this] { UseSelector(); });
}

CWinSelector* CToolsController::WindowSelector() const {
    return selector_;
}

// At the right edge of the screen's work area, 150 high, centred vertically.
void CToolsController::UseSelector() {
    if (selector_) {
        selector_->raise();
        return;
    }
    int width = GetSystemMetrics(SM_CXFULLSCREEN);
    int height = GetSystemMetrics(SM_CYFULLSCREEN);
    QRect rect(QPoint(width - 200, height / 2 - 75), QPoint(width - 1, height / 2 + 75));
    try {
        auto* selector = new CWinSelector(frame_, rect);
        selector_ = selector;
        // UM_WINDOWLIST code 2 from the selector itself: it is forgotten.
        QObject::connect(selector, &CWinSelector::Closed, selector, [this, selector] {
            if (selector_ == selector)
                selector_.clear();
        });
        for (CTnChild* child : frame_.Children())
            selector->WindowList(kWindowCreated, child);
        if (CTnChild* active = frame_.ActiveChild())
            selector->WindowList(kWindowActivated, active);
        selector->show();
        selector->raise();
        selector->activateWindow();
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(frame_.App().Ui());
    }
}

// After a window went, the active one is passed again.
void CToolsController::WindowListChanged(int code, CTnChild* window) {
    if (!selector_)
        return;
    selector_->WindowList(code, window);
    CTnChild* active = frame_.ActiveChild();
    if (code == kWindowDestroyed && active && active != window)
        selector_->WindowList(kWindowActivated, active);
}

void CToolsController::CloseDown() {
    if (!selector_)
        return;
    selector_->close();
    selector_.clear();
}

void CToolsController::BatchBegun(bool hideDocuments) {
    if (hideDocuments && selector_)
        selector_->SetListRedraw(false);
}

void CToolsController::BatchEnded() {
    if (selector_)
        selector_->SetListRedraw(true);
}

bool CToolsController::TakesFrameKeys(const QWidget* window) const {
    return window && selector_ && window == selector_;
}

int CToolsController::ContextHelpTopic(const QWidget* focus) const {
    return selector_ && focus->parentWidget() == selector_.data() ? kHelpWindowSelectorTopic : 0;
}

void CToolsController::SystemMetrics() {
    CSystemMetricsDialog dialog(&GetSystemMetrics, &frame_.Window());
    frame_.App().Services().dialogs.Run(dialog);
}

} // namespace tn::ui
