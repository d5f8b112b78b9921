// The named macros and their section of the settings file.
#include "core/macro/macro_library.h"

#include "core/settings/profile_store.h"

namespace tn {

bool CMacroLibrary::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 40 || name.front() == ' ' || name.back() == ' ')
        return false;
    for (char c : name)
        if (c == '=' || c == ';' || c == '[' || c == ']' || static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

std::string CMacroLibrary::Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

void CMacroLibrary::Load(const CProfileStore& store, int section) {
    macros_.clear();
    CProfileStore copy = store;
    copy.BeginEnum(section);
    std::string key, value;
    while (copy.EnumNext(key, value)) {
        std::optional<CMacro> macro = ParseMacro(value);
        if (macro && IsValidName(key))
            macros_[Folded(key)] = {key, std::move(*macro)};
    }
}

void CMacroLibrary::Save(CProfileStore& store, int section) const {
    store.RemoveSection(section);
    for (const auto& [folded, entry] : macros_)
        store.SetString(section, entry.name, SerializeMacro(entry.macro));
}

std::vector<std::string> CMacroLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [folded, entry] : macros_)
        names.push_back(entry.name);
    return names;
}

const CMacro* CMacroLibrary::Find(std::string_view name) const {
    auto found = macros_.find(Folded(name));
    return found == macros_.end() ? nullptr : &found->second.macro;
}

bool CMacroLibrary::Set(std::string_view name, CMacro macro) {
    if (!IsValidName(name))
        return false;
    macros_[Folded(name)] = {std::string(name), std::move(macro)};
    return true;
}

bool CMacroLibrary::Remove(std::string_view name) {
    return macros_.erase(Folded(name)) > 0;
}

} // namespace tn
