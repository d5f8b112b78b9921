// The client's life with one server: start, initialize, crash and restart, shutdown; and the
// documents it keeps the server told of.
#include "core/lsp/lsp_client.h"

#include "core/lsp/document_uri.h"
#include "core/lsp/json_writer.h"
#include "core/lsp/lsp_model_parse.h"
#include "core/lsp/rpc_connection.h"

namespace tn {

namespace {

// How long an orderly shutdown may take before the process is ended.
constexpr int kShutdownGraceMs = 1000;
// After this much output, the room kept for large messages is given back once the server has
// been quiet for kQuietMs.
constexpr std::size_t kReleaseAfterBytes = 256 * 1024;
constexpr int kQuietMs = 1000;

} // namespace

template <class Task>
void CLspClient::Later(int delayMs, Task task) {
    std::weak_ptr<int> alive = alive_;
    const int generation = generation_;
    host_.Schedule(delayMs, [this, alive, generation, task = std::move(task)]() mutable {
        if (alive.expired() || generation != generation_)
            return;
        task();
    });
}

CLspClient::CLspClient(ILspHost& host, ILspEvents& events) : host_(host), events_(events) {}

CLspClient::~CLspClient() {
    alive_.reset();
    if (connection_) {
        // Waiting handlers are dropped unheard: their owners are going too.
        connection_->Notify("exit", "");
        host_.StopServer();
    }
}

void CLspClient::SetState(LspState state) {
    if (state_ == state)
        return;
    state_ = state;
    events_.OnStateChanged(state);
}

void CLspClient::Start(LspServerCommand command) {
    command_ = std::move(command);
    restarts_.Reset();
    if (connection_) {
        auto old = std::move(connection_);
        host_.StopServer();
        old->Close();
    }
    StartProcess();
}

void CLspClient::StartProcess() {
    ++generation_;
    stopping_ = false;
    flushScheduled_ = false;
    releaseScheduled_ = false; // a release waiting for the earlier server does not come
    for (auto& [path, entry] : documents_)
        entry.sent = false;
    connection_ = std::make_unique<CRpcConnection>(
        [this](std::string_view bytes) { host_.WriteToServer(bytes); });
    connection_->SetNotificationHandler(
        [this](std::string_view method, JsonElement params) { HandleNotification(method, params); });
    connection_->SetRequestHandler([this](std::string_view method, JsonElement params) {
        return HandleServerRequest(method, params);
    });
    if (command_.arguments.empty() || !host_.StartServer(command_.arguments)) {
        connection_.reset();
        SetState(starts_ > 0 ? LspState::failed : LspState::missing);
        return;
    }
    ++starts_;
    SetState(LspState::starting);
    Initialize();
}

void CLspClient::Initialize() {
    connection_->Request(
        "initialize", InitializeParams(command_.initialize), [this](const RpcReply& reply) {
            if (!reply.ok) {
                // A server that cannot initialize is of no use; its end counts as a crash.
                if (connection_)
                    host_.StopServer();
                return;
            }
            OnInitialized(ReadServerCapabilities(reply.result));
        });
}

void CLspClient::OnInitialized(ServerCapabilities capabilities) {
    capabilities_ = std::move(capabilities);
    connection_->Notify("initialized", "{}");
    SetState(LspState::running);
    for (auto& [path, entry] : documents_) {
        entry.document->SetEncoding(capabilities_.encoding);
        SyncDocument(path, entry);
    }
}

void CLspClient::Stop() {
    if (!connection_) {
        ++generation_; // a restart that was waiting does not happen
        SetState(LspState::off);
        return;
    }
    stopping_ = true;
    connection_->Request("shutdown", "null", [this](const RpcReply&) {
        if (connection_)
            connection_->Notify("exit", "");
    });
    Later(kShutdownGraceMs, [this] {
        if (connection_)
            host_.StopServer();
    });
}

void CLspClient::OnServerOutput(std::string_view bytes) {
    lastOutputMs_ = host_.NowMs();
    bytesSinceRelease_ += bytes.size();
    if (bytesSinceRelease_ >= kReleaseAfterBytes && !releaseScheduled_) {
        releaseScheduled_ = true;
        Later(kQuietMs, [this] { ReleaseMemoryWhenQuiet(); });
    }
    if (connection_ && !connection_->Receive(bytes))
        host_.StopServer(); // framing lost: nothing more it says can be read
}

void CLspClient::ReleaseMemoryWhenQuiet() {
    const std::int64_t quiet = host_.NowMs() - lastOutputMs_;
    if (quiet < kQuietMs) {
        Later(static_cast<int>(kQuietMs - quiet), [this] { ReleaseMemoryWhenQuiet(); });
        return;
    }
    releaseScheduled_ = false;
    bytesSinceRelease_ = 0;
    if (connection_)
        connection_->ReleaseMemory();
    host_.ReleaseMemory();
}

void CLspClient::OnServerEnded() {
    if (!connection_)
        return;
    auto ended = std::move(connection_);
    for (auto& [path, entry] : documents_)
        entry.sent = false;
    ended->Close(); // waiting requests hear that the server has gone
    if (stopping_) {
        stopping_ = false;
        SetState(LspState::off);
        return;
    }
    OnCrash();
}

void CLspClient::OnCrash() {
    if (!restarts_.OnCrash(host_.NowMs())) {
        SetState(LspState::failed);
        return;
    }
    SetState(LspState::restarting);
    Later(CRestartPolicy::kRestartDelayMs, [this] { StartProcess(); });
}

void CLspClient::SyncDocument(const std::string& path, Entry& entry) {
    CLspDocument& document = *entry.document;
    const DocumentRefusal refusal = document.Refusal();
    if (refusal != entry.reported) {
        entry.reported = refusal;
        if (refusal != DocumentRefusal::none)
            events_.OnDocumentRefused(path, refusal);
    }
    if (!CanRequest())
        return;
    if (refusal != DocumentRefusal::none) {
        if (entry.sent)
            connection_->Notify("textDocument/didClose", DocumentParams(document.Uri()));
        entry.sent = false;
    } else if (!entry.sent) {
        connection_->Notify("textDocument/didOpen", document.OpenParams());
        entry.sent = true;
    } else if (document.HasPendingChanges()) {
        connection_->Notify("textDocument/didChange", document.TakeChangeParams());
    }
}

void CLspClient::ScheduleFlush() {
    if (flushScheduled_)
        return;
    flushScheduled_ = true;
    Later(0, [this] {
        flushScheduled_ = false;
        FlushChanges();
    });
}

void CLspClient::FlushChanges() {
    for (auto& [path, entry] : documents_)
        SyncDocument(path, entry);
}

void CLspClient::OpenDocument(const std::string& path, std::string_view text) {
    auto found = documents_.find(path);
    if (found != documents_.end()) {
        ReplaceDocument(path, text);
        return;
    }
    Entry entry;
    entry.document = std::make_unique<CLspDocument>(path, LanguageIdOf(path), text, Encoding());
    auto& added = documents_.emplace(path, std::move(entry)).first->second;
    SyncDocument(path, added);
}

void CLspClient::EditDocument(const std::string& path, std::size_t offset, std::size_t removed,
                              std::string_view inserted) {
    auto found = documents_.find(path);
    if (found == documents_.end())
        return;
    found->second.document->Edit(offset, removed, inserted);
    ScheduleFlush();
}

void CLspClient::ReplaceDocument(const std::string& path, std::string_view text) {
    auto found = documents_.find(path);
    if (found == documents_.end())
        return;
    found->second.document->ReplaceAll(text);
    ScheduleFlush();
}

void CLspClient::SaveDocument(const std::string& path) {
    auto found = documents_.find(path);
    if (found == documents_.end())
        return;
    SyncDocument(path, found->second);
    if (found->second.sent && CanRequest())
        connection_->Notify("textDocument/didSave",
                            DocumentParams(found->second.document->Uri()));
}

void CLspClient::CloseDocument(const std::string& path) {
    auto found = documents_.find(path);
    if (found == documents_.end())
        return;
    if (found->second.sent && CanRequest())
        connection_->Notify("textDocument/didClose",
                            DocumentParams(found->second.document->Uri()));
    documents_.erase(found);
}

void CLspClient::FilesChanged(const std::vector<std::string>& paths) {
    if (!CanRequest())
        return;
    CJsonWriter json;
    json.BeginObject().Key("changes").BeginArray();
    for (const std::string& path : paths)
        json.BeginObject().Member("uri", FileUriFromPath(path)).Member("type", 2).EndObject();
    json.EndArray().EndObject();
    connection_->Notify("workspace/didChangeWatchedFiles", json.Text());
    for (auto& [path, entry] : documents_) {
        if (!entry.sent)
            continue;
        connection_->Notify("textDocument/didClose", DocumentParams(entry.document->Uri()));
        entry.sent = false;
        SyncDocument(path, entry);
    }
}

const CLspDocument* CLspClient::Document(const std::string& path) const {
    const auto found = documents_.find(path);
    return found == documents_.end() ? nullptr : found->second.document.get();
}

bool CLspClient::IsSent(const std::string& path) const {
    const auto found = documents_.find(path);
    return found != documents_.end() && found->second.sent && CanRequest();
}

bool CLspClient::CanRequest() const {
    return connection_ && state_ == LspState::running && !stopping_;
}

CLspClient::Entry* CLspClient::ReadyDocument(const std::string& path) {
    if (!CanRequest())
        return nullptr;
    auto found = documents_.find(path);
    if (found == documents_.end())
        return nullptr;
    SyncDocument(path, found->second);
    return found->second.sent ? &found->second : nullptr;
}

void CLspClient::HandleNotification(std::string_view method, JsonElement params) {
    if (method == "textDocument/publishDiagnostics") {
        std::string path;
        std::vector<Diagnostic> diagnostics;
        if (ReadPublishedDiagnostics(params, path, diagnostics))
            events_.OnDiagnostics(path, diagnostics);
    } else if (method == "$/progress") {
        if (auto report = ReadProgress(params))
            events_.OnProgress(*report);
    }
}

std::string CLspClient::HandleServerRequest(std::string_view method, JsonElement params) {
    if (method == "window/workDoneProgress/create" || method == "client/registerCapability" ||
        method == "client/unregisterCapability" || method == "window/showMessageRequest")
        return "null";
    if (method == "workspace/configuration") {
        // One null per item asked: this client has no settings of the server's own.
        JsonElement items;
        simdjson::dom::array array;
        std::string result = "[";
        if (GetMember(params, "items", items) && items.get_array().get(array) == simdjson::SUCCESS)
            for (std::size_t i = 0; i < array.size(); ++i)
                result += i ? ",null" : "null";
        return result + "]";
    }
    if (method == "workspace/applyEdit")
        return R"({"applied":false})"; // edits reach files only through the user's commands
    return {};
}

std::size_t CLspClient::MalformedMessages() const {
    return connection_ ? connection_->Stats().malformedMessages : 0;
}

std::size_t CLspClient::WaitingRequests() const {
    return connection_ ? connection_->WaitingCount() : 0;
}

} // namespace tn
