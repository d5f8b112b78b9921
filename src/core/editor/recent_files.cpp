// The rule by which a name enters the six recent files.
#include "core/editor/recent_files.h"

namespace tn {

void AddRecentFile(RecentFileNames& files, const std::string& name) {
    EnterRecentName(files, name);
}

void CRecentFileList::AddRecentFile(const std::string& name) {
    tn::AddRecentFile(files, name);
    dirty = true;
}

} // namespace tn
