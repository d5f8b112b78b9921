// The project commands that run: Compile, Link, Build and Build Target through the job host
// on the worker thread, and Debug and Test through the launcher.
#include "ui/project/project_controller.h"

#include "core/editor/window_flags.h"
#include "core/files/file_utils.h"
#include "core/project/console_programs.h"
#include "core/resources/command_ids.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/project/build_dialog.h"
#include "ui/shell/frame_services.h"
#include "ui/tools/run_dialog.h"

#include <QPointer>

#include <cstdlib>

namespace tn::ui {

void CProjectController::Compile() {
    CTnChild* window = frame_.ActiveChild();
    if (!window || runner_.running || !(window->flags & kWindowFileDocument)) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return;
    }
    if (!frame_.SaveAll(str::kSaveBeforeContinuing))
        return;
    const std::string file = window->GetDocumentName();
    if (!CompileExtension(file)) {
        frame_.Alert(MB_ICONSTOP);
        return;
    }
    CAppProjectSettings source(App().settings);
    CompileCommand compile = BuildCompileCommand(source, file);
    if (!RefuseEmptyTool(compile.command))
        return;
    std::string tool = compile.command.text;
    if (compile.responseText) {
        // A response file that cannot be written is reported; the command still names it.
        runner_.responseFile = MakeTempName("");
        if (!runner_.responseFile.empty())
            WriteStringToFile(App().Ui(), runner_.responseFile, *compile.responseText);
        tool = WithResponseFile(compile, runner_.responseFile);
    }
    StartProjectCommand(tool);
}

void CProjectController::RunProjectTool(unsigned id) {
    if (runner_.running) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return;
    }
    if (id != kCmdLink && !frame_.SaveAll(str::kSaveBeforeContinuing))
        return;
    CAppProjectSettings source(App().settings);
    ProjectCommand command;
    if (id == kCmdLink) {
        command = BuildLinkCommand(source);
    } else if (id == kCmdBuild) {
        command = BuildBuildCommand(source);
    } else {
        CBuildDialog dialog(GetCurrentDir(), runner_.lastTarget, &frame_.Window());
        if (App().Services().dialogs.Run(dialog) != QDialog::Accepted)
            return;
        runner_.lastTarget = dialog.Target();
        command = BuildTargetCommand(source, runner_.lastTarget);
    }
    if (RefuseEmptyTool(command))
        StartProjectCommand(command.text);
}

// True when the command has a program to run; otherwise the user is told which option is empty.
bool CProjectController::RefuseEmptyTool(const ProjectCommand& command) {
    if (command.HasTool())
        return true;
    const CAppSettings& settings = App().settings;
    const std::string& preset = settings.compilerNames[static_cast<std::size_t>(
        settings.compilerSection - kSectionFirstPreset)];
    MessageBoxFormat(App().Ui(), MB_OK | MB_ICONEXCLAMATION, str::kEmptyToolOption,
                     LoadString(command.toolKey).c_str(), preset.c_str());
    return false;
}

bool CProjectController::StartProjectCommand(const std::string& toolCommand) {
    // Posted from the worker thread to the main window (UM_COMMANDDONE): a frame that has gone
    // takes its posted calls, and this controller, with it.
    QPointer<QWidget> window(&frame_.Window());
    runner_.StartProjectCommand(
        toolCommand, App().settings.programDir, [this, window](WorkerResult r) {
            QMetaObject::invokeMethod(
                window.data(), [this, r] { CommandFinished(r); }, Qt::QueuedConnection);
        });
    frame_.CommandStatesChanged();
    if (!runner_.running) {
        if (!runner_.responseFile.empty()) {
            RemoveFile(App().Ui(), runner_.responseFile);
            runner_.responseFile.clear();
        }
        App().Ui().beeper.Beep(kDefaultBeep);
        return false;
    }
    App().StatusMessages().ShowStatusMessage(FormatBounded(kMessageBufferSize,
                                                           LoadString(str::kCommandRunning).c_str(),
                                                           toolCommand.c_str()),
                                             0);
    return true;
}

void CProjectController::LaunchProjectProgram(bool debug) {
    CAppProjectSettings source(App().settings);
    ProjectCommand command = debug ? BuildDebugCommand(source) : BuildTestCommand(source);
    if (debug && !RefuseEmptyTool(command))
        return;
    CAppLauncher launcher(command.text, kShowNormal);
    CConsoleStarter console(programs_, FindTerminal(std::getenv("TERMINAL"), FindProgramOnPath),
                            HostProgram(App().settings.programDir), FindProgramOnPath);
    CRunDialogRunner dialog(&frame_.Window(), App().Ui(), App().Services().dialogs);
    launcher.Launch(false, dialog, console, App().Ui());
}

} // namespace tn::ui
