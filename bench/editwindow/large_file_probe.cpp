// Opens a large file in a file edit window (with --at-once loaded whole before the window
// shows, as a file below the threshold of loading beside the window is) and times what a user does first: the first paint
// (the start of the text, while the rest loads beside the window), the moment the whole text is
// in and editable with the longest the window went without taking its events meanwhile, then
// Ctrl+End, a click, Ctrl+Home, Page Down and typing, each until its repaint is done.
#include "ui/editor/tn_file_edit.h"
#include "ui/frame/tn_frame.h"

#include "common/probe_app.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using tn::bench::Clock;
using tn::bench::Milliseconds;
using tn::bench::NoDialogs;
using tn::bench::Key;
using tn::bench::PeakMb;
using tn::bench::Timed;

void Click(QWidget& view, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &release);
}

} // namespace

int main(int argc, char** argv) {
    const bool atOnce = argc == 3 && std::string(argv[1]) == "--at-once";
    if (argc != 2 && !atOnce) {
        std::fprintf(stderr, "usage: large_file_probe [--at-once] FILE\n");
        return 2;
    }
    const char* file = argv[argc - 1];
    QApplication application(argc, argv);
    NoDialogs dialogs;
    tn::bench::ProbeApp probe(dialogs);
    if (!probe.Start())
        return 1;
    if (atOnce) {
        // The whole text loaded before the window shows, as files below the threshold are.
        tn::ui::BackgroundLoadSettings settings = probe.Documents().BackgroundLoad();
        settings.thresholdBytes = UINT64_MAX;
        probe.Documents().SetBackgroundLoad(settings);
    }
    const auto start = Clock::now();
    tn::ui::CTnFileEdit* window = probe.OpenEditWindow(file, false);
    if (!window)
        return 1;
    QWidget& view = *window->Edit().viewport();
    QWidget& edit = window->Edit();
    view.repaint();
    QApplication::processEvents();
    std::printf("open and first paint %.1f ms, peak %ld MB\n", Milliseconds(start, Clock::now()),
                PeakMb());
    // The window takes its events while the rest loads: the longest round of them is the
    // longest a user waits for the window to react.
    double longest = 0;
    while (window->IsLoading()) {
        const auto round = Clock::now();
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        longest = std::max(longest, Milliseconds(round, Clock::now()));
    }
    std::printf("whole file editable %.1f ms (%zu lines; longest round of events meanwhile "
                "%.1f ms), peak %ld MB\n",
                Milliseconds(start, Clock::now()), window->Edit().GetLineCount(), longest,
                PeakMb());
    std::printf("Ctrl+End %.1f ms\n",
                Timed(view, [&] { Key(edit, Qt::Key_End, Qt::ControlModifier); }));
    std::printf("click %.1f ms\n", Timed(view, [&] { Click(view, QPoint(40, 40)); }));
    std::printf("Ctrl+Home %.1f ms\n",
                Timed(view, [&] { Key(edit, Qt::Key_Home, Qt::ControlModifier); }));
    std::printf("Page Down %.1f ms\n",
                Timed(view, [&] { Key(edit, Qt::Key_PageDown, Qt::NoModifier); }));
    std::printf("type x %.1f ms\n",
                Timed(view, [&] { Key(edit, Qt::Key_X, Qt::NoModifier, "x"); }));
    std::printf("Ctrl+End again %.1f ms\n",
                Timed(view, [&] { Key(edit, Qt::Key_End, Qt::ControlModifier); }));
    std::printf("type y at the end %.1f ms\n",
                Timed(view, [&] { Key(edit, Qt::Key_Y, Qt::NoModifier, "y"); }));
    std::printf("peak %ld MB\n", PeakMb());
    window->ClearModified(); // nothing to save on the way out
    return 0;
}
