// The Recover Unsaved Documents dialog.
#include "ui/frame/recovery_dialog.h"

#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/app/dialog_controls.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tn::ui {

CRecoveryDialog::CRecoveryDialog(const std::vector<std::string>& items, QWidget* parent)
    : QDialog(parent) {
    setObjectName("RecoveryDialog");
    setWindowTitle(StringText(str::kRecoveryTitle));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(StringText(str::kRecoveryText), this);
    label->setWordWrap(true);
    layout->addWidget(label);
    list_ = new QListWidget(this);
    for (const std::string& item : items) {
        auto* entry = new QListWidgetItem(QString::fromStdString(item), list_);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Checked);
    }
    list_->setCurrentRow(0);
    // Space checks and unchecks the current item; Enter recovers.
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(this);
    auto* recover =
        buttons->addButton(StringText(str::kRecoverChecked), QDialogButtonBox::AcceptRole);
    auto* discard =
        buttons->addButton(StringText(str::kDiscardAll), QDialogButtonBox::DestructiveRole);
    buttons->addButton(StringText(str::kDecideLater), QDialogButtonBox::RejectRole);
    recover->setObjectName("Recover");
    discard->setObjectName("DiscardAll");
    recover->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(discard, &QPushButton::clicked, this, [this] { done(kDiscardAll); });
    layout->addWidget(buttons);
    list_->setFocus();
    resize(520, 300);
}

bool CRecoveryDialog::IsChecked(std::size_t index) const {
    const QListWidgetItem* item = list_->item(static_cast<int>(index));
    return item && item->checkState() == Qt::Checked;
}

void CRecoveryDialog::SetChecked(std::size_t index, bool checked) {
    if (QListWidgetItem* item = list_->item(static_cast<int>(index)))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

} // namespace tn::ui
