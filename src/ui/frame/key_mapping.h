// Key events as the accelerator table sees them: a virtual-key code and the flags byte.
#pragma once

#include <QKeyEvent>

#include <cstdint>
#include <optional>

namespace tn::ui {

struct AccelKey {
    std::uint8_t flags; // kAccelVirtualKey, plus Shift, Control and Alt as held
    std::uint16_t key;  // virtual-key code
    bool operator==(const AccelKey&) const = default;
};

// The virtual-key code of a Qt key; `keypad` tells the number pad's keys apart. None for a
// key without a code.
std::optional<std::uint16_t> VirtualKeyOf(int qtKey, bool keypad);

// The accelerator form of a key press; none for a key without a code.
std::optional<AccelKey> AccelKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
std::optional<AccelKey> AccelKeyOf(const QKeyEvent& event);

} // namespace tn::ui
