// CTnFileEdit: creation and loading, saving, the file statistics and the control's
// notifications.
#include "ui/editor/tn_file_edit.h"

#include "core/editor/edit_window_limits.h"
#include "core/editor/save_as_names.h"
#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/global_flags.h"
#include "ui/app/tn_app.h"
#include "ui/document/document_host.h"
#include "ui/document/window_icons.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/shell/frame_services.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace tn::ui {

namespace {

// The recent files of the application, as loading and saving enter names into them.
class AppRecentFiles final : public IRecentFiles {
public:
    explicit AppRecentFiles(CTnApp& app) : app_(app) {}
    void AddRecentFile(const std::string& name) override {
        app_.settings.AddRecentFile(name, app_.Ui());
    }

private:
    CTnApp& app_;
};

// A load straight into the control.
class EditLoad final : public ITextSink {
public:
    explicit EditLoad(CTnEdit& edit) : edit_(edit) {}
    void Begin(std::uint64_t length) override {
        edit_.BeginLoad(length);
        begun_ = true;
    }
    void Append(std::string_view piece) override {
        edit_.AppendLoaded(piece);
        length_ += piece.size();
    }
    void End() {
        if (begun_)
            edit_.EndLoad();
    }
    std::size_t Length() const { return length_; }

private:
    CTnEdit& edit_;
    bool begun_ = false;
    std::size_t length_ = 0;
};

} // namespace

CTnFileEdit::CTnFileEdit(IFrameServices& frame, CFileEditFactory& factory,
                         std::optional<std::string> name, unsigned options)
    : CTnChild(frame, options), factory_(factory) {
    flags |= kWindowFileDocument;
    if (name) {
        flags &= ~kWindowUntitled;
        SetDocumentName(*name);
        GetDirectoryOf(*name, directory);
    } else {
        SetDocumentName(factory_.NextUntitledName());
    }
    doc_->windows.push_back(this);
    CreateControl();
}

CTnFileEdit::CTnFileEdit(IFrameServices& frame, CFileEditFactory& factory, unsigned options)
    : CTnChild(frame, options), factory_(factory) {
    doc_->windows.push_back(this);
    CreateControl();
}

void CTnFileEdit::CreateControl() {
    // A child from the start, so that it goes with a window whose load fails.
    edit_ = new CTnEdit(*this, this);
    edit_->ShowScrollBar(ScrollBar::horizontal, flags & kWindowHScroll);
    edit_->ShowScrollBar(ScrollBar::vertical, flags & kWindowVScroll);
    ApplyFont(false);
    ApplyDisplayOptions();
    edit_->SetReadOnly(flags & kWindowReadOnly);
    edit_->installEventFilter(this);
    setWindowIcon(MakeEditIcon());
}

CTnFileEdit::~CTnFileEdit() {
    // The worker goes before the control it fills a document for.
    load_.reset();
    LeaveDocument();
    // The control goes first, while the window it reports to is still whole.
    edit_->removeEventFilter(this);
    edit_->SetListener(nullptr);
    delete edit_;
}

CTnApp& CTnFileEdit::App() const {
    return Frame().App();
}

bool CTnFileEdit::Create() {
    const std::string name = GetDocumentName();
    const bool named = !(flags & kWindowUntitled);
    if (named && LoadsBesideView(name))
        return CreateLoading(name);
    if (named && !LoadFile(name))
        return false;
    CreateEditWindow();
    if (named) {
        TakeDiskStamp();
        TextTaken(name);
    }
    return true;
}

void CTnFileEdit::TextTaken(const std::string& name) {
    App().settings.AddRecentFile(name, App().Ui());
    ShowFileStatistics();
}

void CTnFileEdit::CreateForMissingFile() {
    CreateEditWindow();
    TakeDiskStamp();
    doc_->fileMissing = true;
}

bool CTnFileEdit::LoadFile(const std::string& name) {
    // Straight into the control, a piece at a time: a large file is never held twice.
    EditLoad load(*edit_);
    const bool loaded = LoadTextFile(App().Ui(), name, kEditWindowLimit, load, doc_->format);
    load.End();
    if (!loaded) {
        deleteLater();
        return false;
    }
    if (edit_->GetTextLength() != load.Length()) {
        // The control ran out of memory part way: a window holding part of the file must not
        // exist, or saving it would cut the file short.
        MessageBoxFormat(App().Ui(), MB_OK | MB_ICONEXCLAMATION, str::kNotEnoughMemoryToEdit,
                         name.c_str());
        deleteLater();
        return false;
    }
    return true;
}

void CTnFileEdit::CreateEditWindow() {
    edit_->SetListener(this);
    CreateWindow(edit_);
}

void CTnFileEdit::JumpTo(long long lineOrAddress, long column, bool hexadecimal) {
    if (IsLoading()) {
        WhenLoaded([=, this] { JumpTo(lineOrAddress, column, hexadecimal); });
        return;
    }
    const std::size_t count = edit_->GetLineCount();
    const auto line = std::min(static_cast<std::size_t>(std::max(lineOrAddress, 1LL)), count);
    // A column past the line's end (a compiler counting tabs as their width) stays on the line.
    const std::size_t length = edit_->LineLength(edit_->LineIndex(line - 1));
    const auto wanted = static_cast<std::size_t>(std::max(column, 1L));
    edit_->Extensions().GotoLineColumn(line, std::min(wanted, length + 1));
}

// --- saving

bool CTnFileEdit::IsModified() const {
    return flags & kWindowModified;
}

void CTnFileEdit::ClearModified() {
    edit_->ClearModify();
    SetDocumentModified(false);
    RemoveRecoveryCopy();
}

// The text is asked about once, through the first of its windows: the others answer yes,
// so that a round over every window (saving before a build, the end of the program) asks
// once and a "No" is not asked again.
bool CTnFileEdit::QuerySave(unsigned promptId) {
    if (!(flags & kWindowModified) || doc_->First() != this)
        return true;
    int answer = IDYES;
    if (!(App().settings.flags & kFlagAutoSave) && promptId != 0) {
        const std::string name = GetDocumentName();
        answer =
            MessageBoxFormat(App().Ui(), MB_YESNOCANCEL | MB_ICONQUESTION, promptId, name.c_str());
    }
    if (answer == IDYES)
        return SaveDocument(flags & kWindowUntitled);
    return answer == IDNO;
}

bool CTnFileEdit::QueryEndSession() {
    return QuerySave(str::kSaveBeforeClosing);
}
// Closing one of several windows on a text keeps the text in the others.
bool CTnFileEdit::QueryClose() {
    if (doc_->windows.size() > 1)
        return true;
    return QuerySave(str::kSaveBeforeClosing);
}

bool CTnFileEdit::SaveDocument(bool saveAs) {
    // Only the start of the text is here: it must never be written as the whole file.
    if (IsLoading()) {
        RefusedWhileLoading(kCmdSave);
        return false;
    }
    const std::string oldName = GetDocumentName();
    const std::string oldDirectory = directory;
    const FileFormat oldFormat = doc_->format;
    const unsigned oldModified = flags & kWindowModified;
    if (saveAs) {
        if (!SaveAsDialog())
            return false;
        // Save As writes the text even when it is unchanged.
        flags |= kWindowModified;
    }
    // Save As to a file of another name asks in its dialog whether to replace it.
    if (!saveAs && !MayOverwriteFile())
        return false;
    AppRecentFiles recent(App());
    const bool backups = App().settings.flags & kFlagBackups;
    if (!WriteTextFile(App().Ui(), *this, backups, recent)) {
        if (saveAs) {
            // The window stays what it was: name, directory, format and modified state.
            SetDocumentName(oldName);
            directory = oldDirectory;
            doc_->format = oldFormat;
            flags = (flags & ~kWindowModified) | oldModified;
        }
        return false;
    }
    if (saveAs) {
        App().settings.AddRecentFile(GetDocumentName(), App().Ui());
        flags &= ~kWindowUntitled;
        // The new name may make it a C source, or no longer one.
        ApplyDisplayOptions();
        ShareNameWithOthers();
    }
    TakeDiskStamp();
    doc_->fileMissing = false;
    ShowFileStatistics();
    SetPane(&CTnApp::modifiedPane, flags & kWindowModified);
    return true;
}

void CTnFileEdit::FollowRename(const std::string& fullName) {
    SetDocumentName(fullName);
    std::string folder;
    if (GetDirectoryOf(fullName, folder))
        directory = folder;
    if (Frame().ActiveChild() == this)
        SyncDirectory();
    // The new name may make it a C source, or no longer one.
    ApplyDisplayOptions();
    // Every window on the text follows the rename; the text's own state follows it once.
    if (doc_->First() != this)
        return;
    TakeDiskStamp();
    doc_->fileMissing = false;
    if (HasRecoveryCopy() || (doc_->recoveryTimer && doc_->recoveryTimer->isActive())) {
        if (doc_->recoveryTimer)
            doc_->recoveryTimer->stop();
        WriteRecoveryCopy();
    }
}

bool CTnFileEdit::SaveAsDialog() {
    CTnApp& app = App();
    const std::string current = GetDocumentName();
    std::string filter;
    app.settings.GetCompilerValue(str::kOptFileFilter, filter);
    CTnFileDialog dialog(this, false, ProposedSaveAsName(current, flags & kWindowUntitled),
                         kDialogHideReadOnly | kDialogOverwritePrompt, filter,
                         factory_.FilterIndex());
    dialog.SetFormat(doc_->format);
    if (app.Services().dialogs.Run(dialog) != QDialog::Accepted || dialog.FileNames().empty()) {
        // The dialog may have changed the current directory.
        app.settings.mruDirty = 1;
        return false;
    }
    SaveAsTarget target;
    auto openElsewhere = [this](const std::string& name) {
        CTnChild* window = FindFileWindow(Frame(), name);
        return window && window != this;
    };
    if (!CheckSaveAsName(app.Ui(), current, dialog.FileNames().front(), openElsewhere, target))
        return false;
    SetDocumentName(target.name);
    directory = target.directory;
    SyncDirectory();
    doc_->format = static_cast<FileFormat>(dialog.Format());
    return true;
}

void CTnFileEdit::ShowFileStatistics(const std::string* name) {
    const std::string shown = name ? *name : GetDocumentName();
    const std::string text = FormatBounded(
        kMessageBufferSize, LoadString(str::kFileStatistics).c_str(), shown.c_str(),
        static_cast<long>(edit_->GetTextLength()), static_cast<long>(edit_->GetLineCount()));
    App().Ui().status.ShowStatusMessage(text, 5);
}

// --- notifications of the control

void CTnFileEdit::OnTextChanged() {
    // Undo and redo can bring the text back to where it was saved: the flag follows the
    // control's.
    SetDocumentModified(edit_->GetModify() || doc_->fileMissing);
    NoteChangeForRecovery();
}

void CTnFileEdit::PostCaretMoved() {
    if (caretPostPending_)
        return;
    caretPostPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            caretPostPending_ = false;
            ShowCaretPosition();
        },
        Qt::QueuedConnection);
}

void CTnFileEdit::ShowStatus() {
    CTnChild::ShowStatus();
    ShowCaretPosition();
    // The progress of a load stays in view whenever the window is.
    if (IsLoading())
        ShowLoadProgress(loadPercent_);
}

void CTnFileEdit::ShowCaretPosition() {
    if (IsDestroyed() || Frame().ActiveChild() != this)
        return;
    const CaretPosition position = edit_->Extensions().GetCaretPosition();
    Host().ShowPosition(static_cast<long long>(position.line),
                        static_cast<unsigned>(position.column));
}

void CTnFileEdit::OnHorizontalScroll() {
    if ((flags & kWindowHScroll) || !edit_->Extensions().TakeScrollFlag())
        return;
    // The bar shows itself the first time the text scrolls sideways.
    edit_->Extensions().ShowEditScrollBar(ScrollBar::horizontal, true);
    flags |= kWindowHScroll;
}

void CTnFileEdit::OnOutOfSpace() {
    Alert(MB_ICONHAND);
    App().Ui().status.ShowStatusMessage(LoadStatusString(str::kOutOfMemory), 5);
    outOfMemory_ = true;
}

void CTnFileEdit::OnRightButton(QPoint globalPos) {
    Frame().ActivateChild(*this);
    Host().ShowEditPopup(globalPos);
}

void CTnFileEdit::SetWaitCursor(bool on) {
    if (on) {
        ++waitCursors_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (waitCursors_ > 0) {
        --waitCursors_;
        QApplication::restoreOverrideCursor();
    }
}

EditSettings CTnFileEdit::GetEditSettings() const {
    const CAppSettings& settings = App().settings;
    return EditSettings{settings.tabSize, settings.shiftWidth, settings.flags};
}

// --- display

void CTnFileEdit::ApplyFont(bool takeGlobalFont) {
    if (takeGlobalFont)
        windowFont = App().screenFont;
    edit_->SetEditFont(windowFont);
    ApplyTabs();
}

void CTnFileEdit::ApplyTabs() {
    edit_->SetTabWidth(App().settings.tabSize);
    edit_->viewport()->update();
}

void CTnFileEdit::ApplyDisplayOptions() {
    const CAppSettings& settings = App().settings;
    // A log (no file document) is never coloured.
    const bool allowed = colouringAllowed_ && (flags & kWindowFileDocument);
    edit_->SetDisplayOptions(ChooseDisplayOptions(
        settings.syntaxColouring != 0, settings.lineNumbers != 0, allowed, GetDocumentName(),
        settings.folding != 0));
}

void CTnFileEdit::AllowSyntaxColouring(bool allowed) {
    colouringAllowed_ = allowed;
    ApplyDisplayOptions();
}

void CTnFileEdit::UpdateScrollBars() {
    for (ScrollBar bar : {ScrollBar::horizontal, ScrollBar::vertical}) {
        const bool show = flags & (bar == ScrollBar::horizontal ? kWindowHScroll : kWindowVScroll);
        if (edit_->IsScrollBarShown(bar) != show)
            edit_->Extensions().ShowEditScrollBar(bar, show);
    }
}

bool CTnFileEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && IsLoading() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CancelLoad();
        return true;
    }
    // The caret position follows the focus into the window.
    if (watched == edit_ && event->type() == QEvent::FocusIn)
        PostCaretMoved();
    return CTnChild::eventFilter(watched, event);
}

} // namespace tn::ui
