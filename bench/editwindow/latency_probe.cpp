// The event loop's latency while a coloured file is worked on: a timer due every millisecond
// notes how late each of its turns comes, while the user's keys arrive as queued events, as
// real input does: Ctrl+End and the colouring it sets off, Page Down held, typing.
#include "ui/editor/tn_file_edit.h"
#include "ui/frame/tn_frame.h"

#include "common/probe_app.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using tn::bench::Clock;
using tn::bench::Milliseconds;
using tn::bench::NoDialogs;
using tn::bench::PeakMb;

constexpr int kTickMs = 1;

// The gaps between the turns of a timer due every kTickMs: a gap longer than that is the time
// the loop was held by other work, which every event waiting then waited too.
class LatencyMeter {
public:
    LatencyMeter() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kTickMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = Clock::now();
            gaps_.push_back(Milliseconds(last_, now) - kTickMs);
            last_ = now;
        });
    }
    void Start() {
        gaps_.clear();
        last_ = Clock::now();
        timer_.start();
    }
    // "longest wait X ms, 99th percentile Y ms" over the run since Start.
    std::string Stop() {
        timer_.stop();
        gaps_.push_back(Milliseconds(last_, Clock::now()) - kTickMs);
        std::sort(gaps_.begin(), gaps_.end());
        const double worst = gaps_.back();
        const double p99 = gaps_[gaps_.size() * 99 / 100];
        char text[96];
        std::snprintf(text, sizeof text, "longest wait %.1f ms, 99th percentile %.1f ms",
                      std::max(0.0, worst), std::max(0.0, p99));
        return text;
    }

private:
    QTimer timer_;
    Clock::time_point last_;
    std::vector<double> gaps_;
};

void PostKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers, const QString& text = {},
             bool repeat = false) {
    QCoreApplication::postEvent(&target,
                                new QKeyEvent(QEvent::KeyPress, key, modifiers, text, repeat));
    if (!repeat)
        QCoreApplication::postEvent(&target,
                                    new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// Runs the loop for `ms`, calling `step` every `everyMs` (0: never).
void RunFor(int ms, int everyMs, const std::function<void()>& step) {
    QEventLoop loop;
    QTimer steps;
    if (everyMs > 0) {
        QObject::connect(&steps, &QTimer::timeout, step);
        steps.start(everyMs);
    }
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: latency_probe FILE\n");
        return 2;
    }
    QApplication application(argc, argv);
    NoDialogs dialogs;
    tn::bench::ProbeApp probe(dialogs);
    if (std::FILE* out = std::fopen(probe.Ini().c_str(), "w")) {
        std::fprintf(out, "[Settings]\nSyntaxColouring=1\n");
        std::fclose(out);
    }
    if (!probe.Start())
        return 1;
    tn::ui::CTnFileEdit* window = probe.OpenEditWindow(argv[1]);
    if (!window)
        return 1;
    tn::ui::CTnEdit& edit = window->Edit();
    RunFor(200, 0, {});
    LatencyMeter meter;
    const long length = edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);

    // Ctrl+End, and the colouring of everything before the end that follows it.
    meter.Start();
    const auto start = Clock::now();
    PostKey(edit, Qt::Key_End, Qt::ControlModifier);
    double styledMs = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (styledMs < 0 && edit.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) >= length)
            styledMs = Milliseconds(start, Clock::now());
    });
    watch.start(5);
    RunFor(4000, 0, {});
    watch.stop();
    std::printf("Ctrl+End: %s; coloured to the end after %.0f ms\n", meter.Stop().c_str(),
                styledMs);

    PostKey(edit, Qt::Key_Home, Qt::ControlModifier);
    RunFor(300, 0, {});
    meter.Start();
    RunFor(2000, 33, [&] { PostKey(edit, Qt::Key_PageDown, Qt::NoModifier, {}, true); });
    std::printf("Page Down held 2 s (a press every 33 ms): %s\n", meter.Stop().c_str());

    PostKey(edit, Qt::Key_Home, Qt::ControlModifier);
    RunFor(300, 0, {});
    meter.Start();
    RunFor(2000, 50, [&] { PostKey(edit, Qt::Key_X, Qt::NoModifier, "x"); });
    std::printf("typing at the start 2 s (a key every 50 ms): %s\n", meter.Stop().c_str());

    PostKey(edit, Qt::Key_End, Qt::ControlModifier);
    RunFor(300, 0, {});
    meter.Start();
    RunFor(2000, 50, [&] { PostKey(edit, Qt::Key_Y, Qt::NoModifier, "y"); });
    std::printf("typing at the end 2 s (a key every 50 ms): %s\n", meter.Stop().c_str());

    std::printf("peak %ld MB for a file of %.0f MB\n", PeakMb(), static_cast<double>(length) / 1e6);
    window->ClearModified(); // nothing to save on the way out
    return 0;
}
