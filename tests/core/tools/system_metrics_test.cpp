// The metric table: every index once, in the list's order, a description for each.
#include "core/resources/string_table.h"
#include "core/tools/system_metrics.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tn {
namespace {

TEST(SystemMetrics, TheTableListsEachMetricOnceByNameWithItsDescription) {
    std::span<const MetricEntry> table = MetricTable();
    ASSERT_EQ(table.size(), 39u);
    EXPECT_STREQ(table.front().name, "SM_CXBORDER");
    EXPECT_EQ(table.front().index, 5);
    EXPECT_STREQ(table.back().name, "SM_SWAPBUTTON");
    EXPECT_STREQ(table[26].name, "SM_CXSCREEN");
    std::set<int> indices;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MetricEntry& entry = table[i];
        EXPECT_TRUE(indices.insert(entry.index).second) << entry.name;
        EXPECT_TRUE(entry.index >= 0 && entry.index <= 42) << entry.name;
        EXPECT_FALSE(entry.index >= 24 && entry.index <= 27) << entry.name;
        std::string description = LoadString(static_cast<unsigned>(entry.index));
        EXPECT_FALSE(description.empty()) << entry.name;
        EXPECT_NE(description.front(), '*') << entry.name;
    }
    EXPECT_EQ(LoadString(SM_CXSCREEN), "Width of screen.");
    EXPECT_EQ(MetricValueText(-3), "-3");
}

} // namespace
} // namespace tn
