// The Select Project Directory dialog.
#include "ui/project/select_project_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tn::ui {

namespace {
constexpr int kMaxPath = 260;
}

CSelectProjectDialog::CSelectProjectDialog(const std::string& projectDir,
                                           const std::vector<std::string>& recent,
                                           std::function<void()> help, QWidget* parent)
    : QDialog(parent), projectDir_(projectDir), path_(new QComboBox(this)) {
    setObjectName("440");
    setWindowTitle("Select Project Directory");
    path_->setObjectName(QString::number(kPath));
    path_->setEditable(true);
    path_->setInsertPolicy(QComboBox::NoInsert);
    path_->lineEdit()->setMaxLength(kMaxPath);
    path_->setMinimumContentsLength(40);
    for (const std::string& entry : recent) {
        if (entry.empty())
            break;
        path_->addItem(QString::fromUtf8(entry));
    }
    path_->model()->sort(0);

    // The buttons in their own order: Change To, Exit Project, Cancel, Help.
    auto* buttons = new QVBoxLayout;
    changeTo_ = new QPushButton("Change To", this);
    changeTo_->setObjectName(QString::number(kChangeTo));
    changeTo_->setDefault(true);
    exitProject_ = new QPushButton("&Exit Project", this);
    exitProject_->setObjectName(QString::number(kExitProject));
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName(QString::number(kCancel));
    auto* browse = new QPushButton("&Browse...", this);
    browse->setObjectName(QString::number(kBrowse));
    auto* helpButton = new QPushButton("&Help", this);
    helpButton->setObjectName(QString::number(kHelp));
    for (QPushButton* button : {changeTo_, exitProject_, cancel, browse, helpButton})
        buttons->addWidget(button);
    buttons->addStretch();
    connect(changeTo_, &QPushButton::clicked, this, &CSelectProjectDialog::ChangeTo);
    connect(exitProject_, &QPushButton::clicked, this, &CSelectProjectDialog::ExitProject);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &CSelectProjectDialog::Browse);
    connect(helpButton, &QPushButton::clicked, this, [help] {
        if (help)
            help();
    });

    auto* label = new QLabel("&Path:", this);
    label->setBuddy(path_);
    auto* fields = new QVBoxLayout;
    fields->addWidget(label);
    fields->addWidget(path_);
    fields->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    // The current project is the first entry that begins with it.
    const QString current = QString::fromUtf8(projectDir_);
    if (!projectDir_.empty())
        for (int i = 0; i < path_->count(); ++i)
            if (path_->itemText(i).startsWith(current)) {
                currentIndex_ = i;
                break;
            }
    path_->setCurrentIndex(currentIndex_);
    path_->setEditText(current);
    changeTo_->setEnabled(false);
    exitProject_->setEnabled(!projectDir_.empty());
    connect(path_, &QComboBox::editTextChanged, this, &CSelectProjectDialog::TextChanged);
    connect(path_, qOverload<int>(&QComboBox::activated), this, &CSelectProjectDialog::ListChosen);
}

QPushButton* CSelectProjectDialog::Button(int id) const {
    return findChild<QPushButton*>(QString::number(id));
}

// Names keep their case on this platform, so a path differs from the project's when any byte
// does.
void CSelectProjectDialog::TextChanged(const QString& text) {
    if (text.isEmpty()) {
        changeTo_->setEnabled(false);
        exitProject_->setEnabled(false);
        return;
    }
    changeTo_->setEnabled(text.toStdString() != projectDir_);
    exitProject_->setEnabled(!projectDir_.empty());
}

void CSelectProjectDialog::ListChosen(int index) {
    changeTo_->setEnabled(index != currentIndex_);
    exitProject_->setEnabled(index == currentIndex_ && !projectDir_.empty());
}

void CSelectProjectDialog::ExitProject() {
    chosenPath_.clear();
    accept();
}

void CSelectProjectDialog::Browse() {
    const std::string start = path_->currentText().toStdString();
    std::string chosen;
    if (browser_) {
        chosen = browser_(start);
    } else {
        QFileDialog* dialog = MakeProjectFolderDialog(this, start);
        if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            chosen = dialog->selectedFiles().front().toStdString();
        delete dialog;
    }
    if (chosen.empty())
        return;
    path_->setEditText(QString::fromStdString(chosen));
    path_->setFocus();
}

QFileDialog* MakeProjectFolderDialog(QWidget* parent, const std::string& start) {
    auto* dialog = new QFileDialog(parent, "Select Project Folder", QString::fromStdString(start));
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setFileMode(QFileDialog::Directory);
    // Files stay in view (they cannot be chosen): the build files tell a project folder.
    dialog->setOption(QFileDialog::ShowDirsOnly, false);
    dialog->setNameFilters(
        {"Build files (Makefile makefile GNUmakefile CMakeLists.txt *.mk *.cmake)",
         "All files (*)"});
    return dialog;
}

void CSelectProjectDialog::ChangeTo() {
    std::string text = path_->currentText().toStdString();
    chosenPath_ = text;
    if (text == projectDir_)
        reject();
    else
        accept();
}

} // namespace tn::ui
