// The Tools menu's programs: the dialog editor, the image editor and the calculator, whose
// command lines are corrected once through the Run dialog, and Run itself.
#include "ui/frame/tn_frame.h"

#include "core/resources/command_ids.h"
#include "core/settings/settings_keys.h"
#include "ui/app/tn_app.h"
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

// Record and Macro exist as commands only.
void CTnFrame::RegisterExternalTools() {
    for (const ExternalTool& tool : kExternalTools)
        router_.Add(tool.command, [this, &tool] { LaunchTool(tool.key, tool.program); });
    router_.Add(kCmdRun, [this] {
        CRunDialogRunner dialog(this, app_.Ui(), app_.Services().dialogs);
        runLauncher_.Launch(true, dialog, programs_, app_.Ui());
    });
    router_.Add(kCmdRecord, [] {});
    router_.Add(kCmdMacro, [] {});
}

void CTnFrame::LaunchTool(const char* key, const char* defaultProgram) {
    try {
        CAppSettings& settings = app_.settings;
        std::string command;
        if (!settings.GetSetting(kSectionSettings, key, command) || command.empty())
            command = defaultProgram;
        CAppLauncher launcher(command, kShowNormal);
        const bool wasValid = launcher.valid;
        CRunDialogRunner dialog(this, app_.Ui(), app_.Services().dialogs);
        if (launcher.Launch(false, dialog, programs_, app_.Ui()) && !wasValid)
            settings.SetSetting(kSectionSettings, key, launcher.command);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(app_.Ui());
    }
}

} // namespace tn::ui
