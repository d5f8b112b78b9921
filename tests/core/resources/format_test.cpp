// Bounded formatting cuts at the buffer size and never overruns.
#include "core/resources/format.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(FormatBounded, CutsAtBufferSize) {
    struct Case {
        std::size_t size;
        const char* expected;
    } cases[] = {{0, ""}, {1, ""}, {4, "abc"}, {5, "abc1"}, {100, "abc12345"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatBounded(c.size, "abc%d", 12345), c.expected) << c.size;
}

TEST(FormatBounded, MessageBufferHoldsAtMost2047Characters) {
    std::string big(5000, 'x');
    EXPECT_EQ(FormatBounded(kMessageBufferSize, "%s", big.c_str()).size(), 2047u);
}

TEST(Format, HasNoLimit) {
    std::string big(5000, 'y');
    EXPECT_EQ(Format("<%s>", big.c_str()).size(), 5002u);
    EXPECT_EQ(Format("%s(%d): %s", "a.c", 12, "text"), "a.c(12): text");
}

} // namespace
} // namespace tn
