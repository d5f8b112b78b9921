// Texts of the file tools: the day and month names of date formatting.
#include "core/resources/string_parts.h"

namespace tn {
namespace {

// Each list is split at blanks and indexed from 0 (Sunday, January).
const StringEntry kFilesStrings[] = {
    {210, "Sunday Monday Tuesday Wednesday Thursday Friday Saturday"},
    {211, "January February March April May June July August September October November "
          "December"},
};

} // namespace

std::span<const StringEntry> FilesStrings() {
    return kFilesStrings;
}

} // namespace tn
