// The places of cascaded windows.
#include "core/app/cascade_layout.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(CascadeLayout, WindowsAreAsLargeAsTheOffsetsAllow) {
    const struct {
        const char* name;
        int width, height, count, step, minWidth, minHeight;
        std::vector<CascadeRect> expected;
    } cases[] = {
        // clang-format off
        {"none", 960, 700, 0, 20, 200, 100, {}},
        {"one fills the area", 960, 700, 1, 20, 200, 100, {{0, 0, 960, 700}}},
        {"three step down and right",
         960, 700, 3, 20, 200, 100,
         {{0, 0, 920, 660}, {20, 20, 920, 660}, {40, 40, 920, 660}}},
        // 100 - 40 leaves room for three offsets: four windows to a run.
        {"the offsets start again before a window gets too small",
         500, 100, 5, 20, 100, 40,
         {{0, 0, 440, 40}, {20, 20, 440, 40}, {40, 40, 440, 40}, {60, 60, 440, 40},
          {0, 0, 440, 40}}},
        {"the width limits the run too",
         70, 700, 3, 20, 40, 100,
         {{0, 0, 50, 680}, {20, 20, 50, 680}, {0, 0, 50, 680}}},
        {"an area below the minimum gives the whole area",
         50, 30, 2, 20, 100, 40, {{0, 0, 50, 30}, {0, 0, 50, 30}}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CascadeRect> rects =
            CascadeLayout(c.width, c.height, c.count, c.step, c.minWidth, c.minHeight);
        ASSERT_EQ(rects.size(), c.expected.size());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rects[i].left, c.expected[i].left);
            EXPECT_EQ(rects[i].top, c.expected[i].top);
            EXPECT_EQ(rects[i].width, c.expected[i].width);
            EXPECT_EQ(rects[i].height, c.expected[i].height);
        }
    }
}

TEST(CascadeLayout, NoWindowFallsBelowTheMinimumOrOutOfTheArea) {
    for (int count = 1; count <= 60; ++count) {
        for (CascadeRect r : CascadeLayout(960, 700, count, 23, 240, 120)) {
            EXPECT_GE(r.width, 240);
            EXPECT_GE(r.height, 120);
            EXPECT_LE(r.left + r.width, 960);
            EXPECT_LE(r.top + r.height, 700);
        }
    }
}

} // namespace
} // namespace tn
