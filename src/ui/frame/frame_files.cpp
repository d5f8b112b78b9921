// The frame's side of Manage Files (1003): one modeless dialog at a time.
#include "ui/frame/tn_frame.h"

#include "ui/app/tn_app.h"
#include "ui/files/manage_files_dialog.h"

#include <new>

namespace tn::ui {

void CTnFrame::ManageFiles() {
    if (manageFilesDialog_ && manageFilesDialog_->isVisible()) {
        manageFilesDialog_->raise();
        manageFilesDialog_->activateWindow();
        return;
    }
    try {
        auto* dialog = new CManageFilesDialog(*this);
        manageFilesDialog_ = dialog;
        dialog->show();
        dialog->activateWindow();
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(app_.Ui());
    }
}

} // namespace tn::ui
