// The editable copy of the accelerator table: binding, replacing, removing, the full block and
// the change records that Global Settings applies.
#include "core/resources/key_bindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tn {
namespace {

std::vector<AccelEntry> Changes(CKeyBindings& bindings) {
    std::vector<AccelEntry> changes;
    while (std::optional<AccelEntry> change = bindings.NextChange())
        changes.push_back(*change);
    return changes;
}

TEST(KeyBindings, BindingsReplaceAppendOrRemoveAndEachChangeIsRecorded) {
    CKeyBindings bindings;
    bindings.LoadFromTable(ShippedAccelerators());
    ASSERT_EQ(bindings.Entries().size(), ShippedAccelerators().size());
    EXPECT_EQ(bindings.FindBinding(2002), (AccelEntry{1 | 8, 'Y', 2002})); // Redo
    EXPECT_EQ(bindings.FindBinding(2009), (AccelEntry{1 | 8, 'U', 2009}));
    EXPECT_FALSE(bindings.FindBinding(2008)); // Paste File ships without a key

    // Ctrl+Alt+K for Upper Case takes the place of Ctrl+U.
    EXPECT_TRUE(bindings.SetBinding(1 | 8 | 16, 'K', 2009));
    // F5 for Lower Case leaves Find on F5: two entries for one key.
    EXPECT_TRUE(bindings.SetBinding(1, 0x74, 2010));
    // Paste File gains a key at the end.
    EXPECT_TRUE(bindings.SetBinding(1 | 4, 'P', 2008));
    // Save loses its key; removing it again changes and records nothing.
    EXPECT_TRUE(bindings.SetBinding(0, 0, 1004));
    EXPECT_TRUE(bindings.SetBinding(0, 0, 1004));

    const std::vector<AccelEntry>& entries = bindings.Entries();
    EXPECT_EQ(entries.size(), ShippedAccelerators().size()); // one added, one removed
    EXPECT_EQ(std::count(entries.begin(), entries.end(), AccelEntry{1 | 8, 'U', 2009}), 0);
    EXPECT_EQ(bindings.FindBinding(2009), (AccelEntry{1 | 8 | 16, 'K', 2009}));
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const AccelEntry& e) { return e.key == 0x74 && e.flags == 1; }),
              2);
    EXPECT_EQ(entries.back(), (AccelEntry{1 | 4, 'P', 2008}));
    EXPECT_FALSE(bindings.FindBinding(1004));
    EXPECT_EQ(bindings.BuildTable(), entries);

    EXPECT_EQ(Changes(bindings),
              (std::vector<AccelEntry>{
                  {1 | 8 | 16, 'K', 2009}, {1, 0x74, 2010}, {1 | 4, 'P', 2008}, {0, 0, 1004}}));
    EXPECT_FALSE(bindings.NextChange());
}

TEST(KeyBindings, AFullBlockRefusesANewCommandButNotAReplacement) {
    const auto full = static_cast<unsigned>(CKeyBindings::Capacity());
    std::vector<AccelEntry> table;
    for (unsigned id = 1; id <= full + 2; ++id)
        table.push_back({1, 'A', static_cast<std::uint16_t>(id)});
    CKeyBindings bindings;
    bindings.LoadFromTable(table); // only as many as the block holds are copied
    ASSERT_EQ(bindings.Entries().size(), full);
    EXPECT_FALSE(bindings.FindBinding(full + 1));
    EXPECT_FALSE(bindings.SetBinding(1, 'B', full + 1));
    EXPECT_EQ(bindings.ChangeCount(), 0u); // a failed change leaves no record
    EXPECT_TRUE(bindings.SetBinding(1, 'B', 5));
    EXPECT_TRUE(bindings.SetBinding(0, 0, 6));
    EXPECT_TRUE(bindings.SetBinding(1, 'C', full + 1)); // the removal made room
    EXPECT_EQ(bindings.ChangeCount(), 3u);
}

TEST(KeyBindings, EveryBindableCommandCanHaveAKeyBesideTheShippedOnes) {
    CKeyBindings bindings;
    bindings.LoadFromTable(ShippedAccelerators());
    for (const CommandEntry& command : CommandTable())
        EXPECT_TRUE(bindings.SetBinding(1 | 16, 'Q', command.id)) << command.name;
}

TEST(KeyBindings, LoadingAgainKeepsTheRecordsAndDiscardingForgetsAll) {
    CKeyBindings bindings;
    bindings.LoadFromTable(ShippedAccelerators());
    ASSERT_TRUE(bindings.SetBinding(1, 0x71, 1001));
    bindings.LoadFromTable(ShippedAccelerators());
    EXPECT_EQ(bindings.FindBinding(1001), (AccelEntry{1 | 8, 'N', 1001}));
    EXPECT_EQ(bindings.ChangeCount(), 1u);
    bindings.DiscardAll();
    EXPECT_TRUE(bindings.Entries().empty());
    EXPECT_FALSE(bindings.NextChange());
}

} // namespace
} // namespace tn
