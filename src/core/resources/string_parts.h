// The parts of the string table, one per subsystem source file.
#pragma once

#include "core/resources/string_table.h"

#include <span>
#include <vector>

namespace tn {

std::span<const StringEntry> AppStrings();

// Every part, in no particular order; ids are unique across parts.
std::vector<std::span<const StringEntry>> AllStringParts();

} // namespace tn
