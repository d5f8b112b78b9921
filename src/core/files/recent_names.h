// The rule by which a name enters a list of recent names (files, project directories).
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace tn {

inline constexpr std::size_t kRecentNameCount = 6;
using RecentNames = std::array<std::string, kRecentNameCount>;

// Most recent first, names compared byte for byte: the first entry stays; a later entry swaps
// places with the first; a new name pushes the others down and the last is dropped. An empty
// name is not entered, since an empty entry ends a list. Running out of memory leaves the list
// as it was.
void EnterRecentName(RecentNames& list, const std::string& name);

} // namespace tn
