// The rule by which a name enters the six recent files.
#include "core/editor/recent_files.h"

#include <algorithm>
#include <utility>

namespace tn {

void AddRecentFile(RecentFileNames& files, const std::string& name) {
    auto found = std::find(files.begin(), files.end(), name);
    if (found == files.begin())
        return;
    if (found != files.end()) {
        std::swap(files.front(), *found);
        return;
    }
    std::move_backward(files.begin(), files.end() - 1, files.end());
    files.front() = name;
}

void CRecentFileList::AddRecentFile(const std::string& name) {
    tn::AddRecentFile(files, name);
    dirty = true;
}

} // namespace tn
