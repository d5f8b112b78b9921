// The project command runner's states: one command at a time, the output file kept or thrown
// away by the result, the response file removed, and nothing left when the worker cannot start.
#include "core/project/project_runner.h"
#include "support/current_dir_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tn::test {
namespace {

class FakeWorker final : public ICommandWorker {
public:
    bool Start(std::vector<std::string> arguments, WorkerDone done) override {
        started.push_back(std::move(arguments));
        done_ = std::move(done);
        return canStart;
    }
    void Finish() override { ++finished; }
    void Stop() override { ++stopped; }
    int stopped = 0;
    std::vector<std::vector<std::string>> started;
    bool canStart = true;
    int finished = 0;
    WorkerDone done_;
};

class RunnerTest : public CurrentDirTest {
protected:
    RunnerTest() {
        const char* old = std::getenv("TMPDIR");
        savedTmp_ = old ? old : "";
        hadTmp_ = old != nullptr;
        setenv("TMPDIR", dir_.path().c_str(), 1);
    }
    ~RunnerTest() override {
        if (hadTmp_)
            setenv("TMPDIR", savedTmp_.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    FakeWorker worker;
    CProjectRunner runner{worker};

private:
    std::string savedTmp_;
    bool hadTmp_ = false;
};

TEST_F(RunnerTest, AStartRunsTheHostWithANewOutputFileInTheCurrentDirectory) {
    ASSERT_TRUE(runner.StartProjectCommand("make  DEBUG=0", "/opt/t/", {}));
    EXPECT_TRUE(runner.running);
    EXPECT_TRUE(Exists(runner.outputFile));
    EXPECT_EQ(runner.workDir, dir_.path().string());
    EXPECT_EQ(runner.hostCommand, "/opt/t/nt/jobhost " + runner.outputFile + " make  DEBUG=0");
    ASSERT_EQ(worker.started.size(), 1u);
    EXPECT_EQ(worker.started[0], (std::vector<std::string>{"/opt/t/nt/jobhost", runner.outputFile,
                                                           "make", "DEBUG=0"}));
}

TEST_F(RunnerTest, ASuccessWithoutOutputLeavesNothingToShow) {
    runner.StartProjectCommand("make", "/opt/t/", {});
    std::string output = runner.outputFile;
    EXPECT_EQ(runner.CommandFinished(0), CommandOutcome::succeeded);
    EXPECT_FALSE(runner.running);
    EXPECT_FALSE(runner.HasOutput());
    EXPECT_TRUE(runner.workDir.empty());
    EXPECT_FALSE(Exists(output));
    EXPECT_EQ(worker.finished, 1);
}

TEST_F(RunnerTest, ASuccessWithOutputKeepsItUntilShownOrTheNextCommand) {
    runner.StartProjectCommand("make", "/opt/t/", {});
    std::string first = runner.outputFile;
    std::ofstream(first) << "make: Nothing to be done\n";
    EXPECT_EQ(runner.CommandFinished(0), CommandOutcome::succeeded);
    EXPECT_TRUE(runner.HasOutput());
    EXPECT_TRUE(Exists(first));
    // The next command throws the old output away.
    runner.StartProjectCommand("make", "/opt/t/", {});
    EXPECT_FALSE(Exists(first));
    std::ofstream(runner.outputFile) << "x";
    runner.CommandFinished(0);
    std::string second = runner.outputFile;
    runner.OutputShown();
    EXPECT_FALSE(runner.HasOutput());
    EXPECT_FALSE(Exists(second));
}

TEST_F(RunnerTest, AFailureIsShownEvenWhenSilentAndTheResponseFileGoes) {
    runner.StartProjectCommand("gcc @resp", "/opt/t/", {});
    runner.responseFile = dir_.Write("resp", "-c x.c\r\n");
    EXPECT_EQ(runner.CommandFinished(2), CommandOutcome::failed);
    EXPECT_TRUE(runner.HasOutput());
    EXPECT_FALSE(runner.workDir.empty());
    EXPECT_TRUE(runner.responseFile.empty());
    EXPECT_FALSE(Exists(dir_ / "resp"));
}

TEST_F(RunnerTest, AWorkerThatCannotStartLeavesNoOutputAndNoRunningCommand) {
    worker.canStart = false;
    EXPECT_FALSE(runner.StartProjectCommand("make", "/opt/t/", {}));
    EXPECT_FALSE(runner.running);
    EXPECT_FALSE(runner.HasOutput());
    EXPECT_TRUE(runner.workDir.empty());
    EXPECT_TRUE(runner.hostCommand.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path())); // the new output file went again
}

TEST_F(RunnerTest, OutputNeverShownGoesWithTheRunner) {
    std::string output, response;
    {
        CProjectRunner other(worker);
        other.StartProjectCommand("make", "/opt/t/", {});
        output = other.outputFile;
        other.responseFile = response = dir_.Write("resp", "x");
    }
    EXPECT_FALSE(Exists(output));
    EXPECT_FALSE(Exists(response));
}

TEST_F(RunnerTest, ASecondStartWhileRunningStartsNothing) {
    runner.StartProjectCommand("make", "/opt/t/", {});
    std::string output = runner.outputFile;
    EXPECT_TRUE(runner.StartProjectCommand("make", "/opt/t/", {}));
    EXPECT_EQ(worker.started.size(), 1u);
    EXPECT_EQ(runner.outputFile, output);
}

} // namespace
} // namespace tn::test
