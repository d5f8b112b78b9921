// The Find and Replace dialogs.
#include "ui/search/find_replace_dialog.h"

#include "ui/app/dialog_controls.h"
#include "ui/search/dialog_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tn::ui {

namespace {

QLineEdit* MakeField(QWidget* parent, int id, const std::string& text) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::number(id));
    LimitFieldBytes(field, CTnFindReplaceDialog::kTextLimit);
    field->setText(TextOfBytes(text));
    return field;
}

} // namespace

CTnFindReplaceDialog::CTnFindReplaceDialog(QWidget* parent, bool findOnly, const FindState& state,
                                           QPoint anchor)
    : QDialog(parent), findOnly_(findOnly), anchor_(anchor) {
    setObjectName(findOnly ? "FindDialog" : "ReplaceDialog");
    setWindowTitle(findOnly ? "Find" : "Replace");
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    findWhat_ = MakeField(this, kFindWhatId, state.findText);
    if (!findOnly)
        replaceWith_ = MakeField(this, kReplaceWithId, state.replaceText);
    auto* left = new QVBoxLayout;
    left->addWidget(MakeTextRows());
    left->addWidget(MakeOptions());
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(MakeButtons());
    matchCase_->setChecked(state.matchCase);
    wholeWord_->setChecked(state.wholeWord);
    if (scope_)
        scope_->setChecked(state.scopeSelected);
    connect(findWhat_, &QLineEdit::textChanged, this, [this] {
        changed_ = true;
        UpdateButtons();
    });
    UpdateButtons();
    findWhat_->selectAll();
    findWhat_->setFocus();
}

CTnFindReplaceDialog::~CTnFindReplaceDialog() {
    if (!closing_) {
        closing_ = true;
        emit Closing();
    }
}

QWidget* CTnFindReplaceDialog::MakeTextRows() {
    auto* rows = new QWidget(this);
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* findLabel = new QLabel("Fi&nd What:", rows);
    findLabel->setBuddy(findWhat_);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(findWhat_, 0, 1);
    if (replaceWith_) {
        auto* replaceLabel = new QLabel("Re&place With:", rows);
        replaceLabel->setBuddy(replaceWith_);
        grid->addWidget(replaceLabel, 1, 0);
        grid->addWidget(replaceWith_, 1, 1);
    }
    findWhat_->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    return rows;
}

// The two matching options, then the direction (Find) or the scope (Replace).
QWidget* CTnFindReplaceDialog::MakeOptions() {
    auto* options = new QWidget(this);
    auto* layout = new QHBoxLayout(options);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* boxes = new QVBoxLayout;
    wholeWord_ = new QCheckBox("Match &Whole Word Only", options);
    wholeWord_->setObjectName(QString::number(kWholeWordId));
    matchCase_ = new QCheckBox("Match &Case", options);
    matchCase_->setObjectName(QString::number(kMatchCaseId));
    boxes->addWidget(wholeWord_);
    boxes->addWidget(matchCase_);
    if (!findOnly_) {
        scope_ = new QCheckBox("&Scope is Selected Text Only", options);
        scope_->setObjectName(QString::number(kScopeId));
        boxes->addWidget(scope_);
    }
    layout->addLayout(boxes);
    if (findOnly_) {
        auto* direction = new QGroupBox("Direction", options);
        auto* row = new QHBoxLayout(direction);
        up_ = new QRadioButton("&Up", direction);
        up_->setObjectName(QString::number(kUpId));
        down_ = new QRadioButton("&Down", direction);
        down_->setObjectName(QString::number(kDownId));
        down_->setChecked(true);
        row->addWidget(up_);
        row->addWidget(down_);
        layout->addWidget(direction);
    }
    return options;
}

QWidget* CTnFindReplaceDialog::MakeButtons() {
    auto* buttons = new QWidget(this);
    auto* column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, 0, 0);
    findNext_ = MakeButton(buttons, 1, "&Find Next");
    findNext_->setDefault(true);
    column->addWidget(findNext_);
    connect(findNext_, &QPushButton::clicked, this, [this] { Press(FindButton::findNext); });
    if (!findOnly_) {
        replace_ = MakeButton(buttons, kReplaceId, "&Replace");
        replaceAll_ = MakeButton(buttons, kReplaceAllId, "Replace &All");
        column->addWidget(replace_);
        column->addWidget(replaceAll_);
        connect(replace_, &QPushButton::clicked, this, [this] { Press(FindButton::replace); });
        connect(replaceAll_, &QPushButton::clicked, this,
                [this] { Press(FindButton::replaceAll); });
    }
    auto* cancel = MakeButton(buttons, 2, "Cancel");
    column->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, &CTnFindReplaceDialog::reject);
    help_ = MakeButton(buttons, kHelpId, "&Help");
    column->addWidget(help_);
    connect(help_, &QPushButton::clicked, this, &CTnFindReplaceDialog::HelpRequested);
    column->addStretch();
    return buttons;
}

// Nothing can be searched for without a pattern.
void CTnFindReplaceDialog::UpdateButtons() {
    const bool havePattern = !findWhat_->text().isEmpty();
    for (QPushButton* button : {findNext_, replace_, replaceAll_})
        if (button)
            button->setEnabled(havePattern);
}

void CTnFindReplaceDialog::Press(FindButton button) {
    if (findWhat_->text().isEmpty())
        return;
    emit ButtonPressed(button);
}

bool CTnFindReplaceDialog::GetAndClearChanged() {
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

bool CTnFindReplaceDialog::IsScopeSelected() const {
    return scope_ && scope_->isChecked();
}

FindDialogRequest CTnFindReplaceDialog::Request(FindButton button) {
    FindDialogRequest request;
    request.button = button;
    request.findText = BytesOfText(findWhat_->text());
    if (replaceWith_)
        request.replaceText = BytesOfText(replaceWith_->text());
    request.down = !up_ || !up_->isChecked();
    request.matchCase = matchCase_->isChecked();
    request.wholeWord = wholeWord_->isChecked();
    request.scopeSelected = IsScopeSelected();
    request.findTextChanged = GetAndClearChanged();
    return request;
}

QPoint CTnFindReplaceDialog::RightTop() const {
    const QRect frame = frameGeometry();
    return {frame.x() + frame.width(), frame.y()};
}

void CTnFindReplaceDialog::reject() {
    if (!closing_) {
        closing_ = true;
        emit Closing();
    }
    QDialog::reject();
}

// Placed once, when first shown: its right edge and top at the anchor.
void CTnFindReplaceDialog::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        adjustSize();
        move(anchor_.x() - frameGeometry().width(), anchor_.y());
    }
    QDialog::showEvent(event);
}

void CTnFindReplaceDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit HelpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tn::ui
