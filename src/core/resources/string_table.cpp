// Lookup in the string table, whose entries come from the strings_*.cpp files.
#include "core/resources/string_table.h"

#include "core/resources/format.h"
#include "core/resources/string_parts.h"

#include <algorithm>
#include <vector>

namespace tn {
namespace {

std::vector<StringEntry> BuildTable() {
    std::vector<StringEntry> table;
    for (std::span<const StringEntry> part : AllStringParts())
        table.insert(table.end(), part.begin(), part.end());
    std::stable_sort(table.begin(), table.end(),
                     [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; });
    return table;
}

const std::vector<StringEntry>& Table() {
    static const std::vector<StringEntry> table = BuildTable();
    return table;
}

} // namespace

const char* FindString(unsigned id) {
    const std::vector<StringEntry>& table = Table();
    auto it = std::lower_bound(table.begin(), table.end(), id,
                               [](const StringEntry& e, unsigned key) { return e.id < key; });
    if (it == table.end() || it->id != id)
        return nullptr;
    return it->text;
}

std::string LoadString(unsigned id) {
    const char* text = FindString(id);
    return text ? std::string(text) : Format("*%d*", static_cast<int>(id));
}

std::string LoadStatusString(unsigned id) {
    const char* text = FindString(id);
    return text ? std::string(text) : Format("No resource string %u", id);
}

} // namespace tn
