// Virtual-key codes of the keys that have a name in the key-name table.
#pragma once

namespace tn::vk {

inline constexpr unsigned kBackspace = 0x08;
inline constexpr unsigned kTab = 0x09;
inline constexpr unsigned kClear = 0x0C;
inline constexpr unsigned kEnter = 0x0D;
inline constexpr unsigned kShift = 0x10;
inline constexpr unsigned kControl = 0x11;
inline constexpr unsigned kMenu = 0x12;
inline constexpr unsigned kPause = 0x13;
inline constexpr unsigned kCapital = 0x14;
inline constexpr unsigned kEscape = 0x1B;
inline constexpr unsigned kSpace = 0x20;
inline constexpr unsigned kPageUp = 0x21;
inline constexpr unsigned kPageDown = 0x22;
inline constexpr unsigned kEnd = 0x23;
inline constexpr unsigned kHome = 0x24;
inline constexpr unsigned kLeft = 0x25;
inline constexpr unsigned kUp = 0x26;
inline constexpr unsigned kRight = 0x27;
inline constexpr unsigned kDown = 0x28;
inline constexpr unsigned kSelect = 0x29;
inline constexpr unsigned kPrint = 0x2A;
inline constexpr unsigned kExecute = 0x2B;
inline constexpr unsigned kPrintScreen = 0x2C;
inline constexpr unsigned kInsert = 0x2D;
inline constexpr unsigned kDelete = 0x2E;
inline constexpr unsigned kHelp = 0x2F;
inline constexpr unsigned kNumpad0 = 0x60; // Num 0 to Num 9 follow in order
inline constexpr unsigned kMultiply = 0x6A;
inline constexpr unsigned kAdd = 0x6B;
inline constexpr unsigned kSeparator = 0x6C;
inline constexpr unsigned kSubtract = 0x6D;
inline constexpr unsigned kDecimal = 0x6E;
inline constexpr unsigned kDivide = 0x6F;
inline constexpr unsigned kNumLock = 0x90;
inline constexpr unsigned kScrollLock = 0x91;

// Letters and digits are their upper-case ASCII codes ('A' to 'Z', '0' to '9').

// F1 to F24 (n from 1 to 24).
constexpr unsigned F(unsigned n) {
    return 0x70 + n - 1;
}

} // namespace tn::vk
