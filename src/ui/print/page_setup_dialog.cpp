// The Page Setup dialog.
#include "ui/print/page_setup_dialog.h"

#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tn::ui {

CPageSetupDialog::CPageSetupDialog(const PageSetup& current, const MarginUnits& units,
                                   const UserInterface& ui, std::function<void()> help,
                                   QWidget* parent)
    : QDialog(parent), ui_(ui), units_(units), help_(std::move(help)), result_(current) {
    setObjectName("470");
    setWindowTitle("Page Setup");
    auto* layout = new QVBoxLayout(this);
    auto* texts = new QFormLayout;
    texts->addRow("H&eader:", AddField(kHeader));
    texts->addRow("&Footer:", AddField(kFooter));
    layout->addLayout(texts);

    margins_ = new QGroupBox(
        QString::fromStdString(LoadString(units.metric ? str::kMarginsCm : str::kMarginsInches)),
        this);
    margins_->setObjectName(QString::number(kMargins));
    auto* grid = new QGridLayout(margins_);
    const struct {
        int id;
        const char* label;
        int row;
        int column;
    } places[] = {{kLeft, "&Left:", 0, 0},
                  {kRight, "&Right:", 0, 2},
                  {kTop, "&Top:", 1, 0},
                  {kBottom, "&Bottom:", 1, 2}};
    for (const auto& place : places) {
        QLineEdit* field = AddField(place.id);
        auto* label = new QLabel(place.label, margins_);
        label->setBuddy(field);
        grid->addWidget(label, place.row, place.column);
        grid->addWidget(field, place.row, place.column + 1);
    }
    layout->addWidget(margins_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    QPushButton* helpButton = buttons->addButton("&Help", QDialogButtonBox::HelpRole);
    ok->setObjectName(QString::number(kOk));
    cancel->setObjectName(QString::number(kCancel));
    helpButton->setObjectName(QString::number(kHelp));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPageSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPageSetupDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] {
        if (help_)
            help_();
    });
    layout->addWidget(buttons);

    fields_[kHeader]->setText(QString::fromStdString(current.header));
    fields_[kFooter]->setText(QString::fromStdString(current.footer));
    const PageMargins& m = current.margins;
    for (auto [id, value] : {std::pair{kLeft, m.left}, std::pair{kRight, m.right},
                             std::pair{kTop, m.top}, std::pair{kBottom, m.bottom}})
        fields_[id]->setText(QString::fromStdString(ShowMargin(value, units)));
}

QLineEdit* CPageSetupDialog::AddField(int id) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::number(id));
    fields_[id] = field;
    return field;
}

QLineEdit* CPageSetupDialog::Field(int id) const {
    auto it = fields_.find(id);
    return it == fields_.end() ? nullptr : it->second;
}

bool CPageSetupDialog::CheckLength(int id) {
    if (static_cast<std::size_t>(fields_[id]->text().size()) <= kPageTemplateLength)
        return true;
    MessageBoxFormat(ui_, MB_ICONEXCLAMATION, str::kPageTemplateTooLong,
                     static_cast<int>(kPageTemplateLength));
    fields_[id]->setFocus();
    return false;
}

bool CPageSetupDialog::ReadField(int id, int& value) {
    value = ReadMargin(fields_[id]->text().toStdString(), units_);
    if (value >= 0)
        return true;
    MessageBoxFormat(ui_, MB_ICONSTOP, str::kInvalidMargin);
    fields_[id]->setFocus();
    fields_[id]->selectAll();
    return false;
}

void CPageSetupDialog::accept() {
    if (!CheckLength(kHeader) || !CheckLength(kFooter))
        return;
    PageSetup result;
    result.header = fields_[kHeader]->text().toStdString();
    result.footer = fields_[kFooter]->text().toStdString();
    PageMargins& m = result.margins;
    if (!ReadField(kLeft, m.left) || !ReadField(kRight, m.right) || !ReadField(kTop, m.top) ||
        !ReadField(kBottom, m.bottom))
        return;
    result_ = result;
    QDialog::accept();
}

} // namespace tn::ui
