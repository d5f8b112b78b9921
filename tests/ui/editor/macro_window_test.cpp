// Keyboard macros in a running program: recorded from keys, commands and typed text, played
// from the dialog a number of times as one undo step, saved by name, and played by name after
// the program started again over the same settings file.
#include "file_edit_fixture.h"

#include "core/resources/command_ids.h"
#include "ui/macro/macro_controller.h"
#include "ui/macro/macro_dialog.h"
#include "ui/settings/global_settings_dialog.h"
#include "ui/settings/key_bindings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace tn::test {
namespace {

using ui::CMacroDialog;

class MacroWindow : public FileEditTest {
protected:
    ui::CTnEdit& Edit() { return Active()->Edit(); }
    std::string Text() { return std::string(Edit().GetText()); }
    ui::CMacroController& Macros() { return *Frame().FindController<ui::CMacroController>(); }
    // The macro dialog, answered by `answer` on the dialog.
    void WithDialog(std::function<void(CMacroDialog&)> answer) {
        dialogs.script.push_back([answer](QDialog& dialog) {
            auto& macros = static_cast<CMacroDialog&>(dialog);
            answer(macros);
            return macros.result();
        });
        Key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        Pump();
    }
    static void Click(CMacroDialog& dialog, int id) {
        dialog.findChild<QPushButton*>(QString::number(id))->click();
    }
    static void Select(CMacroDialog& dialog, const QString& name) {
        const auto found = dialog.List()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        dialog.List()->setCurrentItem(found.front());
    }
    // Global Settings, its Key Bindings dialog answered by `edit`, then Apply.
    void WithKeyBindings(std::function<void(ui::CKeyBindingsDialog&)> edit) {
        dialogs.script.push_back([this, edit](QDialog& dialog) {
            auto& settings = static_cast<ui::CGlobalSettingsDialog&>(dialog);
            dialogs.script.push_front([edit](QDialog& keys) {
                auto& bindings = static_cast<ui::CKeyBindingsDialog&>(keys);
                edit(bindings);
                return int{QDialog::Accepted};
            });
            settings.findChild<QPushButton*>("254")->click();
            settings.accept();
            return settings.result();
        });
        Command(kCmdGlobalSettings);
        Pump();
    }
    static void SelectCommand(ui::CKeyBindingsDialog& keys, const QString& name) {
        const auto found = keys.Commands()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        keys.Commands()->setCurrentItem(found.front());
    }
    // Saves the last recording under `name` from the macro dialog.
    void SaveAs(const QString& name) {
        WithDialog([name](CMacroDialog& dialog) {
            dialog.NameField()->setText(name);
            Click(dialog, CMacroDialog::kSave);
            Click(dialog, CMacroDialog::kClose);
        });
    }
};

TEST_F(MacroWindow, RecordedPlayedSavedAndPlayedByNameAfterARestart) {
    const std::string path = dir.Write("lines.c", "ab\r\ncd\r\nef\r\ngh\r\nij\r\n");
    Start({path});
    ASSERT_NE(Active(), nullptr);
    Edit().setFocus();
    Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Macros().Recording());
    EXPECT_NE(StatusMessage().find("Recording"), std::string::npos) << StatusMessage();
    Type("x");
    Key(Qt::Key_U, Qt::ControlModifier); // Edit:Upper on the next character
    Key(Qt::Key_Home);
    Key(Qt::Key_Down);
    Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Macros().Recording());
    EXPECT_EQ(SerializeMacro(Macros().LastMacro()), "T:x;C:Edit:Upper;K:Home;K:Down Arrow");
    EXPECT_EQ(Text(), "xAb\r\ncd\r\nef\r\ngh\r\nij\r\n");

    // Twice from the dialog, then one undo takes both back.
    WithDialog([](CMacroDialog& dialog) {
        dialog.CountField()->setValue(2);
        Click(dialog, CMacroDialog::kPlay);
    });
    EXPECT_EQ(Text(), "xAb\r\nxCd\r\nxEf\r\ngh\r\nij\r\n");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "xAb\r\ncd\r\nef\r\ngh\r\nij\r\n");

    // Saved under a name; a bad name is refused in place.
    WithDialog([this](CMacroDialog& dialog) {
        dialog.NameField()->setText("bad=name");
        Click(dialog, CMacroDialog::kSave);
        EXPECT_EQ(dialog.List()->count(), 1);
        dialog.NameField()->setText("Mark Line");
        Click(dialog, CMacroDialog::kSave);
        EXPECT_EQ(dialog.List()->count(), 2);
        Click(dialog, CMacroDialog::kClose);
    });
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(Exit());
    EXPECT_NE(Ini().find("[Macros]"), std::string::npos) << Ini();
    EXPECT_NE(Ini().find("Mark Line=T:x;C:Edit:Upper;K:Home;K:Down Arrow"), std::string::npos)
        << Ini();

    // A new program over the same settings file: the macro plays by name.
    Start({path});
    ASSERT_NE(Active(), nullptr);
    Edit().setFocus();
    Edit().SetSel(Edit().LineIndex(3), Edit().LineIndex(3));
    WithDialog([](CMacroDialog& dialog) {
        Select(dialog, "Mark Line");
        Click(dialog, CMacroDialog::kPlay);
    });
    EXPECT_EQ(Text(), "xAb\r\ncd\r\nef\r\nxGh\r\nij\r\n");
    // And it goes.
    WithDialog([](CMacroDialog& dialog) {
        Select(dialog, "Mark Line");
        Click(dialog, CMacroDialog::kDelete);
        EXPECT_EQ(dialog.List()->count(), 1);
        Click(dialog, CMacroDialog::kClose);
    });
    ASSERT_TRUE(Exit());
    EXPECT_EQ(Ini().find("Mark Line="), std::string::npos) << Ini();
}

// A named macro bound to a key in the Key Bindings dialog plays by that key, and goes on doing
// so in a new program over the same settings file, whatever number its command had; the
// dialog shows the binding there. A recording that presses the key takes the macro's steps.
TEST_F(MacroWindow, ANamedMacroBoundToAKeyPlaysByItAfterARestart) {
    const std::string path = dir.Write("keys.c", "ab\r\ncd\r\nef\r\ngh\r\n");
    Start({path});
    ASSERT_NE(Active(), nullptr);
    Edit().setFocus();
    Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    Key(Qt::Key_Home);
    Key(Qt::Key_Down);
    Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    SaveAs("Zdown"); // listed after the next one, so that its command changes at the restart
    Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    Type("#");
    Key(Qt::Key_Home);
    Key(Qt::Key_Down);
    Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    SaveAs("Hash Line");
    EXPECT_EQ(Text(), "ab\r\n#cd\r\nef\r\ngh\r\n");

    WithKeyBindings([](ui::CKeyBindingsDialog& keys) {
        SelectCommand(keys, "Macro:Hash Line");
        EXPECT_EQ(keys.Keys()->currentText(), "Unassigned");
        keys.Keys()->setCurrentIndex(keys.Keys()->findText("J"));
        emit keys.Keys()->activated(keys.Keys()->currentIndex());
        keys.Box(ui::CKeyBindingsDialog::kControl)->click();
        keys.Box(ui::CKeyBindingsDialog::kAlt)->click();
        keys.SetButton()->click();
    });
    Key(Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Text(), "ab\r\n#cd\r\n#ef\r\ngh\r\n");
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(Exit());
    EXPECT_NE(Ini().find("Macro:Hash Line=74,25"), std::string::npos) << Ini();

    Start({path});
    ASSERT_NE(Active(), nullptr);
    EXPECT_NE(Macros().Library().CommandOf("Hash Line"), Macros().Library().CommandOf("Zdown"));
    Edit().setFocus();
    Edit().SetSel(Edit().LineIndex(3), Edit().LineIndex(3));
    Key(Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Text(), "ab\r\n#cd\r\n#ef\r\n#gh\r\n");
    // One undo step, as from the dialog.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "ab\r\n#cd\r\n#ef\r\ngh\r\n");

    // Recorded through the key: the steps, not the key, so that a new binding changes nothing.
    Edit().SetSel(0, 0);
    Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    Key(Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SerializeMacro(Macros().LastMacro()), "T:#;K:Home;K:Down Arrow");

    // The dialog shows the binding, and Unassigned removes it.
    WithKeyBindings([](ui::CKeyBindingsDialog& keys) {
        SelectCommand(keys, "Macro:Hash Line");
        EXPECT_EQ(keys.Keys()->currentText(), "J");
        EXPECT_TRUE(keys.Box(ui::CKeyBindingsDialog::kControl)->isChecked());
        EXPECT_TRUE(keys.Box(ui::CKeyBindingsDialog::kAlt)->isChecked());
        EXPECT_FALSE(keys.Box(ui::CKeyBindingsDialog::kShift)->isChecked());
        keys.Keys()->setCurrentIndex(0);
        emit keys.Keys()->activated(0);
        keys.SetButton()->click();
    });
    const std::string before = Text();
    Key(Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Text(), before);
}

// A long playing brings the caret into view once at the end, gives the painting back, and a
// step that fails at every turn beeps once, as a command at many carets does.
TEST_F(MacroWindow, ALongPlayingEndsWithTheCaretInViewAndBeepsOnce) {
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "x\r\n";
    Start({dir.Write("long.txt", text)});
    ASSERT_NE(Active(), nullptr);
    Edit().SetSel(0, 0);
    CMacro down;
    down.AddCommand(kCmdMoveFwdStart); // to the next line's start: no scroll of its own
    Macros().Play(down, 300);
    EXPECT_EQ(Edit().LineFromChar(kNoPos), 300u);
    const std::size_t first = Edit().GetFirstVisibleLine();
    EXPECT_LE(first, 300u);
    EXPECT_LT(300u, first + Edit().GetVisibleLineCount());
    EXPECT_TRUE(Edit().viewport()->updatesEnabled());

    Edit().SetSel(Edit().GetTextLength(), Edit().GetTextLength());
    beeper.beeps.clear();
    CMacro upper;
    upper.AddCommand(kCmdUpperCase); // nothing to change at the end of the text
    Macros().Play(upper, 5);
    EXPECT_EQ(beeper.beeps.size(), 1u);
}

TEST_F(MacroWindow, PlayingNothingOnlyBeeps) {
    Start();
    Command(kNew);
    beeper.beeps.clear();
    WithDialog([](CMacroDialog& dialog) { Click(dialog, CMacroDialog::kPlay); });
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
}

} // namespace
} // namespace tn::test
