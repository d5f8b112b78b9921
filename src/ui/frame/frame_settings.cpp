// Global Settings (4008): the dialog and the order in which the frame applies its result.
#include "ui/frame/tn_frame.h"

#include "core/print/page_setup.h"
#include "core/resources/command_table.h"
#include "core/resources/key_bindings.h"
#include "core/settings/global_flags.h"
#include "core/settings/settings_keys.h"
#include "ui/app/font_description.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/print/print_controller.h"
#include "ui/settings/global_settings_dialog.h"

#include <QApplication>
#include <QMenuBar>

namespace tn::ui {

namespace {
constexpr int kGlobalSettingsTopic = 10;
constexpr int kKeyBindingsTopic = 50;
} // namespace

void CTnFrame::GlobalSettings() {
    CAppSettings& settings = app_.settings;
    GlobalSettingsChoice current{settings.saveSettings, settings.saveWindows, settings.flags,
                                 settings.tabSize,      settings.shiftWidth,  std::nullopt,
                                 std::nullopt};
    current.syntaxColouring = settings.syntaxColouring;
    current.lineNumbers = settings.lineNumbers;
    current.folding = settings.folding;
    CGlobalSettingsDialog dialog(
        current, app_.screenFont, app_.Ui(), app_.Services().dialogs,
        [this] { app_.Help().HelpContext(app_.helpPath, kGlobalSettingsTopic); }, this);
    if (CPrintController* printing = FindController<CPrintController>())
        dialog.SetPrintChoosers(printing->MakePrintChoosers());
    dialog.SetKeyBindings(accelerators_.Entries(),
                          [this] { app_.Help().HelpContext(app_.helpPath, kKeyBindingsTopic); });
    if (app_.Services().dialogs.Run(dialog) == QDialog::Accepted)
        ApplyGlobalSettings(dialog.Choice());
}

void CTnFrame::ApplyGlobalSettings(const GlobalSettingsChoice& choice) {
    CAppSettings& settings = app_.settings;
    std::uint32_t oldFlags = settings.flags;
    std::uint32_t newFlags = choice.flags;
    int oldTabSize = settings.tabSize;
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
    auto changed = [&](std::uint32_t bit) { return (oldFlags ^ newFlags) & bit; };
    auto refocus = [this] {
        if (activeChild_)
            activeChild_->setFocus();
    };

    // The project bit keeps its old value while the tool bar is made or destroyed, so that
    // the project buttons come and go with the bar consistently.
    settings.flags = (newFlags & ~kFlagNoProjects) | (oldFlags & kFlagNoProjects);
    if (changed(kFlagToolBarHidden)) {
        if (newFlags & kFlagToolBarHidden) {
            DestroyToolBar();
            settings.flags |= kFlagToolBarHidden;
        } else {
            CreateToolBar();
        }
        refocus();
    }
    if (changed(kFlagStatusBarHidden)) {
        if (newFlags & kFlagStatusBarHidden) {
            DestroyStatusBar();
            settings.flags |= kFlagStatusBarHidden;
        } else {
            CreateStatusBar();
        }
        refocus();
    } else if (app_.statusBar.Exists() && changed(kFlagClockHidden)) {
        if (newFlags & kFlagClockHidden)
            app_.statusBar.RemoveClock();
        else
            app_.statusBar.AddClock();
    }
    std::uint32_t barBits = kFlagToolBarHidden | kFlagStatusBarHidden;
    settings.flags = (newFlags & ~barBits) | (settings.flags & barBits);
    if (changed(kFlagNoProjects)) {
        UpdateProjectPopup();
        menuBar()->update();
        if (app_.toolBar.Exists())
            SetProjectButtons(!(newFlags & kFlagNoProjects));
    }
    if (app_.statusBar.Exists())
        app_.statusBar.SetOn(app_.autoSavePane, settings.flags & kFlagAutoSave);
    if (choice.pageSetup)
        StorePageSetup(settings, *choice.pageSetup);
    if (choice.screenFont) {
        app_.screenFont = *choice.screenFont;
        settings.SetSetting(kSectionSettings, kKeyScreenFont,
                            FormatFontSetting(DescriptionOfFont(app_.screenFont)));
    }
    if (choice.printerFont)
        settings.SetSetting(kSectionSettings, kKeyPrinterFont,
                            FormatFontSetting(*choice.printerFont));
    if (choice.screenFont || settings.tabSize != oldTabSize) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        for (CTnChild* child : Children()) {
            if (choice.screenFont)
                child->ApplyFont(true);
            else
                child->ApplyTabs();
        }
        QApplication::restoreOverrideCursor();
    }
    if (displayChanged)
        for (CTnChild* child : Children())
            child->ApplyDisplayOptions();
    if (choice.keyBindings)
        ApplyKeyBindings(*choice.keyBindings);
}

// The new table goes in force, then each change in the order made shows in the menus and is
// stored, so that the settings file holds every command whose binding was ever changed.
void CTnFrame::ApplyKeyBindings(CKeyBindings bindings) {
    accelerators_ = CAcceleratorTable(bindings.BuildTable());
    while (std::optional<AccelEntry> change = bindings.NextChange()) {
        const char* name = CommandName(change->command);
        std::optional<std::string> text = BindingText(change->key, change->flags);
        if (!name || !text)
            continue;
        SetMenuKeyText(change->command, *text);
        app_.settings.SetSetting(kSectionKeyBindings, name,
                                 std::to_string(change->key) + "," + std::to_string(change->flags));
    }
}

} // namespace tn::ui
