// The Manage Files dialog and its Delete, Touch, Copy and Rename flows.
#include "ui/files/manage_files_dialog.h"

#include "core/files/file_list_text.h"
#include "core/files/file_utils.h"
#include "core/resources/string_ids.h"
#include "ui/app/dialog_controls.h"
#include "ui/app/tn_app.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/files/copy_rename_dialog.h"
#include "ui/files/delete_touch_dialog.h"
#include "ui/shell/frame_services.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>

namespace tn::ui {

CManageFilesDialog::CManageFilesDialog(IFrameServices& frame)
    : QDialog(&frame.Window()), frame_(frame), host_(frame), manager_(frame.App().Ui(), host_) {
    setObjectName("400");
    setWindowTitle("Manage Files");
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    directory_ = new QLabel(this);
    directory_->setObjectName(QString::number(kDirectory));
    files_ = new QLineEdit(this);
    files_->setObjectName(QString::number(kFiles));
    files_->setMaxLength(INT_MAX);
    files_->setMinimumWidth(360);
    auto* filesLabel = new QLabel("&Files:", this);
    filesLabel->setBuddy(files_);
    auto* form = new QFormLayout;
    form->addRow("Working Directory:", directory_);
    form->addRow(filesLabel, files_);
    auto* grid = new QGridLayout;
    grid->addWidget(MakeButton(this, kCopy, "&Copy..."), 0, 0);
    grid->addWidget(MakeButton(this, kDelete, "&Delete"), 0, 1);
    grid->addWidget(MakeButton(this, kRename, "&Rename..."), 0, 2);
    grid->addWidget(MakeButton(this, kTouch, "&Touch"), 1, 0);
    grid->addWidget(MakeButton(this, kBrowse, "&Browse..."), 1, 1);
    grid->addWidget(MakeButton(this, kCancel, "C&ancel"), 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(grid);

    connect(files_, &QLineEdit::textChanged, this, [this](const QString& text) {
        for (int id : {kCopy, kDelete, kRename, kTouch})
            Button(id)->setEnabled(!text.isEmpty());
    });
    for (int id : {kCopy, kDelete, kRename, kTouch})
        Button(id)->setEnabled(false);
    connect(Button(kCopy), &QPushButton::clicked, this,
            [this] { CopyOrRename("Copy", &CFileManager::CopyOne); });
    connect(Button(kRename), &QPushButton::clicked, this,
            [this] { CopyOrRename("Rename", &CFileManager::RenameOne); });
    connect(Button(kDelete), &QPushButton::clicked, this, [this] {
        frame_.App().Ui().beeper.Beep(MB_ICONEXCLAMATION);
        DeleteOrTouch("Delete", &CFileManager::DeleteOne);
    });
    connect(Button(kTouch), &QPushButton::clicked, this,
            [this] { DeleteOrTouch("Touch", &CFileManager::TouchOne); });
    connect(Button(kBrowse), &QPushButton::clicked, this, &CManageFilesDialog::Browse);
    connect(Button(kCancel), &QPushButton::clicked, this, &CManageFilesDialog::reject);

    adjustSize();
    move(frame.GetDocumentAreaOnScreen().topLeft());
    ShowWorkingDirectory();
    files_->setFocus();
}

QPushButton* CManageFilesDialog::Button(int id) const {
    return findChild<QPushButton*>(QString::number(id));
}

void CManageFilesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ShowWorkingDirectory();
}

// The current directory follows the active document window, so it is shown anew each time
// the dialog becomes active.
void CManageFilesDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ShowWorkingDirectory();
}

void CManageFilesDialog::ShowWorkingDirectory() {
    directory_->setText(QString::fromStdString(GetCurrentDir()));
}

void CManageFilesDialog::reject() {
    emit Closed();
    QDialog::reject();
    deleteLater();
}

// Full names, each quoted when it holds a blank, so that every chosen file survives the list.
void CManageFilesDialog::Browse() {
    CTnApp& app = frame_.App();
    std::string filter;
    app.settings.GetCompilerValue(str::kOptFileFilter, filter);
    CTnFileDialog dialog(this, true, "",
                         kDialogMultiSelect | kDialogFileMustExist | kDialogHideReadOnly, filter,
                         filterIndex_);
    if (app.Services().dialogs.Run(dialog) == QDialog::Accepted && !dialog.FileNames().empty())
        files_->setText(QString::fromStdString(JoinFileList(dialog.FileNames())));
    FocusFiles();
}

void CManageFilesDialog::DeleteOrTouch(const char* title, CFileManager::Operation operation) {
    std::string list;
    if (manager_.ExpandFileList(files_->text().toStdString(), GetCurrentDir(), list) > 0) {
        CTnApp& app = frame_.App();
        CDeleteTouchDialog dialog(title, GetCurrentDir(), list, app.Ui().beeper, this);
        if (app.Services().dialogs.Run(dialog) == QDialog::Accepted)
            manager_.ForEachFile(operation, dialog.List(), {});
    }
    FocusFiles();
}

void CManageFilesDialog::CopyOrRename(const char* title, CFileManager::Operation operation) {
    std::string list;
    if (manager_.ExpandFileList(files_->text().toStdString(), GetCurrentDir(), list) > 0) {
        CTnApp& app = frame_.App();
        CCopyRenameDialog dialog(
            title, list, app.Ui(), [this] { return BrowseTarget(); }, this);
        if (app.Services().dialogs.Run(dialog) == QDialog::Accepted &&
            manager_.CheckDestination(dialog.From(), dialog.To()))
            manager_.ForEachFile(operation, dialog.From(), dialog.To());
    }
    FocusFiles();
}

// After a modal dialog the keyboard comes back here, not to the window beneath.
void CManageFilesDialog::FocusFiles() {
    activateWindow();
    files_->setFocus();
}

std::optional<std::string> CManageFilesDialog::BrowseTarget() {
    CTnApp& app = frame_.App();
    std::string filter;
    app.settings.GetCompilerValue(str::kOptFileFilter, filter);
    CTnFileDialog dialog(this, false, "", kDialogOverwritePrompt | kDialogHideReadOnly, filter,
                         filterIndex_);
    if (app.Services().dialogs.Run(dialog) != QDialog::Accepted || dialog.FileNames().empty())
        return std::nullopt;
    return dialog.FileNames().front();
}

} // namespace tn::ui
