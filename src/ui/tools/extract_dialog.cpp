// The Extract Strings dialog.
#include "ui/tools/extract_dialog.h"

#include "core/files/file_utils.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/app/dialog_controls.h"
#include "ui/tools/center_over_parent.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tn::ui {

CExtractDialog::CExtractDialog(QWidget* parent, ExtractFields fields, Browser browse,
                               std::function<void()> help)
    : QDialog(parent), fields_(std::move(fields)), browser_(std::move(browse)),
      helpAction_(std::move(help)), directory_(new QLabel(NameText(GetCurrentDir()), this)),
      files_(new QLineEdit(NameText(fields_.binaryFiles), this)),
      pattern_(new QLineEdit(NameText(fields_.filterPattern), this)) {
    setObjectName("ExtractDialog");
    setWindowTitle(StringText(str::kExtractDialogTitle));
    auto* form = new QFormLayout;
    form->addRow(StringText(str::kWorkingDirectoryLabel), directory_);
    auto* filesLabel = new QLabel(StringText(str::kBinaryFilesLabel), this);
    filesLabel->setBuddy(files_);
    form->addRow(filesLabel, files_);
    auto* patternLabel = new QLabel(StringText(str::kFilterPatternLabel), this);
    patternLabel->setBuddy(pattern_);
    form->addRow(patternLabel, pattern_);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(StringText(str::kDialogOk), QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setText(StringText(str::kYieldCancel));
    browse_ = buttons->addButton(StringText(str::kExtractBrowse), QDialogButtonBox::ActionRole);
    help_ = buttons->addButton(StringText(str::kExtractHelp), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CExtractDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse_, &QPushButton::clicked, this, &CExtractDialog::Browse);
    connect(help_, &QPushButton::clicked, this, [this] {
        if (helpAction_)
            helpAction_();
        files_->setFocus();
    });
    // OK waits for a change in either field, even when both already hold text.
    ok_->setEnabled(false);
    for (QLineEdit* field : {files_, pattern_})
        connect(field, &QLineEdit::textChanged, this, &CExtractDialog::UpdateOk);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    (files_->text().isEmpty() ? files_ : pattern_)->setFocus();
}

void CExtractDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (parentWidget())
        CenterOverParent(*this, *parentWidget());
}

void CExtractDialog::UpdateOk() {
    ok_->setEnabled(!files_->text().isEmpty() && !pattern_->text().isEmpty());
}

void CExtractDialog::Browse() {
    const std::string chosen = browser_ ? browser_() : std::string();
    if (!chosen.empty()) {
        fields_.binaryFiles = chosen;
        files_->setText(NameText(chosen));
    }
    files_->setFocus();
}

void CExtractDialog::accept() {
    // The default button answers Enter even while it is greyed.
    if (!ok_->isEnabled())
        return;
    fields_.binaryFiles = FieldName(*files_);
    fields_.filterPattern = FieldName(*pattern_);
    QDialog::accept();
}

} // namespace tn::ui
