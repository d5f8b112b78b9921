// Texts of the application core: titles, banner, settings and frame messages.
#include "core/resources/string_parts.h"

namespace tn {
namespace {

const StringEntry kAppStrings[] = {
    {100, "Tarnel"},
    {101, "Tarnel - the C and C++ programmer's environment"},
    {102, "Release 0.1"},
};

} // namespace

std::span<const StringEntry> AppStrings() { return kAppStrings; }

std::vector<std::span<const StringEntry>> AllStringParts() { return {AppStrings()}; }

} // namespace tn
