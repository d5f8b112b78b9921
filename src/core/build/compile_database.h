// The compile database a CMake build writes (compile_commands.json): the entry of one source
// file, for compiling that file alone exactly as the build does.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tn {

struct CompileEntry {
    std::string directory;              // where the compiler runs
    std::vector<std::string> arguments; // the compiler and its arguments
};

// The entry whose file, taken against its directory, is `sourceFile` (a full path). The file
// is size-checked and every field type-checked; none when the database is missing, malformed
// or has no entry for the file.
std::optional<CompileEntry> FindCompileEntry(const std::string& databaseFile,
                                             const std::string& sourceFile);

} // namespace tn
