// The profile store: entries in memory, loaded from and saved into initialisation files.
#include "core/settings/profile_store.h"

#include "core/files/ascii_text.h"
#include "core/settings/ini_file.h"

#include <algorithm>
#include <new>
#include <set>

namespace tn {
namespace {

constexpr char kSeparator = '\\';

int DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

std::string Prefix(const std::string& section) {
    return section + kSeparator;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

std::vector<std::string> SplitSectionList(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        std::size_t bar = list.find('|');
        names.emplace_back(list.substr(0, bar));
        list.remove_prefix(bar == std::string_view::npos ? list.size() : bar + 1);
    }
    return names;
}

std::uint32_t ParseUnsigned32(std::string_view text, unsigned radix) {
    if (radix < 2 || radix > 36)
        return 0;
    bool negative = false;
    std::size_t i = SkipSpaceAndSign(text, negative);
    std::string_view rest = text.substr(i);
    if (radix == 16 && (rest.starts_with("0x") || rest.starts_with("0X")))
        i += 2;
    std::uint64_t value = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        int digit = DigitValue(text[i]);
        if (digit >= static_cast<int>(radix))
            break;
        value = value * radix + static_cast<unsigned>(digit);
        if (value > 0xFFFFFFFFu) {
            overflow = true;
            value = 0xFFFFFFFFu;
        }
    }
    if (overflow)
        return 0xFFFFFFFFu;
    std::uint32_t result = static_cast<std::uint32_t>(value);
    return negative ? 0u - result : result;
}

std::string FormatUnsigned(std::uint32_t value, unsigned radix) {
    if (radix < 2 || radix > 36)
        radix = 10;
    std::string digits;
    do {
        digits += "0123456789abcdefghijklmnopqrstuvwxyz"[value % radix];
        value /= radix;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

CProfileStore::CProfileStore(std::vector<std::string> sectionList)
    : sections_(std::move(sectionList)) {}

const std::string* CProfileStore::SectionName(int section) const {
    if (section < 0 || static_cast<std::size_t>(section) >= sections_.size())
        return nullptr;
    return &sections_[static_cast<std::size_t>(section)];
}

std::optional<std::string> CProfileStore::MapKey(int section, std::string_view key) const {
    const std::string* name = SectionName(section);
    if (!name)
        return std::nullopt;
    return Prefix(*name) + std::string(key);
}

void CProfileStore::Load(const std::string& path) {
    CIniFile file;
    file.Load(path);
    LoadFrom(file);
}

void CProfileStore::LoadFrom(const CIniFile& file) {
    for (const std::string& section : sections_) {
        std::vector<std::string> names = file.KeyNames(section);
        for (const std::string& name : names) {
            try {
                std::string value;
                file.GetValue(section, name, value);
                values_[Prefix(section) + name] = std::move(value);
            } catch (const std::bad_alloc&) {
                // The entry is skipped; loading goes on with the next one.
            }
        }
    }
}

void CProfileStore::SaveInto(CIniFile& file) const {
    std::set<std::string> done;
    for (const std::string& section : sections_) {
        if (!done.insert(section).second)
            continue;
        std::string prefix = Prefix(section);
        for (auto it = values_.lower_bound(prefix); it != values_.end(); ++it) {
            if (!StartsWith(it->first, prefix))
                break;
            std::string_view key = std::string_view(it->first).substr(prefix.size());
            // A value longer than the read buffer came into the store cut; writing the cut
            // form back unchanged would destroy the rest of it.
            std::string whole;
            if (it->second.size() == CIniFile::kValueBufferSize - 1 &&
                file.GetValue(section, key, whole, whole.max_size()) &&
                whole.size() > it->second.size() && StartsWith(whole, it->second))
                continue;
            file.SetValue(section, key, it->second);
        }
    }
}

void CProfileStore::Save(const std::string& path) const {
    CIniFile file;
    if (file.Load(path) == CIniFile::LoadResult::unreadable)
        return;
    try {
        SaveInto(file);
    } catch (const std::bad_alloc&) {
        // Writing stops; what was applied so far is still saved.
    }
    file.Save(path);
}

void CProfileStore::Clear() {
    values_.clear();
    enumSection_ = -1;
    enumPosition_.reset();
    enumDone_ = true;
}

bool CProfileStore::GetString(int section, std::string_view key, std::string& out) const {
    out.clear();
    std::optional<std::string> mapKey = MapKey(section, key);
    if (!mapKey)
        return false;
    auto found = values_.find(*mapKey);
    if (found == values_.end())
        return false;
    out = found->second;
    return true;
}

void CProfileStore::SetString(int section, std::string_view key, std::string_view value) {
    if (std::optional<std::string> mapKey = MapKey(section, key))
        values_[*mapKey] = std::string(value);
}

bool CProfileStore::GetInt(int section, std::string_view key, std::uint32_t& out,
                           unsigned radix) const {
    std::string value;
    if (!GetString(section, key, value))
        return false;
    out = ParseUnsigned32(value, radix);
    return true;
}

bool CProfileStore::GetInt(int section, std::string_view key, int& out, unsigned radix) const {
    std::uint32_t value = 0;
    if (!GetInt(section, key, value, radix))
        return false;
    out = static_cast<int>(value);
    return true;
}

void CProfileStore::SetInt(int section, std::string_view key, std::uint32_t value, unsigned radix) {
    SetString(section, key, FormatUnsigned(value, radix));
}

void CProfileStore::RemoveKey(int section, std::string_view key) {
    if (std::optional<std::string> mapKey = MapKey(section, key))
        values_.erase(*mapKey);
}

void CProfileStore::RemoveSection(int section) {
    const std::string* name = SectionName(section);
    if (!name)
        return;
    std::string prefix = Prefix(*name);
    auto first = values_.lower_bound(prefix);
    auto last = first;
    while (last != values_.end() && StartsWith(last->first, prefix))
        ++last;
    values_.erase(first, last);
}

void CProfileStore::EraseSectionInFile(int section, const std::string& path) const {
    const std::string* name = SectionName(section);
    CIniFile file;
    if (!name || file.Load(path) != CIniFile::LoadResult::loaded)
        return;
    file.EraseSection(*name);
    file.Save(path);
}

void CProfileStore::EraseKeyInFile(int section, std::string_view key,
                                   const std::string& path) const {
    const std::string* name = SectionName(section);
    CIniFile file;
    if (!name || file.Load(path) != CIniFile::LoadResult::loaded)
        return;
    file.EraseKey(*name, key);
    file.Save(path);
}

void CProfileStore::BeginEnum(int section) {
    enumSection_ = section;
    enumPosition_.reset();
    enumDone_ = SectionName(section) == nullptr;
}

bool CProfileStore::EnumNext(std::string& keyOut, std::string& valueOut) {
    const std::string* name = SectionName(enumSection_);
    if (enumDone_ || !name)
        return false;
    std::string prefix = Prefix(*name);
    auto it = enumPosition_ ? values_.upper_bound(*enumPosition_) : values_.lower_bound(prefix);
    if (it == values_.end() || !StartsWith(it->first, prefix)) {
        enumDone_ = true;
        return false;
    }
    keyOut = it->first.substr(prefix.size());
    valueOut = it->second;
    enumPosition_ = it->first;
    return true;
}

} // namespace tn
