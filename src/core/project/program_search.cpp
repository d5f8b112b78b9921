// The program search of commands and tools.
#include "core/project/program_search.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {

bool IsProgramFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

std::string FindProgram(std::string_view name, std::string_view path) {
    if (name.empty())
        return {};
    if (name.find('/') != std::string_view::npos)
        return IsProgramFile(std::string(name)) ? std::string(name) : std::string();
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view directory = path.substr(start, end - start);
        if (directory.starts_with('/')) {
            std::string candidate(directory);
            if (!candidate.ends_with('/'))
                candidate += '/';
            candidate += name;
            if (IsProgramFile(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

std::string FindProgramOnPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    return FindProgram(name, path ? path : "/usr/local/bin:/usr/bin:/bin");
}

std::string FindProjectProgram(std::string_view name, const std::string& projectDir) {
    if (!name.empty() && name.find('/') == std::string_view::npos && !projectDir.empty()) {
        std::string own = projectDir;
        if (!own.ends_with('/'))
            own += '/';
        own += name;
        if (IsProgramFile(own))
            return own;
    }
    return FindProgramOnPath(name);
}

} // namespace tn
