// CProfileStore: the contents of the settings files held in memory while the program runs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

class CIniFile;

// Splits a list of names each ended by "|" ("Settings|Session|") into the names; a last name
// without its bar is kept too.
std::vector<std::string> SplitSectionList(std::string_view list);

// Entries are keyed by "section\key" and compared exactly, case included, although the file
// itself is searched ignoring case. Sections are addressed by their index in the list given at
// construction; an index outside it reads as missing and writes nothing.
class CProfileStore {
public:
    explicit CProfileStore(std::vector<std::string> sectionList);

    const std::vector<std::string>& sections() const { return sections_; }

    // Reads every key of every section from the file over the entries held; entries the file
    // does not mention stay. A missing or unreadable file adds nothing.
    void Load(const std::string& path);
    void LoadFrom(const CIniFile& file);
    // Writes every entry into the file; keys of the file that the store does not hold stay as
    // they are. A file that cannot be read or written loses the writes silently.
    void Save(const std::string& path) const;
    void SaveInto(CIniFile& file) const;
    // Removes all entries and ends any enumeration.
    void Clear();

    bool GetString(int section, std::string_view key, std::string& out) const;
    void SetString(int section, std::string_view key, std::string_view value);
    // The value parsed as an unsigned 32-bit number in the radix (strtoul's rules: leading
    // white space and a sign allowed, parsing stops at the first non-digit, no digits give 0);
    // false and `out` untouched when the entry is missing.
    bool GetInt(int section, std::string_view key, std::uint32_t& out, unsigned radix) const;
    bool GetInt(int section, std::string_view key, int& out, unsigned radix) const;
    // Stores the value as an unsigned 32-bit number in the radix (no sign, no leading zeros).
    void SetInt(int section, std::string_view key, std::uint32_t value, unsigned radix);
    void RemoveKey(int section, std::string_view key);
    // Removes every entry whose section part equals the section's name exactly.
    void RemoveSection(int section);

    // Edit the file directly; the entries held are not touched.
    void EraseSectionInFile(int section, const std::string& path) const;
    void EraseKeyInFile(int section, std::string_view key, const std::string& path) const;

    // Enumerates the entries of one section: key name without the section part, and value.
    // The enumeration survives changes of the store made meanwhile.
    void BeginEnum(int section);
    bool EnumNext(std::string& keyOut, std::string& valueOut);

    std::size_t size() const { return values_.size(); }

private:
    const std::string* SectionName(int section) const;
    std::optional<std::string> MapKey(int section, std::string_view key) const;

    std::vector<std::string> sections_;
    std::map<std::string, std::string> values_;
    int enumSection_ = -1;
    std::optional<std::string> enumPosition_; // the map key last yielded, or the section prefix
    bool enumDone_ = true;
};

// strtoul's parse, cut to 32 bits as on the platform the stored files come from.
std::uint32_t ParseUnsigned32(std::string_view text, unsigned radix);
// The number in the radix (2 to 36), lower-case digits, no sign and no leading zeros.
std::string FormatUnsigned(std::uint32_t value, unsigned radix);

} // namespace tn
