// CTnFileEdit: its commands (the window's own, the Settings toggles, the editing commands) and
// the enabling of the document menus.
#include "ui/editor/tn_file_edit.h"

#include "core/editor/edit_command_dispatch.h"
#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "core/resources/menu_table.h"
#include "core/resources/string_ids.h"
#include "core/search/find_replace.h"
#include "core/settings/global_flags.h"
#include "ui/app/tn_app.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/file_edit_windows.h"
#include "ui/editor/goto_line_dialog.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/print/print_window.h"
#include "ui/shell/frame_services.h"
#include "ui/shell/menu_items.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMimeData>

#include <cstdlib>

namespace tn::ui {

namespace {

enum IndentPaneIndex : int { kIndentNone = 0, kIndentAlign = 1, kIndentBlock = 2 };

// The settings as the editor's help and include commands read them.
class AppSettingsSource final : public IEditorSettingsSource {
public:
    explicit AppSettingsSource(const CAppSettings& settings) : settings_(settings) {}
    bool GetCompilerValue(unsigned keyId, std::string& value) const override {
        return settings_.GetCompilerValue(keyId, value);
    }
    bool GetProjectValue(unsigned keyId, std::string& value) const override {
        return settings_.GetProjectValue(keyId, value);
    }

private:
    const CAppSettings& settings_;
};

// Opening a file that a command names, in a batch of the frame.
class FrameFileOpener final : public IFileOpener {
public:
    FrameFileOpener(IFrameServices& frame, CFileEditFactory& factory)
        : frame_(frame), factory_(factory) {}
    bool OpenFileWindow(const std::string& name, bool readOnly) override {
        frame_.BeginBatch(true);
        const unsigned options = DefaultOpenOptions(frame_.App().settings.flags, readOnly, false);
        const bool opened = factory_.OpenFileWindow(frame_, name, options);
        frame_.EndBatch();
        return opened;
    }

private:
    IFrameServices& frame_;
    CFileEditFactory& factory_;
};

bool ClipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

EditContext CTnFileEdit::MakeContext() {
    return EditContext{edit_->Extensions(), App().Ui(), clipboard_, GetEditSettings()};
}

bool CTnFileEdit::OnCommand(unsigned id) {
    if (RefusedWhileLoading(id))
        return true;
    if (DocumentCommand(id) || SettingsCommand(id) || FoldCommand(id))
        return true;
    if (id == kCmdPasteFile) {
        PasteFile();
        return true;
    }
    if (id == kCmdGotoLine) {
        GotoLine();
        return true;
    }
    CTnApp& app = App();
    AppSettingsSource settings(app.settings);
    FrameFileOpener opener(Frame(), factory_);
    const char* include = std::getenv("INCLUDE");
    // Only help on a word (and the include files it opens) reads the directory: asking the
    // system for it at every command would cost a macro played over many lines dearly.
    const bool help = id == kCmdHelpSdk || id == kCmdHelpEnvironment || id == kCmdContextHelp;
    EditServices services{app.Help(),
                          factory_.Programs(),
                          opener,
                          settings,
                          app.helpPath,
                          help ? GetCurrentDir() : std::string(),
                          include ? include : ""};
    if (RunEditCommand(id, MakeContext(), services))
        return true;
    return CTnChild::OnCommand(id);
}

bool CTnFileEdit::DocumentCommand(unsigned id) {
    switch (id) {
    case kCmdSave:
        if (!(flags & kWindowModified))
            Alert(MB_ICONEXCLAMATION);
        else
            SaveDocument(flags & kWindowUntitled);
        return true;
    case kCmdSaveAs:
        SaveDocument(true);
        return true;
    case kCmdFileStats:
        ShowFileStatistics();
        return true;
    case kCmdNewWindow:
        NewWindow();
        return true;
    case kCmdPrint:
        PrintWindow(App(), this,
                    {*edit_, GetDocumentName(),
                     (flags & kWindowFileDocument) && !(flags & kWindowUntitled),
                     edit_->ShowsUtf8()});
        KeepActiveAfterPrint();
        return true;
    default:
        return false;
    }
}

// The dialogs and the cancel box of a print disable the frame and take the focus; when they
// are gone the printed window is active again and has the focus, so that the next Print
// prints it again.
void CTnFileEdit::KeepActiveAfterPrint() {
    if (IsDestroyed())
        return;
    Frame().Window().activateWindow();
    Frame().ActivateChild(*this);
    edit_->setFocus();
}

// Folding, while this window's text folds; otherwise the alert.
bool CTnFileEdit::FoldCommand(unsigned id) {
    if (id != kCmdFoldBlock && id != kCmdFoldAll && id != kCmdUnfoldAll)
        return false;
    if (!edit_->FoldsText() || (id == kCmdFoldBlock && !edit_->ToggleFoldAtCaret())) {
        Alert(MB_ICONEXCLAMATION);
        return true;
    }
    if (id != kCmdFoldBlock)
        edit_->FoldAll(id == kCmdFoldAll);
    return true;
}

bool CTnFileEdit::SettingsCommand(unsigned id) {
    switch (id) {
    case kCmdInsert:
        flags ^= kWindowOvertype;
        SetPane(&CTnApp::insertPane, flags & kWindowOvertype);
        return true;
    case kCmdAlign:
        // Block indent works only with maintained indentation.
        SetIndentModes((flags & kWindowMaintainIndent) ? 0u : unsigned{kWindowMaintainIndent});
        return true;
    case kCmdIndent:
        SetIndentModes((flags & kWindowBlockIndent)
                           ? unsigned{kWindowMaintainIndent}
                           : unsigned{kWindowMaintainIndent | kWindowBlockIndent});
        return true;
    case kCmdReadOnly: {
        // Read-only belongs to the text: every window on it follows.
        const unsigned readOnly = (flags & kWindowReadOnly) ^ kWindowReadOnly;
        for (CTnFileEdit* window : doc_->windows)
            window->flags = (window->flags & ~kWindowReadOnly) | readOnly;
        flags = (flags & ~kWindowReadOnly) | readOnly;
        edit_->SetReadOnly(readOnly != 0);
        SetPane(&CTnApp::readOnlyPane, readOnly != 0);
        return true;
    }
    case kCmdClean:
        ClearModified();
        SetPane(&CTnApp::modifiedPane, false);
        return true;
    default:
        return false;
    }
}

void CTnFileEdit::SetIndentModes(unsigned modes) {
    flags = (flags & ~(kWindowMaintainIndent | kWindowBlockIndent)) | modes;
    ShowIndentPane();
}

void CTnFileEdit::ShowIndentPane() {
    CTnApp& app = App();
    if (!app.statusBar.Exists())
        return;
    app.statusBar.SetIndex(app.indentPane, (flags & kWindowBlockIndent)      ? kIndentBlock
                                           : (flags & kWindowMaintainIndent) ? kIndentAlign
                                                                             : kIndentNone);
}

void CTnFileEdit::SetPane(int CTnApp::*pane, bool on) {
    CTnApp& app = App();
    if (app.statusBar.Exists())
        app.statusBar.SetOn(app.*pane, on);
}

void CTnFileEdit::PasteFile() {
    const std::string name = ChooseExistingFile(this, App(), factory_);
    if (!name.empty())
        tn::PasteFile(MakeContext(), name);
}

void CTnFileEdit::SetBookmarks(const std::vector<std::size_t>& lines) {
    if (IsLoading()) {
        waitingBookmarks_.insert(waitingBookmarks_.end(), lines.begin(), lines.end());
        WhenLoaded([this, lines] { SetBookmarks(lines); });
        return;
    }
    for (std::size_t line : lines)
        edit_->SetLineMarked(line, true);
}

void CTnFileEdit::GotoLine() {
    CGotoLineDialog dialog(this, GotoLineInitialValue(edit_->Extensions()), App().Ui().beeper);
    if (App().Services().dialogs.Run(dialog) == QDialog::Accepted)
        GotoLineJump(edit_->Extensions(), dialog.Line());
}

// --- enabling

int CTnFileEdit::GetSelectionKind() const {
    return tn::GetSelectionKind(*edit_);
}

void CTnFileEdit::InitMenuPopup(QMenu* menu, int index) {
    const bool readOnly = flags & kWindowReadOnly;
    const bool modified = flags & kWindowModified;
    switch (index) {
    case 0:
        EnableMenuItem(menu, kCmdSave, modified && !(flags & kWindowUntitled));
        EnableMenuItem(menu, kCmdSaveAs, true);
        break;
    case 1:
        InitEditMenu(menu, false);
        break;
    case 2:
        if (readOnly) {
            EnableMenuItem(menu, kCmdReplace, false);
            EnableMenuItem(menu, kCmdReplaceNext, false);
        }
        for (unsigned id : {kCmdMark, kCmdGotoMark, kCmdPrevMark, kCmdGotoLine, kCmdMatchBrace})
            EnableMenuItem(menu, id, true);
        for (unsigned id : {kCmdFoldBlock, kCmdFoldAll, kCmdUnfoldAll})
            EnableMenuItem(menu, id, edit_->FoldsText());
        break;
    case 3:
        for (unsigned id : {kCmdAlign, kCmdIndent, kCmdReadOnly})
            EnableMenuItem(menu, id, true);
        CheckMenuItem(menu, kCmdAlign, flags & kWindowMaintainIndent);
        CheckMenuItem(menu, kCmdIndent, flags & kWindowBlockIndent);
        CheckMenuItem(menu, kCmdReadOnly, readOnly);
        EnableMenuItem(menu, kCmdClean, modified && !readOnly);
        CheckMenuItem(menu, kCmdShowHScroll, flags & kWindowHScroll);
        CheckMenuItem(menu, kCmdShowVScroll, flags & kWindowVScroll);
        break;
    case kDocumentProjectPopup:
        // Compile is the frame's to enable (a project, no command running): a text file is
        // what it compiles.
        break;
    case kDocumentHelpPopup:
        EnableMenuItem(menu, kCmdFileStats, App().statusBar.Exists());
        break;
    case kDocumentWindowListPopup:
        EnableMenuItem(menu, kCmdNewWindow, (flags & kWindowFileDocument) != 0);
        break;
    default:
        CTnChild::InitMenuPopup(menu, index);
        break;
    }
}

void CTnFileEdit::InitEditMenu(QMenu* menu, bool isPopup) {
    const bool readOnly = flags & kWindowReadOnly;
    TextPos start, end;
    edit_->GetSel(start, end);
    const bool selection = start != end;
    const bool empty = edit_->GetTextLength() == 0;
    EnableMenuItem(menu, kCmdUndo, edit_->CanUndo());
    EnableMenuItem(menu, kCmdRedo, edit_->CanRedo());
    if (!isPopup)
        EnableMenuItem(menu, kCmdPasteFile, !readOnly);
    EnableMenuItem(menu, kCmdCopy, selection);
    EnableMenuItem(menu, kCmdCut, selection && !readOnly);
    EnableMenuItem(menu, kCmdTranspose, !selection && !readOnly);
    EnableMenuItem(menu, kCmdShiftRight, !readOnly);
    for (unsigned id : {kCmdShiftLeft, kCmdUpperCase, kCmdLowerCase})
        EnableMenuItem(menu, id, !readOnly && !empty);
    EnableMenuItem(menu, kCmdPaste, !readOnly && ClipboardHasText());
}

} // namespace tn::ui
