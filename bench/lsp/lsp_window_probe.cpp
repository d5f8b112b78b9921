// The language client in the running program, on Tarnel's own sources with their compile
// database, beside clangd's own reply times:
//   lsp_window_probe off|on CLANGD SOURCE_ROOT BUILD_FOLDER [ROUNDS]
// Both modes type into a source file for a few seconds (a key every 50 ms) and report the
// time from each key to the paint that shows it, the event loop's longest wait, and the
// program's memory. "on" does so while clangd indexes the project (its index in the build
// folder is removed first), then times Go to Definition into a file not yet open (F3 to the
// caret in the new window, once clangd has the file) and the painting of diagnostics after
// they arrive. (Not a Google Benchmark program: its name keeps it out of the bench_* runs.)
#include "core/resources/string_ids.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/frame/tn_frame.h"
#include "ui/lsp/lsp_binding.h"
#include "ui/lsp/lsp_controller.h"

#include "common/probe_app.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using tn::bench::Clock;
using tn::bench::Milliseconds;

std::int64_t NowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

long RssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// Processor time of a process in clock ticks, from /proc (the server's work while we type).
long ProcessTicks(long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::vector<std::string> fields;
    std::size_t at = close + 2;
    while (at < text.size()) {
        const std::size_t end = text.find(' ', at);
        fields.push_back(text.substr(at, end - at));
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return fields.size() > 12 ? std::stol(fields[11]) + std::stol(fields[12]) : 0;
}

std::string Summary(std::vector<double> values) {
    if (values.empty())
        return "no samples";
    std::sort(values.begin(), values.end());
    auto at = [&](double p) {
        return values[std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()))];
    };
    char text[128];
    std::snprintf(text, sizeof text, "p50 %.2f ms, p95 %.2f ms, max %.2f ms (%zu)", at(0.5), at(0.95),
                  values.back(), values.size());
    return text;
}

// The gaps between the turns of a timer due every millisecond: the longest is the longest time
// the loop was held by other work.
class LatencyMeter {
public:
    LatencyMeter() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = Clock::now();
            longest_ = std::max(longest_, Milliseconds(last_, now) - 1);
            last_ = now;
        });
    }
    void Start() {
        longest_ = 0;
        last_ = Clock::now();
        timer_.start();
    }
    double Stop() {
        timer_.stop();
        return std::max(0.0, longest_);
    }

private:
    QTimer timer_;
    Clock::time_point last_;
    double longest_ = 0;
};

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

bool RunUntil(const std::function<bool()>& done, int limitMs) {
    const auto start = Clock::now();
    while (!done()) {
        if (Milliseconds(start, Clock::now()) > limitMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 1);
        ::usleep(200);
    }
    return true;
}

void PostKey(QWidget& target, int key, const QString& text = {}) {
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// Watches the paints of a window's text: the time of the first paint after each mark.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget& viewport) { viewport.installEventFilter(this); }
    std::function<void()> onPaint;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && onPaint)
            onPaint();
        return false;
    }
};

// Where the closing brace of the file's first function stands (the start of its line): text
// inserted there is inside the function.
std::size_t ClosingBrace(std::string_view text) {
    const std::size_t at = text.find("\n}");
    return at == std::string_view::npos ? 0 : at + 1;
}

struct Probe {
    tn::bench::ProbeApp& app;
    tn::ui::CTnFileEdit* window = nullptr;

    tn::ui::CLspController* Controller() {
        return app.Frame().FindController<tn::ui::CLspController>();
    }

    // Typing at the end of a line inside a function for `ms`, a key every 50 ms: each key's
    // time to the paint that shows it, and the loop's longest wait.
    void Typing(int ms) {
        tn::ui::CTnEdit& edit = window->Edit();
        const std::size_t at = ClosingBrace(edit.GetText());
        edit.Extensions().SetSelection(static_cast<tn::TextPos>(at), static_cast<tn::TextPos>(at));
        PostKey(edit, Qt::Key_Return, "\r");
        RunFor(200, 0, {});
        PaintWatch watch(*edit.viewport());
        std::vector<double> latencies;
        std::int64_t posted = 0;
        long typed = static_cast<long>(edit.GetTextLength());
        watch.onPaint = [&] {
            const long now = static_cast<long>(edit.GetTextLength());
            if (posted != 0 && now > typed) {
                latencies.push_back((NowNanos() - posted) / 1e6);
                posted = 0;
                typed = now;
            }
        };
        LatencyMeter meter;
        const qint64 pid = Controller() ? Controller()->Host().ServerPid() : 0;
        const long ticks = pid > 0 ? ProcessTicks(pid) : 0;
        meter.Start();
        int count = 0;
        RunFor(ms, 50, [&] {
            posted = NowNanos();
            const char c = "abcdefghij"[count++ % 10];
            PostKey(edit, Qt::Key_A + (c - 'a'), QString(QChar(c)));
        });
        const double longest = meter.Stop();
        std::printf("typing %d keys: key to paint %s; event loop's longest wait %.1f ms", count,
                    Summary(latencies).c_str(), longest);
        if (pid > 0)
            std::printf("; clangd busy %.1f s of the %.1f s", (ProcessTicks(pid) - ticks) /
                        static_cast<double>(::sysconf(_SC_CLK_TCK)), ms / 1000.0);
        std::printf("\n");
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: lsp_window_probe off|on CLANGD SOURCE_ROOT BUILD_FOLDER [ROUNDS]\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as it comes
    const bool on = std::string(argv[1]) == "on";
    const std::string clangd = argv[2];
    const std::string root = std::filesystem::canonical(argv[3]).string();
    const std::string build = std::filesystem::canonical(argv[4]).string();
    const int rounds = argc > 5 ? std::stoi(argv[5]) : 20;
    const std::string source = root + "/src/ui/lsp/lsp_controller.cpp";
    const std::string target = root + "/src/core/lsp/compile_database";

    QApplication application(argc, argv);
    tn::bench::NoDialogs dialogs;
    tn::bench::ProbeApp app(dialogs, {}, on);
    // clangd on two threads: the machine is shared.
    const std::string wrapper = std::filesystem::path(app.Ini()).parent_path() / "clangd-2";
    {
        std::ofstream script(wrapper);
        script << "#!/bin/sh\nexec " << clangd << " -j=2 \"$@\"\n";
    }
    std::filesystem::permissions(wrapper, std::filesystem::perms::owner_all);
    if (std::FILE* out = std::fopen(app.Ini().c_str(), "w")) {
        std::fprintf(out, "[Settings]\nCodeIntelligence=%d\nClangdProgram=%s\n", on ? 1 : 0,
                     wrapper.c_str());
        std::fclose(out);
    }
    const long rssBefore = RssKb();
    if (!app.Start())
        return 1;
    // The project is Tarnel itself, its database in the build folder; its settings are never
    // saved (the project folder goes before the program ends).
    app.App().settings.projectDir = root;
    app.App().settings.SetProjectValue(tn::str::kKeyBuildDir, build);
    if (on) {
        std::error_code error;
        std::filesystem::remove_all(std::filesystem::path(build) / ".cache" / "clangd", error);
    }
    Probe probe{app};
    probe.window = app.OpenEditWindow(source);
    if (!probe.window)
        return 1;
    tn::ui::CLspController* controller = probe.Controller();
    if (on && !RunUntil([&] { return controller->Client().State() == tn::LspState::running; }, 60000))
        return 1;
    RunFor(3000, 0, {}); // clangd starts indexing the project
    std::printf("mode %s, load average %s", on ? "on (clangd indexing the project)" : "off",
                [] {
                    std::ifstream load("/proc/loadavg");
                    std::string text;
                    std::getline(load, text);
                    return text + "\n";
                }().c_str());
    probe.Typing(5000);
    RunFor(1500, 0, {});
    std::printf("memory: %ld KB more than before the start, after typing\n", RssKb() - rssBefore);
    if (!on) {
        probe.window->ClearModified();
        app.App().settings.projectDir.clear();
        return 0;
    }

    // Go to Definition of a function defined in a file not yet open; the first jump waits
    // until clangd has that file.
    tn::ui::CTnEdit& edit = probe.window->Edit();
    auto putCaret = [&] {
        app.Frame().ActivateChild(*probe.window);
        const std::size_t at = std::string_view(edit.GetText()).find("CurrentFlagsSource(") + 3;
        edit.Extensions().SetSelection(static_cast<tn::TextPos>(at), static_cast<tn::TextPos>(at));
    };
    auto jumped = [&] {
        tn::ui::CTnChild* active = app.Frame().ActiveChild();
        return active && active != probe.window &&
               active->GetDocumentName().rfind(target, 0) == 0;
    };
    std::vector<double> jumps, clangdTimes, jumpAdds;
    int landedInSource = 0;
    for (int round = 0; round < rounds + 1; ++round) {
        putCaret();
        RunFor(100, 0, {});
        const std::int64_t posted = NowNanos();
        std::int64_t requestWritten = 0, replyRead = 0;
        PostKey(edit, Qt::Key_F3);
        const bool landed = RunUntil([&] {
            auto& host = controller->Host();
            if (requestWritten == 0 && host.LastWriteNanos() > posted)
                requestWritten = host.LastWriteNanos();
            if (requestWritten != 0 && replyRead == 0 && host.LastReadNanos() > requestWritten)
                replyRead = host.LastReadNanos();
            return jumped();
        }, round == 0 ? 300000 : 10000);
        const std::int64_t arrived = NowNanos();
        if (!landed) {
            std::printf("go to definition did not land (round %d)\n", round);
            break;
        }
        tn::ui::CTnChild* opened = app.Frame().ActiveChild();
        landedInSource += opened->GetDocumentName().size() > 3 &&
                          opened->GetDocumentName().substr(opened->GetDocumentName().size() - 4) == ".cpp";
        if (round > 0) { // the first waits for clangd to have the file
            jumps.push_back((arrived - posted) / 1e6);
            if (replyRead > requestWritten && requestWritten > 0) {
                clangdTimes.push_back((replyRead - requestWritten) / 1e6);
                jumpAdds.push_back(((arrived - posted) - (replyRead - requestWritten)) / 1e6);
            }
        }
        opened->close();
        RunFor(50, 0, {});
    }
    std::printf("go to definition into a file not yet open (%d of %zu in the .cpp): F3 to caret %s; "
                "clangd's reply %s; the program's part %s\n",
                landedInSource, jumps.size() + 1, Summary(jumps).c_str(), Summary(clangdTimes).c_str(),
                Summary(jumpAdds).c_str());

    // Completion after "std::" typed in a function body: from the second ':' to the list shown,
    // beside clangd's reply.
    {
        putCaret();
        const std::size_t body = ClosingBrace(edit.GetText());
        std::vector<double> lists, replies, adds, beforeRequest, afterReply;
        std::size_t shownItems = 0;
        for (int round = 0; round < rounds + 2; ++round) {
            edit.Extensions().SetSelection(static_cast<tn::TextPos>(body), static_cast<tn::TextPos>(body));
            edit.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(body), "std:\r\n");
            edit.Extensions().SetSelection(static_cast<tn::TextPos>(body + 4), static_cast<tn::TextPos>(body + 4));
            RunFor(300, 0, {});
            const std::int64_t posted = NowNanos();
            std::int64_t requestWritten = 0, replyRead = 0;
            PostKey(edit, Qt::Key_Colon, ":");
            const bool shown = RunUntil([&] {
                auto& host = controller->Host();
                if (requestWritten == 0 && host.LastWriteNanos() > posted)
                    requestWritten = host.LastWriteNanos();
                if (requestWritten != 0 && replyRead == 0 && host.LastReadNanos() > requestWritten)
                    replyRead = host.LastReadNanos();
                return edit.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE) != 0;
            }, 5000);
            const std::int64_t arrived = NowNanos();
            shownItems = controller->BindingOf(probe.window)->ShownCompletions().size();
            if (shown && round >= 2) {
                lists.push_back((arrived - posted) / 1e6);
                if (replyRead > requestWritten && requestWritten > 0) {
                    replies.push_back((replyRead - requestWritten) / 1e6);
                    adds.push_back(((arrived - posted) - (replyRead - requestWritten)) / 1e6);
                    beforeRequest.push_back((requestWritten - posted) / 1e6);
                    afterReply.push_back((arrived - replyRead) / 1e6);
                }
            }
            edit.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
            edit.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(body), 7L);
            RunFor(100, 0, {});
        }
        std::printf("completion after std:: (%zu items shown): key to list %s; clangd's reply %s; "
                    "the program's part %s (key to request %s, reply to list %s)\n",
                    shownItems, Summary(lists).c_str(), Summary(replies).c_str(), Summary(adds).c_str(),
                    Summary(beforeRequest).c_str(), Summary(afterReply).c_str());
    }

    // Diagnostics: an error typed and taken away by turns; from the read that brought them to
    // the paint that shows them.
    tn::ui::CLspBinding* binding = controller->BindingOf(probe.window);
    putCaret();
    PaintWatch watch(*edit.viewport());
    std::vector<double> paints;
    int seen = binding->Publications();
    std::int64_t arrivedAt = 0;
    watch.onPaint = [&] {
        if (binding->Publications() > seen && arrivedAt == 0) {
            paints.push_back((NowNanos() - controller->Host().LastReadNanos()) / 1e6);
            arrivedAt = 1;
        }
    };
    const std::size_t line = ClosingBrace(edit.GetText());
    for (int round = 0; round < rounds; ++round) {
        seen = binding->Publications();
        arrivedAt = 0;
        edit.Extensions().SetSelection(static_cast<tn::TextPos>(line), static_cast<tn::TextPos>(line));
        if (round % 2 == 0)
            edit.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(line),
                               "int broken = ;\r\n");
        else
            edit.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(line),
                               static_cast<long>(std::string("int broken = ;\r\n").size()));
        if (!RunUntil([&] { return arrivedAt != 0; }, 60000)) {
            std::printf("diagnostics did not come (round %d)\n", round);
            break;
        }
    }
    std::printf("diagnostics, their arrival to the paint: %s\n", Summary(paints).c_str());
    RunFor(1500, 0, {});
    std::printf("memory: %ld KB more than before the start, after the jumps and diagnostics\n",
                RssKb() - rssBefore);
    for (tn::ui::CTnChild* child : app.Frame().Children())
        if (auto* file = dynamic_cast<tn::ui::CTnFileEdit*>(child))
            file->ClearModified();
    app.App().settings.projectDir.clear();
    return 0;
}
