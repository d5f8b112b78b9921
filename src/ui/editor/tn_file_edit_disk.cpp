// CTnFileEdit and its file on disk: noticing (on activation, and through a watch on the file
// while the window is not active) that another program changed or deleted it, reloading, and
// asking before a save overwrites such a change.
#include "ui/editor/tn_file_edit.h"

#include "core/editor/edit_window_limits.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/app/tn_app.h"

#include <algorithm>

namespace tn::ui {

void CTnFileEdit::TakeDiskStamp() {
    doc_->diskStamp = StampOf(GetDocumentName());
    doc_->writtenStamp = doc_->diskStamp;
    WatchFile();
}

// A file replaced by a rename (as careful writers save) leaves the watch: it is set again
// on the name whenever the state on disk is taken. One watch serves all the windows on the
// text, and one check follows its notice, in the first of them.
void CTnFileEdit::WatchFile() {
    if (!(flags & kWindowFileDocument) || (flags & kWindowUntitled))
        return;
    if (!doc_->diskWatch) {
        doc_->diskWatch = std::make_unique<QFileSystemWatcher>();
        CEditDocument* doc = doc_.get();
        connect(doc->diskWatch.get(), &QFileSystemWatcher::fileChanged, doc->diskWatch.get(),
                [doc] {
                    if (CTnFileEdit* first = doc->First())
                        first->PostDiskCheck();
                });
    }
    QFileSystemWatcher& watch = *doc_->diskWatch;
    const QStringList watched = watch.files();
    const QString name = QString::fromStdString(GetDocumentName());
    if (watched.size() == 1 && watched.front() == name)
        return;
    if (!watched.isEmpty())
        watch.removePaths(watched);
    if (doc_->diskStamp.exists)
        watch.addPath(name);
}

// Several notices of one change make one check, once the change's events are through. The
// check is posted to the watch, which lives as long as the text: the window that was first
// may have gone by then.
void CTnFileEdit::PostDiskCheck() {
    if (doc_->diskCheckPosted || !doc_->diskWatch)
        return;
    doc_->diskCheckPosted = true;
    CEditDocument* doc = doc_.get();
    QMetaObject::invokeMethod(
        doc->diskWatch.get(),
        [doc] {
            doc->diskCheckPosted = false;
            if (CTnFileEdit* first = doc->First()) {
                first->CheckFileOnDisk();
                first->WatchFile();
            }
        },
        Qt::QueuedConnection);
}

bool CTnFileEdit::MayOverwriteFile() {
    if (!(flags & kWindowFileDocument) || (flags & kWindowUntitled))
        return true;
    const std::string name = GetDocumentName();
    // Against the state read or written, not the one last seen: a change the user chose not
    // to reload is still another program's.
    if (CompareStamps(doc_->writtenStamp, StampOf(name)) != DiskChange::changed)
        return true;
    return MessageBoxFormat(App().Ui(), MB_OKCANCEL | MB_ICONQUESTION, str::kOverwriteChangedFile,
                            name.c_str()) == IDOK;
}

void CTnFileEdit::CheckFileOnDisk() {
    // Only a window of a file of its own: not an untitled text, not a log.
    // A file still loading is looked at once its text is in.
    if (!(flags & kWindowFileDocument) || (flags & kWindowUntitled) || doc_->checkingDisk ||
        IsDestroyed() || IsLoading())
        return;
    const FileStamp now = StampOf(GetDocumentName());
    const DiskChange change = CompareStamps(doc_->diskStamp, now);
    // A question below lets other windows be activated (other windows on the text among
    // them); the text is asked about once.
    doc_->checkingDisk = true;
    const std::string name = GetDocumentName();
    switch (ActionForChange(change, flags & kWindowModified)) {
    case DiskAction::nothing:
        break;
    case DiskAction::reload:
        ReloadFromDisk();
        break;
    case DiskAction::askReload:
        // Kept or not, this state of the file has been seen.
        doc_->diskStamp = now;
        if (MessageBoxFormat(App().Ui(), MB_YESNO | MB_ICONQUESTION, str::kChangedOnDisk,
                             name.c_str()) == IDYES)
            ReloadFromDisk();
        break;
    case DiskAction::tellDeleted:
        doc_->diskStamp = now;
        // The text is all that is left of the file: it is unsaved work from now on.
        doc_->fileMissing = true;
        OnTextChanged();
        MessageBoxFormat(App().Ui(), MB_OK | MB_ICONEXCLAMATION, str::kDeletedOnDisk, name.c_str());
        break;
    }
    doc_->checkingDisk = false;
}

bool CTnFileEdit::ReloadFromDisk() {
    const std::string name = GetDocumentName();
    // Into a text of its own first: a load that fails or is refused leaves the window as it is.
    std::string text;
    FileFormat format = doc_->format;
    const FileStamp stamp = StampOf(name);
    if (!LoadTextFile(App().Ui(), name, kEditWindowLimit, text, format))
        return false;
    TextPos start, end;
    edit_->GetSel(start, end);
    const std::size_t line = edit_->LineFromChar(end);
    const TextPos column = end - edit_->LineIndex(line);
    const std::size_t firstVisible = edit_->GetFirstVisibleLine();
    edit_->SetText(std::move(text));
    ShareTextWithOthers();
    doc_->format = format;
    doc_->diskStamp = stamp;
    doc_->writtenStamp = stamp;
    doc_->fileMissing = false;
    ClearModified();
    SetPane(&CTnApp::modifiedPane, false);
    // The caret stays on its line (the last line when the text is now shorter).
    const std::size_t lastLine = edit_->GetLineCount() - 1;
    const std::size_t target = std::min(line, lastLine);
    const TextPos lineStart = edit_->LineIndex(target);
    const TextPos at = lineStart + std::min<TextPos>(column, edit_->LineLength(lineStart));
    edit_->LineScroll(static_cast<std::ptrdiff_t>(std::min(firstVisible, lastLine)));
    edit_->Extensions().SetSelection(at, at);
    App().Ui().status.ShowStatusMessage(
        FormatBounded(kMessageBufferSize, LoadString(str::kReloadedFromDisk).c_str(), name.c_str()),
        5);
    return true;
}

} // namespace tn::ui
