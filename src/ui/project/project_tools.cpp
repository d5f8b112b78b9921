// The Tools menu's programs: the dialog editor, the image editor and the calculator, whose
// command lines are corrected once through the Run dialog, and Run itself.
#include "ui/project/project_controller.h"

#include "core/resources/command_ids.h"
#include "core/settings/settings_keys.h"
#include "ui/app/tn_app.h"
#include "ui/shell/command_router.h"
#include "ui/shell/frame_services.h"
#include "ui/tools/run_dialog.h"

#include <new>

namespace tn::ui {

namespace {

struct ExternalTool {
    unsigned command;
    const char* key;
    const char* program;
};

constexpr ExternalTool kExternalTools[] = {
    {kCmdDialogEditor, kKeyDialogEditor, "designer"},
    {kCmdImageEditor, kKeyIconEditor, "gimp"},
    {kCmdCalculator, kKeyCalculator, "gnome-calculator"},
};

} // namespace

void CProjectController::RegisterTools(CCommandRouter& router) {
    for (const ExternalTool& tool : kExternalTools)
        router.Add(tool.command, [this, &tool] { LaunchTool(tool.key, tool.program); });
    router.Add(kCmdRun, [this] { Run(); });
}

void CProjectController::Run() {
    CRunDialogRunner dialog(&frame_.Window(), App().Ui(), App().Services().dialogs);
    runLauncher_.Launch(true, dialog, programs_, App().Ui());
}

void CProjectController::LaunchTool(const char* key, const char* defaultProgram) {
    try {
        CAppSettings& settings = App().settings;
        std::string command;
        if (!settings.GetSetting(kSectionSettings, key, command) || command.empty())
            command = defaultProgram;
        CAppLauncher launcher(command, kShowNormal);
        const bool wasValid = launcher.valid;
        CRunDialogRunner dialog(&frame_.Window(), App().Ui(), App().Services().dialogs);
        if (launcher.Launch(false, dialog, programs_, App().Ui()) && !wasValid)
            settings.SetSetting(kSectionSettings, key, launcher.command);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(App().Ui());
    }
}

} // namespace tn::ui
