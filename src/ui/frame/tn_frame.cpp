// The frame: creation, layout, the document windows' activation and the key filter.
#include "ui/frame/tn_frame.h"

#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/global_flags.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/frame/app_icon.h"
#include "ui/frame/caption_flasher.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFile>
#include <QMenuBar>
#include <QMimeData>
#include <QSessionManager>
#include <QUrl>

#include <algorithm>

namespace tn::ui {

namespace {

// The client area: the tool bar at the top, the status bar at the bottom and the document
// area between them, laid out by the frame.
class FrameClient final : public QWidget {
public:
    FrameClient(CTnFrame& frame, QWidget* parent) : QWidget(parent), frame_(frame) {}

protected:
    void resizeEvent(QResizeEvent*) override { frame_.LayOut(); }

private:
    CTnFrame& frame_;
};

} // namespace

CTnFrame::CTnFrame(CTnApp& app)
    : app_(app), flasher_(std::make_unique<CaptionFlasher>(app.Services().clock)) {
    setObjectName("CTnFrame");
    RegisterFrameCommands();
    AddCapabilities();
}

CTnFrame::~CTnFrame() {
    qApp->removeEventFilter(this);
    // Signals raised while the base classes tear the window down must not reach this class.
    disconnect(qApp, nullptr, this, nullptr);
    if (mdiArea_)
        disconnect(mdiArea_, nullptr, this, nullptr);
    // The document windows go first, while the frame can still take their notifications.
    for (CTnChild* child : std::vector<CTnChild*>(children_))
        delete child;
    // Then the capabilities, the last made first: a later one may use an earlier one's state
    // (the build log runs on the project's runner).
    while (!controllers_.empty())
        controllers_.pop_back();
    app_.statusBar.Destroy();
    app_.toolBar.Destroy();
    menuBar()->clear();
    editPopup_.reset();
    docMenu_.reset();
    noDocMenu_.reset();
}

bool CTnFrame::Create(const QString& caption) {
    setWindowTitle(caption);
    setWindowIcon(MakeAppIcon());
    // Dialogs and message boxes take the program's icon too.
    QApplication::setWindowIcon(windowIcon());
    client_ = new FrameClient(*this, this);
    setCentralWidget(client_);
    mdiArea_ = new QMdiArea(client_);
    mdiArea_->setObjectName("MdiClient");
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &CTnFrame::SubWindowActivated);
    connect(qApp, &QApplication::focusChanged, this, &CTnFrame::FocusChanged);
    // Coming back from another program, the active window looks at its file again.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive && activeChild_)
                    activeChild_->CheckFileOnDisk();
            });
#ifndef QT_NO_SESSIONMANAGER
    // The end of the desktop session asks every window; nothing is saved then.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!QueryCloseAll())
            manager.cancel();
    });
#endif
    const MenuResource* bar3 = FindMenuResource(kNoDocumentMenuId);
    const MenuResource* bar4 = FindMenuResource(kDocumentMenuId);
    if (!bar3 || !bar4)
        return false;
    noDocMenu_ = std::make_unique<CMenuBar>(*bar3, this);
    docMenu_ = std::make_unique<CMenuBar>(*bar4, this);
    ConnectPopups(*noDocMenu_);
    ConnectPopups(*docMenu_);
    connect(menuBar(), &QMenuBar::hovered, this, &CTnFrame::MenuSelect);
    currentMenu_ = 0;
    InstallMenuBar(kNoDocumentMenuId);
    if (!(app_.settings.flags & kFlagToolBarHidden))
        CreateToolBar();
    if (!(app_.settings.flags & kFlagStatusBarHidden))
        CreateStatusBar();
    SelectMenuBar(kNoDocumentMenuId);
    qApp->installEventFilter(this);
    setAcceptDrops(true);
    return true;
}

void CTnFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOut();
}

void CTnFrame::LayOut() {
    if (!client_ || isMinimized())
        return;
    int width = client_->width();
    int height = client_->height();
    int bottom = app_.statusBar.Exists() ? app_.statusBar.Resize(width, height) : 0;
    int top =
        app_.toolBar.Exists() && app_.toolBar.Visible() ? app_.toolBar.Resize(width, height) : 0;
    mdiArea_->setGeometry(0, top, width, std::max(0, height - top - bottom));
}

QRect CTnFrame::GetDocumentAreaOnScreen() const {
    const QRect area = GetDocumentArea();
    return QRect(client_ ? client_->mapToGlobal(area.topLeft()) : mapToGlobal(area.topLeft()),
                 area.size());
}

void CTnFrame::ActivateChild(CTnChild& child) {
    mdiArea_->setActiveSubWindow(&child);
}

void CTnFrame::DocumentsGone() {
    for (const auto& controller : controllers_)
        controller->DocumentsGone();
}

QRect CTnFrame::GetDocumentArea() const {
    QRect area = client_ ? client_->rect() : QRect();
    if (app_.toolBar.Exists() && app_.toolBar.Visible())
        area.setTop(area.top() + app_.toolBar.Height());
    return area;
}

void CTnFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    switch (event->type()) {
    case QEvent::ActivationChange:
        if (isActiveWindow() && app_.statusBar.Exists())
            app_.statusBar.RefreshLocks();
        break;
    case QEvent::PaletteChange:
        app_.statusBar.Recolour();
        app_.toolBar.Recolour();
        break;
    default:
        break;
    }
}

void CTnFrame::closeEvent(QCloseEvent* event) {
    if (closedDown_) {
        event->accept();
        return;
    }
    event->ignore();
    // While a long operation holds the frame disabled, nothing may close under it.
    if (isEnabled())
        CloseDown();
}

void CTnFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CTnFrame::dropEvent(QDropEvent* event) {
    std::vector<std::string> names;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            names.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    if (names.empty())
        return;
    BeginBatch(true);
    for (const std::string& name : names)
        OpenFile(name, std::nullopt);
    EndBatch();
    if (isMinimized())
        showNormal();
    event->acceptProposedAction();
}

bool CTnFrame::eventFilter(QObject* watched, QEvent* event) {
    QEvent::Type type = event->type();
    if (type == QEvent::Show && batchDepth_ > 0)
        ShowingInBatch(watched);
    // A capability's tool window (the selector) is the frame's own: the frame's keys work
    // there too. A disabled frame (a long operation runs) takes no keys, its accelerators
    // included.
    QWidget* window = watched->isWidgetType() ? static_cast<QWidget*>(watched)->window() : nullptr;
    bool inSelector = window && std::any_of(controllers_.begin(), controllers_.end(),
                                            [window](const auto& controller) {
                                                return controller->TakesFrameKeys(window);
                                            });
    if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
        (window == this || inSelector) && isEnabled()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::ShortcutOverride) {
            // Keys of the table are the frame's, never a shortcut of some widget.
            std::optional<AccelKey> accel = AccelKeyOf(*key);
            if (accel && accelerators_.Find(*accel)) {
                event->accept();
                return true;
            }
            return false;
        }
        if (!inSelector && activeChild_ && activeChild_->PreTranslateKey(*key))
            return true;
        if (TranslateAccelerator(*key))
            return true;
        if (!inSelector)
            for (const auto& controller : controllers_)
                controller->KeyForDocument(watched, *key);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Accelerators, then the document area's own keys: Ctrl+F4 closes the active window,
// Ctrl+F6 and Ctrl+Shift+F6 go to the next and the previous one.
bool CTnFrame::TranslateAccelerator(QKeyEvent& event) {
    std::optional<AccelKey> key = AccelKeyOf(event);
    if (!key)
        return false;
    if (std::optional<unsigned> command = accelerators_.Find(*key)) {
        if (AcceleratorEnabled(*command))
            OnCommand(*command);
        return true;
    }
    const std::uint8_t ctrl = kAccelVirtualKey | kAccelControl;
    if (key->flags == ctrl && key->key == 0x73 && activeChild_) {
        activeChild_->close();
        return true;
    }
    if ((key->flags & ~kAccelShift) == ctrl && key->key == 0x75 && children_.size() > 1) {
        if (key->flags & kAccelShift)
            mdiArea_->activatePreviousSubWindow();
        else
            mdiArea_->activateNextSubWindow();
        return true;
    }
    return false;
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

} // namespace tn::ui
