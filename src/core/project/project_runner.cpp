// The project command runner's state machine.
#include "core/project/project_runner.h"

#include "core/files/file_utils.h"
#include "core/project/project_commands.h"

#include <filesystem>

namespace tn {

namespace {

void RemoveQuietly(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

CProjectRunner::~CProjectRunner() {
    DiscardOutput();
    if (!responseFile.empty())
        RemoveQuietly(responseFile);
}

bool CProjectRunner::StartProjectCommand(const std::string& toolCommand,
                                         const std::string& programDir, WorkerDone done) {
    if (running)
        return true;
    DiscardOutput();
    outputFile = MakeTempName();
    workDir = GetCurrentDir();
    if (!outputFile.empty()) {
        hostCommand = HostCommandLine(programDir, outputFile, toolCommand);
        running =
            worker_.Start(HostArguments(programDir, outputFile, toolCommand), std::move(done));
    }
    if (!running) {
        hostCommand.clear();
        DiscardOutput();
    }
    return running;
}

bool CProjectRunner::StartProjectCommand(const std::vector<std::string>& tool,
                                         const std::string& folder, const std::string& programDir,
                                         WorkerDone done) {
    if (running)
        return true;
    DiscardOutput();
    outputFile = MakeTempName();
    workDir = folder;
    if (!outputFile.empty() && !tool.empty()) {
        hostCommand = ArgumentsAsLine(HostArgumentsIn(programDir, folder, outputFile, tool));
        running = worker_.Start(HostArgumentsIn(programDir, folder, outputFile, tool),
                                std::move(done));
    }
    if (!running) {
        hostCommand.clear();
        DiscardOutput();
    }
    return running;
}

void CProjectRunner::Stop() {
    if (running)
        worker_.Stop();
}

CommandOutcome CProjectRunner::CommandFinished(int result) {
    worker_.Finish();
    hostCommand.clear();
    running = false;
    if (!responseFile.empty()) {
        RemoveQuietly(responseFile);
        responseFile.clear();
    }
    if (result != 0)
        return CommandOutcome::failed;
    // A file whose status cannot be read holds nothing to show.
    FileStatus status;
    if (!GetFileStatus(outputFile, status) || status.size == 0)
        DiscardOutput();
    return CommandOutcome::succeeded;
}

void CProjectRunner::OutputShown() {
    DiscardOutput();
}

void CProjectRunner::DiscardOutput() {
    if (!outputFile.empty())
        RemoveQuietly(outputFile);
    outputFile.clear();
    workDir.clear();
}

} // namespace tn
