// The frame's command router: dispatch by id and by range, enabling, and the refusal of a
// command registered twice.
#include "ui/shell/command_router.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace tn::ui {
namespace {

TEST(CommandRouter, DispatchesEachIdToItsOwnHandlerAndRangesWithTheirId) {
    CCommandRouter router;
    std::vector<unsigned> ran;
    router.Add(3001, [&] { ran.push_back(3001); });
    router.Add(3003, [&] { ran.push_back(3003); });
    router.AddRange(1021, 1026, [&](unsigned id) { ran.push_back(id); });
    const struct {
        unsigned id;
        bool handled;
    } cases[] = {{3001, true}, {3002, false}, {3003, true},  {1020, false},
                 {1021, true}, {1026, true},  {1027, false}, {0, false}};
    for (const auto& c : cases) {
        ran.clear();
        EXPECT_EQ(router.Dispatch(c.id), c.handled) << c.id;
        EXPECT_EQ(router.Handles(c.id), c.handled) << c.id;
        EXPECT_EQ(ran, c.handled ? std::vector<unsigned>{c.id} : std::vector<unsigned>{}) << c.id;
    }
}

TEST(CommandRouter, EnablingIsAskedEachTimeAndAbsentWithoutOne) {
    CCommandRouter router;
    bool running = false;
    router.Add(
        5005, [] {}, [&] { return !running; });
    router.Add(6006, [] {});
    router.AddRange(
        6003, 6005, [](unsigned) {}, [](unsigned id) { return id != 6004; });
    EXPECT_EQ(router.Enabled(5005), std::optional<bool>(true));
    running = true;
    EXPECT_EQ(router.Enabled(5005), std::optional<bool>(false));
    EXPECT_EQ(router.Enabled(6006), std::nullopt);
    EXPECT_EQ(router.Enabled(7000), std::nullopt);
    EXPECT_EQ(router.Enabled(6003), std::optional<bool>(true));
    EXPECT_EQ(router.Enabled(6004), std::optional<bool>(false));
}

TEST(CommandRouter, ACommandTakenTwiceOrWithoutAHandlerIsRefused) {
    CCommandRouter router;
    router.Add(3001, [] {});
    router.AddRange(1021, 1026, [](unsigned) {});
    EXPECT_THROW(router.Add(3001, [] {}), std::logic_error);
    EXPECT_THROW(router.Add(1026, [] {}), std::logic_error);
    EXPECT_THROW(router.AddRange(1026, 1030, [](unsigned) {}), std::logic_error);
    EXPECT_THROW(router.AddRange(1000, 1021, [](unsigned) {}), std::logic_error);
    EXPECT_THROW(router.AddRange(3000, 3005, [](unsigned) {}), std::logic_error);
    EXPECT_THROW(router.AddRange(2005, 2001, [](unsigned) {}), std::logic_error);
    EXPECT_THROW(router.Add(3002, CCommandRouter::Handler()), std::logic_error);
    // The refusals left the table as it was.
    EXPECT_FALSE(router.Handles(3002));
    EXPECT_FALSE(router.Handles(1030));
    router.Add(1027, [] {});
    EXPECT_TRUE(router.Handles(1027));
}

} // namespace
} // namespace tn::ui
