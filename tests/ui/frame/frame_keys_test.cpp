// Keys: the mapping to virtual-key codes, the shipped accelerators, the stored key bindings
// and their menu texts, and keys of greyed commands.
#include "app_fixture.h"

#include "core/resources/command_ids.h"
#include "core/resources/command_table.h"
#include "ui/frame/accelerator_table.h"
#include "ui/frame/key_mapping.h"
#include "ui/search/find_replace_dialog.h"
#include "ui/search/grep_dialog.h"

#include <QTest>

#include <algorithm>
#include <fstream>

namespace tn::test {
namespace {

TEST(KeyMapping, QtKeysBecomeVirtualKeyCodes) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::uint8_t flags;
        std::uint16_t vk;
    } cases[] = {
        {Qt::Key_N, Qt::ControlModifier, 1 | 8, 'N'},
        {Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier, 1 | 4 | 8, 0x74},
        {Qt::Key_Backtab, Qt::ShiftModifier, 1 | 4, 0x09},
        {Qt::Key_Tab, Qt::ControlModifier, 1 | 8, 0x09},
        {Qt::Key_7, Qt::NoModifier, 1, '7'},
        {Qt::Key_7, Qt::KeypadModifier, 1, 0x67},
        {Qt::Key_Plus, Qt::KeypadModifier, 1, 0x6B},
        {Qt::Key_Insert, Qt::NoModifier, 1, 0x2D},
        {Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, 1 | 8 | 16, 'K'},
        {Qt::Key_F24, Qt::NoModifier, 1, 0x87},
        {Qt::Key_Print, Qt::NoModifier, 1, 0x2C},
    };
    for (const Case& c : cases) {
        std::optional<ui::AccelKey> key = ui::AccelKeyOf(c.key, c.modifiers);
        ASSERT_TRUE(key) << c.key;
        EXPECT_EQ(*key, (ui::AccelKey{c.flags, c.vk})) << c.key;
    }
    EXPECT_FALSE(ui::AccelKeyOf(Qt::Key_Plus, Qt::NoModifier));
    EXPECT_FALSE(ui::AccelKeyOf(Qt::Key_Eacute, Qt::NoModifier));
}

TEST(AcceleratorTable, FirstMatchWinsWithTheModifiersAsHeld) {
    ui::CAcceleratorTable table = ui::CAcceleratorTable::Shipped();
    EXPECT_EQ(table.Entries().size(), ShippedAccelerators().size());
    EXPECT_EQ(table.Find({1 | 8, 'N'}), 1001u);
    EXPECT_EQ(table.Find({1 | 8, 'Y'}), 2002u);
    EXPECT_EQ(table.Find({1 | 4, 0x09}), 2011u);
    EXPECT_EQ(table.Find({1 | 4 | 8, 0x70}), 8006u);
    EXPECT_FALSE(table.Find({1 | 16, 'N'}));
    // Two entries for F5: the earlier one wins.
    ui::CAcceleratorTable twice({{1, 0x74, 2009}, {1, 0x74, 3001}});
    EXPECT_EQ(twice.Find({1, 0x74}), 2009u);
    EXPECT_EQ(twice.FindBinding(3001), (AccelEntry{1, 0x74, 3001}));
}

using KeyTest = AppTest;

TEST_F(KeyTest, ShippedKeysCarryOutTheirCommands) {
    ASSERT_TRUE(Start());
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Frame().Children().size(), 1u);
    EXPECT_EQ(Frame().CurrentMenu(), 4u);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Frame().Children().size(), 2u);
    Key(Qt::Key_F1);
    Pump();
    EXPECT_TRUE(help.calls.empty()); // F1 goes to the document window as 8008
    Key(Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(Searching().GrepDialog(), nullptr);
    EXPECT_TRUE(Searching().GrepDialog()->isVisible());
    EXPECT_TRUE(beeper.beeps.empty());
}

TEST_F(KeyTest, F1WithoutADocumentOpensTheContents) {
    ASSERT_TRUE(Start());
    Key(Qt::Key_F1);
    EXPECT_EQ(help.calls, std::vector<std::string>{"index " + App().helpPath});
}

TEST_F(KeyTest, KeysOfAGreyedPopupDoNothingWhileGreyedItemsAnswerThemselves) {
    std::ofstream(ini) << "[Settings]\nFlags=11000001000\n"; // project features off
    ASSERT_TRUE(Start());
    Key(Qt::Key_F2); // Build, in the greyed Project pop-up
    EXPECT_TRUE(beeper.beeps.empty());
    NewWindow();
    Key(Qt::Key_F8); // Replace, greyed by the plain window, still reaches its command
    ASSERT_NE(Searching().FindDialog(), nullptr);
    EXPECT_FALSE(Searching().FindDialog()->IsFindOnly());
    Key(Qt::Key_F5); // Find only brings the open dialog to the front
    EXPECT_FALSE(Searching().FindDialog()->IsFindOnly());
    EXPECT_TRUE(beeper.beeps.empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(KeyTest, StoredBindingsChangeTheKeysAndTheMenuTexts) {
    std::ofstream(ini) << "[Key Bindings]\n"
                          "file:new=113,1\n"     // F2, names match ignoring case
                          "Edit:Upper=75,25\n"   // Ctrl+Alt+K
                          "File:Save=0,0\n"      // no key
                          "File:Misspelt=65,9\n" // not a command
                          "Edit:Lower=300,1\n"   // not a key
                          "Edit:Cut=garbage\n"   // not a value
                          "Edit:Copy=67\n"       // a key without flags: no binding text
                          "Edit:Paste=0\n";      // no key, without the flags part
    ASSERT_TRUE(Start());
    ui::CMenuBar& bar4 = *Frame().MenuBarOf(4);
    EXPECT_EQ(Frame().MenuBarOf(3)->FindItem(1001)->text(), "&New\tF2");
    EXPECT_EQ(bar4.FindItem(2009)->text(), "Upp&er Case\tCtrl+Alt+K");
    EXPECT_EQ(bar4.FindItem(1004)->text(), "&Save");
    EXPECT_EQ(bar4.FindItem(2010)->text(), "L&ower Case\tCtrl+L");
    EXPECT_EQ(bar4.FindItem(2003)->text(), "Cu&t\tCtrl+X");
    const ui::CAcceleratorTable& keys = Frame().Accelerators();
    EXPECT_EQ(keys.Find({1, 0x71}), 1001u); // F2 is File New's now, before Build
    EXPECT_FALSE(keys.Find({1 | 8, 'N'}));
    EXPECT_EQ(keys.Find({1 | 8 | 16, 'K'}), 2009u);
    EXPECT_FALSE(keys.Find({1 | 8, 'U'}));
    EXPECT_FALSE(keys.FindBinding(1004));
    EXPECT_EQ(keys.Find({1 | 8, 'L'}), 2010u);
    EXPECT_EQ(keys.Find({1 | 8, 'C'}), 2004u);
    EXPECT_FALSE(keys.FindBinding(2007));
    EXPECT_EQ(bar4.FindItem(2007)->text(), "&Paste");
    // The section leaves the store but stays in the file.
    std::string value;
    EXPECT_FALSE(App().settings.GetSetting(kSectionKeyBindings, "Edit:Upper", value));
    Frame().OnCommand(kCmdExit);
    EXPECT_NE(Ini().find("Edit:Upper=75,25"), std::string::npos);

    Stop();
    ASSERT_TRUE(Start());
    Key(Qt::Key_F2);
    EXPECT_EQ(Frame().Children().size(), 1u);
}

TEST_F(KeyTest, ReloadingTheMenusStartsFromTheShippedTexts) {
    ASSERT_TRUE(Start());
    Frame().SetMenuKeyText(1001, "\tF3");
    App().settings.SetSetting(kSectionKeyBindings, "Edit:Upper", "75,25");
    Frame().LoadMenusAndKeys(true);
    EXPECT_EQ(Frame().CurrentMenu(), 3u);
    EXPECT_EQ(Frame().MenuBarOf(3)->FindItem(1001)->text(), "&New\tCtrl+N");
    EXPECT_EQ(Frame().MenuBarOf(4)->FindItem(2009)->text(), "Upp&er Case\tCtrl+Alt+K");
    EXPECT_EQ(PopupTitles().size(), 5u);
    Frame().MenuBarOf(3)->FindItem(1001)->trigger(); // the new menus carry out their commands
    Pump();
    EXPECT_EQ(Frame().Children().size(), 1u);
    EXPECT_EQ(Frame().CurrentMenu(), 4u);
}

TEST_F(KeyTest, KeysOfModalDialogsAndMenusAreNotAccelerators) {
    ASSERT_TRUE(Start());
    QDialog dialog(&Frame());
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_N, Qt::ControlModifier);
    Pump();
    EXPECT_TRUE(Frame().Children().empty());
}

} // namespace
} // namespace tn::test
