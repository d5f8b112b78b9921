// Run Minimized's watch for the started program's first window, over a scripted window list:
// the first window of the process is minimised once, other processes' windows never, and the
// watch ends when its looks are used up.
#include "ui/tools/started_window_minimiser.h"
#include "ui_fakes.h"

#include <gtest/gtest.h>

#include <map>

namespace tn::test {
namespace {

class ScriptedWindows final : public ui::IWindowList {
public:
    std::vector<WindowId> TopLevelWindows() override {
        ++looks;
        return windows;
    }
    std::optional<std::int64_t> ProcessOf(WindowId window) override {
        auto it = owners.find(window);
        return it == owners.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
    }
    void Minimise(WindowId window) override { minimised.push_back(window); }

    std::vector<WindowId> windows;
    std::map<WindowId, std::int64_t> owners;
    std::vector<WindowId> minimised;
    int looks = 0;
};

TEST(StartedWindowMinimiser, TheFirstWindowOfTheProcessIsMinimisedOnce) {
    QtApp qt;
    auto list = std::make_unique<ScriptedWindows>();
    ScriptedWindows& windows = *list;
    ui::CStartedWindowMinimiser minimiser(std::move(list));
    ASSERT_TRUE(minimiser.CanMinimise());
    windows.windows = {10, 11};
    windows.owners = {{10, 500}}; // another program's window; 11 says nothing of its owner
    minimiser.Watch(700);
    minimiser.Poll();
    EXPECT_TRUE(windows.minimised.empty()) << "the program has no window yet";
    // Its first window comes, then a second one.
    windows.windows = {10, 11, 20, 21};
    windows.owners[20] = 700;
    windows.owners[21] = 700;
    minimiser.Poll();
    EXPECT_EQ(windows.minimised, std::vector<ui::IWindowList::WindowId>{20});
    EXPECT_EQ(minimiser.Watched(), 0u);
    minimiser.Poll();
    EXPECT_EQ(windows.minimised.size(), 1u) << "later windows are left alone";
}

TEST(StartedWindowMinimiser, AProgramWithoutAWindowIsGivenUpAfterItsLooks) {
    QtApp qt;
    auto list = std::make_unique<ScriptedWindows>();
    ScriptedWindows& windows = *list;
    ui::CStartedWindowMinimiser minimiser(std::move(list));
    minimiser.Watch(800);
    minimiser.Watch(0); // no process: nothing to watch
    EXPECT_EQ(minimiser.Watched(), 1u);
    for (int i = 0; i < ui::CStartedWindowMinimiser::kPolls; ++i)
        minimiser.Poll();
    EXPECT_EQ(minimiser.Watched(), 0u);
    // A window that comes after the watch ended is the user's.
    windows.windows = {30};
    windows.owners = {{30, 800}};
    minimiser.Poll();
    EXPECT_TRUE(windows.minimised.empty());
}

TEST(StartedWindowMinimiser, WithoutAWindowSystemThatAllowsItNothingIsWatched) {
    QtApp qt;
    ui::CStartedWindowMinimiser minimiser(nullptr);
    EXPECT_FALSE(minimiser.CanMinimise());
    minimiser.Watch(900);
    EXPECT_EQ(minimiser.Watched(), 0u);
    // Offscreen there is no X11 display to ask.
    EXPECT_EQ(ui::MakeDisplayWindowList(), nullptr);
}

} // namespace
} // namespace tn::test
