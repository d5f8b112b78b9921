// The named macros, kept in the settings file's section Macros: one key per macro, its name,
// with the macro's stored form as the value.
#pragma once

#include "core/macro/macro.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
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

private:
    static std::string Folded(std::string_view name);
    struct Entry {
        std::string name;
        CMacro macro;
    };
    std::map<std::string, Entry> macros_; // by the folded name
};

} // namespace tn
