// Lookup in the string table and the stand-ins for missing texts.
#include "core/resources/string_parts.h"
#include "core/resources/string_table.h"

#include <gtest/gtest.h>

#include <set>

namespace tn {
namespace {

TEST(StringTable, FindsTextsById) {
    EXPECT_STREQ(FindString(100), "Tarnel");
    EXPECT_EQ(LoadString(100), "Tarnel");
}

TEST(StringTable, MissingIdsHaveStandIns) {
    EXPECT_EQ(FindString(99999), nullptr);
    EXPECT_EQ(LoadString(99999), "*99999*");
    EXPECT_EQ(LoadStatusString(99999), "No resource string 99999");
}

TEST(StringTable, IdsAreUniqueAcrossParts) {
    std::set<unsigned> seen;
    for (auto part : AllStringParts())
        for (const StringEntry& entry : part)
            EXPECT_TRUE(seen.insert(entry.id).second) << "duplicate id " << entry.id;
}

} // namespace
} // namespace tn
