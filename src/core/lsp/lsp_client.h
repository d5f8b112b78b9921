// The language client: one server's life (start, initialize, restart after a crash, shutdown),
// the documents it is given, and the requests of the editor's commands.
#pragma once

#include "core/lsp/lsp_host.h"
#include "core/lsp/lsp_params.h"
#include "core/lsp/restart_policy.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tn {

class CRpcConnection;

// A reply's result; nothing when the request failed, or the connection ended before its reply.
// A request superseded by a newer one of its kind is cancelled and its callback never runs.
template <class T>
using LspCallback = std::function<void(std::optional<T>)>;

struct LspServerCommand {
    std::vector<std::string> arguments; // the program and its arguments
    InitializeOptions initialize;
};

class CLspClient {
public:
    CLspClient(ILspHost& host, ILspEvents& events);
    ~CLspClient();
    CLspClient(const CLspClient&) = delete;
    CLspClient& operator=(const CLspClient&) = delete;

    // Starts the server (stopping one that runs) and forgets earlier crashes.
    void Start(LspServerCommand command);
    // shutdown, then exit; the process is ended if it has not gone within a moment.
    void Stop();
    LspState State() const { return state_; }
    const ServerCapabilities& Capabilities() const { return capabilities_; }
    PositionEncoding Encoding() const { return capabilities_.encoding; }
    // How many times the server has been started (tests and the status line use it).
    int Starts() const { return starts_; }

    // From the host.
    void OnServerOutput(std::string_view bytes);
    void OnServerEnded();

    // Documents, by absolute path. Edits are sent together once the event loop is idle, or
    // before a request on the document.
    void OpenDocument(const std::string& path, std::string_view text);
    void EditDocument(const std::string& path, std::size_t offset, std::size_t removed,
                      std::string_view inserted);
    void ReplaceDocument(const std::string& path, std::string_view text);
    void SaveDocument(const std::string& path);
    void CloseDocument(const std::string& path);
    const CLspDocument* Document(const std::string& path) const;
    // Files changed on disk behind the server's back (a rename wrote them): it is told, and
    // the open documents go to it anew, so that none keeps what it read of the old files.
    void FilesChanged(const std::vector<std::string>& paths);
    // Whether the server has the document now (it may be refused, or the server not running).
    bool IsSent(const std::string& path) const;
    void FlushChanges();

    // Requests at a byte offset of an open document; false (and no callback) when the server
    // cannot be asked now.
    bool Complete(const std::string& path, std::size_t offset, std::string_view trigger,
                  LspCallback<CompletionList> done);
    bool Signature(const std::string& path, std::size_t offset, LspCallback<SignatureHelp> done);
    bool Definition(const std::string& path, std::size_t offset,
                    LspCallback<std::vector<Location>> done);
    bool Declaration(const std::string& path, std::size_t offset,
                     LspCallback<std::vector<Location>> done);
    bool References(const std::string& path, std::size_t offset,
                    LspCallback<std::vector<Location>> done);
    bool Hover(const std::string& path, std::size_t offset, LspCallback<HoverText> done);
    bool Rename(const std::string& path, std::size_t offset, std::string_view newName,
                LspCallback<WorkspaceEdit> done);
    bool DocumentSymbols(const std::string& path, LspCallback<std::vector<SymbolItem>> done);
    bool WorkspaceSymbols(std::string_view query, LspCallback<std::vector<SymbolItem>> done);
    // clangd's textDocument/switchSourceHeader: the path of the matching header or source.
    bool SwitchSourceHeader(const std::string& path, LspCallback<std::string> done);

    // The protocol's own counts (for tests and diagnosis).
    std::size_t MalformedMessages() const;
    std::size_t WaitingRequests() const;

private:
    struct Entry {
        std::unique_ptr<CLspDocument> document;
        bool sent = false;
        DocumentRefusal reported = DocumentRefusal::none; // the refusal last told
    };

    void StartProcess();
    void Initialize();
    void OnInitialized(ServerCapabilities capabilities);
    void OnCrash();
    void SetState(LspState state);
    void SyncDocument(const std::string& path, Entry& entry);
    void ScheduleFlush();
    void HandleNotification(std::string_view method, JsonElement params);
    std::string HandleServerRequest(std::string_view method, JsonElement params);
    // The document ready for a request at `offset`, its changes sent; nullptr when it cannot be
    // asked about.
    Entry* ReadyDocument(const std::string& path);
    bool CanRequest() const;
    bool LocationRequest(const char* method, const std::string& path, std::size_t offset,
                         LspCallback<std::vector<Location>> done);
    template <class Task>
    void Later(int delayMs, Task task);
    // Once the server has been quiet for a moment after large messages, the room kept for them
    // goes back.
    void ReleaseMemoryWhenQuiet();

    ILspHost& host_;
    ILspEvents& events_;
    LspServerCommand command_;
    std::unique_ptr<CRpcConnection> connection_;
    std::map<std::string, Entry> documents_;
    ServerCapabilities capabilities_;
    CRestartPolicy restarts_;
    LspState state_ = LspState::off;
    bool stopping_ = false;
    bool flushScheduled_ = false;
    int starts_ = 0;
    std::size_t bytesSinceRelease_ = 0;
    std::int64_t lastOutputMs_ = 0;
    bool releaseScheduled_ = false;
    // Scheduled tasks hold a weak reference, so that none runs on a client that is gone, and
    // a generation, so that none meant for an earlier server runs on a later one.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    int generation_ = 0;
};

} // namespace tn
