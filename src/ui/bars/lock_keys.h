// The toggle state of the Caps Lock and Num Lock keys.
#pragma once

#include <string>

namespace tn::ui {

class ILockKeys {
public:
    virtual ~ILockKeys() = default;
    virtual bool CapsLockOn() const = 0;
    virtual bool NumLockOn() const = 0;
};

// Reads the keyboard indicators that the system keeps under /sys/class/leds ("...::capslock",
// "...::numlock"); an indicator that cannot be read counts as off.
class SystemLockKeys final : public ILockKeys {
public:
    explicit SystemLockKeys(std::string ledDirectory = "/sys/class/leds")
        : ledDirectory_(std::move(ledDirectory)) {}
    bool CapsLockOn() const override { return AnyLedOn("::capslock"); }
    bool NumLockOn() const override { return AnyLedOn("::numlock"); }

private:
    bool AnyLedOn(const std::string& suffix) const;
    std::string ledDirectory_;
};

} // namespace tn::ui
