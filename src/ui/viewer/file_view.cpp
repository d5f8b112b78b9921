// The file view window: its flags and title, commands, menus, fonts, scroll bars and close.
#include "ui/viewer/file_view.h"

#include "core/editor/window_flags.h"
#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "core/resources/menu_table.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/global_flags.h"
#include "ui/app/tn_app.h"
#include "ui/document/document_host.h"
#include "ui/shell/frame_services.h"
#include "ui/shell/menu_items.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>

namespace tn::ui {

CFileView::CFileView(IFrameServices& frame, unsigned options)
    : CTnChild(frame, options), text_(new CFileViewText(frame.App().Services().clock)) {
    flags |= kWindowReadOnly;
    flags &= ~(kWindowMaintainIndent | kWindowBlockIndent);
    text_->SetFileErrorHandler([this](const CFileException& error) { ReportFileError(error); });
    // Posted to the frame, as the status bar's position follows the caret.
    connect(
        text_, &CFileViewText::positionShown, this,
        [this](qint64 line, qint64 column) {
            Host().ShowPosition(line, static_cast<unsigned>(column));
        },
        Qt::QueuedConnection);
}

void CFileView::Create(const std::optional<std::string>& name, const QIcon& icon) {
    if (name) {
        flags = (flags | kWindowFileDocument) & ~kWindowUntitled;
        SetDocumentName(*name);
        GetDirectoryOf(*name, directory);
    } else {
        flags = (flags | kWindowUntitled) & ~kWindowFileDocument;
    }
    setWindowIcon(icon);
    UpdateScrollBars();
    ApplyFont(false);
    CreateWindow(text_);
}

void CFileView::GotoPosition(std::int64_t record, int column) {
    Model().GotoPosition({record, column});
}

void CFileView::JumpTo(long long lineOrAddress, long column, bool) {
    GotoPosition(std::max(lineOrAddress, 1LL) - 1,
                 static_cast<int>(std::clamp(column, 1L, 1L << 20) - 1));
}

bool CFileView::OnCommand(unsigned id) {
    switch (id) {
    case kCmdPrint:
        Unimplemented(QStringLiteral("Print"));
        return true;
    case kCmdCopy:
        // Enabled, but there is no selection to copy.
        return true;
    default:
        return CTnChild::OnCommand(id);
    }
}

bool CFileView::FindPattern(FindState&, bool, long long, long long) {
    Unimplemented(QStringLiteral("Find"));
    return false;
}

void CFileView::Unimplemented(const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption,
                    QString::fromStdString(LoadString(str::kUnimplementedCommand)), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("unimplemented"));
    Frame().App().Services().dialogs.Run(box);
}

bool CFileView::StatusBarShown() const {
    return !(Frame().App().settings.flags & kFlagStatusBarHidden);
}

void CFileView::InitMenuPopup(QMenu* menu, int index) {
    CTnChild::InitMenuPopup(menu, index);
    if (index == 2)
        EnableMenuItem(menu, kCmdGotoLine, true);
    else if (index == kDocumentHelpPopup)
        EnableMenuItem(menu, kCmdFileStats, StatusBarShown());
}

void CFileView::InitEditMenu(QMenu* menu, bool isPopup) {
    CTnChild::InitEditMenu(menu, isPopup);
    for (QAction* action : menu->actions())
        if (unsigned command = ItemCommand(action))
            action->setEnabled(command == kCmdCopy);
}

void CFileView::ApplyFont(bool takeGlobalFont) {
    if (takeGlobalFont)
        windowFont = Frame().App().screenFont;
    text_->ApplyFont(windowFont);
    ApplyTabs();
}

void CFileView::ApplyTabs() {
    text_->ApplyTabs(Frame().App().settings.tabSize);
}

void CFileView::UpdateScrollBars() {
    text_->SetHorizontalBarShown(flags & kWindowHScroll);
    text_->SetVerticalBarShown(flags & kWindowVScroll);
}

void CFileView::closeEvent(QCloseEvent* event) {
    CTnChild::closeEvent(event);
    // The file is let go at once, not when the object goes.
    if (IsDestroyed())
        text_->Close();
}

// A file error while painting: reported for the window's name, then the window closes.
void CFileView::ReportFileError(const CFileException& error) {
    QPointer<CFileView> self(this);
    tn::ReportFileError(Frame().App().Ui(), GetDocumentName(), error.cause);
    if (self && !IsDestroyed())
        close();
}

} // namespace tn::ui
