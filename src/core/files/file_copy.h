// Copying and moving one file without ever leaving a half-made target: the copy goes to a
// temporary file in the target's directory and is renamed into place only when complete.
#pragma once

#include <string>
#include <vector>

namespace tn {

// How a copy or move ended: cause 0 (none) on success, otherwise the file-error cause and
// whether it concerns the target (else the source).
struct CopyOutcome {
    int cause = 0;
    bool atTarget = false;
    explicit operator bool() const { return cause == 0; }
};

// Copies the file `source` names (a symbolic link is followed) to `target`, keeping the
// source's modification and access times, its permission bits and, where this process may
// give them, its owner. An existing target, or the file a symbolic link target names, is
// replaced only by the complete copy; after a failure it is as it was and no temporary file is
// left. `buffer` is the transfer buffer of a copy between file systems that cannot copy inside
// the kernel; it must not be empty.
CopyOutcome CopyFileKeeping(const std::string& source, const std::string& target,
                            std::vector<char>& buffer);

// Renames `source` (a symbolic link as the link) to `target`, replacing an existing target.
// Across file systems the file is copied as CopyFileKeeping does (a link is made anew) and the
// source is then removed.
CopyOutcome MoveFileKeeping(const std::string& source, const std::string& target,
                            std::vector<char>& buffer);

// Whether two names denote the same file (links followed): same device and inode.
bool SameFile(const std::string& first, const std::string& second);

} // namespace tn
