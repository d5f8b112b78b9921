// CQtLspHost: the language client's server process (a QProcess started from an argument
// vector) and its event loop (Qt's), for CLspClient.
#pragma once

#include "core/lsp/lsp_host.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QProcess>

namespace tn {
class CLspClient;
}

namespace tn::ui {

class CQtLspHost final : public QObject, public ILspHost {
    Q_OBJECT
public:
    explicit CQtLspHost(QObject* parent = nullptr);
    ~CQtLspHost() override;

    void Attach(CLspClient& client) { client_ = &client; }

    bool StartServer(const std::vector<std::string>& arguments) override;
    void WriteToServer(std::string_view bytes) override;
    void StopServer() override;
    void Schedule(int delayMs, std::function<void()> task) override;
    std::int64_t NowMs() override { return clock_.elapsed(); }
    void ReleaseMemory() override;

    // The server's process id, 0 when none runs (tests end it to play a crash).
    qint64 ServerPid() const;
    // When the latest bytes were written to the server and read from it, in nanoseconds of
    // the steady clock (the benchmarks tell the server's time from the program's by them).
    qint64 LastWriteNanos() const { return lastWrite_; }
    qint64 LastReadNanos() const { return lastRead_; }

private:
    void OnOutput();
    void OnEnded();

    CLspClient* client_ = nullptr;
    QPointer<QProcess> process_;
    QElapsedTimer clock_;
    qint64 lastWrite_ = 0;
    qint64 lastRead_ = 0;
};

// The full path of a program named without a folder, found on PATH; the name itself when it
// names a folder; empty when it cannot be run.
std::string FindServerProgram(const std::string& name);

} // namespace tn::ui
