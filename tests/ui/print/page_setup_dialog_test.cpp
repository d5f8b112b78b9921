// The Page Setup and Printer Font dialogs of Global Settings: what they show in inches and
// centimetres, the margin check, and what Apply stores.
#include "print_fixture.h"
#include "ui/app/fixed_font_dialog.h"

#include "ui/print/page_setup_dialog.h"
#include "ui/settings/global_settings_dialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace tn::test {
namespace {

using ui::CPageSetupDialog;

class PageSetupTest : public PrintTest {
protected:
    // Global Settings with the Page Setup dialog answered by `edit`, then Apply or Cancel.
    void RunPageSetup(std::function<int(CPageSetupDialog&)> edit, bool apply = true) {
        dialogs.script.push_back([apply](QDialog& dialog) {
            dialog.findChild<QPushButton*>("253")->click();
            if (!apply)
                return static_cast<int>(QDialog::Rejected);
            dialog.accept();
            return dialog.result();
        });
        // The page dialog runs inside the click, before Global Settings answers.
        dialogs.script.push_back(
            [edit](QDialog& dialog) { return edit(static_cast<CPageSetupDialog&>(dialog)); });
        Frame().OnCommand(kCmdGlobalSettings);
    }
    std::string Text(CPageSetupDialog& dialog, int id) {
        return dialog.Field(id)->text().toStdString();
    }
    // OK pressed with the dialog's own check; the dialog's answer.
    static int PressOk(CPageSetupDialog& dialog) {
        dialog.accept();
        return dialog.result();
    }
};

TEST_F(PageSetupTest, ShowsTheStoredSetupInInchesOrCentimetres) {
    Start();
    for (bool metric : {false, true}) {
        regional.Set("iMeasure", metric ? "0" : "1");
        std::map<int, std::string> shown;
        std::string title;
        RunPageSetup(
            [&](CPageSetupDialog& dialog) {
                for (int id = 201; id <= 206; ++id)
                    shown[id] = Text(dialog, id);
                title = dialog.MarginsBox()->title().toStdString();
                return static_cast<int>(QDialog::Rejected);
            },
            false);
        std::map<int, std::string> expected =
            metric ? std::map<int, std::string>{{201, "&f"},   {202, "Page &p"}, {203, "2.50"},
                                                {204, "2.50"}, {205, "2.00"},    {206, "2.00"}}
                   : std::map<int, std::string>{{201, "&f"},   {202, "Page &p"}, {203, "0.98"},
                                                {204, "0.98"}, {205, "0.79"},    {206, "0.79"}};
        EXPECT_EQ(shown, expected) << metric;
        EXPECT_EQ(title, metric ? "Margins (cm)" : "Margins (inches)");
    }
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"430", "470", "430", "470"}));
}

TEST_F(PageSetupTest, AppliedSettingsStoreTheMarginsHeaderAndFooter) {
    Start();
    RunPageSetup([&](CPageSetupDialog& dialog) {
        dialog.Field(201)->setText("&l&F");
        dialog.Field(202)->setText("");
        dialog.Field(203)->setText("1.5");
        dialog.Field(204)->setText("1");
        dialog.Field(205)->setText("");
        dialog.Field(206)->setText("0.79");
        return PressOk(dialog);
    });
    std::string value;
    App().settings.GetSetting(0, "PageMargins", value);
    EXPECT_EQ(value, "381,0,254,200");
    App().settings.GetSetting(0, "PageHeader", value);
    EXPECT_EQ(value, "&l&F");
    EXPECT_TRUE(App().settings.GetSetting(0, "PageFooter", value));
    EXPECT_EQ(value, "");

    // Cancelling Global Settings drops what the page dialog chose.
    RunPageSetup(
        [&](CPageSetupDialog& dialog) {
            dialog.Field(203)->setText("3");
            return PressOk(dialog);
        },
        false);
    App().settings.GetSetting(0, "PageMargins", value);
    EXPECT_EQ(value, "381,0,254,200");
}

TEST_F(PageSetupTest, AFieldThatIsNoNumberKeepsTheDialogOpen) {
    Start();
    for (const char* text : {"1 ", "-1", "1,5", "abc"}) {
        messages.shown.clear();
        int answer = 0;
        RunPageSetup(
            [&](CPageSetupDialog& dialog) {
                dialog.Field(205)->setText(text);
                answer = PressOk(dialog);
                return answer;
            },
            false);
        EXPECT_NE(answer, QDialog::Accepted) << text;
        ASSERT_EQ(messages.shown.size(), 1u) << text;
        EXPECT_EQ(messages.shown[0].text, "Invalid setting for margin");
        EXPECT_EQ(messages.shown[0].style, unsigned{MB_ICONSTOP});
    }
}

TEST_F(PageSetupTest, AHeaderTooLongForItsRoomIsRefused) {
    Start();
    int answer = 0;
    RunPageSetup(
        [&](CPageSetupDialog& dialog) {
            dialog.Field(201)->setText(QString(1000, 'h'));
            answer = PressOk(dialog);
            return answer;
        },
        false);
    EXPECT_NE(answer, QDialog::Accepted);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "The header and the footer may hold at most 255 characters");
}

TEST_F(PageSetupTest, PrinterFontStoresTheChosenFontAsANegativePointSize) {
    Start();
    dialogs.script.push_back([](QDialog& dialog) {
        dialog.findChild<QPushButton*>("252")->click();
        dialog.accept();
        return dialog.result();
    });
    dialogs.script.push_back([](QDialog& dialog) {
        auto& fonts = static_cast<ui::CFixedFontDialog&>(dialog);
        EXPECT_FALSE(fonts.Families().contains("DejaVu Sans"));
        QFont font("DejaVu Sans Mono", 12, QFont::Normal, false);
        fonts.setCurrentFont(font);
        // Picking the family again takes its regular style, never its oblique one.
        fonts.SelectFamily("Monospace");
        fonts.SelectFamily("DejaVu Sans Mono");
        EXPECT_EQ(fonts.CurrentStyle(), "Book");
        fonts.accept();
        return fonts.result();
    });
    Frame().OnCommand(kCmdGlobalSettings);
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"430", "PrinterFont"}));
    std::string value;
    App().settings.GetSetting(0, "PrinterFont", value);
    EXPECT_EQ(value, "DejaVu Sans Mono,-12,400,0");
}

// The limit itself: a header of exactly 255 characters is taken, one more is refused.
TEST_F(PageSetupTest, AHeaderOfExactlyTheLimitIsTaken) {
    Start();
    for (int length : {255, 256}) {
        messages.shown.clear();
        int answer = 0;
        RunPageSetup(
            [&](CPageSetupDialog& dialog) {
                dialog.Field(201)->setText(QString(length, 'h'));
                answer = PressOk(dialog);
                return answer;
            },
            false);
        EXPECT_EQ(answer == QDialog::Accepted, length == 255) << length;
        EXPECT_EQ(messages.shown.size(), length == 255 ? 0u : 1u) << length;
    }
}

} // namespace
} // namespace tn::test
