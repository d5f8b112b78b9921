// Mapping Qt's keys to virtual-key codes.
#include "ui/frame/key_mapping.h"

#include "core/resources/command_table.h"
#include "core/resources/virtual_keys.h"

namespace tn::ui {

namespace {

struct KeyPair {
    int qtKey;
    std::uint16_t vk;
};

constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, vk::kBackspace},
    {Qt::Key_Tab, vk::kTab},
    {Qt::Key_Backtab, vk::kTab},
    {Qt::Key_Clear, vk::kClear},
    {Qt::Key_Return, vk::kEnter},
    {Qt::Key_Enter, vk::kEnter},
    {Qt::Key_Shift, vk::kShift},
    {Qt::Key_Control, vk::kControl},
    {Qt::Key_Alt, vk::kMenu},
    {Qt::Key_Pause, vk::kPause},
    {Qt::Key_CapsLock, vk::kCapital},
    {Qt::Key_Escape, vk::kEscape},
    {Qt::Key_Space, vk::kSpace},
    {Qt::Key_PageUp, vk::kPageUp},
    {Qt::Key_PageDown, vk::kPageDown},
    {Qt::Key_End, vk::kEnd},
    {Qt::Key_Home, vk::kHome},
    {Qt::Key_Left, vk::kLeft},
    {Qt::Key_Up, vk::kUp},
    {Qt::Key_Right, vk::kRight},
    {Qt::Key_Down, vk::kDown},
    {Qt::Key_Select, vk::kSelect},
    {Qt::Key_Printer, vk::kPrint},
    {Qt::Key_Execute, vk::kExecute},
    {Qt::Key_Print, vk::kPrintScreen},
    {Qt::Key_SysReq, vk::kPrintScreen},
    {Qt::Key_Insert, vk::kInsert},
    {Qt::Key_Delete, vk::kDelete},
    {Qt::Key_Help, vk::kHelp},
    {Qt::Key_NumLock, vk::kNumLock},
    {Qt::Key_ScrollLock, vk::kScrollLock},
};

// Keys of the number pad that have codes of their own.
constexpr KeyPair kKeypadKeys[] = {
    {Qt::Key_Asterisk, vk::kMultiply}, {Qt::Key_Plus, vk::kAdd},
    {Qt::Key_Comma, vk::kSeparator},   {Qt::Key_Minus, vk::kSubtract},
    {Qt::Key_Period, vk::kDecimal},    {Qt::Key_Slash, vk::kDivide},
};

} // namespace

std::optional<std::uint16_t> VirtualKeyOf(int qtKey, bool keypad) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<std::uint16_t>((keypad ? vk::kNumpad0 : '0') + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<std::uint16_t>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::uint16_t>(vk::F(static_cast<unsigned>(qtKey - Qt::Key_F1) + 1));
    if (keypad)
        for (const KeyPair& pair : kKeypadKeys)
            if (pair.qtKey == qtKey)
                return pair.vk;
    for (const KeyPair& pair : kKeys)
        if (pair.qtKey == qtKey)
            return pair.vk;
    return std::nullopt;
}

std::optional<AccelKey> AccelKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    std::optional<std::uint16_t> key = VirtualKeyOf(qtKey, modifiers & Qt::KeypadModifier);
    if (!key)
        return std::nullopt;
    std::uint8_t flags = kAccelVirtualKey;
    // Shift+Tab arrives as Backtab, which already says Shift.
    if ((modifiers & Qt::ShiftModifier) || qtKey == Qt::Key_Backtab)
        flags |= kAccelShift;
    if (modifiers & Qt::ControlModifier)
        flags |= kAccelControl;
    if (modifiers & Qt::AltModifier)
        flags |= kAccelAlt;
    return AccelKey{flags, *key};
}

std::optional<AccelKey> AccelKeyOf(const QKeyEvent& event) {
    return AccelKeyOf(event.key(), event.modifiers());
}

} // namespace tn::ui
