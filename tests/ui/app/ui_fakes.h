// Fakes for the window tests: a clock whose time tests move, lock keys they set, and the
// Qt application every window test needs.
#pragma once

#include "core/help/help_service.h"
#include "ui/app/app_services.h"
#include "ui/app/clock.h"
#include "ui/bars/lock_keys.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tn::test {

// Creates the process's QApplication once (offscreen in the tests' environment).
void EnsureQApplication();

// A first member or base of window test fixtures, so that the application exists before
// any widget member is made.
struct QtApp {
    QtApp() { EnsureQApplication(); }
};

class FakeClock final : public ui::IClock {
public:
    ui::LocalTime Now() const override;
    std::unique_ptr<ui::ITimer> CreateTimer(std::function<void()> onFire) override;

    void Set(int hour, int minute, int second, int millisecond = 0);
    // Moves the time on, firing every timer that falls due on the way, in time order.
    void Advance(long long milliseconds);
    // Changes the time of day shown without moving the timers, as setting the system's clock.
    void ShiftWallClock(long long milliseconds) { wallOffset_ += milliseconds; }
    // Milliseconds from now until each active timer fires, in creation order.
    std::vector<long long> PendingDelays() const;

    struct TimerState {
        std::function<void()> onFire;
        long long interval = 0;
        long long due = 0;
        bool active = false;
    };

private:
    long long now_ = 0; // milliseconds since midnight, may run past a day
    long long wallOffset_ = 0;
    std::vector<std::weak_ptr<TimerState>> timers_;
};

class FakeLockKeys final : public ui::ILockKeys {
public:
    bool CapsLockOn() const override { return caps; }
    bool NumLockOn() const override { return num; }
    bool caps = false;
    bool num = false;
};

// Help calls recorded: "context FILE N", "partialkey FILE KEY", "man S,S WORD", "index FILE",
// "quit".
class FakeHelp final : public IHelpService {
public:
    bool HelpContext(const std::string& file, int topic) override {
        calls.push_back("context " + file + " " + std::to_string(topic));
        return true;
    }
    bool HelpPartialKey(const std::string& file, const std::string& key) override {
        calls.push_back("partialkey " + file + " " + key);
        return true;
    }
    bool HelpManualPage(const std::vector<std::string>& sections,
                        const std::string& word) override {
        std::string list;
        for (const std::string& section : sections)
            list += (list.empty() ? "" : ",") + section;
        calls.push_back("man " + list + " " + word);
        return true;
    }
    bool HelpIndex(const std::string& file) override {
        calls.push_back("index " + file);
        return true;
    }
    void HelpQuit() override { calls.push_back("quit"); }
    std::vector<std::string> calls;
};

// Modal dialogs answered by the script, in order; without a script a dialog is cancelled.
// Every dialog run is recorded by its object name and by its window title.
class ScriptedDialogs final : public ui::IDialogRunner {
public:
    using Answer = std::function<int(QDialog&)>;
    int Run(QDialog& dialog) override;
    std::deque<Answer> script;
    std::vector<std::string> shown;
    std::vector<std::string> titles;
};

} // namespace tn::test
