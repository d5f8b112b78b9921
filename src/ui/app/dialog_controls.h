// Dialog buttons and check boxes, named by their control ids.
#pragma once

#include <QString>

#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tn::ui {

// A push button that Enter does not press unless it is the dialog's default.
QPushButton* MakeButton(QWidget* parent, int id, const char* text);
QCheckBox* MakeBox(QWidget* parent, int id, const char* text);

// The string table's text of `id`.
QString StringText(unsigned id);
// The bytes of names and patterns in fields, in the system's encoding both ways.
QString NameText(const std::string& name);
std::string FieldName(const QLineEdit& field);

} // namespace tn::ui
