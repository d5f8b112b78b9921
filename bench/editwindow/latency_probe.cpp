// The event loop's latency while a coloured file is worked on: a timer due every millisecond
// notes how late each of its turns comes, while the user's keys arrive as queued events, as
// real input does: Ctrl+End and the colouring it sets off (until it reaches the end), Page Down
// held, typing. Under each figure come the longest events the loop delivered, to say where a
// wait came from, and between them the memory.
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
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using tn::bench::Clock;
using tn::bench::Milliseconds;
using tn::bench::NoDialogs;
using tn::bench::PeakMb;

constexpr int kTickMs = 1;
// How long the probe waits for the colouring that Ctrl+End sets off to reach the end.
constexpr int kLongestColouringMs = 30000;

// The application, timing each event it delivers from the loop (not those delivered inside
// another), so that a long wait can be put down to the event that held the loop.
class TimedApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!timing_ || (depth_ > 0 && event->type() != QEvent::Paint))
            return QApplication::notify(receiver, event);
        const auto start = Clock::now();
        const int type = event->type(); // the event may be gone after delivery
        const std::string who = Describe(receiver);
        ++depth_;
        const bool done = QApplication::notify(receiver, event);
        --depth_;
        const double ms = Milliseconds(start, Clock::now());
        if (ms >= kNotedMs)
            longest_.push_back({ms, type, (depth_ > 0 ? "  (inside) " : "") + who});
        return done;
    }
    void StartTiming() {
        longest_.clear();
        timing_ = true;
    }
    // The longest deliveries since StartTiming, longest first, one a line.
    std::string StopTiming() {
        timing_ = false;
        std::sort(longest_.begin(), longest_.end(),
                  [](const Delivery& a, const Delivery& b) { return a.ms > b.ms; });
        std::string text;
        for (std::size_t i = 0; i < longest_.size() && i < kShown; ++i) {
            char line[200];
            std::snprintf(line, sizeof line, "    %.1f ms: event %d to %s\n", longest_[i].ms,
                          longest_[i].type, longest_[i].receiver.c_str());
            text += line;
        }
        return text;
    }

private:
    static constexpr double kNotedMs = 10;
    static constexpr std::size_t kShown = 4;
    struct Delivery {
        double ms;
        int type;
        std::string receiver;
    };
    static std::string Describe(QObject* object) {
        std::string text = object->metaObject()->className();
        if (QObject* parent = object->parent())
            text += std::string(" in ") + parent->metaObject()->className();
        return text;
    }
    int depth_ = 0;
    bool timing_ = false;
    std::vector<Delivery> longest_;
};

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

// A field of /proc/self/status in MB ("VmRSS", "VmHWM"); -1 when it cannot be read.
long StatusMb(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    const std::size_t length = std::strlen(field);
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':')
            kb = std::atol(line + length + 1);
    std::fclose(status);
    return kb < 0 ? -1 : kb / 1024;
}

// "  memory STEP: resident X MB, peak Y MB", where a large part of the memory comes and goes.
void PrintMemory(const char* step) {
    std::printf("  memory %s: resident %ld MB, peak %ld MB\n", step, StatusMb("VmRSS"),
                StatusMb("VmHWM"));
}

void PostKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers, const QString& text = {},
             bool repeat = false) {
    QCoreApplication::postEvent(&target,
                                new QKeyEvent(QEvent::KeyPress, key, modifiers, text, repeat));
    if (!repeat)
        QCoreApplication::postEvent(&target,
                                    new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// Runs the loop for `ms`, calling `step` every `everyMs` (0: never), or until `done` says so.
void RunFor(int ms, int everyMs, const std::function<void()>& step,
            const std::function<bool()>& done = {}) {
    QEventLoop loop;
    QTimer steps;
    if (everyMs > 0) {
        QObject::connect(&steps, &QTimer::timeout, step);
        steps.start(everyMs);
    }
    QTimer watch;
    if (done) {
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (done())
                loop.quit();
        });
        watch.start(5);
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
    TimedApplication application(argc, argv);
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
    PrintMemory("after opening");
    LatencyMeter meter;
    const long length = edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);

    // Ctrl+End, and the colouring of everything before the end that follows it.
    meter.Start();
    application.StartTiming();
    const auto start = Clock::now();
    PostKey(edit, Qt::Key_End, Qt::ControlModifier);
    double styledMs = -1;
    RunFor(kLongestColouringMs, 0, {}, [&] {
        if (edit.Colouring().ColouredTo() < length)
            return false;
        styledMs = Milliseconds(start, Clock::now());
        return true;
    });
    std::printf("Ctrl+End: %s; coloured to the end after %.0f ms\n", meter.Stop().c_str(),
                styledMs);
    std::fputs(application.StopTiming().c_str(), stdout);
    PrintMemory("after colouring");

    PostKey(edit, Qt::Key_Home, Qt::ControlModifier);
    RunFor(300, 0, {});
    meter.Start();
    application.StartTiming();
    RunFor(2000, 33, [&] { PostKey(edit, Qt::Key_PageDown, Qt::NoModifier, {}, true); });
    std::printf("Page Down held 2 s (a press every 33 ms): %s\n", meter.Stop().c_str());
    std::fputs(application.StopTiming().c_str(), stdout);

    PostKey(edit, Qt::Key_Home, Qt::ControlModifier);
    RunFor(300, 0, {});
    meter.Start();
    application.StartTiming();
    RunFor(2000, 50, [&] { PostKey(edit, Qt::Key_X, Qt::NoModifier, "x"); });
    std::printf("typing at the start 2 s (a key every 50 ms): %s\n", meter.Stop().c_str());
    std::fputs(application.StopTiming().c_str(), stdout);
    PrintMemory("after typing at the start");

    PostKey(edit, Qt::Key_End, Qt::ControlModifier);
    RunFor(300, 0, {});
    meter.Start();
    application.StartTiming();
    RunFor(2000, 50, [&] { PostKey(edit, Qt::Key_Y, Qt::NoModifier, "y"); });
    std::printf("typing at the end 2 s (a key every 50 ms): %s\n", meter.Stop().c_str());
    std::fputs(application.StopTiming().c_str(), stdout);

    std::printf("peak %ld MB for a file of %.0f MB\n", PeakMb(), static_cast<double>(length) / 1e6);
    window->ClearModified(); // nothing to save on the way out
    return 0;
}
