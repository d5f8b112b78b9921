// Times Build of a project, from the command to its end in the frame ("Task completed"), with
// the real job host and make: project_probe TARNEL-PROGRAM PROJECT-DIR RUNS prints the least
// and the median milliseconds of the runs.
#include "core/resources/command_ids.h"
#include "ui/frame/tn_frame.h"
#include "ui/project/project_controller.h"

#include "common/probe_app.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tn::bench::Clock;
using tn::bench::NoDialogs;

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: project_probe TARNEL-PROGRAM PROJECT-DIR RUNS\n");
        return 2;
    }
    const std::string program = argv[1], project = argv[2];
    const int runs = std::max(1, std::atoi(argv[3]));
    QApplication application(argc, argv);
    NoDialogs dialogs;
    tn::bench::ProbeApp probe(dialogs, program);
    if (!probe.Start({"-d", project}))
        return 1;
    tn::ui::CTnApp& app = probe.App();
    tn::ui::CTnFrame& frame = *app.Frame();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        frame.OnCommand(tn::kCmdBuild);
        if (!frame.FindController<tn::ui::CProjectController>()->Runner().running)
            return 1;
        // The end arrives as an event posted by the worker thread.
        while (frame.FindController<tn::ui::CProjectController>()->Runner().running)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // The output of the run ("is up to date") waits for Show Output; the next run drops it.
    }
    std::sort(times.begin(), times.end());
    std::printf("build %.2f ms least, %.2f ms median of %d runs\n", times.front(),
                times[times.size() / 2], runs);
    return 0;
}
