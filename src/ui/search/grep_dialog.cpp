// The Global Search dialog.
#include "ui/search/grep_dialog.h"

#include "core/files/file_utils.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/search/grep_browse.h"
#include "ui/app/dialog_controls.h"
#include "ui/app/tn_app.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/file_edit_windows.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/search/dialog_text.h"
#include "ui/shell/frame_services.h"
#include "ui/tools/center_over_parent.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <new>

namespace tn::ui {

namespace {

// The settings key of Include Subfolders, in Settings: 1 on, 0 off.
constexpr const char* kKeyGrepSubfolders = "GrepSubfolders";

QLineEdit* MakeField(QWidget* parent, int id) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::number(id));
    return field;
}

} // namespace

CGrepDialog::CGrepDialog(IFrameServices& frame) : QDialog(&frame.Window()), frame_(frame) {
    setObjectName("GrepDialog");
    setWindowTitle("Global Search");
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    request_.searchDirectory = GetCurrentDir();
    std::string stored;
    request_.includeSubfolders =
        frame.App().settings.GetSetting(kSectionSettings, kKeyGrepSubfolders, stored) &&
        stored == "1";
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(MakeFields());
    left->addWidget(MakeBoxes());
    left->addStretch();
    layout->addLayout(left);
    layout->addWidget(MakeButtons());
    connect(searchFor_, &QLineEdit::textChanged, this, &CGrepDialog::UpdateOk);
    connect(inFiles_, &QLineEdit::textChanged, this, &CGrepDialog::UpdateOk);
}

CGrepDialog::~CGrepDialog() = default;

QWidget* CGrepDialog::MakeFields() {
    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    searchFor_ = MakeField(fields, kSearchForId);
    inFiles_ = MakeField(fields, kInFilesId);
    inDirectory_ = MakeField(fields, kInDirectoryId);
    const struct {
        const char* label;
        QLineEdit* field;
    } rows[] = {
        {"&Search For", searchFor_}, {"In &Files", inFiles_}, {"&In Directory", inDirectory_}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(QString::fromUtf8(r.label), fields);
        label->setBuddy(r.field);
        grid->addWidget(label, row, 0);
        grid->addWidget(r.field, row++, 1);
    }
    searchFor_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    return fields;
}

QWidget* CGrepDialog::MakeBoxes() {
    auto* boxes = new QWidget(this);
    auto* column = new QVBoxLayout(boxes);
    column->setContentsMargins(0, 0, 0, 0);
    matchCase_ = MakeBox(boxes, kMatchCaseId, "&Match Case");
    wholeWord_ = MakeBox(boxes, kWholeWordId, "Match &Whole Word Only");
    listLines_ = MakeBox(boxes, kListLinesId, "&List Matching Lines");
    subfolders_ = MakeBox(boxes, kSubfoldersId, LoadString(str::kGrepSubfoldersBox).c_str());
    for (QCheckBox* box : {matchCase_, wholeWord_, listLines_, subfolders_})
        column->addWidget(box);
    return boxes;
}

QWidget* CGrepDialog::MakeButtons() {
    auto* buttons = new QWidget(this);
    auto* column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, 0, 0);
    ok_ = MakeButton(buttons, 1, "OK");
    ok_->setDefault(true);
    auto* cancel = MakeButton(buttons, 2, "Cancel");
    defaults_ = MakeButton(buttons, kDefaultsId, "&Defaults");
    browse_ = MakeButton(buttons, kBrowseId, "&Browse...");
    help_ = MakeButton(buttons, kHelpId, "&Help");
    for (QPushButton* button : {ok_, cancel, defaults_, browse_, help_})
        column->addWidget(button);
    column->addStretch();
    connect(ok_, &QPushButton::clicked, this, &CGrepDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CGrepDialog::reject);
    connect(defaults_, &QPushButton::clicked, this, &CGrepDialog::Defaults);
    connect(browse_, &QPushButton::clicked, this, &CGrepDialog::Browse);
    connect(help_, &QPushButton::clicked, this, &CGrepDialog::Help);
    return buttons;
}

bool CGrepDialog::InitFields() {
    std::string files;
    try {
        if (!frame_.App().settings.GetCompilerValue(str::kOptGrepFiles, files)) {
            OutOfMemoryAlert(frame_.App().Ui());
            return false;
        }
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(frame_.App().Ui());
        return false;
    }
    inFiles_->setText(TextOfBytes(files));
    inDirectory_->setText(TextOfBytes(request_.searchDirectory));
    matchCase_->setChecked(request_.matchCase);
    wholeWord_->setChecked(request_.wholeWord);
    listLines_->setChecked(request_.listLines);
    subfolders_->setChecked(request_.includeSubfolders);
    UpdateOk();
    adjustSize();
    CenterOverParent(*this, frame_.Window());
    return true;
}

void CGrepDialog::Defaults() {
    InitFields();
    FocusSearchFor();
}

// Nothing to search for, or nowhere to search: OK waits.
void CGrepDialog::UpdateOk() {
    ok_->setEnabled(!searchFor_->text().isEmpty() && !inFiles_->text().isEmpty());
}

void CGrepDialog::FocusSearchFor() {
    activateWindow();
    searchFor_->setFocus();
    searchFor_->selectAll();
}

void CGrepDialog::FocusDirectory() {
    activateWindow();
    inDirectory_->setFocus();
    inDirectory_->selectAll();
}

// The chosen files' directory goes into "In Directory", their names into "In Files".
void CGrepDialog::Browse() {
    CTnApp& app = frame_.App();
    std::string filter;
    app.settings.GetCompilerValue(str::kOptFileFilter, filter);
    CTnFileDialog dialog(this, true, "",
                         kDialogMultiSelect | kDialogFileMustExist | kDialogHideReadOnly, filter,
                         FileEditFactoryOf(frame_).FilterIndex());
    if (app.Services().dialogs.Run(dialog) != QDialog::Accepted)
        return;
    const BrowsedNames names = SplitBrowsedNames(dialog.FileNames());
    if (names.files.empty())
        return;
    inFiles_->setText(TextOfBytes(names.files));
    inDirectory_->setText(TextOfBytes(names.directory));
    UpdateOk();
    inFiles_->setFocus();
}

void CGrepDialog::Help() {
    frame_.HelpContext(kHelpTopic);
    FocusSearchFor();
}

// The request goes out, and the search runs while the dialog waits; the dialog stays open.
// An empty "In Directory" keeps the directory used before.
void CGrepDialog::accept() {
    if (!ok_->isEnabled())
        return;
    request_.searchFor = BytesOfText(searchFor_->text());
    request_.fileList = BytesOfText(inFiles_->text());
    if (!inDirectory_->text().isEmpty())
        request_.searchDirectory = BytesOfText(inDirectory_->text());
    request_.matchCase = matchCase_->isChecked();
    request_.wholeWord = wholeWord_->isChecked();
    request_.listLines = listLines_->isChecked();
    if (request_.includeSubfolders != subfolders_->isChecked()) {
        request_.includeSubfolders = subfolders_->isChecked();
        frame_.App().settings.SetSetting(kSectionSettings, kKeyGrepSubfolders,
                                         request_.includeSubfolders ? "1" : "0");
    }
    emit SearchRequested();
}

void CGrepDialog::reject() {
    if (!closing_) {
        closing_ = true;
        emit SearchRequested();
    }
    QDialog::reject();
}

void CGrepDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        Help();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tn::ui
