// The byte code of compiled patterns: opcodes, jump operands and the engine's fixed tables.
#pragma once

#include <array>
#include <cstdint>

namespace tn::regex {

enum Op : std::uint8_t {
    kLiteral = 1,         // count n (1-127), n bytes
    kLineStart = 2,       //
    kLineEnd = 3,         //
    kJump = 4,            // offset
    kPushAlternative = 5, // offset
    kDropAndJump = 6,     // offset
    kLoopJump = 7,        // offset; becomes kJump or kDropAndJump on its first run
    kMarkAndJump = 8,     // offset
    kAnyChar = 9,         //
    kInSet = 10,          // bitmap length k (0-32), k bitmap bytes
    kNotInSet = 11,       // as kInSet
    kGroupStart = 12,     // group 1-9
    kGroupEnd = 13,       // group 1-9
    kBackRef = 14,        // group 1-9
    kWordStart = 18,      //
    kWordEnd = 19,        //
};

inline constexpr std::uint8_t kCR = 13;
inline constexpr std::uint8_t kLF = 10;
inline constexpr std::uint8_t kTab = 9;

// Jump operands are signed 16-bit little-endian, relative to the end of the 3-byte instruction.
inline int ReadOffset(const std::uint8_t* operand) {
    return static_cast<std::int16_t>(operand[0] | operand[1] << 8);
}

inline void WriteOffset(std::uint8_t* operand, int offset) {
    auto value = static_cast<std::uint16_t>(static_cast<std::int16_t>(offset));
    operand[0] = static_cast<std::uint8_t>(value & 0xFF);
    operand[1] = static_cast<std::uint8_t>(value >> 8);
}

// The target of the jump instruction at `at`.
inline int JumpTarget(const std::uint8_t* code, int at) {
    return at + 3 + ReadOffset(code + at + 1);
}

using ByteTable = std::array<std::uint8_t, 256>;

constexpr ByteTable MakeFoldTable(bool fold) {
    ByteTable table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<std::uint8_t>(fold && c >= 'a' && c <= 'z' ? c - 32 : c);
    return table;
}

constexpr ByteTable MakeWordTable() {
    ByteTable table{};
    for (int c = 0; c < 256; ++c)
        table[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == '_' || c >= 0x80;
    return table;
}

// 'a'-'z' to 'A'-'Z', every other byte to itself.
inline constexpr ByteTable kFoldTable = MakeFoldTable(true);
inline constexpr ByteTable kIdentityTable = MakeFoldTable(false);
// The word characters of "\<" and "\>": A-Z, a-z, 0-9, _ and every byte of 0x80 and above, so
// that a word boundary never falls inside a UTF-8 character and words such as "caf\xc3\xa9"
// are whole words.
inline constexpr ByteTable kWordTable = MakeWordTable();

// The length in bytes of the instruction at `at`, its operands included.
inline int InstructionLength(const std::uint8_t* code, int at) {
    switch (code[at]) {
    case kLiteral:
    case kInSet:
    case kNotInSet:
        return 2 + code[at + 1];
    case kJump:
    case kPushAlternative:
    case kDropAndJump:
    case kLoopJump:
    case kMarkAndJump:
        return 3;
    case kGroupStart:
    case kGroupEnd:
    case kBackRef:
        return 2;
    default:
        return 1;
    }
}

// Whether byte `c` is a member of the InSet/NotInSet bitmap of the instruction at `instr`.
inline bool SetHas(const std::uint8_t* instr, std::uint8_t c) {
    int length = instr[1];
    return c < length * 8 && ((instr[2 + c / 8] >> (c % 8)) & 1) != 0;
}

} // namespace tn::regex
