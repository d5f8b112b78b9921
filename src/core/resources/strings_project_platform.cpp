// Texts of the project commands, the launcher and the manual-page help on this platform.
#include "core/resources/string_parts.h"

namespace tn {
namespace {

const StringEntry kProjectPlatformStrings[] = {
    {9300, "No manual entry for '%s' in the sections %s of the manual."},
    {9301, "%s - manual page"},
    {9302, "There is no program to run: the option '%s' of the compiler preset '%s' is empty.\n"
           "Set it in Project Configure."},
    {9303, "The project settings file\n'%s'\ncannot be read (%s).\nThe project keeps the "
           "global settings, and its own file will not be written over."},
    {9305, "Running: %s"},
    // The build log and the CMake projects.
    {9800, "Build Log %s"},
    {9801, "In folder: %s"},
    {9802, "%s (exit status %d)"},
    {9803, "Task stopped"},
    {9804, "The build folder\n'%s'\nis a file, not a folder. Remove it, or name another "
           "folder as BuildDir in Project Configure."},
    {9805, "The project folder\n'%s'\nhas no CMakeLists.txt: choose a preset for its build "
           "files in Project Configure."},
    {9806, "'%s' is not installed: install the package '%s' (apt-get install %s)."},
    {9807, "There are no object files to link: set LinkObjects in Project Configure."},
    {9808, "The project's target is not set: name its program as Executable in Project "
           "Configure."},
    {9809, "CMake has not reported a program of this project (target '%s'): build the project "
           "first."},
    {9810, "The build log has no error or warning."},
    {9811, "The project's tools are still running: stop them first (Project Stop)."},
};

} // namespace

std::span<const StringEntry> ProjectPlatformStrings() {
    return kProjectPlatformStrings;
}

} // namespace tn
