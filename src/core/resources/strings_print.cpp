// Texts of printing: the job title prefix and the page setup defaults.
#include "core/resources/string_parts.h"

namespace tn {
namespace {

const StringEntry kPrintStrings[] = {
    {112, "Tarnel - "},
    // Margins in tenths of a millimetre: left, top, right, bottom.
    {200, "250,200,250,200"},
    {201, "&f"},
    {202, "Page &p"},
    // Ids of the program's own for page setup and printing, 660 on.
    {660, "Invalid setting for margin"},
    {661, "Margins (cm)"},
    {662, "Margins (inches)"},
    {663, "Cannot create printer font"},
    {664, "Cannot print %s!"},
    {665, "Cannot access printer:\n%s, %s, %s"},
    {9500, "Cannot write the PDF file '%s'\n%s"},
    {9501, "The header and the footer may hold at most %d characters"},
    {9502, "Printing %s\non the %s\non %s"},
    {9503, "Cannot print %s!\n%s"},
};

} // namespace

std::span<const StringEntry> PrintStrings() {
    return kPrintStrings;
}

} // namespace tn
