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
    // A log's text is its producer's; a window being closed has no text to share.
    if (!(flags & kWindowFileDocument) || IsDestroyed()) {
        Alert(MB_ICONEXCLAMATION);
        return nullptr;
    }
    const SelectionRange main = edit_->GetSelections()[edit_->GetMainSelection()];
    const std::size_t firstVisible = edit_->GetFirstVisibleLine();
    auto* window = new CTnFileEdit(*this);
    NumberWindows();
    window->CreateEditWindow();
    window->edit_->Extensions().SetSelection(main.anchor, main.caret);
    window->edit_->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
                                 static_cast<unsigned long>(firstVisible));
    window->ShowStatus();
    return window;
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
