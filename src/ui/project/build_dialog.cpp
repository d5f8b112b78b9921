// The Build dialog.
#include "ui/project/build_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tn::ui {

CBuildDialog::CBuildDialog(const std::string& directory, const std::string& target,
                           const std::vector<std::string>& targets, QWidget* parent)
    : QDialog(parent), target_(new QLineEdit(this)) {
    setObjectName("360");
    setWindowTitle("Build");
    auto* where = new QLabel(QString::fromUtf8(directory), this);
    where->setObjectName(QString::number(kDirectory));
    target_->setObjectName(QString::number(kTarget));
    target_->setMaxLength(kMaxTarget);
    target_->setText(QString::fromUtf8(target));
    target_->selectAll();
    auto* form = new QFormLayout;
    form->addRow("Working Directory:", where);
    form->addRow("&Build Target:", target_);
    if (!targets.empty()) {
        list_ = new QListWidget(this);
        list_->setObjectName(QString::number(kTargets));
        for (const std::string& name : targets)
            list_->addItem(QString::fromStdString(name));
        connect(list_, &QListWidget::currentTextChanged, target_, &QLineEdit::setText);
        connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
        form->addRow("&Targets:", list_);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(kOk));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(kCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

std::string CBuildDialog::Target() const {
    return target_->text().toStdString();
}

} // namespace tn::ui
