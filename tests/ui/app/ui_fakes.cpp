// Fakes for the window tests.
#include "ui_fakes.h"

#include <QApplication>

namespace tn::test {

void EnsureQApplication() {
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "tarnel-test";
    static char* argv[] = {name, nullptr};
    // Kept until the process ends: windows of static fixtures may outlive any scope.
    new QApplication(argc, argv);
}

namespace {

class FakeTimer final : public ui::ITimer {
public:
    FakeTimer(std::shared_ptr<FakeClock::TimerState> state, const long long& now)
        : state_(std::move(state)), now_(now) {}
    void Start(int milliseconds) override {
        state_->interval = milliseconds > 0 ? milliseconds : 1;
        state_->due = now_ + state_->interval;
        state_->active = true;
    }
    void Stop() override { state_->active = false; }
    bool IsActive() const override { return state_->active; }

private:
    std::shared_ptr<FakeClock::TimerState> state_;
    const long long& now_;
};

constexpr long long kDay = 24LL * 3600 * 1000;

} // namespace

ui::LocalTime FakeClock::Now() const {
    long long wall = ((now_ + wallOffset_) % kDay + kDay) % kDay;
    long long seconds = wall / 1000;
    return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
            static_cast<int>(seconds % 60)};
}

std::unique_ptr<ui::ITimer> FakeClock::CreateTimer(std::function<void()> onFire) {
    auto state = std::make_shared<TimerState>();
    state->onFire = std::move(onFire);
    timers_.push_back(state);
    return std::make_unique<FakeTimer>(std::move(state), now_);
}

void FakeClock::Set(int hour, int minute, int second, int millisecond) {
    now_ = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
}

void FakeClock::Advance(long long milliseconds) {
    long long target = now_ + milliseconds;
    for (;;) {
        std::shared_ptr<TimerState> next;
        for (const auto& weak : timers_) {
            auto timer = weak.lock();
            if (timer && timer->active && timer->due <= target && (!next || timer->due < next->due))
                next = timer;
        }
        if (!next)
            break;
        now_ = next->due;
        next->due += next->interval;
        next->onFire();
    }
    now_ = target;
}

std::vector<long long> FakeClock::PendingDelays() const {
    std::vector<long long> delays;
    for (const auto& weak : timers_)
        if (auto timer = weak.lock(); timer && timer->active)
            delays.push_back(timer->due - now_);
    return delays;
}

int ScriptedDialogs::Run(QDialog& dialog) {
    shown.push_back(dialog.objectName().toStdString());
    titles.push_back(dialog.windowTitle().toStdString());
    if (script.empty())
        return QDialog::Rejected;
    auto step = std::move(script.front());
    script.pop_front();
    return step(dialog);
}

} // namespace tn::test
