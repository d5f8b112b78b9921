// The QProcess behind the language client.
#include "ui/lsp/qt_lsp_host.h"

#include "core/lsp/lsp_client.h"

#include <QStandardPaths>
#include <QTimer>

#include <chrono>

#include <malloc.h>
#include <unistd.h>

namespace tn::ui {

namespace {

qint64 SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

CQtLspHost::CQtLspHost(QObject* parent) : QObject(parent) {
    clock_.start();
}

CQtLspHost::~CQtLspHost() {
    if (process_) {
        process_->disconnect(this);
        process_->kill();
        process_->waitForFinished(1000);
        delete process_;
    }
}

std::string FindServerProgram(const std::string& name) {
    if (name.empty())
        return {};
    if (name.find('/') != std::string::npos)
        return ::access(name.c_str(), X_OK) == 0 ? name : std::string();
    return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
}

bool CQtLspHost::StartServer(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return false;
    const std::string program = FindServerProgram(arguments[0]);
    if (program.empty())
        return false;
    if (process_) {
        process_->disconnect(this);
        process_->kill();
        process_->deleteLater();
    }
    process_ = new QProcess(this);
    QStringList list;
    for (std::size_t i = 1; i < arguments.size(); ++i)
        list << QString::fromStdString(arguments[i]);
    // The server's log is of no use to the user; it must not fill a pipe nobody reads.
    process_->setStandardErrorFile(QProcess::nullDevice());
    connect(process_, &QProcess::readyReadStandardOutput, this, &CQtLspHost::OnOutput);
    // Told through the event loop, never from inside a call of the client.
    connect(process_, &QProcess::finished, this, &CQtLspHost::OnEnded, Qt::QueuedConnection);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            QMetaObject::invokeMethod(this, &CQtLspHost::OnEnded, Qt::QueuedConnection);
    });
    process_->start(QString::fromStdString(program), list, QIODevice::ReadWrite);
    return true;
}

void CQtLspHost::WriteToServer(std::string_view bytes) {
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->write(bytes.data(), static_cast<qint64>(bytes.size()));
        lastWrite_ = SteadyNanos();
    }
}

void CQtLspHost::StopServer() {
    if (process_ && process_->state() != QProcess::NotRunning)
        process_->kill();
}

void CQtLspHost::Schedule(int delayMs, std::function<void()> task) {
    QTimer::singleShot(delayMs, this, std::move(task));
}

void CQtLspHost::ReleaseMemory() {
    // The C library keeps freed memory for reuse, and after a large block was freed it serves
    // blocks of that size from its heap too: what large replies left there goes back.
    ::malloc_trim(0);
}

qint64 CQtLspHost::ServerPid() const {
    return process_ && process_->state() == QProcess::Running ? process_->processId() : 0;
}

void CQtLspHost::OnOutput() {
    if (!process_ || !client_)
        return;
    const QByteArray bytes = process_->readAllStandardOutput();
    lastRead_ = SteadyNanos();
    client_->OnServerOutput(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void CQtLspHost::OnEnded() {
    QProcess* ended = qobject_cast<QProcess*>(sender());
    if (ended && ended != process_)
        return; // an earlier server's end, after a new one was started
    if (process_) {
        // What it wrote before it went is still read.
        OnOutput();
        process_->deleteLater();
        process_ = nullptr;
    }
    if (client_)
        client_->OnServerEnded();
}

} // namespace tn::ui
