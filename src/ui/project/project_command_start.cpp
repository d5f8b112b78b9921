// The project commands that run: Compile, Link, Build and Build Target in the project's build
// log, and Debug and Test through the launcher.
#include "ui/project/project_controller.h"

#include "core/editor/command_words.h"
#include "core/editor/window_flags.h"
#include "core/files/file_utils.h"
#include "core/project/console_programs.h"
#include "core/resources/command_ids.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/project/build_controller.h"
#include "ui/project/build_dialog.h"
#include "ui/shell/frame_services.h"
#include "ui/tools/run_dialog.h"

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
    // A CMake project compiles the file as its build does; a file the build does not compile
    // (a header) takes the preset's options.
    if (IsCMakeSection(App().settings.compilerSection) && Builds().CompileCMake(file))
        return;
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
    const bool cmake = IsCMakeSection(App().settings.compilerSection);
    ProjectCommand command;
    if (id == kCmdLink) {
        // Linking no objects would only give the linker the chance to delete the program.
        if (source.CompilerValue(str::kOptLinkObjects).find_first_not_of(" \t") ==
            std::string::npos) {
            MessageBoxFormat(App().Ui(), MB_OK | MB_ICONEXCLAMATION, str::kNoLinkObjects);
            return;
        }
        command = BuildLinkCommand(source);
    } else if (id == kCmdBuild) {
        if (cmake) {
            Builds().BuildCMake({});
            return;
        }
        command = BuildBuildCommand(source);
    } else {
        CBuildDialog dialog(GetCurrentDir(), runner_.lastTarget,
                            cmake ? Builds().CMakeTargetNames() : std::vector<std::string>{},
                            &frame_.Window());
        if (App().Services().dialogs.Run(dialog) != QDialog::Accepted)
            return;
        runner_.lastTarget = dialog.Target();
        if (cmake) {
            Builds().BuildCMake(runner_.lastTarget);
            return;
        }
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

// The tool runs in the current folder (the project's), its output in the project's build log.
bool CProjectController::StartProjectCommand(const std::string& toolCommand) {
    const std::string folder = GetCurrentDir();
    const bool started = Builds().Run({{SplitCommandLine(toolCommand), folder, folder}});
    if (!started && !runner_.responseFile.empty()) {
        RemoveFile(App().Ui(), runner_.responseFile);
        runner_.responseFile.clear();
    }
    return started;
}

void CProjectController::LaunchProjectProgram(bool debug) {
    CAppProjectSettings source(App().settings);
    ProjectCommand command = debug ? BuildDebugCommand(source) : BuildTestCommand(source);
    if (debug && !RefuseEmptyTool(command))
        return;
    if (IsCMakeSection(App().settings.compilerSection)) {
        // A CMake project's tests are CTest's, in the build log; its program is CMake's.
        if (!debug) {
            Builds().TestCMake(); // refused with the alert while a command runs
            return;
        }
        std::optional<std::string> line = Builds().CMakeDebugCommand();
        if (!line)
            return;
        command.text = *line;
    } else if (source.ProjectValue(str::kKeyTarget).empty()) {
        MessageBoxFormat(App().Ui(), MB_OK | MB_ICONEXCLAMATION, str::kTargetNotSet);
        return;
    }
    // Only the project's own target is taken from the project folder; tools come from PATH.
    CAppLauncher launcher(
        command.text, kShowNormal,
        debug ? CAppLauncher::ProgramFinder()
              : [dir = App().settings.projectDir](std::string_view name) {
                    return FindProjectProgram(name, dir);
                });
    CConsoleStarter console(programs_, FindTerminal(std::getenv("TERMINAL"), FindProgramOnPath),
                            HostProgram(App().settings.programDir), FindProgramOnPath);
    CRunDialogRunner dialog(&frame_.Window(), App().Ui(), App().Services().dialogs);
    launcher.Launch(false, dialog, console, App().Ui());
}

} // namespace tn::ui
