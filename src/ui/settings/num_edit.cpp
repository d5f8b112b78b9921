// An edit field of digits only.
#include "ui/settings/num_edit.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace tn::ui {

CNumEdit::CNumEdit(IBeeper& beeper, int maxDigits, QWidget* parent)
    : QLineEdit(parent), beeper_(beeper) {
    setMaxLength(maxDigits);
    // Pasted text must be digits too.
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
}

int CNumEdit::Value() const {
    return text().toInt();
}

void CNumEdit::SetValue(int value) {
    setText(QString::number(value));
}

void CNumEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        QLineEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    // Movement keys make no character, and the field's editing keys (Ctrl+A, Ctrl+C, Ctrl+V,
    // Ctrl+Z...) a control character: both are the line edit's own.
    QString text = event->text();
    bool editingKey = (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    if (text.isEmpty() || editingKey || !text[0].isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
        QLineEdit::keyPressEvent(event);
        return;
    }
    beeper_.Beep(MB_ICONEXCLAMATION);
}

} // namespace tn::ui
