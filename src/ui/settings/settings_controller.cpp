// The settings capability: the Global Settings dialog and the order in which its result is
// applied: the bars first, then the stored settings, the fonts and tabs of the windows, and
// the key bindings last.
#include "ui/settings/settings_controller.h"

#include "core/print/page_setup.h"
#include "core/resources/command_ids.h"
#include "core/resources/command_table.h"
#include "core/settings/global_flags.h"
#include "core/settings/settings_keys.h"
#include "ui/app/font_description.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/frame/accelerator_table.h"
#include "ui/print/print_controller.h"
#include "ui/settings/global_settings_dialog.h"
#include "ui/shell/command_router.h"
#include "ui/shell/frame_services.h"

#include <QApplication>

#include <algorithm>

namespace tn::ui {

namespace {
constexpr int kGlobalSettingsTopic = 10;
constexpr int kKeyBindingsTopic = 50;
} // namespace

void CSettingsController::RegisterCommands(CCommandRouter& router) {
    router.Add(kCmdGlobalSettings, [this] { GlobalSettings(); });
}

void CSettingsController::GlobalSettings() {
    CTnApp& app = frame_.App();
    CAppSettings& settings = app.settings;
    GlobalSettingsChoice current{settings.saveSettings, settings.saveWindows, settings.flags,
                                 settings.tabSize,      settings.shiftWidth,  std::nullopt,
                                 std::nullopt};
    current.syntaxColouring = settings.syntaxColouring;
    current.lineNumbers = settings.lineNumbers;
    current.folding = settings.folding;
    current.codeIntelligence = settings.codeIntelligence;
    CGlobalSettingsDialog dialog(
        current, app.screenFont, app.Ui(), app.Services().dialogs,
        [this] { frame_.HelpContext(kGlobalSettingsTopic); }, &frame_.Window());
    dialog.SetPrintChoosers(printing_.MakePrintChoosers());
    dialog.SetKeyBindings(frame_.Accelerators().Entries(), frame_.BindableCommands(),
                          [this] { frame_.HelpContext(kKeyBindingsTopic); });
    if (app.Services().dialogs.Run(dialog) == QDialog::Accepted)
        ApplyGlobalSettings(dialog.Choice());
}

void CSettingsController::ApplyGlobalSettings(const GlobalSettingsChoice& choice) {
    CTnApp& app = frame_.App();
    CAppSettings& settings = app.settings;
    const std::uint32_t oldFlags = settings.flags;
    const int oldTabSize = settings.tabSize;
    settings.saveSettings = choice.saveSettings;
    settings.saveWindows = choice.saveWindows;
    settings.tabSize = choice.tabSize;
    settings.shiftWidth = choice.shiftWidth;
    const bool displayChanged = settings.syntaxColouring != choice.syntaxColouring ||
                                settings.lineNumbers != choice.lineNumbers ||
                                settings.folding != choice.folding;
    settings.syntaxColouring = choice.syntaxColouring;
    settings.lineNumbers = choice.lineNumbers;
    settings.folding = choice.folding;
    const bool codeChanged = settings.codeIntelligence != choice.codeIntelligence;
    settings.codeIntelligence = choice.codeIntelligence;
    ApplyBars(oldFlags, choice.flags);
    if (app.statusBar.Exists())
        app.statusBar.SetOn(app.autoSavePane, settings.flags & kFlagAutoSave);
    if (choice.pageSetup)
        StorePageSetup(settings, *choice.pageSetup);
    if (choice.screenFont) {
        app.screenFont = *choice.screenFont;
        settings.SetSetting(kSectionSettings, kKeyScreenFont,
                            FormatFontSetting(DescriptionOfFont(app.screenFont)));
    }
    if (choice.printerFont)
        settings.SetSetting(kSectionSettings, kKeyPrinterFont,
                            FormatFontSetting(*choice.printerFont));
    ApplyFonts(choice, oldTabSize, displayChanged);
    if (choice.keyBindings)
        ApplyKeyBindings(*choice.keyBindings);
    if (codeChanged)
        frame_.GlobalSettingsChanged();
}

// The bars and the clock follow the new flags, and the project features when they changed.
void CSettingsController::ApplyBars(std::uint32_t oldFlags, std::uint32_t newFlags) {
    CTnApp& app = frame_.App();
    CAppSettings& settings = app.settings;
    auto changed = [&](std::uint32_t bit) { return (oldFlags ^ newFlags) & bit; };
    auto refocus = [this] {
        if (CTnChild* active = frame_.ActiveChild())
            active->setFocus();
    };
    // The project bit keeps its old value while the tool bar is made or destroyed, so that
    // the project buttons come and go with the bar consistently. A bar that goes keeps its
    // hidden flag; one that cannot be made is reported and keeps it too.
    settings.flags = (newFlags & ~kFlagNoProjects) | (oldFlags & kFlagNoProjects);
    if (changed(kFlagToolBarHidden)) {
        frame_.ShowToolBar(!(newFlags & kFlagToolBarHidden));
        settings.flags |= newFlags & kFlagToolBarHidden;
        refocus();
    }
    if (changed(kFlagStatusBarHidden)) {
        frame_.ShowStatusBar(!(newFlags & kFlagStatusBarHidden));
        settings.flags |= newFlags & kFlagStatusBarHidden;
        refocus();
    } else if (app.statusBar.Exists() && changed(kFlagClockHidden)) {
        if (newFlags & kFlagClockHidden)
            app.statusBar.RemoveClock();
        else
            app.statusBar.AddClock();
    }
    const std::uint32_t barBits = kFlagToolBarHidden | kFlagStatusBarHidden;
    settings.flags = (newFlags & ~barBits) | (settings.flags & barBits);
    if (changed(kFlagNoProjects))
        frame_.ProjectFeaturesChanged();
}

// A new screen font goes to every window with its tabs; a new tab width alone, the tabs.
void CSettingsController::ApplyFonts(const GlobalSettingsChoice& choice, int oldTabSize,
                                     bool displayChanged) {
    const std::vector<CTnChild*> windows = frame_.Children();
    if (choice.screenFont || frame_.App().settings.tabSize != oldTabSize) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        for (CTnChild* child : windows) {
            if (choice.screenFont)
                child->ApplyFont(true);
            else
                child->ApplyTabs();
        }
        QApplication::restoreOverrideCursor();
    }
    if (displayChanged)
        for (CTnChild* child : windows)
            child->ApplyDisplayOptions();
}

// The new table goes in force, then each change in the order made shows in the menus and is
// stored, so that the settings file holds every command whose binding was ever changed.
void CSettingsController::ApplyKeyBindings(CKeyBindings bindings) {
    frame_.SetAccelerators(CAcceleratorTable(bindings.BuildTable()));
    const std::vector<BindableCommand> commands = frame_.BindableCommands();
    while (std::optional<AccelEntry> change = bindings.NextChange()) {
        const auto named = std::find_if(commands.begin(), commands.end(), [&](const auto& c) {
            return c.id == change->command;
        });
        std::optional<std::string> text = BindingText(change->key, change->flags);
        if (named == commands.end() || !text)
            continue;
        const std::string& name = named->name;
        frame_.SetMenuKeyText(change->command, *text);
        frame_.App().settings.SetSetting(kSectionKeyBindings, name,
                                         std::to_string(change->key) + "," +
                                             std::to_string(change->flags));
    }
}

} // namespace tn::ui
