// Times the build loop in the running program with the real job host and tools:
//   buildloop_probe build PROGRAM PROJECT RUNS   Build, from the command to its end
//   buildloop_probe log PROGRAM PROJECT          Build of a project whose Builder prints the
//                                                output; milliseconds and positions indexed
//   buildloop_probe next PROGRAM PROJECT RUNS    Next Error's key to the caret, each time in a
//                                                file not yet open
// Each prints "MODE LEAST-MS MEDIAN-MS ..." on one line.
#include "core/resources/command_ids.h"
#include "ui/editor/tn_edit.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/frame/tn_frame.h"
#include "ui/project/build_controller.h"

#include "common/probe_app.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tn::bench::Clock;
using tn::bench::Milliseconds;

void RunToTheEnd(tn::ui::CTnFrame& frame, unsigned command) {
    frame.OnCommand(command);
    // The end arrives as an event posted by the worker thread.
    while (frame.Runner().running)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Print(const char* mode, std::vector<double> times, const std::string& more = {}) {
    std::sort(times.begin(), times.end());
    std::printf("%s %.2f %.2f %zu runs%s\n", mode, times.front(), times[times.size() / 2],
                times.size(), more.c_str());
}

int Build(tn::ui::CTnFrame& frame, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        RunToTheEnd(frame, tn::kCmdBuild);
        times.push_back(Milliseconds(start, Clock::now()));
    }
    // What the last run ended with, so that a run refused at once is not taken for a fast one.
    auto* builds = frame.FindController<tn::ui::CBuildController>();
    std::string end = "no log";
    if (builds->Log()) {
        const tn::ui::CTnEdit& edit = builds->Log()->Edit();
        end = edit.GetLine(edit.GetLineCount() >= 2 ? edit.GetLineCount() - 2 : 0);
        while (!end.empty() && (end.back() == '\n' || end.back() == '\r'))
            end.pop_back();
    }
    Print("build", times, ", ended with: " + end);
    return end.rfind("Task completed successfully", 0) == 0 ? 0 : 1;
}

int Log(tn::ui::CTnFrame& frame) {
    const auto start = Clock::now();
    RunToTheEnd(frame, tn::kCmdBuild);
    const double ms = Milliseconds(start, Clock::now());
    auto* builds = frame.FindController<tn::ui::CBuildController>();
    const std::size_t lines = builds->Log() ? builds->Log()->Edit().GetLineCount() : 0;
    Print("log", {ms},
          ", " + std::to_string(builds->Messages().All().size()) + " positions, " +
              std::to_string(lines) + " log lines");
    return builds->Messages().All().empty() ? 1 : 0;
}

// The key as the user presses it, to the window that has the focus.
void PressF6(tn::ui::CTnFrame& frame) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &frame;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F6, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

int Next(tn::ui::CTnFrame& frame, int runs) {
    RunToTheEnd(frame, tn::kCmdBuild);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        PressF6(frame);
        QApplication::processEvents();
        times.push_back(Milliseconds(start, Clock::now()));
        // The next message names another file: it is not open yet.
    }
    auto* active = dynamic_cast<tn::ui::CTnFileEdit*>(frame.ActiveChild());
    Print("next", times, active ? ", last " + active->GetDocumentName() : std::string());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: buildloop_probe build|log|next PROGRAM PROJECT [RUNS]\n");
        return 2;
    }
    const std::string mode = argv[1], program = argv[2], project = argv[3];
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 1;
    QApplication application(argc, argv);
    tn::bench::NoDialogs dialogs;
    tn::bench::ProbeApp probe(dialogs, program);
    if (!probe.Start({"-d", project}))
        return 1;
    tn::ui::CTnFrame& frame = probe.Frame();
    if (mode == "build")
        return Build(frame, runs);
    if (mode == "log")
        return Log(frame);
    if (mode == "next")
        return Next(frame, runs);
    return 2;
}
