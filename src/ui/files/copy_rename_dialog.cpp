// The Copy/Rename dialog.
#include "ui/files/copy_rename_dialog.h"

#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "ui/files/delete_touch_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>

namespace tn::ui {

CCopyRenameDialog::CCopyRenameDialog(const std::string& title, const std::string& list,
                                     const UserInterface& ui,
                                     std::function<std::optional<std::string>()> browse,
                                     QWidget* parent)
    : QDialog(parent), ui_(ui), browse_(std::move(browse)), workingDir_(GetCurrentDir()) {
    setObjectName("420");
    setWindowTitle(QString::fromStdString(title));
    auto* directory = new QLabel(QString::fromStdString(workingDir_), this);
    directory->setObjectName(QString::number(kDirectory));
    from_ = new QLineEdit(this);
    from_->setObjectName(QString::number(kFrom));
    from_->setMaxLength(INT_MAX);
    from_->setText(QString::fromStdString(list));
    from_->setMinimumWidth(360);
    to_ = new QLineEdit(this);
    to_->setObjectName(QString::number(kTo));
    to_->setMaxLength(kToLength);
    ok_ = new QPushButton("&OK", this);
    ok_->setObjectName(QString::number(kOk));
    ok_->setDefault(true);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName(QString::number(kCancel));
    auto* browseButton = new QPushButton("&Browse...", this);
    browseButton->setObjectName(QString::number(kBrowse));
    browseButton->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow("Working Directory:", directory);
    form->addRow("From:", from_);
    auto* toLabel = new QLabel("&To:", this);
    toLabel->setBuddy(to_);
    form->addRow(toLabel, to_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {ok_, cancel, browseButton})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(from_, &QLineEdit::textChanged, this, &CCopyRenameDialog::UpdateOk);
    connect(to_, &QLineEdit::textChanged, this, &CCopyRenameDialog::UpdateOk);
    connect(ok_, &QPushButton::clicked, this, &CCopyRenameDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(browseButton, &QPushButton::clicked, this, &CCopyRenameDialog::Browse);
    UpdateOk();
    to_->setFocus();
}

void CCopyRenameDialog::UpdateOk() {
    ok_->setEnabled(!from_->text().isEmpty() && !to_->text().isEmpty());
}

// The file dialog may leave another current directory behind; the dialog's comes back.
void CCopyRenameDialog::Browse() {
    std::optional<std::string> chosen = browse_ ? browse_() : std::nullopt;
    if (chosen)
        to_->setText(QString::fromStdString(*chosen));
    to_->setFocus();
    ChangeDir(workingDir_);
}

void CCopyRenameDialog::accept() {
    std::string to = to_->text().toStdString();
    if (to.find(' ') != std::string::npos) {
        ReportFileError(ui_, to, CFileException::badPath, MB_ICONSTOP);
        to_->setText(QString::fromStdString(GetCurrentDir()));
        to_->setFocus();
        return;
    }
    std::string from = TrimTrailingBlanks(from_->text().toStdString());
    if (from.empty()) {
        ui_.beeper.Beep(MB_ICONSTOP);
        from_->setFocus();
        return;
    }
    from_text_ = from;
    to_text_ = to;
    QDialog::accept();
}

} // namespace tn::ui
