// The program directory rule and the search for the settings file.
#include "core/app/program_location.h"

#include "core/files/file_utils.h"
#include "core/files/path_names.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace tn {
namespace {

constexpr const char* kSettingsName = "tarnel.ini";

std::string HomeFromPasswordDatabase() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || !result ||
        !result->pw_dir)
        return {};
    return result->pw_dir;
}

} // namespace

std::string ProgramDirFromPath(std::string_view programPath) {
    std::size_t slash = programPath.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    std::string directory(programPath.substr(0, slash + 1));
    // Only a whole component "nt" counts: a directory such as "mint/" stays as it is.
    if (directory.size() >= 4 && directory.ends_with("/nt/"))
        directory.resize(directory.size() - 3);
    return directory;
}

std::string UserSettingsFile(const char* xdgConfigHome, const char* home) {
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        return JoinPath(JoinPath(xdgConfigHome, "tarnel"), kSettingsName);
    if (home && home[0] == '/')
        return JoinPath(JoinPath(home, ".config/tarnel"), kSettingsName);
    return {};
}

std::string UserSettingsFileFromEnvironment() {
    const char* home = std::getenv("HOME");
    std::string fallback;
    if (!home || home[0] != '/') {
        fallback = HomeFromPasswordDatabase();
        home = fallback.c_str();
    }
    return UserSettingsFile(std::getenv("XDG_CONFIG_HOME"), home);
}

std::string RecoveryRoot(const char* xdgStateHome, const char* home) {
    if (xdgStateHome && xdgStateHome[0] == '/')
        return JoinPath(xdgStateHome, "tarnel/recovery");
    if (home && home[0] == '/')
        return JoinPath(home, ".local/state/tarnel/recovery");
    return {};
}

std::string RecoveryRootFromEnvironment() {
    const char* home = std::getenv("HOME");
    std::string fallback;
    if (!home || home[0] != '/') {
        fallback = HomeFromPasswordDatabase();
        home = fallback.c_str();
    }
    return RecoveryRoot(std::getenv("XDG_STATE_HOME"), home);
}

std::string LocateSettingsFile(const std::string& iniOption, const std::string& userSettingsFile) {
    if (iniOption.empty())
        return userSettingsFile;
    const std::string full = GetFullPath(iniOption);
    if (full.empty())
        return userSettingsFile;
    if (iniOption.back() == '/' || IsDirectory(full))
        return JoinPath(full, kSettingsName);
    return full;
}

std::string StartupProjectDir(const std::string& projectOption, bool noProjects,
                              const std::string& iniPath) {
    if (!projectOption.empty() || noProjects)
        return projectOption;
    FileStatus local;
    if (!GetFileStatus(kSettingsName, local) || (local.attributes & kAttrDirectory) ||
        local.fullName == GetFullPath(iniPath))
        return {};
    std::string directory;
    return GetDirectoryOf(local.fullName, directory) ? directory : std::string();
}

} // namespace tn
