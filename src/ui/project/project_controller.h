// CProjectController: the project capability: selecting and configuring the project, the
// project commands (run by the build log, CBuildController, on the runner kept here), Debug and
// Test through the launcher, and the Tools menu's programs (Run, the dialog editor, the image
// editor, the calculator).
#pragma once

#include "core/project/app_launcher.h"
#include "core/project/command_worker.h"
#include "core/project/project_commands.h"
#include "core/project/project_runner.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/shell/capability_controller.h"

#include <string>

namespace tn::ui {

class CBuildController;
class CTnApp;
class IFrameServices;

class CProjectController final : public ICapabilityController {
public:
    explicit CProjectController(IFrameServices& frame) : frame_(frame) {}

    void RegisterCommands(CCommandRouter& router) override;

    // The runner's state (running, the output file, the last target) and Run's last command.
    CProjectRunner& Runner() { return runner_; }
    CAppLauncher& RunLauncher() { return runLauncher_; }

    // The project's build log, which runs the commands and shows their output; set once,
    // when the frame is made.
    void SetBuilds(CBuildController& builds) { builds_ = &builds; }
    // UM_PROJECTCHANGED: the settings of the new project (or the global ones) take over.
    void OpenProject();

private:
    void RegisterProjectCommands(CCommandRouter& router);
    void RegisterTools(CCommandRouter& router); // project_tools.cpp
    bool HasProject() const;
    void SelectProject();
    bool MakeProjectDirectory(const std::string& chosen, std::string& directory);
    void ConfigureProject();
    void ShowCommandOutput();
    // project_command_start.cpp
    void Compile();
    void RunProjectTool(unsigned id);
    bool RefuseEmptyTool(const ProjectCommand& command);
    bool StartProjectCommand(const std::string& toolCommand);
    void LaunchProjectProgram(bool debug);
    // project_tools.cpp
    void LaunchTool(const char* key, const char* defaultProgram);
    void Run();

    CTnApp& App() const;
    CBuildController& Builds() const { return *builds_; }

    IFrameServices& frame_;
    CCommandWorker worker_; // goes after the runner, ending a command still running
    CProjectRunner runner_{worker_};
    CAppLauncher runLauncher_; // Run's last command line and show state
    CProgramStarter programs_;
    CBuildController* builds_ = nullptr;
};

} // namespace tn::ui
