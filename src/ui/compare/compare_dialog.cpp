// The Compare Files dialog.
#include "ui/compare/compare_dialog.h"

#include "core/compare/compare_command.h"
#include "core/files/file_utils.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/app/dialog_controls.h"
#include "ui/tools/center_over_parent.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tn::ui {

CCompareDialog::CCompareDialog(QWidget* parent, const UserInterface& ui, Browser browse)
    : QDialog(parent), ui_(ui), browser_(std::move(browse)),
      directory_(new QLabel(NameText(GetCurrentDir()), this)), fields_{new QLineEdit(this),
                                                                       new QLineEdit(this)} {
    setObjectName("CompareDialog");
    setWindowTitle(StringText(str::kCompareDialogTitle));
    auto* form = new QFormLayout;
    form->addRow(StringText(str::kWorkingDirectoryLabel), directory_);
    const unsigned labels[2] = {str::kFirstFileLabel, str::kSecondFileLabel};
    for (int i = 0; i < 2; ++i) {
        fields_[i]->setMaxLength(kNameLimit);
        fields_[i]->installEventFilter(this);
        connect(fields_[i], &QLineEdit::textChanged, this, &CCompareDialog::UpdateOk);
        auto* label = new QLabel(StringText(labels[i]), this);
        label->setBuddy(fields_[i]);
        form->addRow(label, fields_[i]);
    }
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(StringText(str::kDialogOk), QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setText(StringText(str::kYieldCancel));
    browse_ = buttons->addButton(StringText(str::kCompareBrowse), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CCompareDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse_, &QPushButton::clicked, this, &CCompareDialog::Browse);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    UpdateOk();
}

void CCompareDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (parentWidget())
        CenterOverParent(*this, *parentWidget());
}

bool CCompareDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        lastField_ = watched == fields_[1] ? 1 : 0;
    return QDialog::eventFilter(watched, event);
}

void CCompareDialog::UpdateOk() {
    ok_->setEnabled(!fields_[0]->text().isEmpty() && !fields_[1]->text().isEmpty());
}

void CCompareDialog::Browse() {
    QLineEdit* field = fields_[lastField_];
    const std::string chosen = browser_ ? browser_() : std::string();
    if (!chosen.empty())
        field->setText(NameText(chosen));
    field->setFocus();
}

void CCompareDialog::accept() {
    // The default button answers Enter even while it is greyed.
    if (!ok_->isEnabled())
        return;
    const CompareNameCheck check =
        CheckCompareNames(FieldName(*fields_[0]), FieldName(*fields_[1]));
    if (!check.ok) {
        ShowCompareNameWarning(ui_, check);
        fields_[check.field]->setFocus();
        fields_[check.field]->selectAll();
        return;
    }
    first_ = check.first;
    second_ = check.second;
    fields_[0]->setText(NameText(first_));
    fields_[1]->setText(NameText(second_));
    QDialog::accept();
}

} // namespace tn::ui
