// The build log, its errors and the running command's end.
#include "ui/project/build_controller.h"

#include "core/build/cmake_file_api.h"
#include "core/editor/command_words.h"
#include "core/project/app_launcher.h"
#include "core/project/project_commands.h"
#include "core/project/project_runner.h"
#include "core/resources/command_ids.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/global_flags.h"
#include "ui/app/tn_app.h"
#include "ui/editor/tn_edit.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/editor/tn_log.h"
#include "ui/shell/command_router.h"
#include "ui/shell/frame_services.h"

#include <fstream>

namespace tn::ui {

namespace {

// The output file is read this often while a tool runs, and this much at a time: a tool that
// prints fast fills the log in large pieces without holding up the window.
constexpr int kPollMilliseconds = 50;
constexpr std::size_t kReadChunk = 4 * 1024 * 1024;
constexpr int kResultSeconds = 5;

std::string Formatted(unsigned id, const std::string& argument) {
    return FormatBounded(kMessageBufferSize, LoadString(id).c_str(), argument.c_str());
}

} // namespace

CBuildController::CBuildController(IFrameServices& frame, CProjectRunner& runner)
    : frame_(frame), runner_(runner) {
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, [this] { ReadOutput(false); });
}

CBuildController::~CBuildController() = default;

void CBuildController::RegisterCommands(CCommandRouter& router) {
    auto hasMessages = [this] { return messages_.ErrorCount() > 0; };
    router.Add(
        kCmdNextError, [this] { NextError(true); }, hasMessages);
    router.Add(
        kCmdPrevError, [this] { NextError(false); }, hasMessages);
    router.Add(
        kCmdStopCommand, [this] { Stop(); }, [this] { return runner_.running; });
}

// A source window opened after the build gets the markers of its file.
void CBuildController::WindowListChanged(int code, CTnChild* window) {
    if (code != kWindowCreated || messages_.All().empty())
        return;
    if (auto* file = dynamic_cast<CTnFileEdit*>(window); file && file != log_.data())
        markers_.Apply(file->Edit(), file->GetDocumentName(), messages_);
}

bool CBuildController::Run(std::vector<CommandStep> steps) {
    if (runner_.running || steps.empty()) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return false;
    }
    Clear();
    steps_ = std::move(steps);
    step_ = 0;
    stopRequested_ = false;
    return StartStep();
}

void CBuildController::Clear() {
    markers_.ClearAll();
    messages_.Clear();
    logLines_ = 0;
    if (CTnLog* log = PrepareLog())
        log->ClearText();
}

// The project's log: the one there is, or a new one.
CTnLog* CBuildController::PrepareLog() {
    if (log_)
        return log_;
    CTnApp& app = frame_.App();
    FrameBatch batch(frame_, true);
    CTnLog* log =
        CTnLog::CreateForOutput(frame_, DefaultOpenOptions(app.settings.flags, false, false), true);
    if (!log)
        return nullptr;
    log->SetTitle(Formatted(str::kBuildLogTitle, app.settings.projectDir));
    log->SetJumpSource([this](std::size_t line) -> std::optional<JumpRequest> {
        const BuildMessage* message = messages_.AtLogLine(line);
        if (!message)
            return std::nullopt;
        messages_.VisitLogLine(line);
        JumpRequest request;
        request.lineOrAddress = message->line;
        request.column = message->column;
        request.fileName = message->file;
        return request;
    });
    log_ = log;
    return log;
}

void CBuildController::AppendLine(const std::string& line) {
    if (CTnLog* log = log_.data())
        log->AppendBlock(line + "\r\n");
    ++logLines_;
}

bool CBuildController::StartStep() {
    const CommandStep& step = steps_[step_];
    AppendLine(Formatted(str::kCommandRunning, ArgumentsAsLine(step.arguments)));
    AppendLine(Formatted(str::kBuildLogFolder, step.folder));
    parser_.StartCommand(step.namesFolder);
    readOffset_ = 0;
    partialLine_.clear();
    QPointer<CBuildController> self(this);
    const bool started = runner_.StartProjectCommand(
        step.arguments, step.folder, frame_.App().settings.programDir, [self](WorkerResult r) {
            // Posted from the worker thread: UM_COMMANDDONE.
            QMetaObject::invokeMethod(
                self.data(),
                [self, r] {
                    if (self)
                        self->StepFinished(r);
                },
                Qt::QueuedConnection);
        });
    frame_.CommandStatesChanged();
    if (!started) {
        frame_.App().Ui().beeper.Beep(kDefaultBeep);
        Finish(1, false);
        return false;
    }
    frame_.App().StatusMessages().ShowStatusMessage(
        Formatted(str::kCommandRunning, ArgumentsAsLine(step.arguments)), 0);
    poll_.start();
    return true;
}

void CBuildController::ReadOutput(bool toTheEnd) {
    if (runner_.outputFile.empty())
        return;
    std::ifstream in(runner_.outputFile, std::ios::binary);
    if (!in)
        return;
    in.seekg(static_cast<std::streamoff>(readOffset_));
    std::string block;
    std::string chunk(kReadChunk, '\0');
    do {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        if (got == 0)
            break;
        readOffset_ += got;
        std::string_view data(chunk.data(), got);
        std::size_t start = 0;
        for (std::size_t end = data.find('\n'); end != std::string_view::npos;
             start = end + 1, end = data.find('\n', start)) {
            if (partialLine_.empty()) {
                TakeLine(data.substr(start, end - start), block);
            } else {
                partialLine_.append(data.substr(start, end - start));
                TakeLine(partialLine_, block);
                partialLine_.clear();
            }
        }
        partialLine_.append(data.substr(start));
    } while (toTheEnd);
    if (toTheEnd && !partialLine_.empty()) {
        TakeLine(partialLine_, block);
        partialLine_.clear();
    }
    if (CTnLog* log = log_.data())
        log->AppendBlock(block);
}

void CBuildController::TakeLine(std::string_view raw, std::string& block) {
    block += parser_.AddLine(raw, logLines_++);
    block += "\r\n";
}

void CBuildController::StepFinished(WorkerResult result) {
    poll_.stop();
    ReadOutput(true);
    if (result.startError != 0)
        MessageBoxFormat(frame_.App().Ui(), MB_OK | MB_ICONEXCLAMATION, str::kCreateProcessError,
                         result.startError, runner_.hostCommand.c_str());
    runner_.CommandFinished(result.result);
    runner_.OutputShown(); // the log holds the output now
    if (result.result == 0 && !stopRequested_ && step_ + 1 < steps_.size()) {
        ++step_;
        StartStep();
        return;
    }
    Finish(result.result, stopRequested_);
}

void CBuildController::Finish(int status, bool stopped) {
    CTnApp& app = frame_.App();
    std::string end;
    if (stopped) {
        end = LoadString(str::kTaskStopped);
        frame_.Alert(MB_ICONEXCLAMATION);
    } else if (status == 0) {
        end = LoadString(str::kTaskSucceeded);
        app.Ui().beeper.Beep(kDefaultBeep);
    } else {
        end = FormatBounded(kMessageBufferSize, LoadString(str::kTaskFailedStatus).c_str(),
                            LoadString(str::kTaskFailed).c_str(), status);
        frame_.Alert(MB_ICONSTOP);
    }
    AppendLine(end);
    if (CTnLog* log = log_.data())
        log->MarkClean();
    app.StatusMessages().ShowStatusMessage(end, kResultSeconds);
    steps_.clear();
    MarkOpenWindows();
    frame_.CommandStatesChanged();
}

void CBuildController::MarkOpenWindows() {
    for (CTnChild* child : frame_.Children())
        if (auto* file = dynamic_cast<CTnFileEdit*>(child); file && file != log_.data())
            markers_.Apply(file->Edit(), file->GetDocumentName(), messages_);
}

void CBuildController::NextError(bool forward) {
    const BuildMessage* message = forward ? messages_.Next() : messages_.Previous();
    if (!message) {
        frame_.Alert(MB_ICONEXCLAMATION);
        frame_.App().StatusMessages().ShowStatusMessage(LoadString(str::kNoBuildMessages),
                                                        kResultSeconds);
        return;
    }
    Open(*message);
}

void CBuildController::Open(const BuildMessage& message) {
    if (CTnLog* log = log_.data())
        log->ShowLine(message.logLine);
    JumpRequest request;
    request.lineOrAddress = message.line;
    request.column = message.column;
    request.fileName = message.file;
    frame_.OpenAtLine(request);
    // After the events of the opening, which show the file's own status.
    QPointer<CBuildController> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, text = message.text] {
            if (self)
                self->frame_.App().StatusMessages().ShowStatusMessage(text, 0);
        },
        Qt::QueuedConnection);
}

void CBuildController::Stop() {
    if (!runner_.running) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return;
    }
    stopRequested_ = true;
    runner_.Stop();
}

// --- CMake projects

bool CBuildController::ReportProblem(const CommandPlan& plan) {
    const UserInterface& ui = frame_.App().Ui();
    const unsigned style = MB_OK | MB_ICONEXCLAMATION;
    switch (plan.problem) {
    case PlanProblem::none:
        return false;
    case PlanProblem::buildFolderFile:
        MessageBoxFormat(ui, style, str::kBuildFolderIsFile, plan.detail.c_str());
        break;
    case PlanProblem::noListsFile:
        MessageBoxFormat(ui, style, str::kNoCMakeLists, plan.detail.c_str());
        break;
    case PlanProblem::missingTool:
        MessageBoxFormat(ui, style, str::kToolNotInstalled, plan.detail.c_str(),
                         plan.package.c_str(), plan.package.c_str());
        break;
    case PlanProblem::noCompileEntry:
        break; // the caller compiles with the preset's options instead
    }
    return true;
}

bool CBuildController::BuildCMake(const std::string& target) {
    CAppProjectSettings settings(frame_.App().settings);
    CommandPlan plan = PlanCMakeBuild(settings, target, FindProgramOnPath);
    if (ReportProblem(plan))
        return false;
    // The query asks the configure run for the code model that Build Target and Debug read.
    WriteCodemodelQuery(CMakeProjectOf(settings).buildFolder);
    return Run(std::move(plan.steps));
}

bool CBuildController::TestCMake() {
    CAppProjectSettings settings(frame_.App().settings);
    CommandPlan plan = PlanCMakeTest(settings, FindProgramOnPath);
    if (ReportProblem(plan))
        return false;
    return Run(std::move(plan.steps));
}

bool CBuildController::CompileCMake(const std::string& file) {
    CAppProjectSettings settings(frame_.App().settings);
    CommandPlan plan = PlanCMakeCompile(settings, file);
    if (plan.problem != PlanProblem::none)
        return false;
    Run(std::move(plan.steps));
    return true;
}

std::vector<std::string> CBuildController::CMakeTargetNames() const {
    CAppProjectSettings settings(frame_.App().settings);
    std::vector<std::string> names;
    for (const CMakeTarget& target : ReadCodemodelTargets(CMakeProjectOf(settings).buildFolder))
        names.push_back(target.name);
    return names;
}

std::optional<std::string> CBuildController::CMakeDebugCommand() {
    CAppProjectSettings settings(frame_.App().settings);
    const std::string wanted = settings.ProjectValue(str::kKeyTarget);
    std::vector<CMakeTarget> targets = ReadCodemodelTargets(CMakeProjectOf(settings).buildFolder);
    const CMakeTarget* program = FindExecutable(targets, wanted);
    if (!program || program->artifact.empty()) {
        MessageBoxFormat(frame_.App().Ui(), MB_OK | MB_ICONEXCLAMATION, str::kNoCMakeProgram,
                         wanted.c_str());
        return std::nullopt;
    }
    std::vector<std::string> line = SplitCommandLine(settings.CompilerValue(str::kOptDebugger));
    line.push_back(program->artifact);
    for (std::string& word : SplitCommandLine(settings.ProjectValue(str::kKeyTestArgs)))
        line.push_back(std::move(word));
    return ArgumentsAsLine(line);
}

bool CBuildController::ShowLog() {
    if (!log_)
        return false;
    frame_.ActivateChild(*log_);
    return true;
}

} // namespace tn::ui
