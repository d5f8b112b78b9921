// Texts of the file tools: the day and month names of date formatting.
#include "core/resources/string_parts.h"

namespace tn {
namespace {

// Each list is split at blanks and indexed from 0 (Sunday, January).
const StringEntry kFilesStrings[] = {
    {210, "Sunday Monday Tuesday Wednesday Thursday Friday Saturday"},
    {211, "January February March April May June July August September October November "
          "December"},
    // Ids of the program's own for file management, 640 on.
    {640, "Cannot copy/rename multiple files to\n'%s'"},
    {641, "Invalid operation for path\n'%s'"},
    {642, "Cannot copy/rename to itself\n'%s'"},
    {643, "OK to replace existing\n'%s'"},
    // 9400 on: file management on this platform.
    {9400, "Cannot replace a file that is open in a window\n'%s'"},
};

} // namespace

std::span<const StringEntry> FilesStrings() {
    return kFilesStrings;
}

} // namespace tn
