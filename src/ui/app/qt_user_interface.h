// The message boxes and beeps of the program: QMessageBox captioned with the program's name,
// and the system beep.
#pragma once

#include "core/platform/user_interface.h"

#include <QPointer>
#include <QWidget>

namespace tn::ui {

class QtMessageBox final : public IMessageBox {
public:
    // Boxes belong to `owner` (the main window, once there is one).
    void SetOwner(QWidget* owner) { owner_ = owner; }
    int ShowMessage(const std::string& text, unsigned style) override;

private:
    QWidget* Owner() const;

    QPointer<QWidget> owner_;
};

class QtBeeper final : public IBeeper {
public:
    void Beep(unsigned type) override;
};

} // namespace tn::ui
