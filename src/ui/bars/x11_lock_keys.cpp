// The lock keys from the X server's keyboard indicators.
#include "ui/bars/x11_lock_keys.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace tn::ui {

std::uint32_t X11LockKeys::LedMask() const {
    if (!connection_ || xcb_connection_has_error(connection_))
        return 0;
    xcb_get_keyboard_control_reply_t* reply = xcb_get_keyboard_control_reply(
        connection_, xcb_get_keyboard_control(connection_), nullptr);
    if (!reply)
        return 0;
    std::uint32_t mask = reply->led_mask;
    std::free(reply);
    return mask;
}

std::unique_ptr<ILockKeys> MakeSystemLockKeys() {
    if (auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (xcb_connection_t* connection = x11->connection())
            return std::make_unique<X11LockKeys>(connection);
    return std::make_unique<SystemLockKeys>();
}

} // namespace tn::ui
