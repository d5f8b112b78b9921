// Keyboard macros in a running program: recorded from keys, commands and typed text, played
// from the dialog a number of times as one undo step, saved by name, and played by name after
// the program started again over the same settings file.
#include "file_edit_fixture.h"

#include "core/resources/command_ids.h"
#include "ui/macro/macro_controller.h"
#include "ui/macro/macro_dialog.h"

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

TEST_F(MacroWindow, PlayingNothingOnlyBeeps) {
    Start();
    Command(kNew);
    beeper.beeps.clear();
    WithDialog([](CMacroDialog& dialog) { Click(dialog, CMacroDialog::kPlay); });
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
}

} // namespace
} // namespace tn::test
