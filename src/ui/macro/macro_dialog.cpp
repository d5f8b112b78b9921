// The macro dialog.
#include "ui/macro/macro_dialog.h"

#include "ui/app/dialog_controls.h"
#include "ui/macro/macro_controller.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tn::ui {

CMacroDialog::CMacroDialog(QWidget* parent, CMacroController& macros)
    : QDialog(parent), macros_(macros) {
    setWindowTitle(QStringLiteral("Macros"));
    setObjectName(QStringLiteral("MacroDialog"));
    list_ = new QListWidget(this);
    list_->setObjectName(QString::number(kList));
    name_ = new QLineEdit(this);
    name_->setObjectName(QString::number(kName));
    name_->setMaxLength(40);
    count_ = new QSpinBox(this);
    count_->setObjectName(QString::number(kCount));
    count_->setRange(1, 1000000);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Macros:"), list_);
    form->addRow(QStringLiteral("&Name:"), name_);
    form->addRow(QStringLiteral("&Times:"), count_);
    QPushButton* play = MakeButton(this, kPlay, "&Play");
    play->setDefault(true);
    QPushButton* save = MakeButton(this, kSave, "&Save");
    QPushButton* remove = MakeButton(this, kDelete, "&Delete");
    QPushButton* close = MakeButton(this, kClose, "Close");
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {play, save, remove, close})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(play, &QPushButton::clicked, this, &CMacroDialog::Play);
    connect(save, &QPushButton::clicked, this, &CMacroDialog::Save);
    connect(remove, &QPushButton::clicked, this, &CMacroDialog::Delete);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        name_->setText(row > 0 ? list_->item(row)->text() : QString());
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, &CMacroDialog::Play);
    Fill();
}

void CMacroDialog::Fill() {
    list_->clear();
    list_->addItem(QString::fromLatin1(kLastRecording));
    for (const std::string& name : macros_.Library().Names())
        list_->addItem(QString::fromStdString(name));
    list_->setCurrentRow(0);
    list_->setFocus();
}

int CMacroDialog::Count() const {
    return count_->value();
}

std::string CMacroDialog::SelectedName() const {
    return list_->currentRow() > 0 ? list_->currentItem()->text().toStdString() : std::string();
}

void CMacroDialog::Play() {
    playName_ = SelectedName();
    accept();
}

void CMacroDialog::Save() {
    const std::string name = name_->text().toStdString();
    if (!macros_.SaveLast(name)) {
        name_->setFocus();
        return;
    }
    Fill();
    const QList<QListWidgetItem*> found = list_->findItems(QString::fromStdString(name),
                                                           Qt::MatchFixedString);
    if (!found.isEmpty())
        list_->setCurrentItem(found.front());
}

void CMacroDialog::Delete() {
    const std::string name = SelectedName();
    if (!name.empty() && macros_.Delete(name))
        Fill();
}

} // namespace tn::ui
