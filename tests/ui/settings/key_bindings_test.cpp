// The Key Bindings dialog inside Global Settings: its control rules, a binding that works at
// once and after a restart, a removed binding that stays removed, and the two Cancels.
#include "app_fixture.h"

#include "core/resources/command_ids.h"
#include "core/resources/command_table.h"
#include "ui/settings/global_settings_dialog.h"
#include "ui/settings/key_bindings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace tn::test {
namespace {

using Keys = ui::CKeyBindingsDialog;
using Settings = ui::CGlobalSettingsDialog;

class KeyBindingsTest : public AppTest {
protected:
    // Global Settings, its Key Bindings dialog run by `edit` (which answers its result), and
    // then Apply or Cancel of Global Settings.
    void Bind(std::function<int(Keys&)> edit, bool apply = true) {
        BindTwice({std::move(edit)}, apply);
    }
    void BindTwice(std::vector<std::function<int(Keys&)>> edits, bool apply) {
        dialogs.script.push_back([this, edits, apply](QDialog& dialog) {
            auto& settings = static_cast<Settings&>(dialog);
            for (const auto& edit : edits) {
                dialogs.script.push_front(
                    [edit](QDialog& keys) { return edit(static_cast<Keys&>(keys)); });
                settings.findChild<QPushButton*>("254")->click();
            }
            if (!apply)
                return int{QDialog::Rejected};
            settings.accept();
            return settings.result();
        });
        Frame().OnCommand(kCmdGlobalSettings);
    }
    static void SelectCommand(Keys& keys, const char* name) {
        QList<QListWidgetItem*> found = keys.Commands()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        keys.Commands()->setCurrentItem(found[0]);
    }
    // The user's choice of a key in the drop-down list.
    static void ChooseKey(Keys& keys, const char* name) {
        int index = keys.Keys()->findText(name);
        ASSERT_GE(index, 0) << name;
        keys.Keys()->setCurrentIndex(index);
        emit keys.Keys()->activated(index);
    }
    static void SetBinding(Keys& keys, const char* command, const char* key,
                           std::vector<int> boxes) {
        SelectCommand(keys, command);
        ChooseKey(keys, key);
        for (int id : {Keys::kControl, Keys::kShift, Keys::kAlt}) {
            bool wanted = std::find(boxes.begin(), boxes.end(), id) != boxes.end();
            if (keys.Box(id)->isChecked() != wanted)
                keys.Box(id)->click();
        }
        keys.SetButton()->click();
    }
    std::string MenuText(unsigned bar, unsigned command) {
        QAction* item = Frame().MenuBarOf(bar)->FindItem(command);
        return item ? item->text().toStdString() : "<none>";
    }
};

struct Shown {
    std::string key;
    bool control, shift, alt, boxesEnabled, setEnabled;
    friend bool operator==(const Shown&, const Shown&) = default;
};

Shown Show(const Keys& keys) {
    return {keys.Keys()->currentText().toStdString(), keys.Box(Keys::kControl)->isChecked(),
            keys.Box(Keys::kShift)->isChecked(),      keys.Box(Keys::kAlt)->isChecked(),
            keys.Box(Keys::kControl)->isEnabled(),    keys.SetButton()->isEnabled()};
}

TEST_F(KeyBindingsTest, TheControlsFollowTheCommandTheKeyAndTheBoxes) {
    ASSERT_TRUE(Start());
    Bind([&](Keys& keys) {
        EXPECT_EQ(keys.objectName(), "480");
        EXPECT_EQ(keys.windowTitle(), "Key Bindings");
        EXPECT_EQ(keys.Commands()->count(), static_cast<int>(CommandTable().size()));
        EXPECT_EQ(keys.Keys()->count(), 105);
        EXPECT_EQ(keys.Commands()->item(2)->text(), "File:Manage"); // table order, not sorted
        EXPECT_EQ(keys.Keys()->itemText(0), "Unassigned");
        // The first command with its binding; Set waits for a change.
        EXPECT_EQ(keys.Commands()->currentRow(), 0);
        EXPECT_EQ(Show(keys), (Shown{"N", true, false, false, true, false}));
        SelectCommand(keys, "Search:FindPrev");
        EXPECT_EQ(Show(keys), (Shown{"F5", false, true, false, true, false}));
        SelectCommand(keys, "Edit:Merge"); // no binding
        EXPECT_EQ(Show(keys), (Shown{"Unassigned", false, false, false, false, false}));
        // A box clicked while Unassigned is chosen leaves Set greyed; a key enables both.
        keys.Box(Keys::kControl)->setEnabled(true);
        keys.Box(Keys::kControl)->click();
        EXPECT_FALSE(keys.SetButton()->isEnabled());
        ChooseKey(keys, "F7");
        EXPECT_TRUE(keys.SetButton()->isEnabled());
        EXPECT_TRUE(keys.Box(Keys::kAlt)->isEnabled());
        ChooseKey(keys, "Unassigned");
        EXPECT_TRUE(keys.SetButton()->isEnabled());
        EXPECT_FALSE(keys.Box(Keys::kAlt)->isEnabled());
        // Another command greys Set again; a box click with a key enables it.
        SelectCommand(keys, "File:New");
        EXPECT_FALSE(keys.SetButton()->isEnabled());
        keys.Box(Keys::kShift)->click();
        EXPECT_TRUE(keys.SetButton()->isEnabled());
        // The keyboard moves in the key list as well.
        keys.Keys()->setFocus();
        QTest::keyClick(keys.Keys(), Qt::Key_Down);
        EXPECT_EQ(keys.Keys()->currentText(), "O");
        keys.SetButton()->click();
        EXPECT_FALSE(keys.SetButton()->isEnabled());
        keys.findChild<QPushButton*>("259")->click();
        return QDialog::Rejected;
    });
    EXPECT_EQ(help.calls, std::vector<std::string>{"context " + App().helpPath + " 50"});
    // Cancelled: nothing changed.
    EXPECT_EQ(Frame().Accelerators().Find({1 | 8, 'N'}), unsigned{kCmdNew});
}

TEST_F(KeyBindingsTest, ABindingWorksAtOnceAndAfterARestartAndARemovedOneStaysRemoved) {
    ASSERT_TRUE(Start());
    Bind([](Keys& keys) {
        SetBinding(keys, "Help:About", "K", {Keys::kControl, Keys::kAlt});
        SetBinding(keys, "File:New", "Unassigned", {});
        SetBinding(keys, "Edit:Upper", "F5", {}); // Find keeps F5 as well
        keys.accept();
        return keys.result();
    });
    EXPECT_EQ(MenuText(3, kCmdAbout), "&About Tarnel...\tCtrl+Alt+K");
    EXPECT_EQ(MenuText(4, kCmdAbout), "&About Tarnel...\tCtrl+Alt+K");
    EXPECT_EQ(MenuText(3, kCmdNew), "&New");
    EXPECT_EQ(MenuText(4, kCmdUpperCase), "Upp&er Case\tF5");
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Frame().Children().empty());
    Key(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"430", "480", "300"}));
    Frame().OnCommand(kCmdExit);
    std::string saved = Ini();
    for (const char* entry : {"Help:About=75,25", "File:New=0,0", "Edit:Upper=116,1"})
        EXPECT_NE(saved.find(entry), std::string::npos) << entry << "\n" << saved;

    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(MenuText(3, kCmdNew), "&New");
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Frame().Children().empty());
    Key(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(dialogs.shown.back(), "300");
    EXPECT_EQ(Frame().Accelerators().Find({1, 0x74}), unsigned{kCmdUpperCase});
    EXPECT_EQ(Frame().Accelerators().FindBinding(kCmdFind), (AccelEntry{1, 0x74, kCmdFind}));
}

TEST_F(KeyBindingsTest, CancelDropsWhatWasSetSinceTheDialogOpened) {
    ASSERT_TRUE(Start());
    // Cancel of Global Settings drops bindings accepted in it.
    Bind(
        [](Keys& keys) {
            SetBinding(keys, "Help:About", "F10", {});
            keys.accept();
            return keys.result();
        },
        false);
    EXPECT_FALSE(Frame().Accelerators().Find({1, 0x79}));
    EXPECT_EQ(MenuText(3, kCmdAbout), "&About Tarnel...");

    // Accepted once, then changed and cancelled: the first stays, shown on reopening, and the
    // cancelled change is gone.
    std::string shownOnReopening;
    BindTwice({[](Keys& keys) {
                   SetBinding(keys, "Help:About", "F10", {});
                   keys.accept();
                   return keys.result();
               },
               [&](Keys& keys) {
                   SelectCommand(keys, "Help:About");
                   shownOnReopening = keys.Keys()->currentText().toStdString();
                   SetBinding(keys, "File:Open", "Q", {Keys::kControl});
                   return int{QDialog::Rejected};
               }},
              true);
    EXPECT_EQ(shownOnReopening, "F10");
    EXPECT_EQ(Frame().Accelerators().Find({1, 0x79}), unsigned{kCmdAbout});
    EXPECT_FALSE(Frame().Accelerators().Find({9, 'Q'}));
    EXPECT_EQ(MenuText(3, kCmdOpen), "&Open...\tCtrl+O");
    std::string value;
    EXPECT_FALSE(App().settings.GetSetting(kSectionKeyBindings, "File:Open", value));
    ASSERT_TRUE(App().settings.GetSetting(kSectionKeyBindings, "Help:About", value));
    EXPECT_EQ(value, "121,1");
}

// The Shift box binds Shift, alone and with the other two, and shows it again.
TEST_F(KeyBindingsTest, TheShiftBoxBindsShift) {
    ASSERT_TRUE(Start());
    Bind([](Keys& keys) {
        SetBinding(keys, "Edit:Upper", "F6", {Keys::kShift});
        SetBinding(keys, "Edit:Lower", "F6", {Keys::kControl, Keys::kShift, Keys::kAlt});
        keys.accept();
        return keys.result();
    });
    // The key's part of each menu item, after its TAB.
    auto keyText = [&](unsigned command) {
        const std::string text = MenuText(4, command);
        return text.substr(std::min(text.find('\t'), text.size()));
    };
    EXPECT_EQ(keyText(kCmdUpperCase), "\tShift+F6");
    EXPECT_EQ(keyText(kCmdLowerCase), "\tCtrl+Alt+Shift+F6");
    EXPECT_EQ(Frame().Accelerators().Find({1 | 4, 0x75}), unsigned{kCmdUpperCase});
    Bind([](Keys& keys) {
        SelectCommand(keys, "Edit:Upper");
        EXPECT_EQ(Show(keys), (Shown{"F6", false, true, false, true, false}));
        return QDialog::Rejected;
    });
}

} // namespace
} // namespace tn::test
