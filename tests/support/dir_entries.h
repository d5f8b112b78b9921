// The names a directory holds, for tests that check what a write left behind.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace tn::test {

// The names of the entries of `directory` (without "." and ".."); empty when it cannot be read.
std::set<std::string> DirectoryEntries(const std::filesystem::path& directory);

} // namespace tn::test
