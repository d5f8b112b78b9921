// What all status bars share.
#include "ui/bars/status_bar_group.h"

#include "ui/bars/status_bar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>

#include <algorithm>

namespace tn::ui {

namespace {

// Sees every key event of the program and refreshes the lock panes on the lock keys, on the
// press and again on the release, when the system's state is surely current; and takes the
// clock's format again when the system tells of a change of its regional settings.
class LockKeyWatch final : public QObject {
public:
    explicit LockKeyWatch(StatusBarGroup& group) : group_(group) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock)
                group_.RefreshLocks();
        } else if (event->type() == QEvent::LocaleChange && watched == qApp) {
            group_.RefreshClockFormats();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    StatusBarGroup& group_;
};

} // namespace

StatusBarGroup::StatusBarGroup(IClock& clock, ILockKeys& locks,
                               std::function<ClockFormat()> readClockFormat)
    : clock_(clock), locks_(locks), readClockFormat_(std::move(readClockFormat)) {}

StatusBarGroup::~StatusBarGroup() {
    if (keyWatch_ && qApp)
        qApp->removeEventFilter(keyWatch_.get());
}

void StatusBarGroup::Enter(CStatusBar* bar) {
    if (bars_.empty())
        MakeShared();
    bars_.push_back(bar);
}

void StatusBarGroup::Leave(CStatusBar* bar) {
    std::erase(bars_, bar);
    if (bars_.empty() && keyWatch_) {
        if (qApp)
            qApp->removeEventFilter(keyWatch_.get());
        keyWatch_.reset();
    }
}

void StatusBarGroup::MakeShared() {
    font_ = QApplication::font();
    // The text needs its own height and three pixels above and below inside the panes.
    barHeight_ = QFontMetrics(font_).height() + 6;
    colours_ = ReadBarColours(QApplication::palette());
    keyWatch_ = std::make_unique<LockKeyWatch>(*this);
    qApp->installEventFilter(keyWatch_.get());
}

void StatusBarGroup::Recolour() {
    colours_ = ReadBarColours(QApplication::palette());
    for (CStatusBar* bar : bars_)
        bar->Repaint();
}

void StatusBarGroup::RefreshLocks() {
    for (CStatusBar* bar : bars_)
        bar->RefreshLocks();
}

void StatusBarGroup::ClockAdded() {
    if (clockCount_++ > 0)
        return;
    if (!timer_)
        timer_ = clock_.CreateTimer([this] { MinuteTick(); });
    AlignTimer();
}

// The next firing comes at the start of the next minute: 60 seconds after a firing on time,
// sooner after the system's time was changed.
void StatusBarGroup::AlignTimer() {
    int delay = (60 - clock_.Now().second) * 1000;
    if (delay != interval_ || !timer_->IsActive()) {
        interval_ = delay;
        timer_->Start(delay);
    }
}

void StatusBarGroup::ClockRemoved() {
    if (clockCount_ == 0 || --clockCount_ > 0)
        return;
    if (timer_)
        timer_->Stop();
}

void StatusBarGroup::RefreshClockFormats() {
    for (CStatusBar* bar : bars_)
        bar->RefreshClockFormat();
}

// Each minute the format is read again too: the regional settings may have changed without a
// word (12 or 24 hours, the separator, the suffixes).
void StatusBarGroup::MinuteTick() {
    AlignTimer();
    for (CStatusBar* bar : bars_) {
        bar->RefreshClockFormat();
        bar->RepaintClock();
    }
}

} // namespace tn::ui
