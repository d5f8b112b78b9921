// The place of a dialog over its parent.
#include "core/tools/dialog_placement.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(CenterOverParent, NearTheMiddleOnAGridOfEightAcross) {
    struct Case {
        ScreenRect window, parent;
        ScreenPoint expected;
    } cases[] = {
        // (800 - 300) / 2 + 4 = 254, down to 248; (600 - 100) / 2 = 250.
        {{0, 0, 300, 100}, {10, 20, 800, 600}, {10 + 248, 20 + 250}},
        {{0, 0, 301, 101}, {0, 0, 800, 600}, {248, 249}},
        // Exactly a multiple of eight stays.
        {{0, 0, 200, 100}, {0, 0, 212, 100}, {8, 0}},
        // Wider or taller than the parent: 6 across, 18 down.
        {{0, 0, 900, 700}, {100, 100, 800, 600}, {106, 118}},
        // Slightly wider: -3 + 4 = 1 is not negative, so it rounds down to 0.
        {{0, 0, 806, 600}, {0, 0, 800, 600}, {0, 0}},
        {{0, 0, 810, 601}, {0, 0, 800, 600}, {6, 0}},
        {{0, 0, 10, 10}, {-500, -300, 100, 100}, {-500 + 48, -300 + 45}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CenterOverParentPosition(c.window, c.parent), c.expected)
            << c.window.width << "x" << c.window.height << " over " << c.parent.width << "x"
            << c.parent.height;
}

} // namespace
} // namespace tn
