// A keyboard macro: the commands and the typed text of a recording, by name, and its stored
// form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// One step of a macro. A command is kept by its name in the command table ("Edit:Upper"), so
// that a macro survives changes of the key bindings; a command without a name by "#" and its
// id. Text is what was typed, bytes as the text holds them ("\r" for Enter, "\b" for
// Backspace). A key is a moving or deleting key that types nothing, by its key name with the
// modifiers before it ("Shift+Down Arrow").
struct MacroStep {
    enum class Kind { command, text, key };
    Kind kind = Kind::command;
    std::string value;
    bool operator==(const MacroStep&) const = default;
};

class CMacro {
public:
    const std::vector<MacroStep>& Steps() const { return steps_; }
    bool Empty() const { return steps_.empty(); }
    void Clear() { steps_.clear(); }

    void AddCommand(unsigned id);
    // A command by its name (or "#" and its id) as stored.
    void AddCommandName(std::string_view name);
    // Typed text joins the text typed just before it.
    void AddText(std::string_view text);
    void AddKey(std::string_view keyName);
    // Every step of `other` after these (its text joining text before it).
    void Append(const CMacro& other);

    // The command id of a command step; 0 when the name is no command's.
    static unsigned CommandOf(const MacroStep& step);

    bool operator==(const CMacro&) const = default;

private:
    std::vector<MacroStep> steps_;
};

// The stored form: the steps separated by ";", each a letter (C command, T text, K key), a
// colon and the value with "\" escaping "\", ";", control characters (\r, \n, \t, \b, \xHH)
// and bytes from 0x7F.
std::string SerializeMacro(const CMacro& macro);
// None when the form is broken (an unknown letter, a bad escape).
std::optional<CMacro> ParseMacro(std::string_view stored);

} // namespace tn
