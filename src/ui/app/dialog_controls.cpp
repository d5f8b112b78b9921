// Dialog buttons and check boxes.
#include "ui/app/dialog_controls.h"

#include "core/resources/string_table.h"

#include <QCheckBox>
#include <QLineEdit>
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

QString StringText(unsigned id) {
    return QString::fromStdString(LoadString(id));
}

QString NameText(const std::string& name) {
    return QString::fromLocal8Bit(name.c_str());
}

std::string FieldName(const QLineEdit& field) {
    return field.text().toLocal8Bit().toStdString();
}

} // namespace tn::ui
