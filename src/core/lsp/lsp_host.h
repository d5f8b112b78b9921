// What the language client needs of the program around it, and what it tells that program.
#pragma once

#include "core/lsp/lsp_document.h"
#include "core/lsp/lsp_models.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// The server process and the event loop, given by the user interface (and by tests). Output
// of the process goes to CLspClient::OnServerOutput and its end to OnServerEnded, always from
// the event loop, never from inside one of these calls.
class ILspHost {
public:
    virtual ~ILspHost() = default;
    // Starts the server from its argument vector (no shell); false when it cannot be started
    // (the program is missing or not executable).
    virtual bool StartServer(const std::vector<std::string>& arguments) = 0;
    virtual void WriteToServer(std::string_view bytes) = 0;
    // Ends the process at once; nothing when it has ended.
    virtual void StopServer() = 0;
    // Runs `task` from the event loop once `delayMs` have passed.
    virtual void Schedule(int delayMs, std::function<void()> task) = 0;
    // A steady clock in milliseconds.
    virtual std::int64_t NowMs() = 0;
    // The client has let go of the room it kept for large messages: the host may hand memory
    // the program no longer uses back to the system.
    virtual void ReleaseMemory() {}
};

enum class LspState {
    off,        // never started, or stopped on request
    starting,   // the process runs, initialize is under way
    running,
    restarting, // crashed; starts again in a moment
    failed,     // crashed too often, or could not be started after running before
    missing,    // the program could not be started at all
};

// What the client reports; every call comes from the event loop.
class ILspEvents {
public:
    virtual ~ILspEvents() = default;
    virtual void OnStateChanged(LspState state) = 0;
    virtual void OnDiagnostics(const std::string& path, const std::vector<Diagnostic>& list) = 0;
    virtual void OnProgress(const ProgressReport& report) = 0;
    // A document that was being sent is no longer (invalid UTF-8 or too large); told once each
    // time it becomes so.
    virtual void OnDocumentRefused(const std::string& path, DocumentRefusal reason) = 0;
};

} // namespace tn
