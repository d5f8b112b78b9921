// Opens a file in a file edit window and times what holds the window: the open until the first
// paint, until the event loop runs again (live), a keystroke in the middle of the text, a Page
// Down, and saving the change. Made for a file of one long line; a short file is its peer.
#include "ui/editor/tn_file_edit.h"
#include "ui/frame/tn_frame.h"

#include "common/probe_app.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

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

// Until a timer posted now fires: every event queued before it, and what they started, is done.
void UntilLive() {
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    while (!fired)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: long_line_probe FILE (it is saved with an x in its middle)\n");
        return 2;
    }
    QApplication application(argc, argv);
    NoDialogs dialogs;
    tn::bench::ProbeApp probe(dialogs);
    if (!probe.Start())
        return 1;
    const auto start = Clock::now();
    tn::ui::CTnFileEdit* window = probe.OpenEditWindow(argv[1]);
    if (!window)
        return 1;
    QWidget& view = *window->Edit().viewport();
    QWidget& edit = window->Edit();
    view.repaint();
    std::printf("first paint %.1f ms\n", Milliseconds(start, Clock::now()));
    UntilLive();
    std::printf("live %.1f ms, peak %ld MB\n", Milliseconds(start, Clock::now()), PeakMb());
    tn::ITextBuffer& buffer = window->Edit();
    const tn::TextPos middle = buffer.GetTextLength() / 2;
    buffer.SetSel(middle, middle);
    std::printf("caret to the middle %.1f ms\n", Timed(view, [] {}));
    std::printf("type x %.1f ms\n", Timed(view, [&] { Key(edit, Qt::Key_X, Qt::NoModifier, "x"); }));
    std::printf("Page Down %.1f ms\n",
                Timed(view, [&] { Key(edit, Qt::Key_PageDown, Qt::NoModifier); }));
    const auto saveStart = Clock::now();
    const bool saved = window->SaveDocument(false);
    std::printf("save %.1f ms%s\n", Milliseconds(saveStart, Clock::now()), saved ? "" : " (failed)");
    std::printf("repaint after the save %.1f ms\n", Timed(view, [] {}));
    std::printf("peak %ld MB\n", PeakMb());
    return 0;
}
