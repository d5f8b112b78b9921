// A document's file as it was on disk when last read or written, and what to do when another
// program has changed or deleted it since.
#pragma once

#include <cstdint>
#include <string>

namespace tn {

// What identifies one state of a file: a rename over it, a rewrite or a change of size all
// change the stamp.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` now (following a symbolic link); not existing when there
// is nothing there or it cannot be looked at.
FileStamp StampOf(const std::string& path);

enum class DiskChange { none, changed, deleted };

// How `now` differs from `known`, the state the document was read from or written to.
DiskChange CompareStamps(const FileStamp& known, const FileStamp& now);

enum class DiskAction {
    nothing,
    reload,      // an unmodified document takes the new text
    askReload,   // a modified one asks whether to reload and lose its changes
    tellDeleted, // the window says the file is gone; Save writes it again
};

// What a window does when it is activated and its file has `change`d.
DiskAction ActionForChange(DiskChange change, bool modified);

} // namespace tn
