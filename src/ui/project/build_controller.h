// CBuildController: the project's build log. Each project command that runs through the job
// host writes into the one log window of the project (made again when the user closed it):
// the command line and its folder first, the tool's output as it comes with its escapes
// removed, the end and its status last. It reads the positions of the output (the build
// output parser), walks its errors and warnings with Next Error and Previous Error, marks them
// in the open source windows, and stops the running command.
#pragma once

#include "core/build/build_messages.h"
#include "core/build/build_output_parser.h"
#include "core/build/build_plan.h"
#include "core/project/command_worker.h"
#include "ui/editor/tn_log.h"
#include "ui/project/build_markers.h"
#include "ui/shell/capability_controller.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tn {
class CProjectRunner;
}

namespace tn::ui {

class IFrameServices;

class CBuildController final : public QObject, public ICapabilityController {
    Q_OBJECT
public:
    // The commands run on the project's runner, which outlives this controller.
    CBuildController(IFrameServices& frame, CProjectRunner& runner);
    ~CBuildController() override;

    void RegisterCommands(CCommandRouter& router) override;
    void WindowListChanged(int code, CTnChild* window) override;

    // Runs the steps one after the other while each succeeds; false when the first could not
    // start (the beep was given).
    bool Run(std::vector<CommandStep> steps);
    // The commands.
    void NextError(bool forward);
    void Stop();
    // View Results: the log to the top; false when there is none.
    bool ShowLog();

    // The commands of a CMake project: false when a problem was reported and nothing runs.
    bool BuildCMake(const std::string& target);
    bool TestCMake();
    // Compile of a file through its compile database entry; false (nothing said) without one.
    bool CompileCMake(const std::string& file);
    // The targets CMake reported at its latest configure.
    std::vector<std::string> CMakeTargetNames() const;
    // Debug: the debugger's command line for the executable target named by Target (the first
    // one when Target is empty); none when CMake reported none (reported).
    std::optional<std::string> CMakeDebugCommand();

    CTnLog* Log() const { return log_.data(); }
    const CBuildMessages& Messages() const { return messages_; }
    const CBuildMarkers& Markers() const { return markers_; }

private:
    bool ReportProblem(const CommandPlan& plan);
    void Clear();
    CTnLog* PrepareLog();
    void AppendLine(const std::string& line);
    bool StartStep();
    void ReadOutput(bool toTheEnd);
    void TakeLine(std::string_view raw, std::string& block);
    void StepFinished(WorkerResult result);
    void Finish(int status, bool stopped);
    void MarkOpenWindows();
    void Open(const BuildMessage& message);

    IFrameServices& frame_;
    CProjectRunner& runner_;
    QPointer<CTnLog> log_;
    CBuildMessages messages_;
    CBuildOutputParser parser_{messages_};
    CBuildMarkers markers_;
    std::vector<CommandStep> steps_;
    std::size_t step_ = 0;
    QTimer poll_;
    std::uint64_t readOffset_ = 0;
    std::string partialLine_;
    std::size_t logLines_ = 0;
    bool stopRequested_ = false;
};

} // namespace tn::ui
