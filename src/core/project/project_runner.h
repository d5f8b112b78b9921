// CProjectRunner: the state of the project commands that run through the job host: whether one
// runs, its output file and working directory, its response file, the job host's command line
// and the target last built. The frame owns one and shows what it decides.
#pragma once

#include "core/project/command_worker.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tn {

enum class CommandOutcome {
    succeeded, // the output (if any) stays for Show Output
    failed,    // the output is to be shown at once
};

class CProjectRunner {
public:
    explicit CProjectRunner(ICommandWorker& worker) : worker_(worker) {}
    // Output never shown and a response file still there go with the runner.
    ~CProjectRunner();
    CProjectRunner(const CProjectRunner&) = delete;
    CProjectRunner& operator=(const CProjectRunner&) = delete;

    // Starts the job host on the worker with the tool command: a new output file, the current
    // directory as the working directory. `done` is called on the worker thread. Returns
    // `running`; when nothing could start the output file and directory are empty again.
    bool StartProjectCommand(const std::string& toolCommand, const std::string& programDir,
                             WorkerDone done);
    // The same for a tool's argument vector run in `folder`, which becomes the working
    // directory.
    bool StartProjectCommand(const std::vector<std::string>& tool, const std::string& folder,
                             const std::string& programDir, WorkerDone done);
    // Ends the running command's whole process group; its end then comes as usual.
    void Stop();
    // On the user-interface thread, with the worker's result: the response file goes, an empty
    // output of a successful command goes.
    CommandOutcome CommandFinished(int result);
    // The output was shown in a log window: the file goes.
    void OutputShown();
    // Whether there is output to show (Show Output).
    bool HasOutput() const { return !outputFile.empty(); }

    bool running = false;
    std::string workDir;
    std::string outputFile;
    std::string responseFile;
    std::string hostCommand;
    std::string lastTarget;

private:
    void DiscardOutput();

    ICommandWorker& worker_;
};

} // namespace tn
