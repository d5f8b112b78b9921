// The worker thread of a project command: it starts the job host, waits for it without a time
// limit and hands the result back through a callback (which posts it to the user-interface
// thread). At most one runs at a time.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tn {

struct WorkerResult {
    int result = 0;     // 0 success; the job host's exit code; 1 when it could not be started
    int startError = 0; // the system's error number when the job host could not be started
};

using WorkerDone = std::function<void(WorkerResult)>;

class ICommandWorker {
public:
    virtual ~ICommandWorker() = default;
    // Runs the program of `arguments` on a new thread and calls `done` there when it ended;
    // false when the thread could not be made (nothing runs then).
    virtual bool Start(std::vector<std::string> arguments, WorkerDone done) = 0;
    // After `done`: lets the thread go.
    virtual void Finish() = 0;
    // While it runs: ends the program's process group; `done` follows as for any end.
    virtual void Stop() = 0;
};

// The worker's body: start, wait, the result.
WorkerResult RunAndWait(const std::vector<std::string>& arguments);

class CCommandWorker final : public ICommandWorker {
public:
    CCommandWorker() = default;
    // A command still running is ended with its whole process group.
    ~CCommandWorker() override;
    CCommandWorker(const CCommandWorker&) = delete;
    CCommandWorker& operator=(const CCommandWorker&) = delete;

    bool Start(std::vector<std::string> arguments, WorkerDone done) override;
    void Finish() override;
    void Stop() override;

private:
    void Run(const std::vector<std::string>& arguments, const WorkerDone& done);

    std::thread thread_;
    // The job's process id while it runs, and whether the worker is going: whichever of the
    // two sides comes second ends the job.
    std::atomic<int> pid_{-1};
    std::atomic<bool> stopping_{false};
};

} // namespace tn
