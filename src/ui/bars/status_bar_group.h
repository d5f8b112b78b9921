// What all status bars share: the font and height, the colours, the lock-key watch and the
// minute timer of the clocks.
#pragma once

#include "ui/app/clock.h"
#include "ui/bars/bar_colours.h"
#include "ui/bars/clock_format.h"
#include "ui/bars/lock_keys.h"

#include <QFont>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace tn::ui {

class CStatusBar;

class StatusBarGroup final {
public:
    StatusBarGroup(IClock& clock, ILockKeys& locks, std::function<ClockFormat()> readClockFormat);
    ~StatusBarGroup();
    StatusBarGroup(const StatusBarGroup&) = delete;
    StatusBarGroup& operator=(const StatusBarGroup&) = delete;

    // A bar enters when its window is created and leaves when it is destroyed; the shared
    // resources exist while at least one bar is in.
    void Enter(CStatusBar* bar);
    void Leave(CStatusBar* bar);
    const std::vector<CStatusBar*>& Bars() const { return bars_; }

    // The minute timer runs while at least one bar has a clock; it fires at the start of each
    // minute, realigned at every firing so that a change of the system's time is followed.
    void ClockAdded();
    void ClockRemoved();
    bool ClockTimerActive() const { return timer_ && timer_->IsActive(); }

    const QFont& Font() const { return font_; }
    int BarHeight() const { return barHeight_; }
    const BarColours& Colours() const { return colours_; }
    // Re-reads the colours from the palette and repaints every bar.
    void Recolour();

    IClock& Clock() { return clock_; }
    ClockFormat ReadClockFormat() const { return readClockFormat_(); }
    // Every clock takes the regional settings' format again (at each minute, and when the
    // system says its regional settings changed).
    void RefreshClockFormats();
    ILockKeys& Locks() { return locks_; }
    // Sets the Caps and Num panes of every bar from the keys' state.
    void RefreshLocks();

private:
    void MakeShared();
    void MinuteTick();
    void AlignTimer();

    IClock& clock_;
    ILockKeys& locks_;
    std::function<ClockFormat()> readClockFormat_;
    std::vector<CStatusBar*> bars_;
    QFont font_;
    int barHeight_ = 0;
    BarColours colours_;
    std::unique_ptr<QObject> keyWatch_;
    std::unique_ptr<ITimer> timer_;
    int clockCount_ = 0;
    int interval_ = 0;
};

} // namespace tn::ui
