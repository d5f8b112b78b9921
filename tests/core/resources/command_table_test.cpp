// Command names, key names, binding texts and stored bindings.
#include "core/resources/command_table.h"
#include "core/resources/virtual_keys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace tn {
namespace {

std::string Lowered(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST(CommandTable, CommandIdMatchesNamesIgnoringCase) {
    struct Case {
        const char* name;
        unsigned id;
    } cases[] = {
        {"Edit:Upper", 2009},
        {"edit:upper", 2009},
        {"EDIT:SHIFTLEFT", 2011},
        {"Help:About", 8007},
        {"Tool:Macro", 6008},
        {"Set:ShowHScroll", 4005},
        {"Edit:Uper", 0},
        {"Edit:Upper ", 0},
        {" Edit:Upper", 0},
        {"Edit:", 0},
        {"", 0},
        {"Edit:Undo", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandId(c.name), c.id) << '"' << c.name << '"';
}

TEST(CommandTable, NamesAndIdsAreOneToOne) {
    std::set<unsigned> ids;
    std::set<std::string> names;
    for (const CommandEntry& entry : CommandTable()) {
        EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
        EXPECT_TRUE(names.insert(Lowered(entry.name)).second) << entry.name;
        EXPECT_STREQ(CommandName(entry.id), entry.name);
        EXPECT_EQ(CommandId(entry.name), entry.id) << entry.name;
    }
}

TEST(CommandTable, UnnamedCommandsHaveNoName) {
    for (unsigned id : {2001u, 1010u, 1021u, 8008u, 0u, 0xF060u})
        EXPECT_EQ(CommandName(id), nullptr) << id;
}

TEST(CommandTable, KeyNamesAreOneToOne) {
    std::set<unsigned> keys;
    std::set<std::string> names;
    for (const KeyEntry& entry : KeyNameTable()) {
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_STREQ(KeyName(entry.key), entry.name);
    }
    ASSERT_FALSE(KeyNameTable().empty());
    EXPECT_EQ(KeyNameTable().front().key, 0u);
    EXPECT_STREQ(KeyNameTable().front().name, "Unassigned");
}

TEST(CommandTable, BindingText) {
    struct Case {
        unsigned key;
        unsigned flags;
        std::optional<std::string> expected;
    } cases[] = {
        {'K', 25, "\tCtrl+Alt+K"}, // virtual key, Ctrl and Alt
        {'K', 9, "\tCtrl+K"},
        {'A', 29, "\tCtrl+Alt+Shift+A"},
        {vk::F(5), 13, "\tCtrl+Shift+F5"},
        {vk::kTab, 5, "\tShift+Tab"},
        {vk::F(24), 1, "\tF24"},
        {vk::kPageDown, 17, "\tAlt+Page Down"},
        {0x60, 1, "\tNum 0"},
        {0, 0, ""}, // no key: empty text, success
        {0, 25, ""},
        {'K', 0, std::nullopt},  // flags 0
        {0x3A, 1, std::nullopt}, // a code without a name
        {0xFF, 9, std::nullopt},
        {0x10000 + 'K', 9, std::nullopt}, // beyond the 16-bit key field
    };
    for (const Case& c : cases)
        EXPECT_EQ(BindingText(c.key, c.flags), c.expected) << c.key << ',' << c.flags;
}

TEST(CommandTable, StoredBindingValues) {
    struct Case {
        std::string value;
        std::optional<std::pair<unsigned, unsigned>> parsed; // key, flags
    } cases[] = {
        {"75,25", std::pair(75u, 25u)},
        {"113, 1", std::pair(113u, 1u)},
        {"0,0", std::pair(0u, 0u)},
        {"65 9", std::pair(65u, 9u)},          // blanks alone separate
        {"65\t,, ,9", std::pair(65u, 9u)},     // any run of blanks, tabs and commas
        {"65,9 and more", std::pair(65u, 9u)}, // what follows the flags is not read
        {"65535,255", std::pair(65535u, 255u)},
        {"65536,9", std::nullopt}, // beyond the 16-bit key
        {"99999999999,9", std::nullopt},
        {"65,256", std::nullopt}, // beyond the flags byte
        // Without its flags part the flags are 0: "0" is no key, as "0,0" is.
        {"0", std::pair(0u, 0u)},
        {"0 ,", std::pair(0u, 0u)},
        {"67", std::pair(67u, 0u)},
        {"67,", std::pair(67u, 0u)},
        {"67,x", std::nullopt},
        {"", std::nullopt},
        {"garbage", std::nullopt},
        {" 65,9", std::nullopt}, // the code comes first
        {"-1,9", std::nullopt},
        {"65,-9", std::nullopt},
        {"0x41,9", std::nullopt}, // decimal only
    };
    for (const Case& c : cases) {
        std::uint16_t key = 7;
        std::uint8_t flags = 3;
        const bool parsed = ParseBindingValue(c.value, key, flags);
        EXPECT_EQ(parsed, c.parsed.has_value()) << c.value;
        if (c.parsed) {
            EXPECT_EQ(key, c.parsed->first) << c.value;
            EXPECT_EQ(flags, c.parsed->second) << c.value;
        } else {
            EXPECT_EQ(key, 7u) << c.value;
            EXPECT_EQ(flags, 3u) << c.value;
        }
    }
}

TEST(CommandTable, ShippedAcceleratorsAreDistinctNamedVirtualKeys) {
    std::set<std::pair<unsigned, unsigned>> chords;
    for (const AccelEntry& entry : ShippedAccelerators()) {
        EXPECT_TRUE(entry.flags & kAccelVirtualKey) << entry.command;
        EXPECT_NE(KeyName(entry.key), nullptr) << entry.command;
        EXPECT_TRUE(BindingText(entry.key, entry.flags).has_value()) << entry.command;
        // Two entries on one key chord would leave one of them unreachable.
        EXPECT_TRUE(chords.insert({entry.key, entry.flags}).second) << entry.command;
        // Undo is the one shipped binding whose command cannot be rebound.
        if (entry.command != 2001) {
            EXPECT_NE(CommandName(entry.command), nullptr) << entry.command;
        }
    }
}

TEST(CommandTable, ShippedSpotChecks) {
    auto find = [](unsigned command) -> std::optional<AccelEntry> {
        for (const AccelEntry& entry : ShippedAccelerators())
            if (entry.command == command)
                return entry;
        return std::nullopt;
    };
    EXPECT_EQ(find(2009), (AccelEntry{9, 'U', 2009}));
    EXPECT_EQ(find(2011), (AccelEntry{5, vk::kTab, 2011}));
    EXPECT_EQ(find(4000), (AccelEntry{1, vk::kInsert, 4000}));
    EXPECT_EQ(find(8006), (AccelEntry{13, vk::F(1), 8006}));
    EXPECT_EQ(find(1008), std::nullopt);
}

} // namespace
} // namespace tn
