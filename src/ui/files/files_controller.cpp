// The file management capability: opening Manage Files, or bringing it to the top.
#include "ui/files/files_controller.h"

#include "core/resources/command_ids.h"
#include "ui/app/tn_app.h"
#include "ui/files/manage_files_dialog.h"
#include "ui/shell/command_router.h"
#include "ui/shell/frame_services.h"

#include <new>

namespace tn::ui {

void CFilesController::RegisterCommands(CCommandRouter& router) {
    router.Add(kCmdManageFiles, [this] { ManageFiles(); });
}

CManageFilesDialog* CFilesController::ManageFilesDialog() const {
    return dialog_;
}

void CFilesController::ManageFiles() {
    if (dialog_ && dialog_->isVisible()) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    try {
        auto* dialog = new CManageFilesDialog(frame_);
        dialog_ = dialog;
        // UM_MANAGEFILESCLOSED, posted: the dialog is forgotten once it has closed.
        QObject::connect(
            dialog, &CManageFilesDialog::Closed, &frame_.Window(),
            [this, dialog] {
                if (dialog_ == dialog)
                    dialog_.clear();
            },
            Qt::QueuedConnection);
        dialog->show();
        dialog->activateWindow();
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(frame_.App().Ui());
    }
}

} // namespace tn::ui
