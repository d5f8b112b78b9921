// CTnFileEdit loading a large file beside the view: the start of the text shown read-only at
// once, the progress in the status bar, Escape to give up, and what waits for the whole text.
#include "ui/editor/tn_file_edit.h"

#include "core/editor/edit_window_limits.h"
#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/app/tn_app.h"
#include "ui/document/document_host.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/shell/frame_services.h"

namespace tn::ui {

bool CTnFileEdit::LoadsBesideView(const std::string& name) const {
    // Printing from the command line prints the whole text at once.
    if (App().EndedInPrintMode())
        return false;
    FileStatus status;
    return GetFileStatus(name, status) && status.size > factory_.BackgroundLoad().thresholdBytes;
}

bool CTnFileEdit::CreateLoading(const std::string& name) {
    const BackgroundLoadSettings& settings = factory_.BackgroundLoad();
    TextFileHead head;
    if (!ReadTextFileHead(App().Ui(), name, kEditWindowLimit, settings.previewBytes, head)) {
        deleteLater();
        return false;
    }
    edit_->SetStartOfText(std::move(head.preview), head.size);
    edit_->SetReadOnly(true);
    load_ = std::make_unique<CBackgroundLoad>(App().Ui(), *edit_, name, head.size, settings);
    CreateEditWindow();
    // The file as its reading began: a change made meanwhile shows once the text is in.
    TakeDiskStamp();
    ShowLoadProgress(0);
    load_->Start([this](int percent) { ShowLoadProgress(percent); },
                 [this](LoadEnd end) { LoadFinished(end); });
    return true;
}

void CTnFileEdit::ShowLoadProgress(int percent) {
    constexpr qint64 kRefusalShownMs = 3000;
    loadPercent_ = percent;
    if (!IsLoading() || IsDestroyed() || Frame().ActiveChild() != this)
        return;
    // A refusal stays readable for a while before the progress takes its place again.
    if (refusedAt_.isValid() && !refusedAt_.hasExpired(kRefusalShownMs))
        return;
    const std::string name = GetDocumentName();
    App().Ui().status.ShowStatusMessage(
        FormatBounded(kMessageBufferSize, LoadString(str::kLoadingProgress).c_str(), percent,
                      name.c_str()),
        0);
}

void CTnFileEdit::CancelLoad() {
    if (load_)
        load_->Cancel();
}

void CTnFileEdit::WhenLoaded(std::function<void()> action) {
    if (!IsLoading()) {
        action();
        return;
    }
    afterLoad_.push_back(std::move(action));
}

void CTnFileEdit::LoadFinished(LoadEnd end) {
    // Called by the load itself, which goes once it has returned.
    CBackgroundLoad* load = load_.release();
    const FileFormat format = load->Format();
    load->deleteLater();
    std::vector<std::function<void()>> waiting = std::move(afterLoad_);
    waitingBookmarks_.clear(); // the actions waiting set them
    const std::string name = GetDocumentName();
    if (end != LoadEnd::loaded) {
        // A recovered text that waited for the file stays in the recovery folder for the
        // next start.
        if (!waiting.empty())
            doc_->recoveryKey.clear();
        // The window goes first: the last one going puts the banner up.
        DestroyWindow();
        if (end == LoadEnd::cancelled)
            App().Ui().status.ShowStatusMessage(
                FormatBounded(kMessageBufferSize, LoadString(str::kLoadingCancelled).c_str(),
                              name.c_str()),
                5);
        return;
    }
    doc_->format = format;
    edit_->SetReadOnly(flags & kWindowReadOnly);
    TextTaken(name);
    Host().WindowListChanged(kWindowTextLoaded, this);
    for (std::function<void()>& action : waiting)
        action();
    if (Frame().ActiveChild() == this)
        CheckFileOnDisk();
}

bool CTnFileEdit::RefusedWhileLoading(unsigned id) {
    if (!IsLoading())
        return false;
    switch (id) {
    case kCmdSave:
    case kCmdSaveAs:
    case kCmdPrint:
    case kCmdReadOnly:
    case kCmdClean:
    case kCmdFileStats:
    case kCmdPasteFile:
    case kCmdNewWindow: // a second window would stay on the start shown
        break;
    default:
        return false;
    }
    Alert(MB_ICONEXCLAMATION);
    refusedAt_.start();
    const std::string name = GetDocumentName();
    App().Ui().status.ShowStatusMessage(
        FormatBounded(kMessageBufferSize, LoadString(str::kStillLoading).c_str(), name.c_str()), 5);
    return true;
}

} // namespace tn::ui
