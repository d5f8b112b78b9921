// The pipe host: fork and exec without a shell, a non-blocking read end, and a poll loop.
#include "core/lsp/pipe_host.h"

#include <chrono>
#include <ctime>
#include <csignal>

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tn::test {

CPipeHost::~CPipeHost() {
    StopServer();
}

bool CPipeHost::StartServer(const std::vector<std::string>& arguments) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return false;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // A failed exec is told through a pipe of its own that closes on a successful one.
    int status[2];
    if (::pipe2(status, O_CLOEXEC) != 0)
        return false;
    const int pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::execvp(argv[0], argv.data());
        const char failed = 1;
        (void)!::write(status[1], &failed, 1);
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(status[1]);
    char failed = 0;
    const bool started = pid > 0 && ::read(status[0], &failed, 1) == 0;
    ::close(status[0]);
    if (!started) {
        if (pid > 0)
            ::waitpid(pid, nullptr, 0);
        ::close(in[1]);
        ::close(out[0]);
        return false;
    }
    pid_ = pid;
    toServer_ = in[1];
    fromServer_ = out[0];
    ended_ = false;
    ::fcntl(fromServer_, F_SETFL, O_NONBLOCK);
    ::signal(SIGPIPE, SIG_IGN);
    return true;
}

void CPipeHost::WriteToServer(std::string_view bytes) {
    while (toServer_ >= 0 && !bytes.empty()) {
        const ssize_t done = ::write(toServer_, bytes.data(), bytes.size());
        if (done <= 0)
            return; // the server has gone; its end is noticed by the loop
        bytes.remove_prefix(static_cast<std::size_t>(done));
        written_ += static_cast<std::size_t>(done);
    }
}

void CPipeHost::StopServer() {
    if (pid_ > 0)
        ::kill(pid_, SIGKILL);
}

void CPipeHost::KillServer() {
    StopServer();
}

void CPipeHost::Schedule(int delayMs, std::function<void()> task) {
    tasks_.push_back({NowMs() + delayMs, std::move(task)});
}

std::int64_t CPipeHost::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void CPipeHost::ReleaseMemory() {
    ++releases_;
    ::malloc_trim(0);
}

void CPipeHost::ReadOutput() {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fromServer_, buffer, sizeof buffer);
        if (got > 0) {
            lastRead_ = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
            timespec cpu{};
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
            lastReadCpu_ = static_cast<std::int64_t>(cpu.tv_sec) * 1000000 + cpu.tv_nsec / 1000;
            if (client_)
                client_->OnServerOutput(std::string_view(buffer, static_cast<std::size_t>(got)));
            if (fromServer_ < 0)
                return;
            continue;
        }
        if (got == 0)
            ReapIfEnded();
        return;
    }
}

void CPipeHost::ReapIfEnded() {
    ::close(fromServer_);
    ::close(toServer_);
    fromServer_ = toServer_ = -1;
    if (pid_ > 0)
        ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    if (client_)
        client_->OnServerEnded();
}

void CPipeHost::RunOnce(int waitMs) {
    const std::int64_t now = NowMs();
    for (const Task& task : tasks_)
        if (task.due > now)
            waitMs = std::min<int>(waitMs, static_cast<int>(task.due - now));
        else
            waitMs = 0;
    if (fromServer_ >= 0) {
        pollfd watch{fromServer_, POLLIN, 0};
        if (::poll(&watch, 1, waitMs) > 0)
            ReadOutput();
    } else if (waitMs > 0) {
        ::poll(nullptr, 0, waitMs);
    }
    // Tasks due now run in the order they were scheduled; tasks they add wait for the next turn.
    std::vector<Task> due, later;
    const std::int64_t after = NowMs();
    for (Task& task : tasks_)
        (task.due <= after ? due : later).push_back(std::move(task));
    tasks_ = std::move(later);
    for (Task& task : due)
        task.run();
}

bool CPipeHost::RunUntil(const std::function<bool()>& done, int limitMs) {
    const std::int64_t limit = NowMs() + limitMs;
    while (!done()) {
        if (NowMs() > limit)
            return false;
        RunOnce(50);
    }
    return true;
}

} // namespace tn::test
