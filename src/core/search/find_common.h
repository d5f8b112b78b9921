// What the find and replace operations share: compiling the find pattern and the messages for
// a pattern not found and for a search that gave up.
#pragma once

#include "core/search/find_replace.h"

namespace tn {

// Compiles the pattern when it or its options changed, and builds its map; a bad pattern is
// reported, stays marked for compiling and gives false.
bool CompileFindPattern(const FindContext& context, FindState& state);

// "Cannot find '%s'" with the pattern, in an exclamation box.
void ReportNotFound(const FindContext& context, const FindState& state);

// The search ran out of backtracking space: says so with the pattern, in an exclamation box.
void ReportGaveUp(const FindContext& context, const FindState& state);

} // namespace tn
