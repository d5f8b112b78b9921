// The Project menu: selecting and configuring the project, the commands that run through the
// job host on the worker thread, their end, and Debug and Test through the launcher.
#include "ui/frame/tn_frame.h"

#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "core/editor/command_words.h"
#include "core/project/console_programs.h"
#include "core/project/project_commands.h"
#include "core/resources/command_ids.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/global_flags.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/editor/tn_log.h"
#include "ui/project/build_controller.h"
#include "ui/project/build_dialog.h"
#include "ui/project/configure_project_dialog.h"
#include "ui/project/select_project_dialog.h"
#include "ui/tools/run_dialog.h"

#include <QPointer>

#include <cstdlib>
#include <functional>

namespace tn::ui {

namespace {

constexpr int kSelectProjectTopic = 39;
constexpr int kConfigureProjectTopic = 40;
constexpr int kResultSeconds = 5;

} // namespace

// The commands that need a project: keys reach them even while their items are greyed, and
// without a project they only give the alert.
void CTnFrame::RegisterProjectCommands() {
    auto idle = [this] { return !runner_.running; };
    auto ready = [this] { return !app_.settings.projectDir.empty() && !runner_.running; };
    auto needingProject = [this](std::function<void()> handler) {
        return [this, handler = std::move(handler)] {
            if (app_.settings.projectDir.empty())
                Alert(MB_ICONEXCLAMATION);
            else
                handler();
        };
    };
    router_.Add(
        kCmdSelectProject, [this] { SelectProject(); }, idle);
    router_.Add(
        kCmdViewLog, [this] { ShowCommandOutput(); },
        [this] { return !runner_.running && Builds().Log(); });
    router_.Add(kCmdConfigureProject, needingProject([this] { ConfigureProject(); }), ready);
    router_.Add(kCmdCompile, needingProject([this] { Compile(); }), ready);
    for (unsigned id : {kCmdLink, kCmdBuild, kCmdBuildTarget})
        router_.Add(id, needingProject([this, id] { RunProjectTool(id); }), ready);
    for (unsigned id : {kCmdDebug, kCmdTest})
        router_.Add(id, needingProject([this, id] { LaunchProjectProgram(id == kCmdDebug); }),
                    ready);
}

void CTnFrame::SelectProject() {
    CAppSettings& settings = app_.settings;
    if (runner_.running) {
        Alert(MB_ICONEXCLAMATION);
        return;
    }
    std::vector<std::string> recent(settings.recentProjects.begin(), settings.recentProjects.end());
    CSelectProjectDialog dialog(
        settings.projectDir, recent,
        [this] { app_.Help().HelpContext(app_.helpPath, kSelectProjectTopic); }, this);
    if (app_.Services().dialogs.Run(dialog) != QDialog::Accepted)
        return;
    std::string directory;
    if (!dialog.ChosenPath().empty() && !MakeProjectDirectory(dialog.ChosenPath(), directory))
        return;
    if (!QueryCloseAll())
        return;
    if (settings.saveWindows)
        SaveSession();
    if (!directory.empty())
        settings.AddRecentProject(directory, app_.Ui());
    SaveSettings();
    CloseAll();
    settings.projectDir = directory;
    QMetaObject::invokeMethod(
        this, [this] { OpenProject(); }, Qt::QueuedConnection);
}

// The full path of the chosen directory, made after asking when it does not exist; false when
// it cannot be (reported).
bool CTnFrame::MakeProjectDirectory(const std::string& chosen, std::string& directory) {
    const UserInterface& ui = app_.Ui();
    directory = GetFullPath(chosen);
    FileStatus status;
    if (directory.empty()) {
        ReportFileError(ui, chosen, CFileException::badPath, MB_ICONSTOP);
        return false;
    }
    if (!GetFileStatus(directory, status)) {
        if (MessageBoxFormat(ui, MB_OKCANCEL | MB_ICONQUESTION, str::kCreateNewFile,
                             directory.c_str()) != IDOK)
            return false;
        if (!MakeDir(directory)) {
            ReportFileError(ui, directory, CFileException::badPath, MB_ICONSTOP);
            return false;
        }
    } else if (!(status.attributes & kAttrDirectory)) {
        ReportFileError(ui, directory, CFileException::badPath, MB_ICONSTOP);
        return false;
    }
    return true;
}

void CTnFrame::SaveSettings() {
    CAppSettings& settings = app_.settings;
    settings.SaveSettings(CurrentFrameState());
    ReportSettingsSaveFailures(app_.Ui(), settings.TakeSaveFailures());
}

// UM_PROJECTCHANGED: the settings of the new project (or the global ones) take over.
void CTnFrame::OpenProject() {
    CAppSettings& settings = app_.settings;
    const std::uint32_t oldBars = settings.flags & (kFlagToolBarHidden | kFlagStatusBarHidden);
    if (settings.projectDir.empty()) {
        std::string directory;
        if (GetDirectoryOf(settings.iniPath, directory))
            ChangeDir(directory);
        settings.LoadSettings(false);
    } else {
        settings.LoadSettings(true);
    }
    if (!settings.projectLoadFailure.empty())
        MessageBoxFormat(app_.Ui(), MB_OK | MB_ICONEXCLAMATION, str::kProjectIniUnreadable,
                         settings.projectIni.c_str(), settings.projectLoadFailure.c_str());
    LoadMenusAndKeys(true);
    if (!settings.projectDir.empty())
        settings.flags &= ~kFlagNoProjects;
    const std::uint32_t newBars = settings.flags & (kFlagToolBarHidden | kFlagStatusBarHidden);
    if ((oldBars ^ newBars) & kFlagToolBarHidden) {
        if (newBars & kFlagToolBarHidden)
            DestroyToolBar();
        else
            CreateToolBar();
    }
    if ((oldBars ^ newBars) & kFlagStatusBarHidden) {
        if (newBars & kFlagStatusBarHidden)
            DestroyStatusBar();
        else
            CreateStatusBar();
    }
    settings.flags = (settings.flags & ~(kFlagToolBarHidden | kFlagStatusBarHidden)) | newBars;
    UpdateProjectPopup();
    if (app_.toolBar.Exists())
        SetProjectButtons(!(settings.flags & kFlagNoProjects));
    EnableProjectButtons();
    app_.LoadScreenFont();
    settings.RestoreSession(*this, app_.Ui());
}

void CTnFrame::ConfigureProject() {
    CConfigureProjectDialog dialog(
        app_.settings, app_.Ui(),
        [this] { app_.Help().HelpContext(app_.helpPath, kConfigureProjectTopic); }, this);
    app_.Services().dialogs.Run(dialog);
}

void CTnFrame::Compile() {
    if (!activeChild_ || runner_.running || !(activeChild_->flags & kWindowFileDocument)) {
        Alert(MB_ICONEXCLAMATION);
        return;
    }
    CTnChild* window = activeChild_;
    if (!SaveAll(str::kSaveBeforeContinuing))
        return;
    const std::string file = window->GetDocumentName();
    if (!CompileExtension(file)) {
        Alert(MB_ICONSTOP);
        return;
    }
    // A CMake project compiles the file as its build does; a file the build does not compile
    // (a header) takes the preset's options.
    if (IsCMakeSection(app_.settings.compilerSection) && Builds().CompileCMake(file))
        return;
    CAppProjectSettings source(app_.settings);
    CompileCommand compile = BuildCompileCommand(source, file);
    if (!RefuseEmptyTool(compile.command))
        return;
    std::string tool = compile.command.text;
    if (compile.responseText) {
        // A response file that cannot be written is reported; the command still names it.
        runner_.responseFile = MakeTempName("");
        if (!runner_.responseFile.empty())
            WriteStringToFile(app_.Ui(), runner_.responseFile, *compile.responseText);
        tool = WithResponseFile(compile, runner_.responseFile);
    }
    StartProjectCommand(tool);
}

void CTnFrame::RunProjectTool(unsigned id) {
    if (runner_.running) {
        Alert(MB_ICONEXCLAMATION);
        return;
    }
    if (id != kCmdLink && !SaveAll(str::kSaveBeforeContinuing))
        return;
    CAppProjectSettings source(app_.settings);
    const bool cmake = IsCMakeSection(app_.settings.compilerSection);
    ProjectCommand command;
    if (id == kCmdLink) {
        // Linking no objects would only give the linker the chance to delete the program.
        if (source.CompilerValue(str::kOptLinkObjects).find_first_not_of(" \t") ==
            std::string::npos) {
            MessageBoxFormat(app_.Ui(), MB_OK | MB_ICONEXCLAMATION, str::kNoLinkObjects);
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
                            cmake ? Builds().CMakeTargetNames() : std::vector<std::string>{}, this);
        if (app_.Services().dialogs.Run(dialog) != QDialog::Accepted)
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
bool CTnFrame::RefuseEmptyTool(const ProjectCommand& command) {
    if (command.HasTool())
        return true;
    const CAppSettings& settings = app_.settings;
    const std::string& preset = settings.compilerNames[static_cast<std::size_t>(
        settings.compilerSection - kSectionFirstPreset)];
    MessageBoxFormat(app_.Ui(), MB_OK | MB_ICONEXCLAMATION, str::kEmptyToolOption,
                     LoadString(command.toolKey).c_str(), preset.c_str());
    return false;
}

// The tool runs in the current folder (the project's), its output in the project's build log.
bool CTnFrame::StartProjectCommand(const std::string& toolCommand) {
    const std::string folder = GetCurrentDir();
    const bool started = Builds().Run({{SplitCommandLine(toolCommand), folder, folder}});
    if (!started && !runner_.responseFile.empty()) {
        RemoveFile(app_.Ui(), runner_.responseFile);
        runner_.responseFile.clear();
    }
    return started;
}

// View Results: the build log to the top.
void CTnFrame::ShowCommandOutput() {
    if (runner_.running || !Builds().ShowLog())
        Alert(MB_ICONEXCLAMATION);
}

CBuildController& CTnFrame::Builds() const {
    return *FindController<CBuildController>();
}

void CTnFrame::LaunchProjectProgram(bool debug) {
    CAppProjectSettings source(app_.settings);
    ProjectCommand command = debug ? BuildDebugCommand(source) : BuildTestCommand(source);
    if (debug && !RefuseEmptyTool(command))
        return;
    if (IsCMakeSection(app_.settings.compilerSection)) {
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
        MessageBoxFormat(app_.Ui(), MB_OK | MB_ICONEXCLAMATION, str::kTargetNotSet);
        return;
    }
    // Only the project's own target is taken from the project folder; tools come from PATH.
    CAppLauncher launcher(command.text, kShowNormal,
                          debug ? CAppLauncher::ProgramFinder()
                                : [dir = app_.settings.projectDir](std::string_view name) {
                                      return FindProjectProgram(name, dir);
                                  });
    CConsoleStarter console(programs_, FindTerminal(std::getenv("TERMINAL"), FindProgramOnPath),
                            HostProgram(app_.settings.programDir), FindProgramOnPath);
    CRunDialogRunner dialog(this, app_.Ui(), app_.Services().dialogs);
    launcher.Launch(false, dialog, console, app_.Ui());
}

} // namespace tn::ui
