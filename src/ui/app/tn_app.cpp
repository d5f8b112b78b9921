// The application object: the start-up sequence, the screen font and the end.
#include "ui/app/tn_app.h"

#include "core/app/command_line.h"
#include "core/app/program_location.h"
#include "core/recovery/recovery_notices.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/global_flags.h"
#include "core/settings/settings_keys.h"
#include "ui/app/font_description.h"
#include "ui/app/session_windows.h"
#include "ui/bars/clock_format.h"
#include "ui/document/tn_child.h"
#include "ui/frame/tn_frame.h"
#include "ui/help/help_viewer.h"
#include "ui/print/print_settings.h"

#include <QGuiApplication>
#include <QScreen>

namespace tn::ui {

CTnApp::CTnApp(AppServices services)
    : statusBars(services.clock, services.locks,
                 [regional = &services.regional] { return ReadClockFormat(*regional); }),
      printSettings(std::make_unique<CPrintSettings>()),
      services_(services), ui_{services_.messages, services_.beeper, *this} {}

CTnApp::~CTnApp() {
    // The frame's windows go before the bars and the settings they use.
    frame_.reset();
    statusBar.Destroy();
    toolBar.Destroy();
}

QWidget* CTnApp::MainWindow() const {
    return frame_.get();
}

IHelpService& CTnApp::Help() {
    if (services_.help)
        return *services_.help;
    if (!helpViewer_) {
        helpViewer_ = std::make_unique<CHelpViewer>(services_.messages);
        helpViewer_->SetAnchor(frame_.get());
        const QRect screen = QGuiApplication::primaryScreen()
                                 ? QGuiApplication::primaryScreen()->geometry()
                                 : QRect(0, 0, 1024, 768);
        WindowPlacement kept = settings.GetHelpWindowPlacement(screen.width(), screen.height());
        if (kept.HasRect())
            helpViewer_->SetPlace(QRect(kept.rect.left, kept.rect.top,
                                        kept.rect.right - kept.rect.left,
                                        kept.rect.bottom - kept.rect.top));
    }
    return *helpViewer_;
}

std::optional<unsigned> CTnApp::SessionOptionsOf(const std::string& path) const {
    auto it = sessionOptionsLeft_.find(path);
    if (it == sessionOptionsLeft_.end())
        return std::nullopt;
    return it->second;
}

std::optional<QRect> CTnApp::HelpWindowPlace() const {
    return helpViewer_ ? helpViewer_->Place() : std::nullopt;
}

void CTnApp::ShowStatusMessage(const std::string& text, int seconds) {
    if (statusBar.Exists())
        statusBar.SetMessage(text, seconds);
}

void CTnApp::LoadScreenFont() {
    std::string setting;
    settings.GetSetting(kSectionSettings, kKeyScreenFont, setting);
    screenFont = FontFromDescription(ParseScreenFont(setting));
}

bool CTnApp::InitInstance(const std::vector<std::string>& arguments) {
    CTnCommandLine commandLine(arguments, &ui_);
    settings.programDir = ProgramDirFromPath(services_.programPath);
    settings.iniPath = LocateSettingsFile(commandLine.iniFile, services_.userSettingsFile);
    settings.projectDir =
        StartupProjectDir(commandLine.projectDir, commandLine.noProjects, settings.iniPath);
    settings.LoadSettings(true);
    settings.ApplyStartOptions(commandLine.noProjects, commandLine.ArrangeOverride());
    LoadScreenFont();

    QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                    : QRect(0, 0, 1024, 768);
    WindowPlacement placement = settings.GetWindowPlacement(screen.width(), screen.height());
    frame_ = std::make_unique<CTnFrame>(*this);
    frame_->SetDocumentFactory(services_.documents);
    if (!frame_->Create(QString::fromStdString(LoadString(str::kProductName)))) {
        frame_.reset();
        return false;
    }
    if (placement.HasRect()) {
        const WindowRect& r = placement.rect;
        frame_->setGeometry(r.left, r.top, std::max(r.right - r.left, 200),
                            std::max(r.bottom - r.top, 150));
    } else {
        frame_->resize(screen.width() * 3 / 4, screen.height() * 3 / 4);
    }
    if (placement.maximized)
        frame_->showMaximized();
    else
        frame_->show();
    frame_->LoadMenusAndKeys(false);
    helpPath = settings.programDir + "tarnel.hlp";
    // The recovery folder opens before the session's windows, which leave it the documents
    // it brings back; its offer comes once the start is through.
    if (!commandLine.printMode)
        frame_->StartRecovery();
    // Set before the files open: a window of print mode loads its whole text at once.
    printMode_ = commandLine.printMode;
    OpenCommandLineFiles(commandLine);
    return !printMode_;
}

void CTnApp::OpenCommandLineFiles(CTnCommandLine& commandLine) {
    int counted = 0;
    frame_->BeginBatch(!commandLine.printMode);
    while (std::optional<std::string> name = commandLine.files.GetNext()) {
        ++counted;
        if (commandLine.printMode)
            PrintFile(*name);
        else
            frame_->OpenFile(*name, std::nullopt);
    }
    frame_->EndBatch();
    if (commandLine.printMode)
        return;
    if (counted > 0) {
        if (settings.arrange != 2)
            frame_->Arrange(settings.arrange);
    } else {
        std::set<std::string> recovered;
        if (recovery.IsOpen()) {
            // Copies found unfit are set aside (and told) by this first look already.
            RecoveryScan scan = FindRecoverable(recoveryRoot_, recovery.Folder());
            ReportSetAsideRecords(ui_, scan.setAside);
            for (const RecoverableDocument& document : scan.documents)
                if (!document.record.untitled)
                    recovered.insert(document.record.name);
        }
        SessionWindows windows(*frame_, std::move(recovered));
        settings.RestoreSession(windows, ui_);
        sessionOptionsLeft_ = windows.TakeLeftOptions();
    }
}

// Print mode: the file's window prints through the Print dialog and goes again. It opens
// read-only, so that a missing file is reported rather than made.
void CTnApp::PrintFile(const std::string& name) {
    if (!frame_->OpenFile(name, DefaultOpenOptions(settings.flags, true, false))) {
        printFailed_ = true;
        return;
    }
    CTnChild* child = frame_->ActiveChild();
    if (!child)
        return;
    printSettings->lastOutcome = PrintOutcome::failed;
    child->OnCommand(kCmdPrint);
    if (printSettings->lastOutcome != PrintOutcome::printed)
        printFailed_ = true;
    child->DestroyWindow();
}

int CTnApp::ExitInstance() {
    frame_.reset();
    helpViewer_.reset();
    // A clean end: nothing is left to recover.
    recovery.Close();
    return 0;
}

} // namespace tn::ui
