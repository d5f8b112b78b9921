// The Manage Files dialog (400): a modeless dialog in which file names and wildcard patterns
// are typed, then copied, deleted, renamed or touched after a confirmation dialog.
#pragma once

#include "core/files/file_manager.h"
#include "ui/files/manage_files_host.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tn::ui {

class IFrameServices;

class CManageFilesDialog final : public QDialog {
    Q_OBJECT
public:
    enum Control : int {
        kCancel = 2,
        kFiles = 201,
        kDirectory = 221,
        kCopy = 251,
        kDelete = 252,
        kRename = 253,
        kTouch = 254,
        kBrowse = 255,
    };

    // Placed at the top left of the frame's document area; deleted when it closes, after
    // telling so (Closed, UM_MANAGEFILESCLOSED).
    explicit CManageFilesDialog(IFrameServices& frame);

    QLineEdit* FilesField() const { return files_; }
    QLabel* DirectoryText() const { return directory_; }
    QPushButton* Button(int id) const;

    void reject() override;

signals:
    void Closed();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowWorkingDirectory();
    void Browse();
    void DeleteOrTouch(const char* title, CFileManager::Operation operation);
    void CopyOrRename(const char* title, CFileManager::Operation operation);
    std::optional<std::string> BrowseTarget();
    void FocusFiles();

    IFrameServices& frame_;
    CManageFilesHost host_;
    CFileManager manager_;
    QLabel* directory_ = nullptr;
    QLineEdit* files_ = nullptr;
    int filterIndex_ = 0;
};

} // namespace tn::ui
