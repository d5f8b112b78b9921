// The Goto Address dialog: hexadecimal input of either case, empty as 0, and the refusal in
// place of the first character that is not a digit.
#include "ui/viewer/goto_address_dialog.h"

#include "support/fake_ui.h"
#include "ui_fakes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tn::ui {
namespace {

class GotoAddressDialogTest : public ::testing::Test {
protected:
    test::QtApp app;
    test::FakeUi fakes;
};

struct AddressCase {
    const char* text;
    std::uint64_t address;
};

TEST_F(GotoAddressDialogTest, GotoReadsTheHexadecimalAddress) {
    const AddressCase cases[] = {
        {"1A3", 0x1A3},
        {"1a3", 0x1A3},
        {"", 0},
        {"FFFFFFFFFFFFFFFF", 0xFFFFFFFFFFFFFFFF},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.text);
        CGotoAddressDialog dialog("", fakes.beeper);
        dialog.show();
        dialog.AddressField()->setText(c.text);
        QTest::keyClick(dialog.AddressField(), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Address(), c.address);
    }
    EXPECT_TRUE(fakes.beeper.beeps.empty());
}

TEST_F(GotoAddressDialogTest, ANonDigitIsSelectedWithABeepAndTheDialogStays) {
    CGotoAddressDialog dialog("1A0", fakes.beeper);
    EXPECT_EQ(dialog.windowTitle(), "Goto Address");
    EXPECT_EQ(dialog.AddressField()->text(), "1A0");
    EXPECT_EQ(dialog.AddressField()->maxLength(), 16);
    dialog.show();
    dialog.AddressField()->setText("12G4");
    dialog.GotoButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.AddressField()->selectedText(), "G");
    EXPECT_EQ(dialog.AddressField()->selectionStart(), 2);
    EXPECT_EQ(fakes.beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
    // A character outside Latin-1 is refused where it stands too.
    dialog.AddressField()->setText(QString::fromUtf8("1\u20AC"));
    dialog.GotoButton()->click();
    EXPECT_EQ(dialog.AddressField()->selectionStart(), 1);
    EXPECT_EQ(fakes.beeper.beeps.size(), 2u);
}

} // namespace
} // namespace tn::ui
