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
};

} // namespace

std::span<const StringEntry> ProjectPlatformStrings() {
    return kProjectPlatformStrings;
}

} // namespace tn
