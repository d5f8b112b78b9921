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

} // namespace tn::ui
