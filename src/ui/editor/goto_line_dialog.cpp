// The Goto Line dialog.
#include "ui/editor/goto_line_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tn::ui {

CGotoLineDialog::CGotoLineDialog(QWidget* parent, std::size_t initialLine, IBeeper& beeper)
    : QDialog(parent), beeper_(beeper), field_(new QLineEdit(this)) {
    setWindowTitle("Goto Line");
    spin_ = static_cast<int>(std::clamp<std::size_t>(initialLine, kSpinLowest, kSpinHighest));
    field_->setMaxLength(kMaxDigits);
    field_->setText(QString::number(initialLine));
    field_->selectAll();
    field_->installEventFilter(this);
    auto* up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    up->setAutoRepeat(true);
    auto* down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    down->setAutoRepeat(true);
    connect(up, &QToolButton::clicked, this, [this] { Spin(1); });
    connect(down, &QToolButton::clicked, this, [this] { Spin(-1); });

    auto* grid = new QGridLayout;
    auto* label = new QLabel("&Line Number:", this);
    label->setBuddy(field_);
    grid->addWidget(label, 0, 0, 2, 1);
    grid->addWidget(field_, 0, 1, 2, 1);
    grid->addWidget(up, 0, 2);
    grid->addWidget(down, 1, 2);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("&Goto", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

std::size_t CGotoLineDialog::Line() const {
    bool ok = false;
    const unsigned long long line = field_->text().toULongLong(&ok);
    return ok ? static_cast<std::size_t>(line) : 0;
}

void CGotoLineDialog::Spin(int step) {
    spin_ = std::clamp(spin_ + step, kSpinLowest, kSpinHighest);
    field_->setText(QString::number(spin_));
}

bool CGotoLineDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        // Characters other than digits are refused with a beep; keys that type nothing pass.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool typesCharacter = !text.isEmpty() && text[0].isPrint() &&
                                    !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (typesCharacter && !(text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'))) {
            beeper_.Beep(MB_ICONEXCLAMATION);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tn::ui
