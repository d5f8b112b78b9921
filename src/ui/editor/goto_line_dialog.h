// The Goto Line dialog: a line number of up to seven digits, with a spin control beside it.
#pragma once

#include "core/platform/user_interface.h"

#include <QDialog>

#include <cstddef>

class QLineEdit;
class QToolButton;

namespace tn::ui {

class CGotoLineDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSpinLowest = 1;
    static constexpr int kSpinHighest = 32767;
    static constexpr int kMaxDigits = 7;

    CGotoLineDialog(QWidget* parent, std::size_t initialLine, IBeeper& beeper);

    // The number in the field; 0 when it is empty.
    std::size_t Line() const;
    QLineEdit* Field() const { return field_; }
    // One step of the spin control, up or down, written into the field.
    void Spin(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IBeeper& beeper_;
    QLineEdit* field_;
    int spin_;
};

} // namespace tn::ui
