// The Goto Address dialog: reads the hexadecimal address, refusing bad input in place.
#include "ui/viewer/goto_address_dialog.h"

#include "core/viewer/hex_dump.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tn::ui {

CGotoAddressDialog::CGotoAddressDialog(const std::string& initialText, IBeeper& beeper,
                                       QWidget* parent)
    : QDialog(parent), beeper_(beeper), field_(new QLineEdit(this)) {
    setWindowTitle(tr("Goto Address"));
    field_->setObjectName(QStringLiteral("hexAddress"));
    // Long enough for any 64-bit address of a file over 4 GB.
    field_->setMaxLength(kGotoAddressFieldLimit);
    field_->setText(QString::fromStdString(initialText));
    field_->selectAll();
    auto* form = new QFormLayout;
    form->addRow(tr("&Hex Address:"), field_);
    auto* buttons = new QDialogButtonBox(this);
    gotoButton_ = buttons->addButton(tr("&Goto"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    gotoButton_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CGotoAddressDialog::Goto);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CGotoAddressDialog::Goto() {
    QString text = field_->text();
    // Characters outside Latin-1 become '?', which is refused at the same position.
    HexAddressText address = ParseHexAddress(text.toLatin1().toStdString());
    if (!address.valid) {
        field_->setFocus();
        field_->setSelection(static_cast<int>(address.errorPosition), 1);
        beeper_.Beep(MB_ICONEXCLAMATION);
        return;
    }
    address_ = address.value;
    accept();
}

} // namespace tn::ui
