// Flashing a caption twice.
#include "ui/frame/caption_flasher.h"

namespace tn::ui {

CaptionFlasher::CaptionFlasher(IClock& clock) : timer_(clock.CreateTimer([this] { Step(); })) {}

void CaptionFlasher::Flash(QWidget* window) {
    Stop();
    if (!window)
        return;
    window_ = window;
    byTitle_ = window->isWindow();
    title_ = window->windowTitle();
    palette_ = window->palette();
    step_ = 0;
    Show(true);
    timer_->Start(kStepMilliseconds);
}

void CaptionFlasher::Stop() {
    timer_->Stop();
    if (Flashing())
        Show(false);
    step_ = kSteps;
    window_.clear();
}

void CaptionFlasher::Step() {
    if (!Flashing()) {
        timer_->Stop();
        return;
    }
    ++step_;
    if (step_ >= kSteps) {
        timer_->Stop();
        Show(false);
        window_.clear();
        return;
    }
    Show(step_ % 2 == 0);
}

void CaptionFlasher::Show(bool on) {
    if (!window_)
        return;
    if (byTitle_) {
        // A title changed by someone else during the flash ends it and stays as they set it.
        if (step_ > 0 && window_->windowTitle() != shown_) {
            timer_->Stop();
            step_ = kSteps;
            window_.clear();
            return;
        }
        shown_ = on ? QString() : title_;
        window_->setWindowTitle(shown_);
        return;
    }
    if (on) {
        QPalette flashed = palette_;
        flashed.setColor(QPalette::Active, QPalette::Highlight,
                         palette_.color(QPalette::Inactive, QPalette::Window));
        window_->setPalette(flashed);
    } else {
        window_->setPalette(palette_);
    }
}

} // namespace tn::ui
