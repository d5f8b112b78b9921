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
        {0, "0 bytes"},
        {1023, "1023 bytes"},
        {1024, "1.0 KiB"},
        {1075, "1.0 KiB"},
        {1048524, "1023.9 KiB"},
        {1048525, "1.0 MiB"},
        {std::uint64_t{1600} << 20, "1.6 GiB"}, // a file of 1600 MiB...
        {kEditWindowLimit, "1.4 GiB"},          // ...against the limit of 1400 MiB
        {UINT64_MAX, "16.0 EiB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatByteSize(c.bytes), c.text) << c.bytes;
}

} // namespace
} // namespace tn
