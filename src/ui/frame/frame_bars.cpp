// The frame's bars: making and filling the status bar and the tool bar, the project buttons
// and the document buttons.
#include "ui/frame/tn_frame.h"

#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/global_flags.h"
#include "ui/app/tn_app.h"
#include "ui/bars/tool_pictures.h"
#include "ui/document/tn_child.h"

#include <QMenuBar>

#include <new>

namespace tn::ui {

namespace {

struct ButtonSpec {
    int picture; // -1 for a separator
    unsigned command;
};

constexpr ButtonSpec kButtons[] = {
    {-1, 0},
    {0, kCmdNew},
    {1, kCmdOpen},
    {2, kCmdSave},
    {-1, 0},
    {3, kCmdManageFiles},
    {4, kCmdPrint},
    {-1, 0},
    {5, kCmdCut},
    {6, kCmdCopy},
    {7, kCmdPaste},
    {-1, 0},
    {8, kCmdShiftLeft},
    {9, kCmdShiftRight},
    {10, kCmdUndo},
    {-1, 0},
    {11, kCmdFind},
    {12, kCmdReplace},
    {13, kCmdGlobalSearch},
    {-1, 0},
    {20, kCmdHelpContext},
};

constexpr ButtonSpec kProjectButtons[] = {
    {14, kCmdBuild}, {15, kCmdBuildTarget}, {16, kCmdCompile},
    {17, kCmdLink},  {18, kCmdTest},        {19, kCmdDebug},
};
constexpr unsigned kProjectSeparator = 1;

constexpr unsigned kDocumentButtons[] = {kCmdSave,  kCmdPrint,     kCmdCut,        kCmdCopy,
                                         kCmdPaste, kCmdShiftLeft, kCmdShiftRight, kCmdUndo,
                                         kCmdFind,  kCmdReplace};

} // namespace

void CTnFrame::CreateStatusBar() {
    CAppSettings& settings = app_.settings;
    CStatusBar& bar = app_.statusBar;
    settings.flags |= kFlagStatusBarHidden;
    if (!bar.Create(client_)) {
        MessageBoxFormat(app_.Ui(), MB_ICONEXCLAMATION, str::kStatusBarFailed);
        return;
    }
    try {
        bar.ShowHelp(str::kBanner, 0);
        app_.positionPane = bar.AddPositionPane();
        bar.AddGap(2);
        app_.insertPane = bar.AddTwoStatePane(LoadString(str::kPaneIns), LoadString(str::kPaneOvr));
        bar.AddCaps(LoadString(str::kPaneCaps));
        bar.AddNum(LoadString(str::kPaneNum));
        app_.indentPane = bar.AddListPane(LoadString(str::kPaneIndentModes));
        bar.AddGap(2);
        app_.readOnlyPane =
            bar.AddTwoStatePane(LoadString(str::kPaneEdit), LoadString(str::kPaneRead));
        app_.modifiedPane =
            bar.AddTwoStatePane(LoadString(str::kPaneClean), LoadString(str::kPaneModified));
        app_.autoSavePane =
            bar.AddTwoStatePane(LoadString(str::kPaneNoAutoSave), LoadString(str::kPaneAutoSave));
        bar.SetOn(app_.autoSavePane, settings.flags & kFlagAutoSave);
        if (!(settings.flags & kFlagClockHidden))
            bar.AddClock();
    } catch (const std::bad_alloc&) {
        bar.Destroy();
        OutOfMemoryAlert(app_.Ui());
        return;
    }
    settings.flags &= ~kFlagStatusBarHidden;
    LayOut();
}

void CTnFrame::ShowToolBar(bool show) {
    if (show)
        CreateToolBar();
    else
        DestroyToolBar();
}

void CTnFrame::ShowStatusBar(bool show) {
    if (show)
        CreateStatusBar();
    else
        DestroyStatusBar();
}

void CTnFrame::ProjectFeaturesChanged() {
    UpdateProjectPopup();
    menuBar()->update();
    if (app_.toolBar.Exists())
        SetProjectButtons(!(app_.settings.flags & kFlagNoProjects));
    EnableProjectButtons();
}

void CTnFrame::GlobalSettingsChanged() {
    for (const auto& controller : controllers_)
        controller->GlobalSettingsChanged();
}

void CTnFrame::CommandStatesChanged() {
    EnableProjectButtons();
}

void CTnFrame::DestroyStatusBar() {
    app_.statusBar.Destroy();
    LayOut();
}

void CTnFrame::CreateToolBar() {
    CAppSettings& settings = app_.settings;
    CToolBar& bar = app_.toolBar;
    settings.flags |= kFlagToolBarHidden;
    if (!bar.Create(CToolBar::kPictureButtons, client_, kColourStripId, kMonoStripId)) {
        MessageBoxFormat(app_.Ui(), MB_ICONEXCLAMATION, str::kToolBarFailed);
        return;
    }
    ToolCallback callback = [this](ToolItem& item, int code, unsigned command) {
        CStatusBar& status = app_.statusBar;
        if (code == kToolPressed) {
            if (status.Exists())
                status.ShowHelp(command, 0);
            return item.Latched();
        }
        if (status.Exists())
            status.ClearMessage();
        if (code != kToolReleasedOutside)
            PostCommand(command);
        return item.Latched();
    };
    try {
        for (const ButtonSpec& spec : kButtons) {
            if (spec.picture < 0)
                bar.Insert(std::make_unique<ToolSeparator>());
            else
                bar.Insert(std::make_unique<ToolButton>(spec.picture, spec.command, callback));
        }
        settings.flags &= ~kFlagToolBarHidden;
        if (!(settings.flags & kFlagNoProjects))
            SetProjectButtons(true);
        if (!activeChild_)
            EnableDocumentButtons(false);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(app_.Ui());
    }
    bar.Show(true);
    LayOut();
}

void CTnFrame::DestroyToolBar() {
    if (!(app_.settings.flags & kFlagNoProjects))
        SetProjectButtons(false);
    app_.toolBar.Destroy();
    LayOut();
}

void CTnFrame::SetProjectButtons(bool present) {
    CToolBar& bar = app_.toolBar;
    if (!bar.Exists())
        return;
    if (!present) {
        bar.RemoveCommand(kProjectSeparator);
        for (auto it = std::rbegin(kProjectButtons); it != std::rend(kProjectButtons); ++it)
            bar.RemoveCommand(it->command);
        return;
    }
    if (bar.FindCommand(kProjectButtons[0].command))
        return;
    ToolCallback callback;
    if (ToolItem* help = bar.FindCommand(kCmdHelpContext))
        callback = help->Callback();
    for (const ButtonSpec& spec : kProjectButtons)
        bar.InsertBeforeCommand(std::make_unique<ToolButton>(spec.picture, spec.command, callback),
                                kCmdHelpContext);
    bar.InsertBeforeCommand(std::make_unique<ToolSeparator>(kProjectSeparator), kCmdHelpContext);
    EnableProjectButtons();
}

// A button of a routed command follows the command's enabling; one without is enabled.
bool CTnFrame::RoutedEnabled(unsigned command) const {
    return router_.Enabled(command).value_or(true);
}

void CTnFrame::EnableProjectButtons() {
    CToolBar& bar = app_.toolBar;
    for (const ButtonSpec& spec : kProjectButtons)
        bar.EnableCommand(spec.command, RoutedEnabled(spec.command));
    bar.EnableCommand(kCmdCompile, RoutedEnabled(kCmdCompile) && currentMenu_ == kDocumentMenuId);
}

void CTnFrame::EnableDocumentButtons(bool enable) {
    CToolBar& bar = app_.toolBar;
    for (unsigned command : kDocumentButtons)
        bar.EnableCommand(command, enable);
    bar.EnableCommand(kCmdCompile, enable && RoutedEnabled(kCmdCompile));
}

} // namespace tn::ui
