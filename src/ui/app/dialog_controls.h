// Dialog buttons and check boxes, named by their control ids.
#pragma once

class QCheckBox;
class QPushButton;
class QWidget;

namespace tn::ui {

// A push button that Enter does not press unless it is the dialog's default.
QPushButton* MakeButton(QWidget* parent, int id, const char* text);
QCheckBox* MakeBox(QWidget* parent, int id, const char* text);

} // namespace tn::ui
