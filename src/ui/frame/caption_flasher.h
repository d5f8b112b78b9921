// Flashing a caption twice for a visible alert.
#pragma once

#include "ui/app/clock.h"

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace tn::ui {

// A top-level window's caption shows its title and nothing in turn; a document window's
// caption is drawn in the inactive colour in turn. Either ends as it was.
class CaptionFlasher final {
public:
    static constexpr int kStepMilliseconds = 150;
    static constexpr int kSteps = 4; // on, off, on, off

    explicit CaptionFlasher(IClock& clock);
    CaptionFlasher(const CaptionFlasher&) = delete;
    CaptionFlasher& operator=(const CaptionFlasher&) = delete;

    void Flash(QWidget* window);
    bool Flashing() const { return !window_.isNull() && step_ < kSteps; }
    // Ends a flash at once, leaving the window as it was.
    void Stop();

private:
    void Step();
    void Show(bool on);

    std::unique_ptr<ITimer> timer_;
    QPointer<QWidget> window_;
    int step_ = kSteps;
    bool byTitle_ = false;
    QString title_;
    QString shown_;
    QPalette palette_;
};

} // namespace tn::ui
