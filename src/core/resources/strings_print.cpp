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
};

} // namespace

std::span<const StringEntry> PrintStrings() {
    return kPrintStrings;
}

} // namespace tn
