// The frame's commands: routing, the File, Window and Help handlers, the document window
// walks and the close-down.
#include "ui/frame/tn_frame.h"

#include "core/platform/user_interface.h"
#include "core/resources/command_ids.h"
#include "core/settings/global_flags.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/editor/file_edit_windows.h"
#include "ui/frame/about_dialog.h"
#include "ui/frame/menu_logic.h"

#include <QApplication>
#include <QScreen>

#include <new>

namespace tn::ui {

namespace {} // namespace

bool CTnFrame::OnCommand(unsigned id) {
    try {
        const bool done = (activeChild_ && activeChild_->OnCommand(id)) || router_.Dispatch(id);
        if (done)
            for (const auto& controller : controllers_)
                controller->CommandCarriedOut(id);
        return done;
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(app_.Ui());
        return true;
    }
}

void CTnFrame::PostCommand(unsigned id) {
    QMetaObject::invokeMethod(
        this, [this, id] { OnCommand(id); }, Qt::QueuedConnection);
}

void CTnFrame::AddController(std::unique_ptr<ICapabilityController> controller) {
    controller->RegisterCommands(router_);
    controllers_.push_back(std::move(controller));
}

// The commands the frame still carries itself, beside those of the capabilities.
void CTnFrame::RegisterFrameCommands() {
    RegisterFileCommands();
    RegisterWindowCommands();
    RegisterHelpCommands();
}

void CTnFrame::RegisterFileCommands() {
    router_.Add(kCmdNew, [this] { NewDocument(); });
    router_.Add(kCmdOpen, [this] { FileOpenCommand(*this); });
    router_.Add(kCmdSaveAll, [this] { SaveAll(0); });
    router_.Add(kCmdExit, [this] { CloseDown(); });
    router_.AddRange(kCmdFirstRecentFile, kCmdLastRecentFile,
                     [this](unsigned id) { OpenRecentFile(id); });
}

void CTnFrame::NewDocument() {
    unsigned options = DefaultOpenOptions(app_.settings.flags, false, false);
    BeginBatch(true);
    try {
        factory_->NewDocument(*this, options);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(app_.Ui());
    }
    EndBatch();
}

// The file opens read-only in the hexadecimal view for an address, as an editable text for a
// line; then the active window goes to the position.
void CTnFrame::OpenAtLine(const JumpRequest& request) {
    unsigned options =
        DefaultOpenOptions(app_.settings.flags, request.hexadecimal, request.hexadecimal);
    BeginBatch(true);
    bool opened = !request.fileName.empty() && OpenFile(request.fileName, options);
    EndBatch();
    if (opened && activeChild_)
        activeChild_->JumpTo(request.lineOrAddress, request.column, request.hexadecimal);
}

void CTnFrame::OpenRecentFile(unsigned id) {
    std::string name = app_.settings.mruFiles[id - kCmdFirstRecentFile];
    if (name.empty())
        return;
    BeginBatch(true);
    OpenFile(name, std::nullopt);
    EndBatch();
}

void CTnFrame::RegisterWindowCommands() {
    router_.Add(kCmdTileVert, [this] { Arrange(0); });
    router_.Add(kCmdTileHorz, [this] { Arrange(3); });
    router_.Add(kCmdCascade, [this] { Arrange(1); });
    router_.Add(kCmdArrangeIcons, [this] { ArrangeIcons(); });
    router_.Add(kCmdCloseAll, [this] {
        if (QueryCloseAll())
            CloseAll();
    });
    // A file edit window makes its other window itself; another window (a view, none at all)
    // has no text to show twice.
    router_.Add(kCmdNewWindow, [this] { Alert(MB_ICONEXCLAMATION); });
}

void CTnFrame::Arrange(int arrange) {
    if (arrange == 2) {
        if (activeChild_)
            activeChild_->showMaximized();
        return;
    }
    if (arrange != 0 && arrange != 1 && arrange != 3)
        return;
    arranging_ = true;
    if (arrange == 1)
        CascadeWindows();
    else
        TileWindows(arrange == 0);
    arranging_ = false;
    app_.settings.arrange = arrange;
}

// Tiles the windows that are not minimized: side by side across, or one above the other.
void CTnFrame::TileWindows(bool across) {
    std::vector<CTnChild*> windows;
    bool icons = false;
    for (CTnChild* child : Children()) {
        if (child->isMinimized()) {
            icons = true;
            continue;
        }
        if (child->isMaximized())
            child->showNormal();
        windows.push_back(child);
    }
    if (windows.empty())
        return;
    QRect area = mdiArea_->viewport()->rect();
    if (icons)
        area.setBottom(area.bottom() - fontMetrics().height() * 2);
    int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        QRect cell = across
                         ? QRect(area.left() + area.width() * i / n, area.top(),
                                 area.width() * (i + 1) / n - area.width() * i / n, area.height())
                         : QRect(area.left(), area.top() + area.height() * i / n, area.width(),
                                 area.height() * (i + 1) / n - area.height() * i / n);
        windows[static_cast<std::size_t>(i)]->setGeometry(cell);
    }
}

void CTnFrame::ArrangeIcons() {
    QRect area = mdiArea_->viewport()->rect();
    int x = area.left();
    for (CTnChild* child : children_) {
        if (!child->isMinimized())
            continue;
        QSize size = child->size();
        if (x > area.left() && x + size.width() > area.right())
            x = area.left();
        child->move(x, area.bottom() + 1 - size.height());
        x += size.width();
    }
}

void CTnFrame::RegisterHelpCommands() {
    router_.Add(kCmdHelpContents, [this] { app_.Help().HelpIndex(app_.helpPath); });
    router_.Add(kCmdHelpSearch, [this] { app_.Help().HelpPartialKey(app_.helpPath, ""); });
    router_.Add(kCmdHelpContext, [this] { ContextHelp(); });
    router_.Add(kCmdAbout, [this] { About(); });
}

void CTnFrame::HelpContext(int topic) {
    app_.Help().HelpContext(app_.helpPath, topic);
}

// F1: the topic of a capability's window that has the focus; without a document window the
// contents; otherwise the active window's own context help, posted to it.
void CTnFrame::ContextHelp() {
    QWidget* focus = QApplication::focusWidget();
    for (const auto& controller : controllers_)
        if (int topic = focus ? controller->ContextHelpTopic(focus) : 0) {
            HelpContext(topic);
            return;
        }
    if (!activeChild_) {
        app_.Help().HelpIndex(app_.helpPath);
    } else {
        QPointer<CTnChild> child = activeChild_;
        QMetaObject::invokeMethod(
            this,
            [child] {
                if (child && !child->IsDestroyed())
                    child->OnCommand(kCmdContextHelp);
            },
            Qt::QueuedConnection);
    }
}

void CTnFrame::About() {
    CAboutDialog dialog(this);
    app_.Services().dialogs.Run(dialog);
}

bool CTnFrame::QueryCloseAll() {
    for (CTnChild* child : Children())
        if (!child->QueryEndSession())
            return false;
    return true;
}

void CTnFrame::CloseAll() {
    BeginBatch(true);
    while (!children_.empty())
        Children().front()->DestroyWindow();
    EndBatch();
}

bool CTnFrame::SaveAll(unsigned promptId) {
    for (CTnChild* child : Children())
        if (!child->QuerySave(promptId))
            return false;
    return true;
}

void CTnFrame::SaveSession() {
    app_.settings.SaveSession(*this, app_.Ui());
}

void CTnFrame::RestoreSession() {
    app_.settings.RestoreSession(*this, app_.Ui());
}

void CTnFrame::SaveSettings() {
    CAppSettings& settings = app_.settings;
    settings.SaveSettings(CurrentFrameState());
    ReportSettingsSaveFailures(app_.Ui(), settings.TakeSaveFailures());
}

FrameState CTnFrame::CurrentFrameState() const {
    FrameState state;
    QRect rect = geometry();
    state.rect = {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    state.maximized = isMaximized();
    state.minimized = isMinimized();
    QRect screenRect = screen() ? screen()->geometry() : QRect();
    state.screenWidth = screenRect.width();
    state.screenHeight = screenRect.height();
    if (std::optional<QRect> help = app_.HelpWindowPlace())
        state.helpRect = WindowRect{help->left(), help->top(), help->left() + help->width(),
                                    help->top() + help->height()};
    return state;
}

bool CTnFrame::CloseDown() {
    if (closedDown_ || !QueryCloseAll())
        return false;
    for (const auto& controller : controllers_)
        controller->CloseDown();
    CAppSettings& settings = app_.settings;
    if (settings.saveWindows)
        SaveSession();
    SaveSettings();
    if (app_.statusBar.Exists()) {
        settings.flags |= kFlagStatusBarHidden;
        app_.statusBar.Destroy();
    }
    if (app_.toolBar.Exists()) {
        settings.flags |= kFlagToolBarHidden;
        app_.toolBar.Destroy();
    }
    app_.Help().HelpQuit();
    accelerators_.Clear();
    closedDown_ = true;
    close();
    QCoreApplication::quit();
    return true;
}

} // namespace tn::ui
