// A host for the language client in tests: the server is a child process on pipes, and the
// event loop is a poll loop the test runs until what it waits for has happened.
#pragma once

#include "core/lsp/lsp_client.h"

#include <functional>
#include <string>
#include <vector>

namespace tn::test {

class CPipeHost final : public ILspHost {
public:
    CPipeHost() = default;
    ~CPipeHost() override;
    CPipeHost(const CPipeHost&) = delete;
    CPipeHost& operator=(const CPipeHost&) = delete;

    void Attach(CLspClient& client) { client_ = &client; }

    bool StartServer(const std::vector<std::string>& arguments) override;
    void WriteToServer(std::string_view bytes) override;
    void StopServer() override;
    void Schedule(int delayMs, std::function<void()> task) override;
    std::int64_t NowMs() override;
    // As the program's host does: freed memory back to the system.
    void ReleaseMemory() override;
    int Releases() const { return releases_; }

    // Runs the loop until `done` holds; false when `limitMs` passed first (a hung server, not
    // a slow one: the limits are far above any real wait).
    bool RunUntil(const std::function<bool()>& done, int limitMs = 60000);
    // Kills the server the way a crash would, without telling the client.
    void KillServer();
    int ServerPid() const { return pid_; }
    std::size_t BytesWritten() const { return written_; }
    // The steady clock in microseconds when the latest output was read, just before the
    // client was given it (the probe tells the client's own time from the server's by it).
    std::int64_t LastReadMicros() const { return lastRead_; }
    // The thread's processor time in microseconds at that moment.
    std::int64_t LastReadCpuMicros() const { return lastReadCpu_; }

private:
    void RunOnce(int waitMs);
    void ReadOutput();
    void ReapIfEnded();

    struct Task {
        std::int64_t due;
        std::function<void()> run;
    };
    CLspClient* client_ = nullptr;
    int pid_ = -1;
    int toServer_ = -1;
    int fromServer_ = -1;
    bool ended_ = false;
    std::size_t written_ = 0;
    std::int64_t lastRead_ = 0;
    std::int64_t lastReadCpu_ = 0;
    int releases_ = 0;
    std::vector<Task> tasks_;
};

} // namespace tn::test
