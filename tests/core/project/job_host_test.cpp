// The job host and the worker thread that runs it: output and error streams in the order
// printed, the tool's exit code, a tool that cannot be started, and arguments that stay
// arguments.
#include "core/project/child_process.h"
#include "core/project/command_worker.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tn::test {
namespace {

const std::string kJobHost = TARNEL_JOBHOST;
const std::string kChatter = TARNEL_CHATTER;

class JobHostTest : public ::testing::Test {
protected:
    WorkerResult Host(std::vector<std::string> tool) {
        tool.insert(tool.begin(), {kJobHost, output});
        return RunAndWait(tool);
    }
    TempDir dir;
    std::string output = dir / "out.txt";
};

TEST_F(JobHostTest, BothStreamsGoIntoTheFileInTheOrderPrinted) {
    WorkerResult r = Host({kChatter, "0", "one", "e:two", "three", "e:four"});
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(ReadFileBytes(output), "one\ntwo\nthree\nfour\n");
}

TEST_F(JobHostTest, TheToolsExitCodeIsTheHostsAndASilentToolLeavesAnEmptyFile) {
    EXPECT_EQ(Host({kChatter, "3", "e:failed"}).result, 3);
    EXPECT_EQ(ReadFileBytes(output), "failed\n");
    EXPECT_EQ(Host({kChatter, "0"}).result, 0);
    EXPECT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(std::filesystem::file_size(output), 0u);
}

TEST_F(JobHostTest, AToolThatCannotStartIsReportedInTheFile) {
    WorkerResult r = Host({"no-such-tool-here", "x"});
    EXPECT_NE(r.result, 0);
    EXPECT_EQ(ReadFileBytes(output),
              "jobhost: cannot run 'no-such-tool-here': No such file or directory\n");
    EXPECT_NE(Host({dir.path().string()}).result, 0); // a directory is no program
}

TEST_F(JobHostTest, ShellCharactersAreNeverCode) {
    std::filesystem::current_path(dir.path());
    WorkerResult r = Host({kChatter, "0", "$(touch x)", "`touch y`;touch z", "a b"});
    std::filesystem::current_path("/");
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(ReadFileBytes(output), "$(touch x)\n`touch y`;touch z\na b\n");
    for (const char* name : {"x", "y", "z"})
        EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
}

TEST_F(JobHostTest, ABareToolNameIsNeverTheOneInTheCurrentFolder) {
    namespace fs = std::filesystem;
    fs::create_directories(dir.path() / "real bin");
    fs::create_directories(dir.path() / "project");
    for (const char* name : {"real bin/make", "project/make"})
        dir.Write(name, std::string("#!/bin/sh\necho ") + name + "\n");
    for (const char* name : {"real bin/make", "project/make"})
        fs::permissions(dir / name, fs::perms::owner_all);
    const char* saved = std::getenv("PATH");
    const std::string oldPath = saved ? saved : "";
    // An empty entry and "." both mean the current folder to a shell; here they are skipped.
    setenv("PATH", (":.:" + (dir / "real bin") + ":/usr/bin:/bin").c_str(), 1);
    fs::current_path(dir.path() / "project");
    WorkerResult r = Host({"make"});
    fs::current_path("/");
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(ReadFileBytes(output), "real bin/make\n");
}

TEST_F(JobHostTest, WithoutAToolTheHostIsRefused) {
    EXPECT_EQ(RunAndWait({kJobHost}).result, 2);
    EXPECT_EQ(RunAndWait({dir / "missing-host"}).result, 1);
    EXPECT_EQ(RunAndWait({dir / "missing-host"}).startError, ENOENT);
}

TEST_F(JobHostTest, TheWorkerRunsTheHostOnItsThreadAndHandsBackTheResult) {
    CCommandWorker worker;
    std::promise<WorkerResult> done;
    ASSERT_TRUE(worker.Start({kJobHost, output, kChatter, "5", "text"},
                             [&](WorkerResult r) { done.set_value(r); }));
    WorkerResult r = done.get_future().get();
    worker.Finish();
    EXPECT_EQ(r.result, 5);
    EXPECT_EQ(ReadFileBytes(output), "text\n");
}

TEST_F(JobHostTest, AWorkerLeftRunningEndsItsJobWhenItGoes) {
    std::promise<WorkerResult> done;
    {
        CCommandWorker worker;
        ASSERT_TRUE(worker.Start({kJobHost, output, "sleep", "600"},
                                 [&](WorkerResult r) { done.set_value(r); }));
    }
    EXPECT_NE(done.get_future().get().result, 0);
}

TEST_F(JobHostTest, TheHostRunsTheToolInTheFolderItIsGiven) {
    std::filesystem::create_directories(dir.path() / "a b (c)");
    EXPECT_EQ(RunAndWait({kJobHost, "--in", dir / "a b (c)", output, "pwd"}).result, 0);
    EXPECT_EQ(ReadFileBytes(output), dir / "a b (c)" + "\n");
    EXPECT_EQ(RunAndWait({kJobHost, "--in", dir / "missing", output, "pwd"}).result, 127);
    EXPECT_NE(ReadFileBytes(output).find("cannot enter"), std::string::npos);
}

bool ProcessGone(int pid) {
    // The sleeper's parent may need a moment to be reaped after the group ended.
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (kill(pid, 0) != 0 && errno == ESRCH)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Stop ends the job and everything it started, also a tool that ignores the polite signal.
TEST_F(JobHostTest, StopEndsTheJobAndEverythingItStarted) {
    const struct {
        const char* title;
        std::vector<std::string> tool;
    } cases[] = {
        {"a make recipe", {"make"}},
        {"a tool that ignores SIGTERM",
         {"sh", "-c", "trap '' TERM; echo $$ > sleeper.pid; while :; do sleep 1; done"}},
    };
    dir.Write("Makefile", "all:\n\tsh -c 'echo $$$$ > sleeper.pid; exec sleep 100'\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        std::filesystem::remove(dir / "sleeper.pid");
        std::vector<std::string> arguments{kJobHost, "--in", dir.path().string(), output};
        arguments.insert(arguments.end(), c.tool.begin(), c.tool.end());
        CCommandWorker worker;
        std::promise<WorkerResult> done;
        ASSERT_TRUE(worker.Start(arguments, [&](WorkerResult r) { done.set_value(r); }));
        // Stop once the tool runs.
        std::string pid;
        for (int attempt = 0; attempt < 1000 && pid.empty(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            pid = ReadFileBytes(dir / "sleeper.pid");
        }
        ASSERT_FALSE(pid.empty());
        worker.Stop();
        WorkerResult r = done.get_future().get();
        worker.Finish();
        EXPECT_NE(r.result, 0);
        EXPECT_TRUE(ProcessGone(std::stoi(pid)));
    }
}

// How the host is called, each form with what it needs; anything less gets the usage text and
// status 2, and nothing is run.
TEST_F(JobHostTest, EachFormNeedsItsArgumentsAndATool) {
    const struct {
        const char* title;
        std::vector<std::string> arguments;
        int result;
    } cases[] = {
        {"nothing", {kJobHost}, 2},
        {"an output file without a tool", {kJobHost, output}, 2},
        {"a folder without output or tool", {kJobHost, "--in", dir.path().string()}, 2},
        {"a folder and an output without a tool", {kJobHost, "--in", dir.path().string(), output}, 2},
        {"the console without a program", {kJobHost, "--console"}, 2},
        // A tool without arguments of its own is a whole command.
        {"a tool without arguments", {kJobHost, output, "true"}, 0},
        {"a tool without arguments, in a folder", {kJobHost, "--in", dir.path().string(), output, "true"}, 0},
        {"a program without arguments on the console", {kJobHost, "--console", "true"}, 0},
    };
    // In the test's folder: a host that took an option for the output file's name writes there.
    std::filesystem::current_path(dir.path());
    for (const auto& c : cases)
        EXPECT_EQ(RunAndWait(c.arguments).result, c.result) << c.title;
    std::filesystem::current_path("/");
    EXPECT_FALSE(std::filesystem::exists(dir / "--in"));
}

// A tool ended by a signal gives 128 and the signal's number, as a shell reports it; one that
// cannot start gives 127 (and the folder that cannot be entered too).
TEST_F(JobHostTest, SignalsAndToolsThatCannotStartHaveTheShellsCodes) {
    EXPECT_EQ(Host({"sh", "-c", "kill -TERM $$"}).result, 128 + SIGTERM);
    EXPECT_EQ(Host({"sh", "-c", "kill -KILL $$"}).result, 128 + SIGKILL);
    EXPECT_EQ(Host({"no-such-tool-here"}).result, 127);
    EXPECT_EQ(RunAndWait({kJobHost, "--console", "no-such-tool-here"}).result, 127);
}

// The console waits for Enter after the program ends, not for the end of its input: the
// terminal stays open, and the first line ends the wait.
TEST_F(JobHostTest, TheConsoleEndsAtTheFirstEnter) {
    int input[2];
    ASSERT_EQ(pipe(input), 0);
    const std::string shown = dir / "console.txt";
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(input[0], 0);
        const int out = open(shown.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        execl(kJobHost.c_str(), kJobHost.c_str(), "--console", "sh", "-c", "exit 4", nullptr);
        _exit(99);
    }
    close(input[0]);
    ASSERT_EQ(write(input[1], "\nmore\n", 6), 6); // the pipe stays open: no end of input
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(input[1]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4);
    EXPECT_EQ(ReadFileBytes(shown), "\nsh ended with exit code 4. Press Enter to close this window.");
}

// A tool started by the program gets the default handling of SIGPIPE back, even where the
// program ignores it: a pipeline in a tool's recipe then ends quietly, as in a terminal.
TEST_F(JobHostTest, StartedToolsGetTheDefaultSigpipe) {
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);
    const SpawnResult spawned =
        SpawnProcess({"sh", "-c", "kill -PIPE $$; exit 7"});
    sigaction(SIGPIPE, &old, nullptr);
    ASSERT_GT(spawned.pid, 0);
    EXPECT_EQ(WaitForProcess(spawned.pid), 128 + SIGPIPE);
}

} // namespace
} // namespace tn::test
