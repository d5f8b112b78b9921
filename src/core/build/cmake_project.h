// A CMake project as the project commands run it: where its build folder is, whether it must
// be configured first, and the argument vectors of configure, build, test and debug.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

inline constexpr const char* kDefaultBuildFolder = "build";
inline constexpr const char* kDefaultGenerator = "Ninja";

struct CMakeProject {
    std::string sourceFolder; // the project folder (full path), holding CMakeLists.txt
    std::string buildFolder;  // full path
    std::string generator;    // "Ninja", "Unix Makefiles"...
    std::string buildType;    // "Debug" or "Release"
};

// The project's build folder: the setting taken against the project folder; the default
// folder when the setting is empty.
std::string BuildFolderOf(std::string_view projectFolder, std::string_view setting);

enum class ConfigureNeed {
    upToDate,
    notConfigured,   // no CMakeCache.txt
    listsNewer,      // CMakeLists.txt changed after the cache was written
    buildFolderFile, // the build folder's name is taken by something that is no folder
    noListsFile,     // the project folder has no CMakeLists.txt
};
ConfigureNeed CheckConfigure(const CMakeProject& project);

// cmake -S <source> -B <build> -G <generator> -DCMAKE_BUILD_TYPE=<type>
//       -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
std::vector<std::string> ConfigureArguments(const CMakeProject& project);
// cmake --build <build> --parallel [--target <target>] [extra arguments...]
std::vector<std::string> BuildArguments(const CMakeProject& project, std::string_view target,
                                        const std::vector<std::string>& extra);
// ctest --test-dir <build>
std::vector<std::string> TestArguments(const CMakeProject& project);
// <debugger words> <program> <test arguments...>
std::vector<std::string> DebugArguments(const std::vector<std::string>& debugger,
                                        const std::string& program,
                                        const std::vector<std::string>& arguments);

// A program the commands need that is not on PATH: the program and the package that brings it.
struct MissingTool {
    std::string program;
    std::string package;
};
std::optional<MissingTool> FindMissingTool(std::string_view generator,
                                           std::string (*find)(std::string_view));

} // namespace tn
