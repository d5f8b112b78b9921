// What the window probes share: the running program with file edit windows, quiet messages and
// its settings in a temporary folder; dialogs that nobody answers; the clock and the peak
// memory.
#pragma once

#include "core/editor/text_file.h"
#include "core/files/regional_settings.h"
#include "ui/app/app_services.h"
#include "ui/app/clock.h"
#include "ui/app/tn_app.h"
#include "ui/bars/lock_keys.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/frame/tn_frame.h"

#include "common/quiet_ui.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace tn::bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Runs the step, then every event it caused (the repaint among them); the elapsed time.
inline double Timed(QWidget& view, const std::function<void()>& step) {
    const auto start = Clock::now();
    step();
    view.repaint();
    QApplication::processEvents();
    return Milliseconds(start, Clock::now());
}

// A key pressed and released on `target`, as the window system delivers it.
inline void Key(QWidget& target, int key, Qt::KeyboardModifiers modifiers,
                const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&target, &release);
}

// The peak resident memory so far, in kB, from /proc; -1 when it cannot be read.
inline long PeakKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    std::fclose(status);
    return kb;
}

inline long PeakMb() {
    const long kb = PeakKb();
    return kb < 0 ? -1 : kb / 1024;
}

// The "load" mode of the window probes: the file read with LoadTextFile alone, timed; the
// exit status of the probe.
inline int LoadOnly(const std::string& file) {
    QuietUi quiet;
    std::string text;
    FileFormat format;
    const auto start = Clock::now();
    if (!LoadTextFile(quiet.ui, file, kNoLoadLimit, text, format))
        return 1;
    std::printf("load %.1f ms, %zu bytes\n", Milliseconds(start, Clock::now()), text.size());
    return 0;
}

// Nothing waits for a person: messages are answered (QuietUi), dialogs rejected.
class NoDialogs final : public ui::IDialogRunner {
public:
    int Run(QDialog&) override { return QDialog::Rejected; }
};

// The program as it runs, on the platform the probe was started on (offscreen in the peer
// scripts). The caller makes the QApplication first.
class ProbeApp {
public:
    // `programPath` is where the program pretends to live (its help files and nt/jobhost are
    // looked for there); by default a folder inside the temporary one.
    // `languageServer`: whether the code intelligence client may run (its setting decides).
    explicit ProbeApp(ui::IDialogRunner& dialogs, std::string programPath = {},
                      bool languageServer = false)
        : services_{quiet.messages,
                    quiet.beeper,
                    clock_,
                    locks_,
                    regional_,
                    dialogs,
                    nullptr,
                    &documents_,
                    programPath.empty() ? settings_.filePath("tarnel").toStdString() : programPath,
                    Ini(),
                    languageServer},
          app_(services_) {}
    ~ProbeApp() {
        if (started_)
            app_.ExitInstance();
    }
    ProbeApp(const ProbeApp&) = delete;
    ProbeApp& operator=(const ProbeApp&) = delete;

    // The settings file the program is started with.
    std::string Ini() const { return settings_.filePath("tarnel.ini").toStdString(); }
    // Starts the program with -i and the settings file, then `arguments`; false when it did
    // not start.
    bool Start(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), {"-i", Ini()});
        started_ = app_.InitInstance(arguments);
        QApplication::processEvents();
        return started_;
    }
    ui::CTnApp& App() { return app_; }
    ui::CTnFrame& Frame() { return *app_.Frame(); }
    // Opens the file in an edit window and answers the window, or none when it did not open.
    // The window of `path`; with `whole`, once its whole text is in (a large file loads beside
    // its window).
    ui::CTnFileEdit* OpenEditWindow(const std::string& path, bool whole = true) {
        if (!Frame().OpenFile(path, std::nullopt))
            return nullptr;
        auto* window = dynamic_cast<ui::CTnFileEdit*>(Frame().ActiveChild());
        if (whole)
            WaitUntilLoaded(window);
        return window;
    }
    // Runs the events until the window has its whole text.
    static void WaitUntilLoaded(const ui::CTnFileEdit* window) {
        while (window && window->IsLoading())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    // The factory of the file edit windows, for the settings of their loading.
    ui::CFileEditFactory& Documents() { return documents_; }

    QuietUi quiet;

private:
    QTemporaryDir settings_;
    ui::QtClock clock_;
    ui::SystemLockKeys locks_;
    CFixedRegionalSettings regional_;
    ui::CFileEditFactory documents_;
    ui::AppServices services_;
    ui::CTnApp app_;
    bool started_ = false;
};

} // namespace tn::bench
