// Tarnel's entry point: the real services, the application object and the event loop.
#include "core/app/program_location.h"
#include "core/files/regional_settings.h"
#include "ui/app/app_services.h"
#include "ui/app/qt_user_interface.h"
#include "ui/app/tn_app.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/frame/tn_frame.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    tn::ui::QtMessageBox messages;
    tn::ui::QtBeeper beeper;
    tn::ui::QtClock clock;
    tn::ui::SystemLockKeys locks;
    tn::CLocaleRegionalSettings regional;
    tn::ui::ExecDialogRunner dialogs;
    tn::ui::CFileEditFactory documents;
    tn::ui::AppServices services{messages,
                                 beeper,
                                 clock,
                                 locks,
                                 regional,
                                 dialogs,
                                 nullptr,
                                 &documents,
                                 QCoreApplication::applicationFilePath().toStdString(),
                                 tn::UserSettingsFileFromEnvironment()};
    tn::ui::CTnApp app(services);
    // Qt has taken its own options out of argv.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!app.InitInstance(arguments))
        return app.EndedInPrintMode() ? app.PrintModeStatus() : -1;
    messages.SetOwner(app.Frame());
    int result = application.exec();
    app.ExitInstance();
    return result;
}
