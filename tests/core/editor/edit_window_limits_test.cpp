// What an edit window can hold, and sizes as the messages show them.
#include "core/editor/edit_window_limits.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(EditWindowLimits, FitBySizeAndMemory) {
    const struct {
        std::uint64_t size;
        std::optional<std::uint64_t> free;
        EditWindowFit fit;
    } cases[] = {
        {0, std::nullopt, EditWindowFit::fits},
        {kEditWindowLimit, std::nullopt, EditWindowFit::fits},
        {kEditWindowLimit + 1, std::nullopt, EditWindowFit::tooLarge},
        {kEditWindowLimit + 1, 0, EditWindowFit::tooLarge}, // the size is told first
        {1000, 3000, EditWindowFit::fits},
        {1000, 2999, EditWindowFit::notEnoughMemory},
        {1000, 0, EditWindowFit::notEnoughMemory},
        {0, 0, EditWindowFit::fits},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckEditWindowFit(c.size, c.free), c.fit) << c.size;
    // The limit leaves a third of growth within 32-bit signed positions.
    EXPECT_LT(kEditWindowLimit + kEditWindowLimit / 3, std::uint64_t{1} << 31);
}

TEST(EditWindowLimits, ByteSizes) {
    const struct {
        std::uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 bytes"},         {999, "999 bytes"},           {1000, "1.0 KB"},
        {1049, "1.0 KB"},       {999949, "999.9 KB"},         {999950, "1.0 MB"},
        {2500000000, "2.5 GB"}, {kEditWindowLimit, "1.5 GB"}, {UINT64_MAX, "18.4 EB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatByteSize(c.bytes), c.text) << c.bytes;
}

} // namespace
} // namespace tn
