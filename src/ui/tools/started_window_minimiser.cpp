// The watch for a started program's first window.
#include "ui/tools/started_window_minimiser.h"

#include <algorithm>

namespace tn::ui {

CStartedWindowMinimiser::CStartedWindowMinimiser(std::unique_ptr<IWindowList> windows)
    : windows_(std::move(windows)) {
    timer_.setInterval(kPollMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &CStartedWindowMinimiser::Poll);
}

void CStartedWindowMinimiser::Watch(std::int64_t pid) {
    if (!windows_ || pid <= 0)
        return;
    watched_.push_back({pid, kPolls});
    if (!timer_.isActive())
        timer_.start();
}

void CStartedWindowMinimiser::Poll() {
    if (!windows_ || watched_.empty()) {
        timer_.stop();
        return;
    }
    for (IWindowList::WindowId window : windows_->TopLevelWindows()) {
        const std::optional<std::int64_t> pid = windows_->ProcessOf(window);
        if (!pid)
            continue;
        auto it = std::find_if(watched_.begin(), watched_.end(),
                               [&](const Watch_& watch) { return watch.pid == *pid; });
        if (it == watched_.end())
            continue;
        // Only the first window: the others the program makes later are the user's to see.
        windows_->Minimise(window);
        watched_.erase(it);
    }
    for (Watch_& watch : watched_)
        --watch.pollsLeft;
    std::erase_if(watched_, [](const Watch_& watch) { return watch.pollsLeft <= 0; });
    if (watched_.empty())
        timer_.stop();
}

} // namespace tn::ui
