// The frame's document windows: their list and activation, the batches around their coming
// and going, alerts, and what the session and the document windows ask of the frame.
#include "ui/frame/tn_frame.h"

#include "core/settings/global_flags.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/frame/caption_flasher.h"

#include <QApplication>

#include <algorithm>

namespace tn::ui {

void CTnFrame::ActivateChild(CTnChild& child) {
    mdiArea_->setActiveSubWindow(&child);
}

void CTnFrame::DocumentsGone() {
    for (const auto& controller : controllers_)
        controller->DocumentsGone();
}

void CTnFrame::SetDocumentFactory(IDocumentFactory* factory) {
    factory_ = factory;
}

std::vector<CTnChild*> CTnFrame::Children() const {
    std::vector<CTnChild*> ordered;
    QList<QMdiSubWindow*> stack =
        mdiArea_ ? mdiArea_->subWindowList(QMdiArea::StackingOrder) : QList<QMdiSubWindow*>();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (IsLiveChild(*it))
            ordered.push_back(static_cast<CTnChild*>(*it));
    // Windows not yet in the area's stack come last, in the order they were made.
    for (CTnChild* child : children_)
        if (std::find(ordered.begin(), ordered.end(), child) == ordered.end())
            ordered.push_back(child);
    return ordered;
}

bool CTnFrame::IsLiveChild(const QMdiSubWindow* window) const {
    return window && std::find(children_.begin(), children_.end(), window) != children_.end();
}

void CTnFrame::AddChild(CTnChild& window) {
    mdiArea_->addSubWindow(&window);
    children_.push_back(&window);
    WindowListChanged(kWindowCreated, &window);
    ScheduleSessionWrite();
}

void CTnFrame::ChildDestroyed(CTnChild& window) {
    CTnChild* child = &window;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
        return;
    children_.erase(it);
    WindowListChanged(kWindowDestroyed, child);
    ScheduleSessionWrite();
    if (activeChild_ != child)
        return;
    // The area activates the next window in its order; the frame does so at once, so that
    // the frame never passes through "no document" while documents remain.
    CTnChild* next = nullptr;
    QList<QMdiSubWindow*> order = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it2 = order.rbegin(); it2 != order.rend() && !next; ++it2)
        if (IsLiveChild(*it2))
            next = static_cast<CTnChild*>(*it2);
    SetActiveChild(nullptr);
    child->OnMdiActivate(false, next, child);
    if (next) {
        next->OnMdiActivate(true, next, child);
        mdiArea_->setActiveSubWindow(next);
    }
}

void CTnFrame::SetActiveChild(CTnChild* child) {
    activeChild_ = child;
}

void CTnFrame::SubWindowActivated(QMdiSubWindow* window) {
    CTnChild* next = nullptr;
    if (IsLiveChild(window))
        next = static_cast<CTnChild*>(window);
    else if (!window && IsLiveChild(mdiArea_->currentSubWindow()))
        return; // the frame itself lost the focus: the current window stays active
    CTnChild* previous = activeChild_;
    if (next == previous)
        return;
    if (previous)
        previous->OnMdiActivate(false, next, previous);
    if (next)
        next->OnMdiActivate(true, next, previous);
}

void CTnFrame::FocusChanged(QWidget* old, QWidget* now) {
    auto owner = [this](QWidget* widget) -> CTnChild* {
        for (QWidget* w = widget; w; w = w->parentWidget())
            if (IsLiveChild(qobject_cast<QMdiSubWindow*>(w)))
                return static_cast<CTnChild*>(w);
        return nullptr;
    };
    CTnChild* gained = owner(now);
    if (gained && gained != owner(old))
        gained->OnSetFocus();
}

void CTnFrame::WindowListChanged(int code, CTnChild* window) {
    if (code == kWindowRetitled) // the session keeps the windows by name
        ScheduleSessionWrite();
    for (const auto& controller : controllers_)
        controller->WindowListChanged(code, window);
}

void CTnFrame::ShowPosition(long long line, unsigned column) {
    if (app_.statusBar.Exists())
        app_.statusBar.SetPosition(app_.positionPane, line, column);
}

void CTnFrame::BeginBatch(bool hideDocuments) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++batchDepth_;
    // Hiding the document area would take the activation away from its windows; holding
    // back its painting spares the flicker the same way.
    if (hideDocuments && mdiArea_)
        mdiArea_->setUpdatesEnabled(false);
    for (const auto& controller : controllers_)
        controller->BatchBegun(hideDocuments);
}

// A question or dialog that comes up in the middle of a batch (a document being opened asks
// about its control characters) must not stand over a document area that does not paint: the
// hold on painting ends there.
void CTnFrame::ShowingInBatch(QObject* watched) {
    auto* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    if (!widget || !widget->isWindow() || widget == this || !widget->isModal() || !mdiArea_ ||
        mdiArea_->updatesEnabled())
        return;
    mdiArea_->setUpdatesEnabled(true);
    mdiArea_->update();
}

void CTnFrame::EndBatch() {
    if (batchDepth_ == 0)
        return;
    --batchDepth_;
    QApplication::restoreOverrideCursor();
    ScheduleSessionWrite();
    if (mdiArea_) {
        mdiArea_->setUpdatesEnabled(true);
        mdiArea_->update();
    }
    for (const auto& controller : controllers_)
        controller->BatchEnded();
}

void CTnFrame::Alert(unsigned beepType) {
    app_.Ui().beeper.Beep(beepType);
    if (app_.settings.flags & kFlagVisibleAlerts)
        FlashCaption(this);
}

void CTnFrame::FlashCaption(QWidget* window) {
    flasher_->Flash(window);
}

std::vector<DocumentWindowInfo> CTnFrame::DocumentWindows() const {
    std::vector<DocumentWindowInfo> windows;
    for (CTnChild* child : Children())
        windows.push_back({child->GetDocumentName(), child->flags, child->GetBookmarks()});
    return windows;
}

void CTnFrame::MarkActiveLines(const std::vector<std::size_t>& lines) {
    if (activeChild_)
        activeChild_->SetBookmarks(lines);
}

bool CTnFrame::OpenFile(const std::string& path, std::optional<unsigned> options) {
    return factory_->OpenFile(*this, path, options);
}

// The window on the file makes the other one itself; a view of the file in hexadecimal
// makes none.
bool CTnFrame::OpenAnotherWindow(const std::string& path) {
    for (CTnChild* child : Children())
        if (child->GetDocumentName() == path)
            return child->OpenAnotherWindow();
    return false;
}

} // namespace tn::ui
