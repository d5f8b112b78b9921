// Texts of the search and the file comparison: pattern errors, prompts and log titles.
#include "core/resources/string_parts.h"

namespace tn {
namespace {

// Ids of the program's own: 580 on for the search, 600 on for the comparison, 9100 on for
// the search windows.
const StringEntry kSearchStrings[] = {
    // Pattern compile errors 2 to 5; error 1 is string 127.
    {580, "Invalid regular expression"},
    {581, "Regular expression too complex"},
    {582, "Unmatched '\\('"},
    {583, "Unmatched '\\)'"},
    {584, "Cannot find '%s'\nRestart from start?"},
    {585, "Cannot find '%s'\nRestart from end?"},
    {586, "Cannot find '%s'"},
    {587, "GREP %s"},
    // A search whose pattern ran out of backtracking space: never reported as not found.
    {588, "Cannot search for '%s':\nthe regular expression ran out of backtracking space"},
    {589, "Search gave up in '%s' at line %lld:\nthe regular expression ran out of backtracking "
          "space"},
    {590, "Extract Strings gave up in '%s' at offset 0x%.4llx:\nthe regular expression ran out "
          "of backtracking space"},
    {600, "COMPARE %s %s"},
    {601, "COMPARING FILES"},
    {602, "It's pointless to compare a file with itself"},
    // The cancel box of Global Search.
    {9100, "SEARCHING FILES"},
    // Global Search's box for the tree below the directory.
    {9101, "Include S&ubfolders"},
};

} // namespace

std::span<const StringEntry> SearchStrings() {
    return kSearchStrings;
}

} // namespace tn
