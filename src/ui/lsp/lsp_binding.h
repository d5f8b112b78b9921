// CLspBinding: one file edit window as the language client sees it: its changes go to the
// server, and the server's findings (diagnostics, completions, signatures, hover texts) are
// shown in it.
#pragma once

#include "core/lsp/lsp_models.h"
#include "core/lsp/text_edits.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tn {
class CLspClient;
class IStatusMessages;
}

namespace tn::ui {

class CTnEdit;

// A tool tip showing `text` as it stands: a tool tip takes text that looks like markup (a
// type such as "vector<int>" in a message) as rich text and would swallow it.
QString PlainToolTip(const std::string& text);

// Applies byte edits, sorted back to front, to the control as one undo step.
void ApplyByteEdits(CTnEdit& edit, const std::vector<ByteEdit>& edits);

class CTnEdit;
class CTnFileEdit;

// The client's documents as the windows use them: a text shown in several windows is one
// document to the server, opened with its first window and closed with its last.
class CLspOpenDocuments {
public:
    explicit CLspOpenDocuments(CLspClient& client) : client_(client) {}
    void Open(const std::string& path, std::string_view text);
    void Close(const std::string& path);
    // How many windows use the document now.
    int Users(const std::string& path) const;

private:
    CLspClient& client_;
    std::map<std::string, int> users_;
};

class CLspBinding final : public QObject {
    Q_OBJECT
public:
    CLspBinding(CTnFileEdit& window, CLspClient& client, CLspOpenDocuments& documents,
                IStatusMessages& status, std::string path);
    ~CLspBinding() override;

    const std::string& Path() const { return path_; }
    CTnFileEdit* Window() const { return window_; }
    // The window is being destroyed: nothing of it may be touched any more.
    void WindowGoing() { window_ = nullptr; }
    // The window was saved under another name: the server is told of it as a new document.
    void Rename(std::string path);

    // Diagnostics: squiggles under their ranges, a mark in the margin, the message when the
    // caret or the mouse is on one.
    void ShowDiagnostics(std::vector<Diagnostic> diagnostics);
    const std::vector<Diagnostic>& Diagnostics() const { return diagnostics_; }
    // How many times diagnostics came for the document (the first means it was parsed).
    int Publications() const { return publications_; }
    // The message of the diagnostic covering `offset`, the most severe first; empty when none.
    std::string DiagnosticAt(std::size_t offset) const;

    // Completion at the caret (Ctrl+Space, or the trigger characters); the list filtered by
    // what is typed after it.
    void Complete(std::string_view trigger);
    // The parameters of the call around the caret.
    void ShowSignature();
    // The hover text at `offset`, as a tool tip at the point (the caret's when none).
    void ShowHover(std::size_t offset, bool atMouse);

    std::size_t Caret() const;
    // Brings the client's copy of the text up to the window's: the difference between them
    // goes as one change. The program changes the text in ways the control does not report in
    // detail (its commands run without change notifications), so the copy is compared rather
    // than told; the comparison costs a pass over a text the size clangd is sent at most.
    void Sync();
    // The completion list being shown (tests read it).
    const std::vector<CompletionItem>& ShownCompletions() const { return shown_; }
    // Inserts the shown item `index`: its edit and the additional edits, as one undo step.
    void InsertCompletion(std::size_t index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScheduleSync();
    void OnCharAdded(int character);
    void OnCaretMoved();
    void OnDwellStart(int position, int x, int y);
    void OnCompletionChosen();
    void ShowCompletionList();
    void FilterCompletions();
    // Sends the completion request at the caret; false when the server cannot be asked.
    bool RequestCompletions(std::string_view trigger);
    void RefineCompletions();
    std::size_t WordStart(std::size_t offset) const;
    void Paint();
    void DefineStyles();
    CTnEdit& Edit() const;

    QPointer<CTnFileEdit> window_;
    CLspClient& client_;
    CLspOpenDocuments& documents_;
    IStatusMessages& status_;
    std::string path_;
    // The diagnostics' byte ranges as painted, the most severe first.
    struct Painted {
        std::size_t start;
        std::size_t end;
        std::size_t index;
    };
    std::vector<Painted> painted_;
    std::vector<Diagnostic> diagnostics_;
    std::string caretMessage_;
    // The completions of the last reply, and those that match what is typed now.
    std::vector<CompletionItem> completions_;
    std::vector<CompletionItem> shown_;
    std::size_t completionStart_ = 0; // where the word being completed starts
    bool completing_ = false;
    bool incomplete_ = false; // the server cut the list short
    int publications_ = 0;
    bool inserting_ = false;
    bool syncScheduled_ = false;
};

} // namespace tn::ui
