// The Global Settings dialog: what it shows, the coupled boxes, the digit fields, the
// validation, and what the frame makes of Apply and Cancel.
#include "app_fixture.h"
#include "ui/app/fixed_font_dialog.h"

#include "core/resources/command_ids.h"
#include "core/resources/string_table.h"
#include "ui/app/font_description.h"
#include "ui/settings/global_settings_dialog.h"
#include "ui/settings/num_edit.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>

#include <fstream>

namespace tn::test {
namespace {

using Dialog = ui::CGlobalSettingsDialog;

class GlobalSettingsTest : public AppTest {
protected:
    // Runs Global Settings with `edit` working on the open dialog; the dialog's result is
    // what `edit` answers.
    void RunWith(std::function<int(Dialog&)> edit) {
        dialogs.script.push_back(
            [edit](QDialog& dialog) { return edit(static_cast<Dialog&>(dialog)); });
        Frame().OnCommand(kCmdGlobalSettings);
    }
};

TEST_F(GlobalSettingsTest, ShowsTheSwitchesFlagsAndSpacing) {
    // Flags 0x443: status bar and clock hidden, .BAK files, maintain indentation.
    std::ofstream(ini) << "[Settings]\nSaveWindows=0\nFlags=10001000011\nTabSize=6\nShiftWidth=3\n";
    ASSERT_TRUE(Start());
    std::map<int, bool> shown;
    std::string tab, indent;
    std::vector<bool> enabled;
    RunWith([&](Dialog& dialog) {
        for (int id = 261; id <= 274; ++id)
            shown[id] = dialog.Box(id)->isChecked();
        tab = dialog.TabField()->text().toStdString();
        indent = dialog.IndentField()->text().toStdString();
        for (const char* name : {"251", "252", "253", "254", "259"})
            enabled.push_back(dialog.findChild<QPushButton*>(name)->isEnabled());
        return QDialog::Rejected;
    });
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"430"});
    std::map<int, bool> expected = {{261, true},  {262, false}, {263, false}, {264, true},
                                    {265, false}, {266, true},  {267, true},  {268, false},
                                    {269, true},  {270, true},  {271, true},  {272, false},
                                    {273, true},  {274, false}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(tab, "6");
    EXPECT_EQ(indent, "3");
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true, true}));
}

TEST_F(GlobalSettingsTest, MaintainIndentationAndBlockIndentAreCoupled) {
    ASSERT_TRUE(Start());
    RunWith([](Dialog& dialog) {
        QCheckBox* maintain = dialog.Box(273);
        QCheckBox* block = dialog.Box(274);
        maintain->setChecked(false);
        EXPECT_FALSE(block->isChecked());
        block->setChecked(true);
        EXPECT_TRUE(maintain->isChecked());
        maintain->setChecked(false);
        EXPECT_FALSE(block->isChecked());
        maintain->setChecked(true);
        EXPECT_FALSE(block->isChecked()); // checking 273 leaves 274 alone
        return QDialog::Rejected;
    });
}

TEST_F(GlobalSettingsTest, SpacingBelowTwoIsRefusedAndTheDialogStaysOpen) {
    ASSERT_TRUE(Start());
    struct Case {
        const char* tab;
        const char* indent;
        const char* message;
    } cases[] = {{"1", "4", "Tab size must be greater than 1"},
                 {"", "4", "Tab size must be greater than 1"},
                 {"1", "1", "Tab size must be greater than 1"},
                 {"8", "1", "Indent size must be greater than 1"},
                 {"8", "0", "Indent size must be greater than 1"}};
    for (const Case& c : cases) {
        messages.shown.clear();
        bool stayedOpen = false;
        RunWith([&](Dialog& dialog) {
            dialog.TabField()->setText(c.tab);
            dialog.IndentField()->setText(c.indent);
            dialog.accept();
            stayedOpen = dialog.result() != QDialog::Accepted;
            return stayedOpen ? QDialog::Rejected : QDialog::Accepted;
        });
        EXPECT_TRUE(stayedOpen) << c.tab << "/" << c.indent;
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.message);
        EXPECT_EQ(messages.shown[0].style, unsigned{MB_ICONEXCLAMATION});
    }
    EXPECT_EQ(App().settings.tabSize, 8);
}

TEST_F(GlobalSettingsTest, TheDigitFieldsTakeTwoDigitsAndBeepAtAnythingElse) {
    ASSERT_TRUE(Start());
    RunWith([&](Dialog& dialog) {
        ui::CNumEdit* tab = dialog.TabField();
        tab->clear();
        QTest::keyClicks(tab, "1x2");
        EXPECT_EQ(tab->text(), "12");
        QTest::keyClicks(tab, "3");
        EXPECT_EQ(tab->text(), "12");
        QTest::keyClick(tab, Qt::Key_Backspace);
        EXPECT_EQ(tab->text(), "1");
        return QDialog::Rejected;
    });
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
}

// The field's own editing keys work in it, with a document window open whose frame binds
// several of the same keys, and never beep.
TEST_F(GlobalSettingsTest, TheDigitFieldsKeepTheirEditingKeys) {
    ASSERT_TRUE(Start());
    NewWindow();
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    RunWith([&](Dialog& dialog) {
        dialog.show();
        ui::CNumEdit* tab = dialog.TabField();
        tab->setFocus();
        struct Step {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* typed; // typed after the key
            const char* expected;
        } steps[] = {
            {Qt::Key_A, ctrl, "4", "4"},             // select all, then type over it
            {Qt::Key_A, ctrl, "", "4"},              // copy the selection...
            {Qt::Key_C, ctrl, "", "4"},
            {Qt::Key_End, Qt::NoModifier, "", "4"},  // ...and paste it after itself
            {Qt::Key_V, ctrl, "", "44"},
            {Qt::Key_Z, ctrl, "", "4"},              // undo the paste
            {Qt::Key_Home, Qt::NoModifier, "1", "14"},
            {Qt::Key_Left, Qt::ShiftModifier, "", "14"},
            {Qt::Key_X, ctrl, "", "4"},              // cut the selected 1
            {Qt::Key_End, Qt::NoModifier, "", "4"},
            {Qt::Key_Home, Qt::ShiftModifier, "6", "6"},
        };
        for (const Step& step : steps) {
            QTest::keyClick(tab, step.key, step.modifiers);
            QTest::keyClicks(tab, step.typed);
            EXPECT_EQ(tab->text().toStdString(), step.expected) << step.key << "+" << step.typed;
        }
        return QDialog::Rejected;
    });
    EXPECT_TRUE(beeper.beeps.empty());
}

TEST_F(GlobalSettingsTest, ApplyStoresTheSettingsAndCancelChangesNothing) {
    ASSERT_TRUE(Start());
    ui::CTnChild* child = NewWindow();
    (void)child;
    // The same changes, cancelled and then applied.
    auto change = [](Dialog& dialog) {
        dialog.Box(261)->setChecked(false);
        dialog.Box(270)->setChecked(true);
        dialog.Box(268)->setChecked(true);
        dialog.TabField()->setText("12");
        dialog.IndentField()->setText("3");
    };
    RunWith([&](Dialog& dialog) {
        change(dialog);
        return QDialog::Rejected;
    });
    EXPECT_EQ(App().settings.saveSettings, 1);
    EXPECT_EQ(App().settings.flags, 0x408u);
    EXPECT_EQ(App().settings.tabSize, 8);

    RunWith([&](Dialog& dialog) {
        change(dialog);
        dialog.accept();
        return dialog.result();
    });
    EXPECT_EQ(App().settings.saveSettings, 0);
    EXPECT_EQ(App().settings.flags, 0x548u);
    EXPECT_EQ(App().settings.tabSize, 12);
    EXPECT_EQ(App().settings.shiftWidth, 3);

    // With Save Settings on Exit off the changed switches are not written, but the switch is.
    Frame().OnCommand(kCmdExit);
    std::string saved = Ini();
    EXPECT_NE(saved.find("SaveSettings=0"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("TabSize"), std::string::npos) << saved;
}

TEST_F(GlobalSettingsTest, AChosenScreenFontIsStoredAndGivenToTheWindows) {
    ASSERT_TRUE(Start());
    ui::CTnChild* child = NewWindow();
    QFont chosen("DejaVu Sans Mono");
    chosen.setPointSize(15);
    RunWith([&](Dialog& dialog) {
        dialogs.script.push_back([&](QDialog& font) {
            static_cast<ui::CFixedFontDialog&>(font).setCurrentFont(chosen);
            font.accept();
            return font.result();
        });
        dialog.findChild<QPushButton*>("251")->click();
        dialog.accept();
        return dialog.result();
    });
    ScreenFontDescription description = ui::DescriptionOfFont(App().screenFont);
    EXPECT_EQ(App().screenFont.family(), chosen.family());
    EXPECT_EQ(child->windowFont, App().screenFont);
    EXPECT_LT(description.height, 0);
    std::string stored;
    ASSERT_TRUE(App().settings.GetSetting(kSectionSettings, "ScreenFont", stored));
    EXPECT_EQ(stored, FormatFontSetting(description));

    // The next start makes the same font from the setting.
    Frame().OnCommand(kCmdExit);
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().screenFont.family(), chosen.family());
    EXPECT_EQ(QFontInfo(App().screenFont).pixelSize(), -description.height);
}

// The screen font is chosen among fixed-pitch families only, and a family comes in its
// regular style, whatever order the system lists its styles in.
TEST_F(GlobalSettingsTest, TheScreenFontDialogOffersFixedPitchFamiliesInTheirRegularStyle) {
    ASSERT_TRUE(Start());
    QStringList families;
    QString style;
    QFont font;
    RunWith([&](Dialog& dialog) {
        dialogs.script.push_back([&](QDialog& shown) {
            auto& fonts = static_cast<ui::CFixedFontDialog&>(shown);
            families = fonts.Families();
            fonts.SelectFamily("DejaVu Sans Mono");
            style = fonts.CurrentStyle();
            fonts.accept();
            font = fonts.selectedFont();
            return fonts.result();
        });
        dialog.findChild<QPushButton*>("251")->click();
        return QDialog::Rejected;
    });
    EXPECT_TRUE(families.contains("DejaVu Sans Mono")) << families.join(", ").toStdString();
    for (const QString& family : families)
        EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
    for (const char* proportional : {"DejaVu Sans", "DejaVu Serif", "Sans Serif"})
        EXPECT_FALSE(families.contains(proportional)) << proportional;
    for (const QString& family : families)
        EXPECT_FALSE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol))
            << family.toStdString();
    EXPECT_EQ(style, "Book");
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(font.weight(), QFont::Normal);
}

TEST_F(GlobalSettingsTest, ALongFaceNameIsStoredCutBetweenCharacters) {
    // 16 two-byte characters: the 31 bytes of room hold 15 of them.
    QFont font(QString::fromUtf8("éééééééééééééééé"));
    ScreenFontDescription description = ui::DescriptionOfFont(font);
    EXPECT_EQ(description.faceName, "ééééééééééééééé");
}

TEST_F(GlobalSettingsTest, HelpOpensTopicTen) {
    ASSERT_TRUE(Start());
    RunWith([](Dialog& dialog) {
        dialog.findChild<QPushButton*>("259")->click();
        return QDialog::Rejected;
    });
    EXPECT_EQ(help.calls, std::vector<std::string>{"context " + App().helpPath + " 10"});
}

} // namespace
} // namespace tn::test
