// Tarnel's entry point: the real services, the application object and the event loop.
#include "core/app/info_options.h"
#include "core/app/program_location.h"
#include "core/files/regional_settings.h"
#include "ui/app/app_services.h"
#include "ui/app/qt_user_interface.h"
#include "ui/app/tn_app.h"
#include "ui/bars/x11_lock_keys.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/frame/tn_frame.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    // These print and end before any window or display is needed.
    switch (tn::FindInfoOption(std::vector<std::string>(argv + 1, argv + argc))) {
    case tn::InfoOption::help:
        std::fputs(tn::UsageText().c_str(), stdout);
        return 0;
    case tn::InfoOption::version:
        std::fputs(tn::VersionText(TARNEL_VERSION).c_str(), stdout);
        return 0;
    case tn::InfoOption::none:
        break;
    }
    QApplication application(argc, argv);
    tn::ui::QtMessageBox messages;
    tn::ui::QtBeeper beeper;
    tn::ui::QtClock clock;
    std::unique_ptr<tn::ui::ILockKeys> locks = tn::ui::MakeSystemLockKeys();
    tn::CLocaleRegionalSettings regional;
    tn::ui::ExecDialogRunner dialogs;
    tn::ui::CFileEditFactory documents;
    tn::ui::AppServices services{messages,
                                 beeper,
                                 clock,
                                 *locks,
                                 regional,
                                 dialogs,
                                 nullptr,
                                 &documents,
                                 QCoreApplication::applicationFilePath().toStdString(),
                                 tn::UserSettingsFileFromEnvironment()};
    tn::ui::CTnApp app(services);
    app.SetRecoveryRoot(tn::RecoveryRootFromEnvironment());
    // Qt has taken its own options out of argv.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!app.InitInstance(arguments))
        return app.EndedInPrintMode() ? app.PrintModeStatus() : -1;
    messages.SetOwner(app.Frame());
    int result = application.exec();
    app.ExitInstance();
    return result;
}
