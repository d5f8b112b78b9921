// CNumEdit: an edit field of digits only; any other character gives an exclamation beep.
#pragma once

#include "core/platform/user_interface.h"

#include <QLineEdit>

namespace tn::ui {

class CNumEdit final : public QLineEdit {
    Q_OBJECT
public:
    CNumEdit(IBeeper& beeper, int maxDigits, QWidget* parent = nullptr);

    // The number shown; 0 for an empty field.
    int Value() const;
    void SetValue(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    IBeeper& beeper_;
};

} // namespace tn::ui
