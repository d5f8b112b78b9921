// The lock keys' state as the X server reports it, for a program shown through X.
#pragma once

#include "ui/bars/lock_keys.h"

#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace tn::ui {

// The X server's keyboard indicators: the first is Caps Lock, the second Num Lock, as the
// server's keyboard description numbers them. Read afresh each time, so that a change made
// while the program was not listening (another window had the keyboard) is seen.
class X11LockKeys final : public ILockKeys {
public:
    explicit X11LockKeys(xcb_connection_t* connection) : connection_(connection) {}
    bool CapsLockOn() const override { return (LedMask() & kCapsLed) != 0; }
    bool NumLockOn() const override { return (LedMask() & kNumLed) != 0; }

    static constexpr std::uint32_t kCapsLed = 1u << 0;
    static constexpr std::uint32_t kNumLed = 1u << 1;

private:
    std::uint32_t LedMask() const;
    xcb_connection_t* connection_;
};

// The lock keys of the windowing system the program runs on: the X server's indicators under
// X, else the keyboard's indicators as the kernel keeps them.
std::unique_ptr<ILockKeys> MakeSystemLockKeys();

} // namespace tn::ui
