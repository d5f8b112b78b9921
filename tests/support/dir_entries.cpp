// The names a directory holds.
#include "support/dir_entries.h"

namespace tn::test {

std::set<std::string> DirectoryEntries(const std::filesystem::path& directory) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace tn::test
