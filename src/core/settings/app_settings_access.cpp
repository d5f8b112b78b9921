// The settings accessors that other parts of the program read and write settings through.
#include "core/resources/string_table.h"
#include "core/settings/app_settings.h"
#include "core/settings/compiler_presets.h"

#include <new>

namespace tn {

SettingKey::SettingKey(unsigned stringId) : valid_(false) {
    if (const char* text = FindString(stringId)) {
        name_ = text;
        valid_ = !name_.empty();
    }
}

WindowPlacement CAppSettings::GetWindowPlacement(int screenWidth, int screenHeight) const {
    std::string value;
    if (!store || !store->GetString(kSectionSettings, kKeyWindow, value))
        return {};
    return ParseWindowPlacement(value, screenWidth, screenHeight);
}

WindowPlacement CAppSettings::GetHelpWindowPlacement(int screenWidth, int screenHeight) const {
    std::string value;
    if (!store || !store->GetString(kSectionSettings, kKeyHelpWindow, value))
        return {};
    return ParseWindowPlacement(value, screenWidth, screenHeight);
}

bool CAppSettings::GetSetting(int section, const SettingKey& key, std::string& out) const {
    out.clear();
    return store && key.valid() && store->GetString(section, key.name(), out);
}

void CAppSettings::SetSetting(int section, const SettingKey& key, std::string_view value) {
    if (store && key.valid())
        store->SetString(section, key.name(), value);
}

void CAppSettings::SetIntSetting(int section, const SettingKey& key, std::uint32_t value,
                                 unsigned radix) {
    if (store && key.valid())
        store->SetInt(section, key.name(), value, radix);
}

bool CAppSettings::GetProjectValue(unsigned keyId, std::string& out) const {
    try {
        return GetSetting(kSectionProject, SettingKey(keyId), out);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void CAppSettings::SetProjectValue(unsigned keyId, std::string_view value) {
    try {
        SetSetting(kSectionProject, SettingKey(keyId), value);
    } catch (const std::bad_alloc&) {
        // The change is not made.
    }
}

void CAppSettings::RemoveProjectValue(unsigned keyId, std::string_view path) {
    try {
        SettingKey key(keyId);
        if (!store || !key.valid())
            return;
        store->RemoveKey(kSectionProject, key.name());
        if (!path.empty())
            store->EraseKeyInFile(kSectionProject, key.name(), std::string(path));
    } catch (const std::bad_alloc&) {
        // The change is not made.
    }
}

bool CAppSettings::GetCompilerValue(unsigned keyId, std::string& out) const {
    try {
        if (GetSetting(compilerSection, SettingKey(keyId), out))
            return true; // a stored value wins even when empty
        out = PresetDefault(keyId, compilerSection);
        return true;
    } catch (const std::bad_alloc&) {
        out.clear();
        return false;
    }
}

void CAppSettings::SetCompilerValue(const SettingKey& key, std::string_view value) {
    try {
        SetSetting(compilerSection, key, value);
    } catch (const std::bad_alloc&) {
        // The change is not made.
    }
}

void CAppSettings::RemoveCompilerValue(unsigned keyId, bool eraseInFile) {
    try {
        SettingKey key(keyId);
        if (!store || !key.valid())
            return;
        store->RemoveKey(compilerSection, key.name());
        if (eraseInFile && !projectIni.empty())
            store->EraseKeyInFile(compilerSection, key.name(), projectIni);
    } catch (const std::bad_alloc&) {
        // The change is not made.
    }
}

void CAppSettings::BeginSettingEnum(int section) {
    if (store)
        store->BeginEnum(section);
}

bool CAppSettings::NextSetting(std::string& key, std::string& value) {
    return store && store->EnumNext(key, value);
}

void CAppSettings::RemoveSettingSection(int section) {
    if (store)
        store->RemoveSection(section);
}

} // namespace tn
