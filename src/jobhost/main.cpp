// The job host. "jobhost OUTPUT TOOL [ARGUMENT...]" runs the tool from its argument vector (no
// shell) with its output and error streams both on the output file, so that the file holds
// what it printed in the order printed, and exits with the tool's exit code. "jobhost --console
// PROGRAM [ARGUMENT...]" runs a program on the terminal it was started in and waits for Enter
// after it ends, so that the terminal window stays until the user has read it. "jobhost --in
// FOLDER OUTPUT TOOL..." runs the tool in FOLDER. A bare program name is looked up on the PATH
// only, never in the current (project) folder.
#include "core/project/program_search.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kCannotStart = 127;
constexpr int kUsage = 2;

int ExitCodeOf(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return 1;
}

int Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return 1;
    return ExitCodeOf(status);
}

void WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

std::string CannotRun(const char* tool, int error) {
    return std::string("jobhost: cannot run '") + tool + "': " + std::strerror(error) + "\n";
}

// Starts `program` as the program search finds it; an error number when it cannot start.
int Spawn(pid_t& pid, char** program, const posix_spawn_file_actions_t* actions) {
    if (std::strchr(program[0], '/'))
        return posix_spawn(&pid, program[0], actions, nullptr, program, environ);
    const std::string found = tn::FindProgramOnPath(program[0]);
    if (found.empty())
        return ENOENT;
    return posix_spawn(&pid, found.c_str(), actions, nullptr, program, environ);
}

int OpenOutput(const char* outputFile) {
    int out = open(outputFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0)
        WriteAll(2, std::string("jobhost: cannot write '") + outputFile +
                        "': " + std::strerror(errno) + "\n");
    return out;
}

// The tool with standard input from /dev/null and both output streams on `out`, which it
// closes.
int RunCapturedOn(int out, char** tool) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, out, 2);
    pid_t pid = -1;
    int error = Spawn(pid, tool, &actions);
    posix_spawn_file_actions_destroy(&actions);
    int code = kCannotStart;
    if (error != 0)
        WriteAll(out, CannotRun(tool[0], error));
    else
        code = Wait(pid);
    close(out);
    return code;
}

int RunCaptured(const char* outputFile, char** tool) {
    int out = OpenOutput(outputFile);
    return out < 0 ? kCannotStart : RunCapturedOn(out, tool);
}

// The output file is opened before the folder changes, so that a relative name keeps its
// meaning; a folder that cannot be entered is reported in the output.
int RunCapturedIn(const char* folder, const char* outputFile, char** tool) {
    int out = OpenOutput(outputFile);
    if (out < 0)
        return kCannotStart;
    if (chdir(folder) != 0) {
        WriteAll(out, std::string("jobhost: cannot enter '") + folder +
                          "': " + std::strerror(errno) + "\n");
        close(out);
        return kCannotStart;
    }
    return RunCapturedOn(out, tool);
}

int RunOnConsole(char** program) {
    pid_t pid = -1;
    int error = Spawn(pid, program, nullptr);
    int code = kCannotStart;
    if (error != 0) {
        WriteAll(2, CannotRun(program[0], error));
    } else {
        // Ctrl+C belongs to the program; the host stays to keep the window open.
        signal(SIGINT, SIG_IGN);
        code = Wait(pid);
    }
    std::printf("\n%s ended with exit code %d. Press Enter to close this window.", program[0],
                code);
    std::fflush(stdout);
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
    }
    return code;
}

} // namespace

int main(int argc, char** argv) {
    // An option short of its arguments is no output file's name: it gets the usage text.
    const bool console = argc >= 2 && std::strcmp(argv[1], "--console") == 0;
    const bool in = argc >= 2 && std::strcmp(argv[1], "--in") == 0;
    if (console && argc >= 3)
        return RunOnConsole(argv + 2);
    if (in && argc >= 5)
        return RunCapturedIn(argv[2], argv[3], argv + 4);
    if (!console && !in && argc >= 3)
        return RunCaptured(argv[1], argv + 2);
    WriteAll(2, "usage: jobhost OUTPUT-FILE TOOL [ARGUMENT...]\n"
                "       jobhost --in FOLDER OUTPUT-FILE TOOL [ARGUMENT...]\n"
                "       jobhost --console PROGRAM [ARGUMENT...]\n");
    return kUsage;
}
