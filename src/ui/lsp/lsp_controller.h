// CLspController: code intelligence through clangd. It runs the language client, binds every
// file edit window to it, registers the code commands with the frame's router, and reaches the
// frame only through IFrameServices.
#pragma once

#include "core/lsp/compile_database.h"
#include "core/lsp/lsp_client.h"
#include "ui/lsp/lsp_binding.h"
#include "ui/lsp/qt_lsp_host.h"
#include "ui/shell/capability_controller.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tn::ui {

class CLspBinding;
class CTnFileEdit;
class IFrameServices;

// The program when ClangdProgram names none.
inline constexpr const char* kDefaultClangd = "clangd";

class CLspController final : public QObject, public ICapabilityController, private ILspEvents {
    Q_OBJECT
public:
    explicit CLspController(IFrameServices& frame);
    ~CLspController() override;

    void RegisterCommands(CCommandRouter& router) override;
    void WindowListChanged(int code, CTnChild* window) override;
    void CloseDown() override;

    CLspClient& Client() { return client_; }
    CQtLspHost& Host() { return host_; }
    const CLspOpenDocuments& OpenDocuments() const { return documents_; }
    // The binding of a window, or none (tests and the commands use it).
    CLspBinding* BindingOf(const CTnChild* window) const;
    // The server command as the settings give it now.
    LspServerCommand ServerCommand() const { return ServerCommand(FlagsSource()); }
    // Whether the Global Settings switch lets the client run.
    bool Enabled() const;
    // Global Settings switched the client on or off: the windows are bound, or let go and the
    // server stopped.
    void GlobalSettingsChanged() override;
    // Configure Project may have changed the project's settings: the flags are looked at again.
    void CommandCarriedOut(unsigned id) override;
    // When what the server would read for the project's flags is no longer what it was started
    // with (the preset's options, the build mode, the include folders, the filters, or the
    // project's own database), the database is written again and the server starts anew with
    // it, the open documents sent again.
    void CheckCompileFlags();
    // How many of the server's work reports (indexing) have ended.
    int FinishedWork() const { return finishedWork_; }

    // The commands (public for the tests).
    void GotoDefinition(bool declaration);
    void NavigateBack();
    void NavigateForward();
    void FindReferences();
    void SwitchHeaderSource();
    void ShowProblems();
    void GotoSymbol();
    void RenameSymbol();

private:
    struct Place {
        std::string path;
        std::size_t offset = 0;
    };

    // ILspEvents
    void OnStateChanged(LspState state) override;
    void OnDiagnostics(const std::string& path, const std::vector<Diagnostic>& list) override;
    void OnProgress(const ProgressReport& report) override;
    void OnDocumentRefused(const std::string& path, DocumentRefusal reason) override;

    void Bind(CTnChild* window);
    // `windowGoing`: the window is being destroyed and is not to be touched.
    void Unbind(const CTnChild* window, bool windowGoing);
    void EnsureRunning();
    // Starts the server with the flags of `source`, unless it runs with them for this project.
    void StartWith(const CompileFlagsSource& source);
    CompileFlagsSource FlagsSource() const;
    LspServerCommand ServerCommand(const CompileFlagsSource& source) const;
    CLspBinding* ActiveBinding();
    // The active bound window's binding; an alert and none when there is none, or the server
    // is not running (told in the status bar).
    CLspBinding* ReadyBinding();
    void Status(const std::string& text, int seconds);
    // Whether the status bar shows the diagnostic under the caret of the active window: the
    // server's own news ("ready") does not replace what the user is reading.
    bool CaretMessageShown() const;
    // Opens the file (or activates its window) and puts the caret at the position.
    bool OpenAt(const std::string& path, TextPosition position);
    bool OpenAtOffset(const Place& place);
    CTnFileEdit* WindowOf(const std::string& path) const;
    void JumpTo(const Location& location);
    void FillReferenceLog(const std::vector<Location>& locations, const std::string& symbol);
    void ApplyRename(const WorkspaceEdit& edit);

    IFrameServices& frame_;
    CQtLspHost host_;
    CLspClient client_;
    CLspOpenDocuments documents_{client_};
    std::map<const CTnChild*, CLspBinding*> bindings_;
    // Diagnostics of files not open: they show when the file opens.
    std::map<std::string, std::vector<Diagnostic>> diagnostics_;
    std::vector<Place> back_;
    std::vector<Place> forward_;
    bool toldMissing_ = false;
    int finishedWork_ = 0;
    bool started_ = false;
    std::string startedProject_; // the project the server was started for
    std::string startedFlags_;   // the stamp of the flags it was started with
    // Looks at the flags now and then: a build (the program's or the user's own) may leave a
    // database in a build folder, or change it.
    QTimer flagsWatch_;
};

} // namespace tn::ui
