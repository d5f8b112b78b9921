// The base of every document window.
#include "ui/document/tn_child.h"

#include "core/editor/window_flags.h"
#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "core/resources/menu_table.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/global_flags.h"
#include "ui/app/fixed_font_dialog.h"
#include "ui/app/tn_app.h"
#include "ui/document/document_host.h"
#include "ui/shell/frame_services.h"
#include "ui/shell/menu_items.h"

#include <QCloseEvent>
#include <QFontMetrics>

#include <cstdarg>

namespace tn::ui {

namespace {

constexpr std::size_t kTitleSize = 256;

} // namespace

CTnChild::CTnChild(IFrameServices& frame, unsigned options)
    : QMdiSubWindow(nullptr), windowFont(frame.App().screenFont),
      flags((options & IDocumentWindows::kOpenOptionsMask) | kWindowUntitled), frame_(frame),
      host_(frame.DocumentHost()) {
    directory = GetCurrentDir();
    connect(this, &QMdiSubWindow::windowStateChanged, this, &CTnChild::WindowStateChanged);
}

CTnChild::~CTnChild() {
    // The base class still changes state while it goes; none of that reaches this class.
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, &CTnChild::WindowStateChanged);
    if (created_ && !destroyed_) {
        destroyed_ = true;
        host_.ChildDestroyed(*this);
    }
}

void CTnChild::CreateWindow(QWidget* body) {
    if (body)
        setWidget(body);
    created_ = true;
    host_.AddChild(*this);
    // No arrangement or drag makes a window smaller than its title and a few lines (the
    // area would give a view, whose contents hint no size, nothing but the title bar).
    setMinimumSize(MinimumUsefulSize());
    if (frame_.App().settings.arrange == 2) {
        showMaximized();
    } else {
        show();
        host_.PlaceNewWindow(*this);
    }
    frame_.ActivateChild(*this);
    if (body)
        body->setFocus();
    else
        setFocus();
}

QSize CTnChild::MinimumUsefulSize() const {
    constexpr int kLines = 4, kColumns = 24;
    const QFontMetrics metrics(windowFont);
    const QMargins frame = contentsMargins();
    return {frame.left() + frame.right() + kColumns * metrics.averageCharWidth(),
            frame.top() + frame.bottom() + kLines * metrics.lineSpacing()};
}

void CTnChild::DestroyWindow() {
    if (destroyed_)
        return;
    destroyed_ = true;
    Destroying();
    if (created_)
        host_.ChildDestroyed(*this);
    hide();
    deleteLater();
}

bool CTnChild::QuerySave(unsigned) {
    return true;
}

void CTnChild::InitMenuPopup(QMenu* menu, int index) {
    switch (index) {
    case 0:
        EnableMenuItem(menu, kCmdSave, false);
        EnableMenuItem(menu, kCmdSaveAs, false);
        break;
    case 1:
        InitEditMenu(menu, false);
        break;
    case 2:
        for (unsigned id :
             {kCmdReplace, kCmdReplaceNext, kCmdMark, kCmdGotoMark, kCmdPrevMark, kCmdGotoLine,
              kCmdMatchBrace, kCmdFoldBlock, kCmdFoldAll, kCmdUnfoldAll})
            EnableMenuItem(menu, id, false);
        break;
    case 3:
        for (unsigned id : {kCmdInsert, kCmdAlign, kCmdIndent}) {
            CheckMenuItem(menu, id, false);
            EnableMenuItem(menu, id, false);
        }
        CheckMenuItem(menu, kCmdReadOnly, true);
        EnableMenuItem(menu, kCmdReadOnly, false);
        EnableMenuItem(menu, kCmdClean, false);
        CheckMenuItem(menu, kCmdShowHScroll, flags & kWindowHScroll);
        CheckMenuItem(menu, kCmdShowVScroll, flags & kWindowVScroll);
        break;
    case 4:
        EnableMenuItem(menu, kCmdCompile, false);
        break;
    case kDocumentHelpPopup:
        EnableMenuItem(menu, kCmdFileStats, false);
        break;
    case kDocumentWindowListPopup:
        EnableMenuItem(menu, kCmdNewWindow, false);
        break;
    default:
        break;
    }
}

void CTnChild::InitEditMenu(QMenu* menu, bool) {
    EnableMenuItem(menu, kCmdUndo, false);
    EnableMenuItem(menu, kCmdRedo, false);
    EnableMenuItem(menu, kCmdPasteFile, false);
    EnableMenuItem(menu, kCmdCopy, true);
    for (unsigned id : {kCmdCut, kCmdShiftRight, kCmdShiftLeft, kCmdUpperCase, kCmdLowerCase,
                        kCmdPaste, kCmdTranspose})
        EnableMenuItem(menu, id, false);
}

bool CTnChild::TakeSelectionAsPattern(FindState&) {
    return false;
}
bool CTnChild::FindPattern(FindState&, bool, long long, long long) {
    return false;
}
void CTnChild::ReplaceSelection(FindState&) {}
int CTnChild::ReplaceAll(FindState&) {
    return 0;
}
std::optional<std::string> CTnChild::BuildReplacement(FindState&) {
    return std::nullopt;
}
int CTnChild::GetSelectionKind() const {
    return 0;
}

bool CTnChild::OnCommand(unsigned id) {
    switch (id) {
    case kCmdShowHScroll:
        flags ^= kWindowHScroll;
        UpdateScrollBars();
        return true;
    case kCmdShowVScroll:
        flags ^= kWindowVScroll;
        UpdateScrollBars();
        return true;
    case kCmdFont:
        ChooseFont();
        return true;
    default:
        return false;
    }
}

bool CTnChild::QueryEndSession() {
    return true;
}
bool CTnChild::QueryClose() {
    return true;
}

void CTnChild::ApplyFont(bool takeGlobalFont) {
    if (takeGlobalFont)
        windowFont = frame_.App().screenFont;
    if (widget())
        widget()->setFont(windowFont);
    ApplyTabs();
}

void CTnChild::ApplyTabs() {}
bool CTnChild::PreTranslateKey(QKeyEvent&) {
    return false;
}
void CTnChild::UpdateScrollBars() {}
void CTnChild::JumpTo(long long, long, bool) {}

void CTnChild::ChooseFont() {
    CFixedFontDialog dialog(windowFont, this);
    if (frame_.App().Services().dialogs.Run(dialog) != QDialog::Accepted)
        return;
    windowFont = dialog.selectedFont();
    ApplyFont(false);
}

void CTnChild::Alert(unsigned beepType) {
    frame_.App().Ui().beeper.Beep(beepType);
    if (frame_.App().settings.flags & kFlagVisibleAlerts)
        frame_.FlashCaption(isMaximized() ? &frame_.Window() : this);
}

void CTnChild::SetTitle(const std::string& text) {
    setWindowTitle(QString::fromStdString(text));
    host_.WindowListChanged(kWindowRetitled, this);
}

void CTnChild::SetTitleFormat(unsigned stringId, ...) {
    std::string pattern = LoadString(stringId).substr(0, kTitleSize - 1);
    std::va_list args;
    va_start(args, stringId);
    std::string title = FormatBoundedV(kTitleSize, pattern.c_str(), args);
    va_end(args);
    SetTitle(title);
}

std::string CTnChild::GetDocumentName() const {
    return documentName_ ? *documentName_ : windowTitle().toStdString();
}

void CTnChild::SetDocumentName(const std::string& name) {
    documentName_ = name;
    UpdateIconTitle();
    if (created_)
        host_.WindowListChanged(kWindowRetitled, this);
}

void CTnChild::SetWindowNumber(int number) {
    if (number == windowNumber_)
        return;
    windowNumber_ = number;
    UpdateIconTitle();
    if (created_ && !destroyed_)
        host_.WindowListChanged(kWindowRetitled, this);
}

std::string CTnChild::GetWindowTitle() const {
    std::string title = GetDocumentName();
    if (windowNumber_ > 0)
        title += ":" + std::to_string(windowNumber_);
    return title;
}

void CTnChild::UpdateIconTitle() {
    if (!documentName_)
        return;
    std::string title = *documentName_;
    const std::size_t slash = title.rfind('/');
    if (isMinimized() && slash != std::string::npos && slash > 0)
        title[slash] = ' ';
    if (windowNumber_ > 0)
        title += ":" + std::to_string(windowNumber_);
    if (windowTitle().toStdString() != title)
        setWindowTitle(QString::fromStdString(title));
}

void CTnChild::SyncDirectory() {
    if (directory.empty() || directory == GetCurrentDir())
        return;
    if (ChangeDir(directory))
        frame_.App().settings.mruDirty = 1;
}

void CTnChild::OnMdiActivate(bool active, CTnChild* activated, CTnChild* deactivated) {
    CTnApp& app = frame_.App();
    if (active) {
        host_.SetActiveChild(activated);
        host_.WindowListChanged(kWindowActivated, this);
        // After the activation is through, so that a question it asks does not stand in it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!destroyed_ && frame_.ActiveChild() == this)
                    CheckFileOnDisk();
            },
            Qt::QueuedConnection);
    } else if (frame_.ActiveChild() == deactivated) {
        host_.SetActiveChild(nullptr);
    }
    if (!active && !activated) {
        // No window is left to describe: its panes go blank behind the banner.
        for (int pane : {app.positionPane, app.insertPane, app.indentPane, app.readOnlyPane,
                         app.modifiedPane})
            app.statusBar.Blank(pane);
        app.statusBar.ShowHelp(str::kBanner, 0);
        host_.DocumentsGone();
        app.settings.mruDirty = 1;
        host_.PostSelectMenuBar(3);
    }
    if (active && !deactivated) {
        app.statusBar.ClearMessage();
        app.settings.mruDirty = 1;
        host_.PostSelectMenuBar(4);
    }
    // The panes describe the active window from its activation, before it has the focus.
    if (active)
        ShowStatus();
}

bool CTnChild::TakeRecoveredText(const RecoveryRecord&) {
    return false;
}

void CTnChild::OnSetFocus() {
    SyncDirectory();
    if (!frame_.App().statusBar.Exists())
        return;
    frame_.App().statusBar.ClearMessage();
    ShowStatus();
}

void CTnChild::ShowStatus() {
    CTnApp& app = frame_.App();
    if (!app.statusBar.Exists())
        return;
    app.statusBar.SetOn(app.insertPane, flags & kWindowOvertype);
    app.statusBar.SetIndex(app.indentPane, (flags & kWindowBlockIndent)      ? 2
                                           : (flags & kWindowMaintainIndent) ? 1
                                                                             : 0);
    app.statusBar.SetOn(app.readOnlyPane, flags & kWindowReadOnly);
    app.statusBar.SetOn(app.modifiedPane, flags & kWindowModified);
}

void CTnChild::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (QueryClose())
        DestroyWindow();
}

void CTnChild::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    UpdateIconTitle();
    if (isMinimized())
        host_.ShowPosition(0, 0);
}

void CTnChild::WindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState) {
    if (host_.Arranging() || destroyed_)
        return;
    bool wasMaximized = oldState & Qt::WindowMaximized;
    bool isMaximizedNow = newState & Qt::WindowMaximized;
    if (isMaximizedNow && !wasMaximized) {
        frame_.App().settings.arrange = 2;
    } else if (wasMaximized && !isMaximizedNow && !(newState & Qt::WindowMinimized)) {
        // Activating another window moves the maximized state over to it; only a restore that
        // leaves no window maximized is the user's.
        IFrameServices* frame = &frame_;
        QMetaObject::invokeMethod(
            &frame_.Window(),
            [frame] {
                for (CTnChild* child : frame->Children())
                    if (child->isMaximized())
                        return;
                frame->App().settings.arrange = 1;
            },
            Qt::QueuedConnection);
    }
}

} // namespace tn::ui
