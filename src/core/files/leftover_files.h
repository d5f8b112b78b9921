// The program's own leftovers: temporary files that a save or a copy killed at the wrong
// moment left beside their target, removed the next time the program writes into that folder.
#pragma once

#include <string>
#include <string_view>

namespace tn {

// Whether `name` has the form of a temporary file of this program's: ".NAME.tn" and one to six
// digits (a save's), ".tn" and digits (a save's for a long name), or ".NAME.tn-" and six
// letters or digits (a copy's).
bool IsLeftoverName(std::string_view name);

// A temporary file younger than this may belong to a writer that has made it and not yet
// locked it; writers lock theirs until they end.
inline constexpr long kLeftoverMinAgeSeconds = 5;

// Removes from `directory` (empty: the current one) the regular files of this user's that
// have a leftover's name, are old enough and are not locked by a running writer. Links are
// not followed, and a name whose file changed meanwhile is left.
void RemoveLeftovers(const std::string& directory);

} // namespace tn
