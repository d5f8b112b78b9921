// The system's clock with Qt timers.
#include "ui/app/clock.h"

#include <QTime>
#include <QTimer>

namespace tn::ui {

namespace {

class QtTimer final : public ITimer {
public:
    explicit QtTimer(std::function<void()> onFire) {
        // Never early: the clock must not show the old minute at its turn.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [fire = std::move(onFire)] { fire(); });
    }
    void Start(int milliseconds) override { timer_.start(milliseconds); }
    void Stop() override { timer_.stop(); }
    bool IsActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace

LocalTime QtClock::Now() const {
    QTime now = QTime::currentTime();
    return {now.hour(), now.minute(), now.second()};
}

std::unique_ptr<ITimer> QtClock::CreateTimer(std::function<void()> onFire) {
    return std::make_unique<QtTimer>(std::move(onFire));
}

} // namespace tn::ui
