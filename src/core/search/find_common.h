// What the find and replace operations share: compiling the find pattern and the message for a
// pattern not found.
#pragma once

#include "core/search/find_replace.h"

namespace tn {

// Compiles the pattern when it or its options changed, and builds its map; a bad pattern is
// reported, stays marked for compiling and gives false.
bool CompileFindPattern(const FindContext& context, FindState& state);

// "Cannot find '%s'" with the pattern, in an exclamation box.
void ReportNotFound(const FindContext& context, const FindState& state);

} // namespace tn
