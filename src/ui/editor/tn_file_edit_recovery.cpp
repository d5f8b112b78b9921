// CTnFileEdit and the recovery folder: the copy of a modified document, kept a few seconds
// after its last change, and a recovered copy taken back in.
#include "ui/editor/tn_file_edit.h"

#include "core/recovery/recovery_notices.h"
#include "core/recovery/recovery_record.h"
#include "ui/app/tn_app.h"

namespace tn::ui {

namespace {
constexpr int kRecoveryDelayMs = 3000;
}

void CTnFileEdit::NoteChangeForRecovery() {
    if (!(flags & kWindowFileDocument) || !App().recovery.IsOpen())
        return;
    if (!(flags & kWindowModified)) {
        RemoveRecoveryCopy();
        return;
    }
    // One copy of the text, whichever of its windows changed it, written from the first of
    // the windows still there.
    if (!doc_->recoveryTimer) {
        doc_->recoveryTimer = std::make_unique<QTimer>();
        doc_->recoveryTimer->setSingleShot(true);
        CEditDocument* doc = doc_.get();
        connect(doc->recoveryTimer.get(), &QTimer::timeout, doc->recoveryTimer.get(), [doc] {
            if (CTnFileEdit* first = doc->First())
                first->WriteRecoveryCopy();
        });
    }
    doc_->recoveryTimer->start(kRecoveryDelayMs);
}

void CTnFileEdit::WriteRecoveryCopy() {
    CRecoverySession& recovery = App().recovery;
    if (!(flags & kWindowModified) || !recovery.IsOpen() || IsDestroyed())
        return;
    if (doc_->recoveryKey.empty())
        doc_->recoveryKey = recovery.NewKey();
    TextPos start, end;
    edit_->GetSel(start, end);
    RecoveryRecord record;
    record.name = GetDocumentName();
    record.untitled = flags & kWindowUntitled;
    record.format = doc_->format;
    record.caret = end;
    // Written from the control's own buffer: a copy of a large text would double the memory
    // the document takes for as long as the write lasts. A copy that cannot be written leaves
    // the last one; the next change tries again, and the user hears of it once.
    if (!recovery.Write(doc_->recoveryKey, record, edit_->GetText()))
        NoteRecoveryFailure(App().Ui(), recovery);
}

bool CTnFileEdit::FlushRecoveryCopy() {
    if (!doc_->recoveryTimer || !doc_->recoveryTimer->isActive())
        return false;
    doc_->recoveryTimer->stop();
    WriteRecoveryCopy();
    return true;
}

void CTnFileEdit::RemoveRecoveryCopy() {
    if (doc_->recoveryTimer)
        doc_->recoveryTimer->stop();
    if (doc_->recoveryKey.empty())
        return;
    App().recovery.Remove(doc_->recoveryKey);
    doc_->recoveryKey.clear();
}

bool CTnFileEdit::TakeRecoveredText(const RecoveryRecord& record) {
    if (IsLoading()) {
        // Kept in the recovery folder under this window until the text is in, so that a load
        // given up or a crash meanwhile loses nothing.
        CRecoverySession& recovery = App().recovery;
        if (recovery.IsOpen()) {
            doc_->recoveryKey = recovery.NewKey();
            if (!recovery.Write(doc_->recoveryKey, record))
                NoteRecoveryFailure(App().Ui(), recovery);
        }
        WhenLoaded([this, record] { TakeRecoveredText(record); });
        return true;
    }
    // One change from the text read, so that Undo can go back to it; only the part that
    // differs, so that the view stays where the change is. A copy that equals the file
    // leaves the document clean.
    const TextChange change = DifferingPart(edit_->GetText(), record.text);
    edit_->SetSel(change.start, change.end);
    edit_->ReplaceSel(change.replacement);
    doc_->format = record.format;
    const TextPos caret = std::min<TextPos>(record.caret, edit_->GetTextLength());
    edit_->Extensions().SetSelection(caret, caret);
    return true;
}

} // namespace tn::ui
