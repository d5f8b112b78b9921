// Times opening a file in a file edit window until its first page is painted (with C
// colouring, or plain), or loading it with LoadTextFile alone.
#include "ui/editor/tn_file_edit.h"
#include "ui/frame/tn_frame.h"

#include "common/probe_app.h"

#include <QApplication>
#include <QDir>
#include <QEvent>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using tn::bench::Clock;
using tn::bench::Milliseconds;
using tn::bench::NoDialogs;
using tn::bench::PeakMb;

// Notes the first paint of the edit control's view.
class PaintWatch final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            at = Clock::now();
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
    bool painted = false;
    Clock::time_point at;
};

int OpenInWindow(int argc, char** argv, const std::string& file, bool colouring) {
    QApplication application(argc, argv);
    NoDialogs dialogs;
    tn::bench::ProbeApp probe(dialogs);
    const std::string ini = probe.Ini();
    if (std::FILE* out = std::fopen(ini.c_str(), "w")) {
        std::fprintf(out, "[Settings]\nSyntaxColouring=%d\n", colouring ? 1 : 0);
        std::fclose(out);
    }
    if (!probe.Start())
        return 1;
    tn::ui::CTnApp& app = probe.App();
    const long beforeMb = PeakMb();
    const auto start = Clock::now();
    if (!app.Frame()->OpenFile(file, std::nullopt))
        return 1;
    auto* window = dynamic_cast<tn::ui::CTnFileEdit*>(app.Frame()->ActiveChild());
    if (!window)
        return 1;
    // The whole text, as a file smaller than the background threshold has it at once.
    tn::bench::ProbeApp::WaitUntilLoaded(window);
    PaintWatch watch;
    window->Edit().viewport()->installEventFilter(&watch);
    const auto opened = Clock::now();
    const long openedMb = PeakMb();
    application.exec();
    std::printf("window %.1f ms (opened in %.1f ms, peak %ld MB before opening, %ld MB after "
                "opening, %ld MB at the end), %zu lines\n",
                Milliseconds(start, watch.at), Milliseconds(start, opened), beforeMb, openedMb,
                PeakMb(), window->Edit().GetLineCount());
    return watch.painted ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: editwindow_probe load|window|plain FILE\n");
        return 2;
    }
    const std::string mode = argv[1], file = argv[2];
    if (mode == "load")
        return tn::bench::LoadOnly(file);
    if (mode == "window" || mode == "plain")
        return OpenInWindow(argc, argv, file, mode == "window");
    std::fprintf(stderr, "editwindow_probe: unknown mode %s\n", mode.c_str());
    return 2;
}
