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
            macros_[Folded(key)] = {key, std::move(*macro), 0};
    }
    nextCommand_ = kCmdPlayMacroFirst;
    for (auto& [folded, entry] : macros_)
        entry.command = NextCommand();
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
    auto [at, added] = macros_.try_emplace(Folded(name));
    at->second.name = std::string(name);
    at->second.macro = std::move(macro);
    if (added)
        at->second.command = NextCommand();
    return true;
}

bool CMacroLibrary::Remove(std::string_view name) {
    auto found = macros_.find(Folded(name));
    if (found == macros_.end())
        return false;
    macros_.erase(found);
    return true;
}

// Commands are given in rising order and none twice until the next Load: the next one is past
// every command given, whether its macro is still there or not.
unsigned CMacroLibrary::NextCommand() {
    return nextCommand_ <= kCmdPlayMacroLast ? nextCommand_++ : 0;
}

unsigned CMacroLibrary::CommandOf(std::string_view name) const {
    auto found = macros_.find(Folded(name));
    return found == macros_.end() ? 0 : found->second.command;
}

const CMacro* CMacroLibrary::FindByCommand(unsigned id, std::string* name) const {
    if (id == 0)
        return nullptr;
    for (const auto& [folded, entry] : macros_)
        if (entry.command == id) {
            if (name)
                *name = entry.name;
            return &entry.macro;
        }
    return nullptr;
}

std::vector<std::pair<unsigned, std::string>> CMacroLibrary::BindableCommands() const {
    std::vector<std::pair<unsigned, std::string>> commands;
    for (const auto& [folded, entry] : macros_)
        if (entry.command)
            commands.emplace_back(entry.command, BindingName(entry.name));
    return commands;
}

std::string CMacroLibrary::BindingName(std::string_view name) {
    return "Macro:" + std::string(name);
}

} // namespace tn
