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
    QWidget* Owner() const { return owner_; }
    int ShowMessage(const std::string& text, unsigned style) override;

private:
    // The window a box is shown over: the owner, or else the main window.
    QWidget* ShownOwner() const;

    QPointer<QWidget> owner_;
};

// Makes `owner` the owner of the message boxes of `box`, when it is the program's own, for as
// long as it lives; nothing for another box or no owner.
class ScopedMessageOwner final {
public:
    ScopedMessageOwner(IMessageBox& box, QWidget* owner);
    ~ScopedMessageOwner();
    ScopedMessageOwner(const ScopedMessageOwner&) = delete;
    ScopedMessageOwner& operator=(const ScopedMessageOwner&) = delete;

private:
    QtMessageBox* box_;
    QPointer<QWidget> previous_;
};

class QtBeeper final : public IBeeper {
public:
    void Beep(unsigned type) override;
};

} // namespace tn::ui
