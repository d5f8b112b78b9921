// The project capability: its commands and their enabling, selecting, opening and configuring
// the project, and the end of a project command with its output.
#include "ui/project/project_controller.h"

#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/global_flags.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/project/build_controller.h"
#include "ui/project/configure_project_dialog.h"
#include "ui/project/select_project_dialog.h"
#include "ui/shell/command_router.h"
#include "ui/shell/frame_services.h"

#include <functional>

namespace tn::ui {

namespace {

constexpr int kSelectProjectTopic = 39;
constexpr int kConfigureProjectTopic = 40;

} // namespace

void CProjectController::RegisterCommands(CCommandRouter& router) {
    RegisterProjectCommands(router);
    RegisterTools(router);
}

CTnApp& CProjectController::App() const {
    return frame_.App();
}

bool CProjectController::HasProject() const {
    return !frame_.App().settings.projectDir.empty();
}

// The commands that need a project: keys reach them even while their items are greyed, and
// without a project they only give the alert.
void CProjectController::RegisterProjectCommands(CCommandRouter& router) {
    auto idle = [this] { return !runner_.running; };
    auto ready = [this] { return HasProject() && !runner_.running; };
    auto needingProject = [this](std::function<void()> handler) {
        return [this, handler = std::move(handler)] {
            if (!HasProject())
                frame_.Alert(MB_ICONEXCLAMATION);
            else
                handler();
        };
    };
    router.Add(
        kCmdSelectProject, [this] { SelectProject(); }, idle);
    router.Add(
        kCmdViewLog, [this] { ShowCommandOutput(); },
        [this] { return !runner_.running && builds_ && builds_->Log(); });
    router.Add(kCmdConfigureProject, needingProject([this] { ConfigureProject(); }), ready);
    router.Add(kCmdCompile, needingProject([this] { Compile(); }), ready);
    for (unsigned id : {kCmdLink, kCmdBuild, kCmdBuildTarget})
        router.Add(id, needingProject([this, id] { RunProjectTool(id); }), ready);
    for (unsigned id : {kCmdDebug, kCmdTest})
        router.Add(id, needingProject([this, id] { LaunchProjectProgram(id == kCmdDebug); }),
                   ready);
}

void CProjectController::SelectProject() {
    CAppSettings& settings = App().settings;
    if (runner_.running) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return;
    }
    std::vector<std::string> recent(settings.recentProjects.begin(), settings.recentProjects.end());
    CSelectProjectDialog dialog(
        settings.projectDir, recent, [this] { frame_.HelpContext(kSelectProjectTopic); },
        &frame_.Window());
    if (App().Services().dialogs.Run(dialog) != QDialog::Accepted)
        return;
    std::string directory;
    if (!dialog.ChosenPath().empty() && !MakeProjectDirectory(dialog.ChosenPath(), directory))
        return;
    if (!frame_.QueryCloseAll())
        return;
    if (settings.saveWindows)
        frame_.SaveSession();
    if (!directory.empty())
        settings.AddRecentProject(directory, App().Ui());
    frame_.SaveSettings();
    frame_.CloseAll();
    settings.projectDir = directory;
    QMetaObject::invokeMethod(
        &frame_.Window(), [this] { OpenProject(); }, Qt::QueuedConnection);
}

// The full path of the chosen directory, made after asking when it does not exist; false when
// it cannot be (reported).
bool CProjectController::MakeProjectDirectory(const std::string& chosen, std::string& directory) {
    const UserInterface& ui = App().Ui();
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

void CProjectController::OpenProject() {
    CAppSettings& settings = App().settings;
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
        MessageBoxFormat(App().Ui(), MB_OK | MB_ICONEXCLAMATION, str::kProjectIniUnreadable,
                         settings.projectIni.c_str(), settings.projectLoadFailure.c_str());
    frame_.LoadMenusAndKeys(true);
    if (!settings.projectDir.empty())
        settings.flags &= ~kFlagNoProjects;
    const std::uint32_t newBars = settings.flags & (kFlagToolBarHidden | kFlagStatusBarHidden);
    if ((oldBars ^ newBars) & kFlagToolBarHidden)
        frame_.ShowToolBar(!(newBars & kFlagToolBarHidden));
    if ((oldBars ^ newBars) & kFlagStatusBarHidden)
        frame_.ShowStatusBar(!(newBars & kFlagStatusBarHidden));
    settings.flags = (settings.flags & ~(kFlagToolBarHidden | kFlagStatusBarHidden)) | newBars;
    frame_.ProjectFeaturesChanged();
    App().LoadScreenFont();
    frame_.RestoreSession();
}

void CProjectController::ConfigureProject() {
    CConfigureProjectDialog dialog(
        App().settings, App().Ui(), [this] { frame_.HelpContext(kConfigureProjectTopic); },
        &frame_.Window());
    App().Services().dialogs.Run(dialog);
}

// View Results: the build log to the top.
void CProjectController::ShowCommandOutput() {
    if (runner_.running || !Builds().ShowLog())
        frame_.Alert(MB_ICONEXCLAMATION);
}

} // namespace tn::ui
