// A document's file as it was on disk, and what to do when another program changed it.
#include "core/editor/disk_state.h"

#include <sys/stat.h>

namespace tn {

FileStamp StampOf(const std::string& path) {
    struct stat info {};
    FileStamp stamp;
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                       static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return stamp;
}

DiskChange CompareStamps(const FileStamp& known, const FileStamp& now) {
    if (!now.exists)
        return known.exists ? DiskChange::deleted : DiskChange::none;
    return now == known ? DiskChange::none : DiskChange::changed;
}

DiskAction ActionForChange(DiskChange change, bool modified) {
    switch (change) {
    case DiskChange::none:
        return DiskAction::nothing;
    case DiskChange::deleted:
        return DiskAction::tellDeleted;
    case DiskChange::changed:
        return modified ? DiskAction::askReload : DiskAction::reload;
    }
    return DiskAction::nothing;
}

} // namespace tn
