// The project command's worker thread.
#include "core/project/command_worker.h"

#include "core/project/child_process.h"

#include <system_error>

namespace tn {

WorkerResult RunAndWait(const std::vector<std::string>& arguments) {
    SpawnResult spawned = SpawnProcess(arguments);
    if (spawned.pid < 0)
        return {1, spawned.error};
    return {WaitForProcess(spawned.pid), 0};
}

CCommandWorker::~CCommandWorker() {
    if (!thread_.joinable())
        return;
    stopping_ = true;
    EndProcessGroup(pid_.load());
    thread_.join();
}

void CCommandWorker::Run(const std::vector<std::string>& arguments, const WorkerDone& done) {
    SpawnResult spawned = SpawnProcess(arguments);
    if (spawned.pid < 0) {
        done({1, spawned.error});
        return;
    }
    pid_ = spawned.pid;
    if (stopping_)
        EndProcessGroup(spawned.pid);
    WorkerResult result{WaitForProcess(spawned.pid), 0};
    pid_ = -1;
    // A tool that ignores the polite signal outlives its host; the group's id stays reserved
    // while any member lives, so what is left of a stopped job is killed outright.
    if (stopping_)
        KillProcessGroup(spawned.pid);
    done(result);
}

bool CCommandWorker::Start(std::vector<std::string> arguments, WorkerDone done) {
    Finish();
    stopping_ = false;
    try {
        thread_ = std::thread([this, arguments = std::move(arguments), done = std::move(done)] {
            Run(arguments, done);
        });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void CCommandWorker::Stop() {
    stopping_ = true;
    EndProcessGroup(pid_.load());
}

void CCommandWorker::Finish() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace tn
