// The bindable commands and their names, the key names, the accelerator entry, the
// accelerator table as shipped, the text that shows a key binding and the stored form of one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// One bindable command: a menu word, a colon and a command word, such as "File:Open".
struct CommandEntry {
    std::uint16_t id;
    const char* name;
};

// One key of the Key Bindings key list, by virtual-key code.
struct KeyEntry {
    std::uint16_t key;
    const char* name;
};

// Flags byte of an accelerator entry.
inline constexpr std::uint8_t kAccelVirtualKey = 1;
inline constexpr std::uint8_t kAccelShift = 4;
inline constexpr std::uint8_t kAccelControl = 8;
inline constexpr std::uint8_t kAccelAlt = 16;

// One accelerator: the flags byte, the key and the command it sends.
struct AccelEntry {
    std::uint8_t flags;
    std::uint16_t key;
    std::uint16_t command;

    friend bool operator==(const AccelEntry&, const AccelEntry&) = default;
};

// A command the user may bind to a key, by the name the key bindings store: one of the
// command table's, or one a capability adds while the program runs (a named macro's).
struct BindableCommand {
    unsigned id;
    std::string name;
};

// The command table's commands as bindable commands, in their order.
std::vector<BindableCommand> TableCommands();

// The id of the command among `commands` whose name equals `name` ignoring case (A to Z), or 0.
unsigned BindableCommandId(const std::vector<BindableCommand>& commands, std::string_view name);

// Resource id of the shipped accelerator table.
inline constexpr unsigned kShippedAcceleratorsId = 2;

// The bindable commands, in the order of the Key Bindings list.
std::span<const CommandEntry> CommandTable();

// The 105 named keys, "Unassigned" (0) first, in the order of the Key Bindings key list.
std::span<const KeyEntry> KeyNameTable();

// The accelerator table as shipped (all by virtual-key code).
std::span<const AccelEntry> ShippedAccelerators();

// The name of a bindable command, or nullptr for an id without a name.
const char* CommandName(unsigned id);

// The id of the command whose name equals `name` ignoring case, or 0.
unsigned CommandId(std::string_view name);

// The name of a virtual-key code, or nullptr for a key not in the key-name table.
const char* KeyName(unsigned key);

// The text of a binding as menus and dialogs show it: a TAB, then "Ctrl+", "Alt+" and "Shift+"
// as the flags say, always in that order, then the key's name. Key 0 (no key) gives an empty
// text; a key without a name, or flags 0, give nothing.
std::optional<std::string> BindingText(unsigned key, unsigned flags);

// A stored key binding "code, flags": a decimal key code (at most 0xFFFF), any blanks, tabs
// and commas, then a decimal flags byte, 0 when the value ends before it; what follows the
// flags is not read. False, with `key` and `flags` unchanged, for a value of any other form.
bool ParseBindingValue(std::string_view value, std::uint16_t& key, std::uint8_t& flags);

} // namespace tn
