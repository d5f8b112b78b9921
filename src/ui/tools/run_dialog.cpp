// The Run dialog.
#include "ui/tools/run_dialog.h"

#include "core/editor/command_words.h"
#include "core/files/file_utils.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/tools/started_window_minimiser.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tn::ui {

namespace {
constexpr const char* kProgramFilter = "Programs (*.*)|*.*|";
}

CRunDialog::CRunDialog(const std::string& command, int showCmd, const UserInterface& ui,
                       IDialogRunner& dialogs, CAppLauncher::ProgramFinder finder, QWidget* parent)
    : QDialog(parent), ui_(ui), dialogs_(dialogs), finder_(std::move(finder)), command_(command),
      showCmd_(showCmd), field_(new QLineEdit(this)),
      minimized_(new QCheckBox("Run &Minimized", this)) {
    setObjectName("350");
    setWindowTitle("Run");
    auto* where = new QLabel(QString::fromUtf8(GetCurrentDir()), this);
    where->setObjectName(QString::number(kDirectory));
    field_->setObjectName(QString::number(kCommand));
    field_->setMaxLength(kMaxCommand);
    field_->setMinimumWidth(field_->fontMetrics().averageCharWidth() * 48);
    field_->setText(QString::fromUtf8(command));
    minimized_->setObjectName(QString::number(kMinimized));
    minimized_->setChecked(showCmd == kShowMinNoActive);
    // What the box can do here: minimising another program's window needs X11.
    const QString hint = QString::fromStdString(LoadString(
        CanMinimiseOtherWindows() ? str::kRunMinimizedHint : str::kRunMinimizedUnavailable));
    minimized_->setToolTip(hint);
    minimized_->setWhatsThis(hint);
    auto* form = new QFormLayout;
    form->addRow("Working Directory:", where);
    form->addRow("&Command Line:", field_);
    form->addRow(minimized_);
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QDialogButtonBox::Ok);
    ok_->setObjectName(QString::number(kOk));
    ok_->setDefault(true);
    ok_->setEnabled(!field_->text().isEmpty());
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QString::number(kCancel));
    QPushButton* browse = buttons->addButton("&Browse...", QDialogButtonBox::ActionRole);
    browse->setObjectName(QString::number(kBrowse));
    connect(ok_, &QPushButton::clicked, this, &CRunDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &CRunDialog::Browse);
    connect(field_, &QLineEdit::textChanged, this,
            [this](const QString& text) { ok_->setEnabled(!text.isEmpty()); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CRunDialog::Browse() {
    int filterIndex = 0;
    CTnFileDialog dialog(this, true, "", kDialogFileMustExist | kDialogHideReadOnly, kProgramFilter,
                         filterIndex);
    dialog.setWindowTitle("Browse");
    if (dialogs_.Run(dialog) == QDialog::Accepted && !dialog.FileNames().empty())
        field_->setText(QString::fromUtf8(QuoteArgument(dialog.FileNames().front())));
    field_->setFocus();
}

void CRunDialog::accept() {
    std::string typed = field_->text().toStdString();
    CAppLauncher check({}, kShowNormal, finder_);
    if (!check.SetCommand(typed)) {
        MessageBoxFormat(ui_, MB_OK | MB_ICONEXCLAMATION, str::kCannotOpen, typed.c_str());
        field_->setFocus();
        return;
    }
    command_ = check.command;
    showCmd_ = minimized_->isChecked() ? kShowMinNoActive : kShowNormal;
    QDialog::accept();
}

bool CRunDialogRunner::Run(std::string& command, int& showCmd) {
    CRunDialog dialog(command, showCmd, ui_, dialogs_, finder_, parent_);
    if (dialogs_.Run(dialog) != QDialog::Accepted)
        return false;
    command = dialog.Command();
    showCmd = dialog.ShowCmd();
    return true;
}

} // namespace tn::ui
