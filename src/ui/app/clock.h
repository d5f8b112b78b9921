// The local time and timers, behind an interface so that tests drive them without waiting.
#pragma once

#include <functional>
#include <memory>

namespace tn::ui {

struct LocalTime {
    int hour = 0;   // 0 to 23
    int minute = 0; // 0 to 59
    int second = 0; // 0 to 59
};

// A repeating timer: after Start(ms) it fires every `ms` milliseconds until stopped.
class ITimer {
public:
    virtual ~ITimer() = default;
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual LocalTime Now() const = 0;
    // A stopped timer that calls `onFire` on the user-interface thread.
    virtual std::unique_ptr<ITimer> CreateTimer(std::function<void()> onFire) = 0;
};

// The system's clock with Qt timers.
class QtClock final : public IClock {
public:
    LocalTime Now() const override;
    std::unique_ptr<ITimer> CreateTimer(std::function<void()> onFire) override;
};

} // namespace tn::ui
