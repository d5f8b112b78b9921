// Processes through posix_spawn, which reports a program that cannot be started to the caller.
#include "core/project/child_process.h"
#include "core/project/program_search.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace tn {

SpawnResult SpawnProcess(const std::vector<std::string>& arguments) {
    SpawnResult result;
    if (arguments.empty() || arguments.front().empty()) {
        result.error = ENOENT;
        return result;
    }
    std::vector<char*> argv;
    for (const std::string& word : arguments)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    // The signals the program's own handlers ignore are not the job's business.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    // A bare name is looked up on the PATH only, never in the current folder.
    const std::string program =
        arguments.front().find('/') == std::string::npos ? FindProgramOnPath(arguments.front())
                                                         : arguments.front();
    pid_t pid = -1;
    int error = program.empty() ? ENOENT
                                : posix_spawn(&pid, program.c_str(), &actions, &attributes,
                                              argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        result.error = error;
        return result;
    }
    result.pid = pid;
    return result;
}

int WaitForProcess(int pid) {
    int status = 0;
    pid_t waited;
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited != pid)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

void EndProcessGroup(int pid) {
    if (pid > 0)
        kill(-pid, SIGTERM);
}

void KillProcessGroup(int pid) {
    if (pid > 0)
        kill(-pid, SIGKILL);
}

} // namespace tn
