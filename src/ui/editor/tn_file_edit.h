// CTnFileEdit: the document window that edits one text file, or an untitled text.
#pragma once

#include "core/editor/disk_state.h"
#include "core/editor/edit_commands.h"
#include "core/editor/text_document.h"
#include "core/editor/text_file.h"
#include "core/search/find_replace.h"
#include "ui/document/tn_child.h"
#include "ui/editor/background_load.h"
#include "ui/editor/edit_document.h"
#include "ui/editor/qt_clipboard.h"
#include "ui/editor/tn_edit.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tn::ui {

class CFileEditFactory;
class CTnApp;

class CTnFileEdit : public CTnChild,
                    public IEditWindow,
                    public ITextDocument,
                    private ITextBufferListener {
    Q_OBJECT
public:
    // A window for the file `name` (a full path), or an untitled one without a name; `options`
    // are the open options with the defaults of new windows.
    CTnFileEdit(IFrameServices& frame, CFileEditFactory& factory, std::optional<std::string> name,
                unsigned options);
    ~CTnFileEdit() override;

    // Window New Window (tn_file_edit_windows.cpp): another window on this window's text,
    // with its own caret, selection and scroll position, made and activated; none (after the
    // alert) for a window that is not a file document.
    CTnFileEdit* NewWindow();
    bool OpenAnotherWindow() override;
    // The windows on this window's text, this one among them, in the order they were made.
    const std::vector<CTnFileEdit*>& TextWindows() const { return doc_->windows; }

    // Loads the file (for a named window) and creates the window; false when the load failed,
    // after which the object is gone and nothing of it is shown.
    bool Create();
    // Creates the window of a named file that is not on disk, with no text: its text is
    // unsaved work, and Save writes the file.
    void CreateForMissingFile();

    // While a large file loads beside the view (tn_file_edit_loading.cpp) the window shows the
    // start of its text read-only, and saves nothing; Escape gives the load up and closes it.
    bool IsLoading() const { return load_ != nullptr; }
    // Runs `action` once the whole text is in: at once when it is; never when the load is
    // given up or fails.
    void WhenLoaded(std::function<void()> action);
    // Gives the load up, as Escape does.
    void CancelLoad();

    CTnEdit& Edit() const { return *edit_; }
    FileFormat Format() const { return doc_->format; }
    bool OutOfMemory() const { return outOfMemory_; }

    // Saves the text; as Save As the dialog asks for a new name and format first.
    bool SaveDocument(bool saveAs);
    // "FILE: %s, %ld Bytes, %ld Lines" in the status bar for 5 seconds (none: this window's
    // name).
    void ShowFileStatistics(const std::string* name = nullptr);
    // Asks for a new name and format and gives them to the window; false on cancel or when
    // the name is open in another window.
    bool SaveAsDialog();

    // --- CTnChild
    bool QuerySave(unsigned promptId) override;
    void InitMenuPopup(QMenu* menu, int index) override;
    void InitEditMenu(QMenu* menu, bool isPopup) override;
    bool TakeSelectionAsPattern(FindState& state) override;
    bool FindPattern(FindState& state, bool interactive, long long start, long long range) override;
    void ReplaceSelection(FindState& state) override;
    int ReplaceAll(FindState& state) override;
    std::optional<std::string> BuildReplacement(FindState& state) override;
    int GetSelectionKind() const override;
    bool OnCommand(unsigned id) override;
    bool QueryEndSession() override;
    bool QueryClose() override;
    void ApplyFont(bool takeGlobalFont) override;
    void ApplyTabs() override;
    void UpdateScrollBars() override;
    void ApplyDisplayOptions() override;
    void CheckFileOnDisk() override;
    // The panes and the caret's line and column.
    void ShowStatus() override;
    // Recovery (tn_file_edit_recovery.cpp): a modified document's copy goes to the recovery
    // folder a few seconds after its last change; this writes a pending copy at once.
    bool FlushRecoveryCopy();
    // The window's file was renamed to `fullName` by the program's file management: the
    // window takes the new name (title, directory, the session, the recovery copy), modified
    // or not, so that a save writes the renamed file.
    void FollowRename(const std::string& fullName);
    bool HasRecoveryCopy() const { return !doc_->recoveryKey.empty(); }
    bool TakeRecoveredText(const RecoveryRecord& record) override;
    // Whether a C or C++ document may be coloured; log windows turn it off.
    void AllowSyntaxColouring(bool allowed);
    void JumpTo(long long lineOrAddress, long column, bool hexadecimal) override;
    // While loading, the bookmarks that wait for the whole text (the session keeps them).
    std::vector<std::size_t> GetBookmarks() const override {
        return IsLoading() ? waitingBookmarks_ : edit_->GetMarkedLines();
    }
    void SetBookmarks(const std::vector<std::size_t>& lines) override;

    // --- IEditWindow
    void Alert(unsigned beepType) override { CTnChild::Alert(beepType); }
    void PostCaretMoved() override;
    unsigned GetFlags() const override {
        return IsLoading() ? flags | kWindowReadOnly : flags;
    }
    bool IsMinimized() const override { return isMinimized(); }
    void SetWaitCursor(bool on) override;
    EditSettings GetEditSettings() const override;
    void OnHorizontalScroll() override;
    void OnOutOfSpace() override;
    void OnRightButton(QPoint globalPos) override;

    // --- ITextDocument
    ITextBuffer& GetTextBuffer() override { return *edit_; }
    // The full path (or the untitled name), whatever the title shows while minimised.
    std::string GetDocumentName() const override { return CTnChild::GetDocumentName(); }
    FileFormat GetFileFormat() const override { return doc_->format; }
    bool IsModified() const override;
    void ClearModified() override;

protected:
    // The base of a log window: no name of its own and not a file document.
    CTnFileEdit(IFrameServices& frame, CFileEditFactory& factory, unsigned options);
    // Loads the file `name` as the text; false when that failed (reported), after which the
    // object goes.
    bool LoadFile(const std::string& name);
    // Shows the window with the control, once its text is in place.
    void CreateEditWindow();
    CTnApp& App() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window on `original`'s text (NewWindow).
    CTnFileEdit(CTnFileEdit& original);
    void CreateControl();
    bool LoadsBesideView(const std::string& name) const;
    bool CreateLoading(const std::string& name);
    void ShowLoadProgress(int percent);
    void LoadFinished(LoadEnd end);
    // A command that needs the whole text, refused while the load runs.
    bool RefusedWhileLoading(unsigned id);
    // What a window takes on with its text: the disk stamp (for a load beside the view, taken
    // when it began), the recent files, the statistics.
    void TextTaken(const std::string& name);
    void OnTextChanged() override;
    // The modified state of the text, in every window on it.
    void SetDocumentModified(bool modified);
    // The windows on the text take this one's name, directory and state after it was saved
    // under a new name; their titles show which of them each is.
    void ShareNameWithOthers();
    void NumberWindows();
    void Destroying() override;
    // Off the document's windows (the text stays with the others); the last window to go
    // takes the recovery copy with it.
    void LeaveDocument();
    // After the text was loaded anew, the other windows show the document this one holds.
    void ShareTextWithOthers();
    // The file on disk (tn_file_edit_disk.cpp): its state as last read or written, and taking
    // its new text in place of the window's.
    void TakeDiskStamp();
    bool ReloadFromDisk();
    void WatchFile();
    void PostDiskCheck();
    // Before a save over the window's own file: when another program changed the file since
    // it was read or written here, whether to overwrite it.
    bool MayOverwriteFile();
    void NoteChangeForRecovery();
    void WriteRecoveryCopy();
    void RemoveRecoveryCopy();
    void ShowCaretPosition();
    bool SettingsCommand(unsigned id);
    void KeepActiveAfterPrint();
    bool FoldCommand(unsigned id);
    bool DocumentCommand(unsigned id);
    void SetIndentModes(unsigned modes);
    void ShowIndentPane();
    void SetPane(int CTnApp::*pane, bool on);
    void PasteFile();
    void GotoLine();
    EditContext MakeContext();
    FindContext MakeFindContext();

    CFileEditFactory& factory_;
    CTnEdit* edit_ = nullptr;
    // The text's own state, shared with the other windows on it.
    std::shared_ptr<CEditDocument> doc_ = std::make_shared<CEditDocument>();
    bool outOfMemory_ = false;
    bool colouringAllowed_ = true;
    bool caretPostPending_ = false;
    bool leftDocument_ = false;
    int waitCursors_ = 0;
    std::unique_ptr<CBackgroundLoad> load_;
    int loadPercent_ = 0;
    std::vector<std::size_t> waitingBookmarks_;
    QElapsedTimer refusedAt_; // when a command was last refused while loading
    std::vector<std::function<void()>> afterLoad_;
    CQtClipboard clipboard_{[this] { return edit_->ShowsUtf8(); }};
};

} // namespace tn::ui
