// The Configure Project dialog.
#include "ui/project/configure_project_dialog.h"

#include "core/project/option_lines.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/app_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <new>

namespace tn::ui {

namespace {

// A program's name or path: the platform's longest path, not the 20 characters of old.
constexpr int kMaxExecutable = 260;

QString FromBytes(const std::string& text) {
    return QString::fromUtf8(text);
}

} // namespace

CConfigureProjectDialog::CConfigureProjectDialog(CAppSettings& settings, const UserInterface& ui,
                                                 std::function<void()> help, QWidget* parent)
    : QDialog(parent), settings_(settings), ui_(ui), executable_(new QLineEdit(this)),
      arguments_(new QLineEdit(this)), debugBuild_(new QCheckBox("&Debug Build", this)),
      environment_(new QComboBox(this)), options_(new QListWidget(this)),
      option_(new QLineEdit(this)), setting_(new QLineEdit(this)) {
    setObjectName("450");
    setWindowTitle("Configure Project");
    executable_->setObjectName(QString::number(kExecutable));
    executable_->setMaxLength(kMaxExecutable);
    arguments_->setObjectName(QString::number(kArguments));
    debugBuild_->setObjectName(QString::number(kDebugBuild));
    environment_->setObjectName(QString::number(kEnvironment));
    options_->setObjectName(QString::number(kOptions));
    options_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    option_->setObjectName(QString::number(kOption));
    option_->setReadOnly(true);
    setting_->setObjectName(QString::number(kSetting));
    auto* path = new QLabel(FromBytes(settings_.projectDir), this);
    path->setObjectName(QString::number(kPath));

    auto* target = new QGroupBox("Target", this);
    auto* targetForm = new QFormLayout(target);
    targetForm->addRow("E&xecutable:", executable_);
    targetForm->addRow("&Arguments:", arguments_);
    targetForm->addRow(debugBuild_);
    auto* form = new QFormLayout;
    form->addRow("Path:", path);
    form->addRow(target);
    form->addRow("&Environment:", environment_);
    form->addRow(options_);
    form->addRow("Option:", option_);
    form->addRow("&Setting:", setting_);

    auto* buttons = new QDialogButtonBox(this);
    set_ = buttons->addButton("Se&t", QDialogButtonBox::ActionRole);
    set_->setObjectName(QString::number(kSet));
    QPushButton* close = buttons->addButton("Close", QDialogButtonBox::AcceptRole);
    close->setObjectName(QString::number(kClose));
    close->setDefault(true);
    QPushButton* helpButton = buttons->addButton("&Help", QDialogButtonBox::HelpRole);
    helpButton->setObjectName(QString::number(kHelp));
    connect(set_, &QPushButton::clicked, this, &CConfigureProjectDialog::Set);
    connect(close, &QPushButton::clicked, this, &CConfigureProjectDialog::accept);
    connect(helpButton, &QPushButton::clicked, this, [help] {
        if (help)
            help();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    std::string value;
    settings_.GetProjectValue(str::kKeyTarget, value);
    executable_->setText(FromBytes(value));
    settings_.GetProjectValue(str::kKeyTestArgs, value);
    arguments_->setText(FromBytes(value));
    debugBuild_->setChecked(settings_.debugBuild != 0);
    for (const std::string& name : settings_.compilerNames)
        environment_->addItem(FromBytes(name));
    environment_->setCurrentIndex(settings_.compilerSection - kSectionFirstPreset);
    ShowPreset();
    connect(environment_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CConfigureProjectDialog::ShowPreset);
    connect(options_, &QListWidget::currentRowChanged, this,
            &CConfigureProjectDialog::LineSelected);
    connect(option_, &QLineEdit::textEdited, this, &CConfigureProjectDialog::OptionEdited);
    connect(setting_, &QLineEdit::textEdited, this,
            [this] { set_->setEnabled(!option_->text().isEmpty()); });
}

QLineEdit* CConfigureProjectDialog::Field(int id) const {
    return findChild<QLineEdit*>(QString::number(id));
}

std::vector<std::string> CConfigureProjectDialog::OptionLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < options_->count(); ++i)
        lines.push_back(options_->item(i)->text().toStdString());
    return lines;
}

// A preset chosen is the project's at once, whatever closes the dialog.
void CConfigureProjectDialog::ShowPreset() {
    int preset = environment_->currentIndex();
    if (preset < 0 || preset == shownPreset_)
        return;
    shownPreset_ = preset;
    settings_.compilerSection = kSectionFirstPreset + preset;
    options_->clear();
    try {
        for (unsigned key = str::kFirstOption; key <= str::kLastOption; ++key) {
            std::string value;
            settings_.GetCompilerValue(key, value);
            options_->addItem(FromBytes(LoadString(key) + "=" + value));
        }
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(ui_);
    }
    options_->setCurrentRow(options_->count() > 0 ? 0 : -1);
    LineSelected();
}

void CConfigureProjectDialog::LineSelected() {
    QListWidgetItem* item = options_->currentItem();
    if (!item) {
        option_->clear();
        setting_->clear();
    } else {
        OptionLine line = SplitOptionLine(item->text().toStdString());
        option_->setText(FromBytes(line.name));
        setting_->setText(FromBytes(line.value));
    }
    set_->setEnabled(false);
}

void CConfigureProjectDialog::OptionEdited(const QString& text) {
    if (text.contains('=')) {
        ui_.beeper.Beep(MB_ICONSTOP);
        MessageBoxFormat(ui_, MB_OK | MB_ICONEXCLAMATION, str::kNotAllowedHere, "=");
        option_->setFocus();
        set_->setEnabled(false);
        return;
    }
    if (!text.isEmpty()) {
        std::optional<std::size_t> found = FindOptionLine(OptionLines(), text.toStdString());
        const QSignalBlocker keep(options_);
        options_->setCurrentRow(found ? static_cast<int>(*found) : -1);
    }
    set_->setEnabled(!text.isEmpty());
}

void CConfigureProjectDialog::Set() {
    const std::string name = option_->text().toStdString();
    if (name.empty() || name.find('=') != std::string::npos)
        return;
    const std::string value = setting_->text().toStdString();
    settings_.SetCompilerValue(SettingKey(name), value);
    std::vector<std::string> lines = OptionLines();
    std::size_t index = SetOptionLine(lines, name, value);
    if (index < static_cast<std::size_t>(options_->count()))
        options_->item(static_cast<int>(index))->setText(FromBytes(lines[index]));
    else
        options_->addItem(FromBytes(lines[index]));
    options_->setCurrentRow(static_cast<int>(index));
    LineSelected();
}

void CConfigureProjectDialog::accept() {
    settings_.SetProjectValue(str::kKeyTarget, executable_->text().toStdString());
    settings_.SetProjectValue(str::kKeyTestArgs, arguments_->text().toStdString());
    settings_.debugBuild = debugBuild_->isChecked();
    QDialog::accept();
}

} // namespace tn::ui
