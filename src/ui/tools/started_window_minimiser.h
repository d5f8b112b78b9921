// CStartedWindowMinimiser: minimises the first top-level window of a program started with Run
// Minimized, once the program has made it, where the window system lets another program's
// window be minimised.
#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tn::ui {

// The top-level windows of the display and what the minimiser asks of them.
class IWindowList {
public:
    using WindowId = std::uint32_t;
    IWindowList() = default;
    virtual ~IWindowList() = default;
    IWindowList(const IWindowList&) = delete;
    IWindowList& operator=(const IWindowList&) = delete;

    // The programs' top-level windows, oldest first where the window system says so.
    virtual std::vector<WindowId> TopLevelWindows() = 0;
    // The process that says it owns the window, if it says so.
    virtual std::optional<std::int64_t> ProcessOf(WindowId window) = 0;
    // Asks the window manager to minimise the window.
    virtual void Minimise(WindowId window) = 0;
};

// The window list of the display the program runs on: X11 windows through the connection Qt
// already holds; none where the window system is another (offscreen, Wayland), since there a
// program cannot minimise another program's window.
std::unique_ptr<IWindowList> MakeDisplayWindowList();
// Whether MakeDisplayWindowList gives a list here.
bool CanMinimiseOtherWindows();

class CStartedWindowMinimiser final : public QObject {
public:
    // Looks for the windows every kPollMilliseconds, each process for at most kPolls times.
    static constexpr int kPollMilliseconds = 100;
    static constexpr int kPolls = 50;

    // Without a window list nothing is ever minimised.
    explicit CStartedWindowMinimiser(std::unique_ptr<IWindowList> windows);

    // Whether minimising is possible on this window system.
    bool CanMinimise() const { return windows_ != nullptr; }
    // Watches for the first top-level window of process `pid`, and minimises it once.
    void Watch(std::int64_t pid);
    // One look at the windows (the timer's work): each watched process whose window has come
    // is minimised and forgotten, as is one that has used up its looks.
    void Poll();
    std::size_t Watched() const { return watched_.size(); }

private:
    struct Watch_ {
        std::int64_t pid;
        int pollsLeft;
    };

    std::unique_ptr<IWindowList> windows_;
    std::vector<Watch_> watched_;
    QTimer timer_;
};

} // namespace tn::ui
