// CTnFileEdit and the other windows on its text (Window New Window): making one, keeping their
// names, numbers and modified state together, and leaving the text to the others.
#include "ui/editor/tn_file_edit.h"

#include "core/platform/user_interface.h"
#include "ui/app/tn_app.h"
#include "ui/shell/frame_services.h"

namespace tn::ui {

// The new window starts as its original stands, apart from the caret and the view, which it
// takes over once it is shown, and overtype, which is each window's own.
CTnFileEdit::CTnFileEdit(CTnFileEdit& original)
    : CTnChild(original.Frame(), original.flags), factory_(original.factory_),
      doc_(original.doc_), colouringAllowed_(original.colouringAllowed_) {
    flags = original.flags & ~kWindowOvertype;
    windowFont = original.windowFont;
    directory = original.directory;
    SetDocumentName(original.GetDocumentName());
    doc_->windows.push_back(this);
    CreateControl();
    edit_->ShareDocument(*original.edit_);
}

CTnFileEdit* CTnFileEdit::NewWindow() {
    // A log's text is its producer's; a window being closed has no text to share; a text
    // still loading goes into a document of its own at the end, which a second window would
    // not show.
    if (!(flags & kWindowFileDocument) || IsDestroyed() || IsLoading()) {
        Alert(MB_ICONEXCLAMATION);
        return nullptr;
    }
    const SelectionRange main = edit_->GetSelections()[edit_->GetMainSelection()];
    // The component's own row at the top (a long line may be shown in several rows); the new
    // view has no folds, so that row is also its visible line.
    const long topRow = edit_->SendScintilla(
        QsciScintillaBase::SCI_DOCLINEFROMVISIBLE,
        static_cast<unsigned long>(edit_->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE)));
    auto* window = new CTnFileEdit(*this);
    NumberWindows();
    window->CreateEditWindow();
    window->edit_->Extensions().SetSelection(main.anchor, main.caret);
    window->edit_->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
                                 static_cast<unsigned long>(topRow));
    window->ShowStatus();
    return window;
}

// The session's other window on a file still loading opens once the text is in: made before,
// it would show only the start.
bool CTnFileEdit::OpenAnotherWindow() {
    if (!(flags & kWindowFileDocument) || IsDestroyed())
        return false;
    if (IsLoading()) {
        WhenLoaded([this] { NewWindow(); });
        return true;
    }
    return NewWindow() != nullptr;
}

void CTnFileEdit::NumberWindows() {
    const bool several = doc_->windows.size() > 1;
    int number = 0;
    for (CTnFileEdit* window : doc_->windows)
        window->SetWindowNumber(several ? ++number : 0);
}

void CTnFileEdit::SetDocumentModified(bool modified) {
    if (modified != ((flags & kWindowModified) != 0))
        SetPane(&CTnApp::modifiedPane, modified);
    flags = modified ? flags | kWindowModified : flags & ~kWindowModified;
    for (CTnFileEdit* window : doc_->windows)
        window->flags = modified ? window->flags | kWindowModified
                                 : window->flags & ~kWindowModified;
}

void CTnFileEdit::ShareNameWithOthers() {
    for (CTnFileEdit* window : doc_->windows) {
        if (window == this)
            continue;
        window->SetDocumentName(GetDocumentName());
        window->directory = directory;
        window->flags = (window->flags & ~kWindowUntitled) | (flags & kWindowUntitled);
        window->ApplyDisplayOptions();
    }
}

void CTnFileEdit::ShareTextWithOthers() {
    for (CTnFileEdit* window : doc_->windows)
        if (window != this)
            window->edit_->ShareDocument(*edit_);
}

void CTnFileEdit::Destroying() {
    LeaveDocument();
}

void CTnFileEdit::LeaveDocument() {
    if (leftDocument_)
        return;
    leftDocument_ = true;
    // The text goes on changing in the other windows; this one hears no more of it.
    edit_->SetListener(nullptr);
    doc_->Remove(this);
    if (doc_->windows.empty()) {
        // Closed, whether saved or given up: nothing of it is left to recover.
        RemoveRecoveryCopy();
        return;
    }
    doc_->First()->NumberWindows();
}

} // namespace tn::ui
