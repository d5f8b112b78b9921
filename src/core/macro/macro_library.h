// The named macros, kept in the settings file's section Macros: one key per macro, its name,
// with the macro's stored form as the value. Each named macro holds one of the commands
// kCmdPlayMacroFirst..kCmdPlayMacroLast while the program runs, so that a key can play it;
// the key bindings know it by "Macro:" and its name, which outlives the command's number.
#pragma once

#include "core/macro/macro.h"
#include "core/resources/command_ids.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tn {

class CProfileStore;

class CMacroLibrary {
public:
    // A name is 1 to 40 characters, without "=", ";", "[" or "]" (which the settings file
    // would misread), not starting or ending with a blank.
    static bool IsValidName(std::string_view name);

    // Every macro of the section; entries whose value is broken are left out.
    void Load(const CProfileStore& store, int section);
    // The section gets exactly the library's macros.
    void Save(CProfileStore& store, int section) const;

    // Names in the order of the list (ignoring case, as the settings file finds keys).
    std::vector<std::string> Names() const;
    const CMacro* Find(std::string_view name) const;
    // False for a name that is not valid.
    bool Set(std::string_view name, CMacro macro);
    bool Remove(std::string_view name);

    // The command that plays the macro, 0 when it has none. Loaded macros take the commands
    // in the order of the list, a new one the next after every command given so far; a
    // command freed by a removal is not given again until the next Load, so that a key bound
    // to the macro removed never plays another. Macros past the last command have none.
    unsigned CommandOf(std::string_view name) const;
    // The macro a command plays, or none, with its name.
    const CMacro* FindByCommand(unsigned id, std::string* name = nullptr) const;
    // The commands of the macros and their names in the key bindings, in the order of the
    // list.
    std::vector<std::pair<unsigned, std::string>> BindableCommands() const;

    // "Macro:" and the name: the name of the macro's command in the key bindings.
    static std::string BindingName(std::string_view name);

private:
    static std::string Folded(std::string_view name);
    unsigned NextCommand();
    struct Entry {
        std::string name;
        CMacro macro;
        unsigned command = 0;
    };
    std::map<std::string, Entry> macros_; // by the folded name
    unsigned nextCommand_ = kCmdPlayMacroFirst; // the next macro's command, if not past the last
};

} // namespace tn
