// The frame's part in keeping work safe: the session written to disk as windows come and go,
// and the offer of what a program that died left unsaved.
#include "ui/frame/tn_frame.h"

#include "core/files/file_utils.h"
#include "core/recovery/recovery_folder.h"
#include "core/recovery/recovery_notices.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/frame/recovery_dialog.h"

namespace tn::ui {

void CTnFrame::StartRecovery() {
    if (app_.RecoveryRoot().empty())
        return;
    if (!app_.recovery.Open(app_.RecoveryRoot())) {
        NoteRecoveryFailure(app_.Ui(), app_.recovery);
        return;
    }
    // Once the start is through, with the frame shown and the session's windows open.
    QMetaObject::invokeMethod(
        this, [this] { OfferRecovery(); }, Qt::QueuedConnection);
}

void CTnFrame::OfferRecovery() {
    RecoveryScan scan = FindRecoverable(app_.RecoveryRoot(), app_.recovery.Folder());
    ReportSetAsideRecords(app_.Ui(), scan.setAside);
    std::vector<RecoverableDocument>& found = scan.documents;
    if (found.empty())
        return;
    std::vector<std::string> items;
    for (const RecoverableDocument& document : found)
        items.push_back(DescribeRecord(document.record));
    CRecoveryDialog dialog(items, this);
    const int answer = app_.Services().dialogs.Run(dialog);
    if (answer != QDialog::Accepted && answer != CRecoveryDialog::kDiscardAll)
        return; // left for the next start
    int recovered = 0;
    for (std::size_t n = 0; n < found.size(); ++n) {
        if (answer == QDialog::Accepted && dialog.IsChecked(n)) {
            OpenRecovered(found[n].record);
            ++recovered;
        }
        // The recovered text now lives in a window of this program, which keeps its copy.
        DiscardRecoverable(found[n]);
    }
    if (recovered > 0)
        app_.Ui().status.ShowStatusMessage(
            FormatBounded(kMessageBufferSize, LoadString(str::kRecoveredCount).c_str(), recovered),
            5);
}

void CTnFrame::OpenRecovered(const RecoveryRecord& record) {
    CTnChild* window = nullptr;
    // A file that is still there opens (or comes up, when the session opened it), and the
    // copy's text replaces what it reads, so that Undo goes back to the file's.
    FileStatus status;
    if (!record.untitled && GetFileStatus(record.name, status) &&
        !(status.attributes & kAttrDirectory) && OpenFile(record.name, std::nullopt) &&
        activeChild_ && activeChild_->GetDocumentName() == record.name)
        window = activeChild_;
    // Its file is gone: a window under its name holds it, and Save writes the file again.
    if (!window && !record.untitled && !GetFileStatus(record.name, status))
        window = factory_->NewDocumentFor(
            *this, record.name,
            app_.SessionOptionsOf(record.name)
                .value_or(DefaultOpenOptions(app_.settings.flags, false, false)));
    if (!window) {
        // Untitled: a new document holds it, to be saved under a name.
        NewDocument();
        window = activeChild_;
    }
    if (window)
        window->TakeRecoveredText(record);
}

void CTnFrame::ScheduleSessionWrite() {
    if (sessionWritePending_)
        return;
    sessionWritePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            sessionWritePending_ = false;
            WriteSessionNow();
        },
        Qt::QueuedConnection);
}

void CTnFrame::WriteSessionNow() {
    // A batch writes once, at its end; so does the close-down, through the settings.
    if (batchDepth_ > 0 || closedDown_)
        return;
    app_.settings.WriteSessionNow(*this, app_.Ui());
}

} // namespace tn::ui
