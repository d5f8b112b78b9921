// The Goto Address dialog (335) of the hexadecimal view: a Hex Address field, Goto and Cancel.
#pragma once

#include "core/platform/user_interface.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QLineEdit;
class QPushButton;

namespace tn::ui {

class CGotoAddressDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 335;
    static constexpr int kAddressFieldId = 201;

    CGotoAddressDialog(const std::string& initialText, IBeeper& beeper, QWidget* parent = nullptr);

    QLineEdit* AddressField() const { return field_; }
    QPushButton* GotoButton() const { return gotoButton_; }
    // The address read when the dialog ended with Goto.
    std::uint64_t Address() const { return address_; }

private:
    // Ends the dialog with the address, or selects the first character that is not a
    // hexadecimal digit and beeps, leaving the dialog open.
    void Goto();

    IBeeper& beeper_;
    QLineEdit* field_;
    QPushButton* gotoButton_;
    std::uint64_t address_ = 0;
};

} // namespace tn::ui
