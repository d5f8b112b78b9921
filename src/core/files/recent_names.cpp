// The rule by which a name enters a list of recent names.
#include "core/files/recent_names.h"

#include <algorithm>
#include <utility>

namespace tn {

void EnterRecentName(RecentNames& list, const std::string& name) {
    if (name.empty())
        return;
    auto found = std::find(list.begin(), list.end(), name);
    if (found == list.begin())
        return;
    if (found != list.end()) {
        std::swap(list.front(), *found);
        return;
    }
    std::string entry = name; // copied first so that running out of memory changes nothing
    std::move_backward(list.begin(), list.end() - 1, list.end());
    list.front() = std::move(entry);
}

} // namespace tn
