// Times Build of a project, from the command to its end in the frame ("Task completed"), with
// the real job host and make: project_probe TARNEL-PROGRAM PROJECT-DIR RUNS prints the least
// and the median milliseconds of the runs.
#include "core/files/regional_settings.h"
#include "core/resources/command_ids.h"
#include "ui/app/app_services.h"
#include "ui/app/clock.h"
#include "ui/app/tn_app.h"
#include "ui/bars/lock_keys.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/frame/tn_frame.h"

#include "common/quiet_ui.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class NoDialogs final : public tn::ui::IDialogRunner {
public:
    int Run(QDialog&) override { return QDialog::Rejected; }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: project_probe TARNEL-PROGRAM PROJECT-DIR RUNS\n");
        return 2;
    }
    const std::string program = argv[1], project = argv[2];
    const int runs = std::max(1, std::atoi(argv[3]));
    QApplication application(argc, argv);
    QTemporaryDir settings;
    tn::bench::QuietUi quiet;
    tn::ui::QtClock clock;
    tn::ui::SystemLockKeys locks;
    tn::CFixedRegionalSettings regional;
    NoDialogs dialogs;
    tn::ui::CFileEditFactory documents;
    const std::string ini = settings.filePath("tarnel.ini").toStdString();
    tn::ui::AppServices services{quiet.messages, quiet.beeper, clock,      locks,   regional,
                                 dialogs,        nullptr,      &documents, program, ini};
    tn::ui::CTnApp app(services);
    if (!app.InitInstance({"-i", ini, "-d", project}))
        return 1;
    QApplication::processEvents();
    tn::ui::CTnFrame& frame = *app.Frame();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        frame.OnCommand(tn::kCmdBuild);
        if (!frame.Runner().running)
            return 1;
        // The end arrives as an event posted by the worker thread.
        while (frame.Runner().running)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // The output of the run ("is up to date") waits for Show Output; the next run drops it.
    }
    std::sort(times.begin(), times.end());
    std::printf("build %.2f ms least, %.2f ms median of %d runs\n", times.front(),
                times[times.size() / 2], runs);
    app.ExitInstance();
    return 0;
}
