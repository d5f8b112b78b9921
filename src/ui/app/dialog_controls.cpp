// Dialog buttons and check boxes.
#include "ui/app/dialog_controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QString>

namespace tn::ui {

QPushButton* MakeButton(QWidget* parent, int id, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

QCheckBox* MakeBox(QWidget* parent, int id, const char* text) {
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setObjectName(QString::number(id));
    return box;
}

} // namespace tn::ui
