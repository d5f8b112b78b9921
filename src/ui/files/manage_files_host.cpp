// The windows' side of the file operations.
#include "ui/files/manage_files_host.h"

#include "core/editor/window_flags.h"
#include "core/files/file_copy.h"
#include "ui/document/tn_child.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/viewer/file_view.h"
#include "ui/shell/frame_services.h"

#include <QApplication>

namespace tn::ui {

void CManageFilesHost::SetWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Painting and timers go on; the user's input waits for the end of the operation.
void CManageFilesHost::Yield() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool CManageFilesHost::IsOpenDocument(const std::string& fullName) {
    for (CTnChild* child : frame_.Children()) {
        if (!(child->flags & kWindowFileDocument) || (child->flags & kWindowUntitled))
            continue;
        std::string name = child->GetDocumentName();
        if (name == fullName || SameFile(name, fullName))
            return true;
    }
    return false;
}

void CManageFilesHost::FileRenamed(const std::string& from, const std::string& to) {
    for (CTnChild* child : frame_.Children()) {
        if (!(child->flags & kWindowFileDocument) || (child->flags & kWindowUntitled) ||
            child->GetDocumentName() != from)
            continue;
        if (auto* edit = dynamic_cast<CTnFileEdit*>(child))
            edit->FollowRename(to);
        else if (auto* view = dynamic_cast<CFileView*>(child))
            view->FollowRename(to);
    }
}

} // namespace tn::ui
