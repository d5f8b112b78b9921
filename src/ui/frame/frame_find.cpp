// The frame's find commands (Find, Find Next, Find Previous, Replace, Replace Next) and the
// modeless Find/Replace dialog: opening, placing, its buttons, its help and its closing.
#include "ui/frame/tn_frame.h"

#include "core/editor/window_flags.h"
#include "core/resources/command_ids.h"
#include "ui/app/qt_user_interface.h"
#include "ui/app/tn_app.h"
#include "ui/frame/tn_child.h"
#include "ui/search/find_replace_dialog.h"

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

} // namespace

CTnFindReplaceDialog* CTnFrame::FindDialog() const {
    return findDialog_;
}

// Find and Replace are always offered; Find Next and Find Previous once there is a find text
// or a selection within one line to take as one; Replace Next once there is a find text.
void CTnFrame::RegisterSearchCommands() {
    auto always = [] { return true; };
    auto haveText = [this] { return !findState_.findText.empty(); };
    auto textOrLine = [this] {
        return !findState_.findText.empty() ||
               (activeChild_ && activeChild_->GetSelectionKind() == 1);
    };
    router_.Add(
        kCmdFind, [this] { FindOrReplace(true); }, always);
    router_.Add(
        kCmdReplace, [this] { FindOrReplace(false); }, always);
    router_.Add(kCmdGlobalSearch, [this] { GlobalSearchCommand(); });
    router_.Add(
        kCmdFindNext, [this] { FindAgain(kCmdFindNext); }, textOrLine);
    router_.Add(
        kCmdFindPrev, [this] { FindAgain(kCmdFindPrev); }, textOrLine);
    router_.Add(
        kCmdReplaceNext, [this] { FindAgain(kCmdReplaceNext); }, haveText);
}

// Message boxes of the find operations belong to the dialog while it is open.
void CTnFrame::FindAgain(unsigned id) {
    const bool replace = id == kCmdReplaceNext;
    if (!activeChild_ || (replace && (activeChild_->flags & kWindowReadOnly))) {
        Alert(MB_ICONEXCLAMATION);
        return;
    }
    ScopedMessageOwner owner(app_.Services().messages, findDialog_);
    ChildFindWindow window(*activeChild_);
    if (replace)
        ReplaceNextCommand(window, findState_);
    else
        FindNextCommand(window, findState_, id == kCmdFindNext);
}

// While a dialog is open either command only brings it to the front; Replace is refused in a
// read-only window.
void CTnFrame::FindOrReplace(bool findOnly) {
    if (findDialog_) {
        findDialog_->raise();
        findDialog_->activateWindow();
        return;
    }
    if (!activeChild_ || (!findOnly && (activeChild_->flags & kWindowReadOnly))) {
        Alert(MB_ICONEXCLAMATION);
        return;
    }
    OpenFindDialog(findOnly);
}

// Never placed: the right edge at the document area's top right corner, left of where a
// vertical scroll bar would be; otherwise where the dialog stood when it closed.
QPoint CTnFrame::FindDialogAnchor() const {
    if (findState_.dialogRight != -1 || findState_.dialogTop != -1)
        return {findState_.dialogRight, findState_.dialogTop};
    QRect area = GetDocumentArea();
    QPoint corner = client_ ? client_->mapToGlobal(QPoint(area.x() + area.width(), area.y()))
                            : QPoint(area.x() + area.width(), area.y());
    return {corner.x() - style()->pixelMetric(QStyle::PM_ScrollBarExtent), corner.y()};
}

void CTnFrame::OpenFindDialog(bool findOnly) {
    {
        ScopedMessageOwner owner(app_.Services().messages, findDialog_);
        ChildFindWindow window(*activeChild_);
        if (window.TakeSelectionAsPattern(findState_))
            findState_.needsCompile = true;
    }
    CTnFindReplaceDialog* dialog = nullptr;
    try {
        dialog = new CTnFindReplaceDialog(this, findOnly, findState_, FindDialogAnchor());
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(app_.Ui());
        return;
    }
    findDialog_ = dialog;
    connect(dialog, &CTnFindReplaceDialog::ButtonPressed, this,
            [this](FindButton button) { FindDialogButton(button); });
    connect(dialog, &CTnFindReplaceDialog::HelpRequested, this, [this, findOnly] {
        app_.Help().HelpContext(app_.helpPath, findOnly ? kHelpFindTopic : kHelpReplaceTopic);
    });
    connect(dialog, &CTnFindReplaceDialog::Closing, this,
            [this, dialog] { FindDialogClosing(*dialog); });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// A button of the dialog: its texts and options become the find state, then the active window
// searches or replaces. The Replace dialog does nothing over a read-only window.
void CTnFrame::FindDialogButton(FindButton button) {
    CTnFindReplaceDialog* dialog = findDialog_;
    if (!dialog)
        return;
    if (!activeChild_ || (!dialog->IsFindOnly() && (activeChild_->flags & kWindowReadOnly))) {
        Alert(MB_ICONEXCLAMATION);
        return;
    }
    try {
        ScopedMessageOwner owner(app_.Services().messages, findDialog_);
        ChildFindWindow window(*activeChild_);
        RunFindDialogRequest(window, findState_, dialog->Request(button));
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(app_.Ui());
    }
    if (findDialog_) {
        findDialog_->raise();
        findDialog_->activateWindow();
    }
}

void CTnFrame::FindDialogClosing(CTnFindReplaceDialog& dialog) {
    if (findDialog_ != &dialog)
        return;
    QPoint rightTop = dialog.RightTop();
    findState_.dialogRight = rightTop.x();
    findState_.dialogTop = rightTop.y();
    findDialog_.clear();
    if (!closedDown_) {
        raise();
        activateWindow();
    }
}

void CTnFrame::CloseFindDialog() {
    if (findDialog_)
        findDialog_->reject();
}

} // namespace tn::ui
