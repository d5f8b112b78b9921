// The Delete/Touch dialog.
#include "ui/files/delete_touch_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>

namespace tn::ui {

std::string TrimTrailingBlanks(const std::string& text) {
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

CDeleteTouchDialog::CDeleteTouchDialog(const std::string& title, const std::string& directory,
                                       const std::string& list, IBeeper& beeper, QWidget* parent)
    : QDialog(parent), beeper_(beeper) {
    setObjectName("410");
    setWindowTitle(QString::fromStdString(title));
    auto* directoryText = new QLabel(QString::fromStdString(directory), this);
    directoryText->setObjectName(QString::number(kDirectory));
    auto* label = new QLabel(QString::fromStdString(title) + ":", this);
    label->setObjectName(QString::number(kLabel));
    list_ = new QLineEdit(this);
    list_->setObjectName(QString::number(kList));
    // A long expansion must survive whole: the edit's default limit would cut it.
    list_->setMaxLength(INT_MAX);
    list_->setText(QString::fromStdString(list));
    list_->setMinimumWidth(360);
    label->setBuddy(list_);
    ok_ = new QPushButton("&OK", this);
    ok_->setObjectName(QString::number(kOk));
    ok_->setDefault(true);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName(QString::number(kCancel));

    auto* form = new QFormLayout;
    form->addRow("Working Directory:", directoryText);
    form->addRow(label, list_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(list_, &QLineEdit::textChanged, this,
            [this](const QString& text) { ok_->setEnabled(!text.isEmpty()); });
    connect(ok_, &QPushButton::clicked, this, &CDeleteTouchDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ok_->setEnabled(!list_->text().isEmpty());
    list_->setFocus();
}

void CDeleteTouchDialog::accept() {
    std::string text = TrimTrailingBlanks(list_->text().toStdString());
    if (text.empty()) {
        beeper_.Beep(MB_ICONSTOP);
        list_->setFocus();
        return;
    }
    result_ = text;
    QDialog::accept();
}

} // namespace tn::ui
