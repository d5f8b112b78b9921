// The search capability: the find commands, the modeless Find/Replace dialog (opening, placing,
// its buttons, its help and its closing) and the opening of Global Search.
#include "ui/search/search_controller.h"

#include "core/editor/window_flags.h"
#include "core/resources/command_ids.h"
#include "ui/app/qt_user_interface.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/search/find_replace_dialog.h"
#include "ui/search/global_search_run.h"
#include "ui/search/grep_dialog.h"
#include "ui/shell/command_router.h"
#include "ui/shell/frame_services.h"

#include <QStyle>

#include <new>

namespace tn::ui {

namespace {

constexpr int kHelpFindTopic = 1;
constexpr int kHelpReplaceTopic = 2;

// The active document window's find operations, whatever its kind.
class ChildFindWindow final : public IFindWindow {
public:
    explicit ChildFindWindow(CTnChild& child) : child_(child) {}
    bool TakeSelectionAsPattern(FindState& state) override {
        return child_.TakeSelectionAsPattern(state);
    }
    bool FindPattern(FindState& state, bool interactive, std::int64_t start,
                     std::int64_t range) override {
        return child_.FindPattern(state, interactive, start, range);
    }
    void ReplaceSelection(FindState& state) override { child_.ReplaceSelection(state); }
    int ReplaceAll(FindState& state) override { return child_.ReplaceAll(state); }

private:
    CTnChild& child_;
};

void BringToFront(QWidget& dialog) {
    dialog.raise();
    dialog.activateWindow();
}

} // namespace

CSearchController::~CSearchController() {
    // The dialogs belong to the main window as Qt objects and may outlive this controller.
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
}

// Find and Replace are always offered; Find Next and Find Previous once there is a find text
// or a selection within one line to take as one; Replace Next once there is a find text.
void CSearchController::RegisterCommands(CCommandRouter& router) {
    auto always = [] { return true; };
    auto haveText = [this] { return !findState_.findText.empty(); };
    auto textOrLine = [this] {
        CTnChild* active = frame_.ActiveChild();
        return !findState_.findText.empty() || (active && active->GetSelectionKind() == 1);
    };
    router.Add(
        kCmdFind, [this] { FindOrReplace(true); }, always);
    router.Add(
        kCmdReplace, [this] { FindOrReplace(false); }, always);
    router.Add(
        kCmdFindNext, [this] { FindAgain(kCmdFindNext); }, textOrLine);
    router.Add(
        kCmdFindPrev, [this] { FindAgain(kCmdFindPrev); }, textOrLine);
    router.Add(
        kCmdReplaceNext, [this] { FindAgain(kCmdReplaceNext); }, haveText);
    router.Add(kCmdGlobalSearch, [this] { GlobalSearchCommand(); });
}

CTnFindReplaceDialog* CSearchController::FindDialog() const {
    return findDialog_;
}

CGrepDialog* CSearchController::GrepDialog() const {
    return grepDialog_;
}

void CSearchController::CloseDown() {
    CloseFindDialog();
    findState_.findText.clear();
    findState_.replaceText.clear();
}

// Message boxes of the find operations belong to the dialog while it is open.
void CSearchController::FindAgain(unsigned id) {
    const bool replace = id == kCmdReplaceNext;
    CTnChild* active = frame_.ActiveChild();
    if (!active || (replace && (active->flags & kWindowReadOnly))) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return;
    }
    ScopedMessageOwner owner(frame_.App().Services().messages, findDialog_);
    ChildFindWindow window(*active);
    if (replace)
        ReplaceNextCommand(window, findState_);
    else
        FindNextCommand(window, findState_, id == kCmdFindNext);
}

// While a dialog is open either command only brings it to the front; Replace is refused in a
// read-only window.
void CSearchController::FindOrReplace(bool findOnly) {
    if (findDialog_) {
        BringToFront(*findDialog_);
        return;
    }
    CTnChild* active = frame_.ActiveChild();
    if (!active || (!findOnly && (active->flags & kWindowReadOnly))) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return;
    }
    OpenFindDialog(findOnly);
}

// Never placed: the right edge at the document area's top right corner, left of where a
// vertical scroll bar would be; otherwise where the dialog stood when it closed.
QPoint CSearchController::FindDialogAnchor() const {
    if (findState_.dialogRight != -1 || findState_.dialogTop != -1)
        return {findState_.dialogRight, findState_.dialogTop};
    const QRect area = frame_.GetDocumentAreaOnScreen();
    const int scrollBar = frame_.Window().style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {area.x() + area.width() - scrollBar, area.y()};
}

void CSearchController::OpenFindDialog(bool findOnly) {
    CTnApp& app = frame_.App();
    {
        ScopedMessageOwner owner(app.Services().messages, findDialog_);
        ChildFindWindow window(*frame_.ActiveChild());
        if (window.TakeSelectionAsPattern(findState_))
            findState_.needsCompile = true;
    }
    CTnFindReplaceDialog* dialog = nullptr;
    try {
        dialog =
            new CTnFindReplaceDialog(&frame_.Window(), findOnly, findState_, FindDialogAnchor());
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(app.Ui());
        return;
    }
    findDialog_ = dialog;
    Track(QObject::connect(dialog, &CTnFindReplaceDialog::ButtonPressed, dialog,
                           [this](FindButton button) { FindDialogButton(button); }));
    Track(QObject::connect(dialog, &CTnFindReplaceDialog::HelpRequested, dialog, [this, findOnly] {
        frame_.HelpContext(findOnly ? kHelpFindTopic : kHelpReplaceTopic);
    }));
    Track(QObject::connect(dialog, &CTnFindReplaceDialog::Closing, dialog,
                           [this, dialog] { FindDialogClosing(*dialog); }));
    dialog->show();
    BringToFront(*dialog);
}

// A button of the dialog: its texts and options become the find state, then the active window
// searches or replaces. The Replace dialog does nothing over a read-only window.
void CSearchController::FindDialogButton(FindButton button) {
    CTnFindReplaceDialog* dialog = findDialog_;
    if (!dialog)
        return;
    CTnChild* active = frame_.ActiveChild();
    if (!active || (!dialog->IsFindOnly() && (active->flags & kWindowReadOnly))) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return;
    }
    try {
        ScopedMessageOwner owner(frame_.App().Services().messages, findDialog_);
        ChildFindWindow window(*active);
        RunFindDialogRequest(window, findState_, dialog->Request(button));
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(frame_.App().Ui());
    }
    if (findDialog_)
        BringToFront(*findDialog_);
}

void CSearchController::FindDialogClosing(CTnFindReplaceDialog& dialog) {
    if (findDialog_ != &dialog)
        return;
    QPoint rightTop = dialog.RightTop();
    findState_.dialogRight = rightTop.x();
    findState_.dialogTop = rightTop.y();
    findDialog_.clear();
    if (!frame_.ClosedDown())
        BringToFront(frame_.Window());
}

void CSearchController::CloseFindDialog() {
    if (findDialog_)
        findDialog_->reject();
}

void CSearchController::Track(QMetaObject::Connection connection) {
    std::erase_if(connections_, [](const QMetaObject::Connection& old) { return !old; });
    connections_.push_back(std::move(connection));
}

// While the dialog is open the command only brings it to the front.
void CSearchController::GlobalSearchCommand() {
    if (grepDialog_) {
        BringToFront(*grepDialog_);
        return;
    }
    CGrepDialog* dialog = nullptr;
    try {
        dialog = new CGrepDialog(frame_);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(frame_.App().Ui());
        return;
    }
    if (!dialog->InitFields()) {
        delete dialog;
        return;
    }
    grepDialog_ = dialog;
    Track(QObject::connect(dialog, &CGrepDialog::SearchRequested, dialog,
                           [this, dialog] { GlobalSearchRequest(*dialog); }));
    dialog->show();
    BringToFront(*dialog);
    dialog->FocusSearchFor();
}

// Its messages belong to the dialog; after a refused request the focus goes to the field to
// correct.
void CSearchController::GlobalSearchRequest(CGrepDialog& dialog) {
    if (dialog.Closing()) {
        if (grepDialog_ == &dialog)
            grepDialog_.clear();
        return;
    }
    ScopedMessageOwner owner(frame_.App().Services().messages, &dialog);
    const GrepOutcome outcome = RunGlobalSearchIntoLog(frame_, dialog.Request());
    if (outcome == GrepOutcome::badPattern)
        dialog.FocusSearchFor();
    else if (outcome == GrepOutcome::badDirectory)
        dialog.FocusDirectory();
    else
        dialog.activateWindow();
}

} // namespace tn::ui
