// Cross-checks between the menus, the command table, the shipped accelerators and the string
// table: the faults they catch are a menu showing a key that does nothing, a binding whose menu
// text cannot follow it, and a command without a status-bar help text.
#include "core/resources/command_table.h"
#include "core/resources/menu_table.h"
#include "core/resources/string_table.h"
#include "core/resources/virtual_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace tn {
namespace {

const MenuResource& Menu(unsigned id) {
    const MenuResource* menu = FindMenuResource(id);
    EXPECT_NE(menu, nullptr) << id;
    static const MenuResource empty{0, {}};
    return menu ? *menu : empty;
}

// The key text of a label: from its TAB on, or empty when it has none.
std::string_view KeyTextOf(std::string_view label) {
    std::size_t tab = label.find('\t');
    return tab == std::string_view::npos ? std::string_view() : label.substr(tab);
}

std::string_view LabelWithoutKey(std::string_view label) {
    return label.substr(0, label.find('\t'));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

const AccelEntry* ShippedBinding(unsigned command) {
    for (const AccelEntry& entry : ShippedAccelerators())
        if (entry.command == command)
            return &entry;
    return nullptr;
}

// Items of the two menu bars, by command.
std::map<unsigned, std::string_view> BarItems() {
    std::map<unsigned, std::string_view> items;
    for (unsigned bar : {kNoDocumentMenuId, kDocumentMenuId})
        for (const MenuPopup& popup : Menu(bar).popups)
            for (const MenuItem& item : popup.items)
                if (!item.IsSeparator())
                    items.emplace(item.command, item.text);
    return items;
}

TEST(ResourceTables, EveryCommandHasAHelpText) {
    std::set<unsigned> commands = {1010, 2001, 8008};
    for (unsigned id = 1020; id <= 1026; ++id)
        commands.insert(id);
    for (const MenuResource& menu : MenuResources())
        for (const MenuPopup& popup : menu.popups)
            for (const MenuItem& item : popup.items)
                if (!item.IsSeparator())
                    commands.insert(item.command);
    for (const CommandEntry& entry : CommandTable())
        commands.insert(entry.id);
    for (const AccelEntry& entry : ShippedAccelerators())
        commands.insert(entry.command);
    for (unsigned id : commands) {
        const char* help = FindString(id);
        ASSERT_NE(help, nullptr) << "no help text for command " << id;
        EXPECT_STRNE(help, "") << id;
    }
}

TEST(ResourceTables, MenuKeyTextsAgreeWithTheShippedBindings) {
    for (const auto& [command, label] : BarItems()) {
        const AccelEntry* binding = ShippedBinding(command);
        std::string_view shown = KeyTextOf(label);
        if (binding == nullptr) {
            EXPECT_TRUE(shown.empty()) << label << " shows a key that is not bound";
            continue;
        }
        std::optional<std::string> text = BindingText(binding->key, binding->flags);
        ASSERT_TRUE(text.has_value()) << command;
        // The shipped menus write the Tab key as "TAB", while its key name is "Tab".
        if (binding->key == vk::kTab) {
            EXPECT_TRUE(EqualsIgnoringCase(shown, *text)) << label;
        } else {
            EXPECT_EQ(shown, *text) << command;
        }
    }
}

TEST(ResourceTables, MenuCommandsCanBeRebound) {
    // A rebinding updates the menu text through the command's name; only Undo has none.
    for (const auto& [command, label] : BarItems())
        if (command != 2001) {
            EXPECT_NE(CommandName(command), nullptr) << label;
        }
}

TEST(ResourceTables, MenusAreWellFormed) {
    for (const MenuResource& menu : MenuResources()) {
        std::set<unsigned> commands;
        for (const MenuPopup& popup : menu.popups) {
            ASSERT_FALSE(popup.items.empty()) << popup.title;
            EXPECT_FALSE(popup.items.front().IsSeparator()) << popup.title;
            EXPECT_FALSE(popup.items.back().IsSeparator()) << popup.title;
            for (std::size_t i = 0; i < popup.items.size(); ++i) {
                const MenuItem& item = popup.items[i];
                if (item.IsSeparator()) {
                    EXPECT_FALSE(popup.items[i - 1].IsSeparator()) << popup.title;
                    EXPECT_STREQ(item.text, "");
                    continue;
                }
                EXPECT_STRNE(item.text, "") << item.command;
                // Items are found by command, so a command appears once per menu.
                EXPECT_TRUE(commands.insert(item.command).second)
                    << item.command << " twice in menu " << menu.id;
            }
        }
    }
    EXPECT_EQ(FindMenuResource(6), nullptr);
}

// The letter after the "&" of a label (before its key text), lowered; 0 when it has none.
char Mnemonic(std::string_view label) {
    label = label.substr(0, label.find('\t'));
    for (std::size_t i = 0; i + 1 < label.size(); ++i)
        if (label[i] == '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(label[i + 1])));
    return 0;
}

TEST(ResourceTables, EachItemOfAMenuHasAMnemonicOfItsOwn) {
    for (const MenuResource& menu : MenuResources()) {
        std::set<char> titles;
        for (const MenuPopup& popup : menu.popups) {
            const char title = Mnemonic(popup.title);
            EXPECT_NE(title, 0) << popup.title;
            EXPECT_TRUE(titles.insert(title).second) << "menu " << menu.id << ": " << popup.title;
            std::set<char> letters;
            for (const MenuItem& item : popup.items) {
                if (item.IsSeparator())
                    continue;
                const char letter = Mnemonic(item.text);
                EXPECT_NE(letter, 0) << popup.title << " " << item.text;
                EXPECT_TRUE(letters.insert(letter).second)
                    << "menu " << menu.id << " " << popup.title << ": " << item.text;
            }
        }
    }
}

TEST(ResourceTables, PopUpPositionsTheFrameAddresses) {
    const MenuResource& noDoc = Menu(kNoDocumentMenuId);
    const MenuResource& doc = Menu(kDocumentMenuId);
    ASSERT_GT(noDoc.popups.size(), 3u);
    ASSERT_GT(doc.popups.size(), 6u);
    EXPECT_STREQ(noDoc.popups[kNoDocumentProjectPopup].title, "&Project");
    EXPECT_STREQ(doc.popups[kDocumentProjectPopup].title, "&Project");
    EXPECT_STREQ(noDoc.popups[kNoDocumentWindowListPopup].title, "&Tools");
    EXPECT_STREQ(doc.popups[kDocumentWindowListPopup].title, "&Window");
}

TEST(ResourceTables, ContextMenuRepeatsEditItemsWithoutKeys) {
    const MenuResource& context = Menu(kEditPopupMenuId);
    const MenuResource& doc = Menu(kDocumentMenuId);
    ASSERT_EQ(context.popups.size(), 1u);
    ASSERT_GT(doc.popups.size(), 1u);
    std::map<unsigned, std::string_view> edit;
    for (const MenuItem& item : doc.popups[1].items)
        edit.emplace(item.command, item.text);
    for (const MenuItem& item : context.popups[0].items) {
        if (item.IsSeparator())
            continue;
        EXPECT_TRUE(KeyTextOf(item.text).empty()) << item.text;
        ASSERT_EQ(edit.count(item.command), 1u) << item.command;
        EXPECT_EQ(LabelWithoutKey(edit[item.command]), item.text);
    }
}

} // namespace
} // namespace tn
