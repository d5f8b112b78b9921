// CTnApp: the application object. It owns every process-wide setting and service, the status
// bar and the tool bar, and runs the start and the end of the program.
#pragma once

#include "core/platform/user_interface.h"
#include "core/recovery/recovery_folder.h"
#include "core/settings/app_settings.h"
#include "ui/app/app_services.h"
#include "ui/bars/status_bar.h"
#include "ui/bars/tool_bar.h"

#include <QFont>
#include <QRect>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tn {
class CTnCommandLine;
}

namespace tn::ui {

class CTnFrame;
class CHelpViewer;
class CPrintSettings;

class CTnApp final : private IStatusMessages {
public:
    explicit CTnApp(AppServices services);
    ~CTnApp() override;
    CTnApp(const CTnApp&) = delete;
    CTnApp& operator=(const CTnApp&) = delete;

    // The start-up sequence with the program's arguments (without its name): true to enter
    // the event loop, false to end at once (print mode, or no frame).
    bool InitInstance(const std::vector<std::string>& arguments);
    // After the event loop: releases what the start made; the exit code.
    int ExitInstance();
    // Makes `screenFont` from the ScreenFont setting, or the system's fixed-pitch font.
    void LoadScreenFont();

    CTnFrame* Frame() const { return frame_.get(); }
    // The frame as the main window, for what needs no more of it; none before it is made.
    QWidget* MainWindow() const;
    // Whether the program was run to print its files (set before they open), so that its start
    // ends after printing them.
    bool EndedInPrintMode() const { return printMode_; }
    // The exit status of print mode: 0 when every file opened and printed, else 1.
    int PrintModeStatus() const { return printFailed_ ? 1 : 0; }
    const UserInterface& Ui() const { return ui_; }
    AppServices& Services() { return services_; }
    IHelpService& Help();
    // Where the program's help window stood, once it was shown; kept in the settings.
    std::optional<QRect> HelpWindowPlace() const;
    // The open options the session had for a file it left to the recovery (the file was gone).
    std::optional<unsigned> SessionOptionsOf(const std::string& path) const;
    IStatusMessages& StatusMessages() { return *this; }

    // The recovery folder to use; none (the default) keeps no copies of unsaved documents.
    void SetRecoveryRoot(std::string root) { recoveryRoot_ = std::move(root); }
    const std::string& RecoveryRoot() const { return recoveryRoot_; }

    CAppSettings settings;     // programDir, iniPath, projectDir, the store and every setting
    CRecoverySession recovery; // this program's copies of its unsaved documents
    std::string helpPath;
    QFont screenFont;
    StatusBarGroup statusBars;
    CStatusBar statusBar{statusBars};
    CToolBar toolBar;
    std::unique_ptr<CPrintSettings> printSettings; // the printer of the run, from the start
    int positionPane = -1;
    int insertPane = -1;
    int indentPane = -1;
    int readOnlyPane = -1;
    int modifiedPane = -1;
    int autoSavePane = -1;

private:
    void ShowStatusMessage(const std::string& text, int seconds) override;
    void OpenCommandLineFiles(CTnCommandLine& commandLine);
    void PrintFile(const std::string& name);

    AppServices services_;
    UserInterface ui_;
    std::unique_ptr<CHelpViewer> helpViewer_;
    std::map<std::string, unsigned> sessionOptionsLeft_;
    std::unique_ptr<CTnFrame> frame_;
    bool printMode_ = false;
    std::string recoveryRoot_;
    bool printFailed_ = false;
};

} // namespace tn::ui
