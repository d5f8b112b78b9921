// Replacing a file safely: a temporary file beside it, flushed, then renamed over it.
#pragma once

#include "core/platform/user_interface.h"

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace tn {

// Every failure is reported for the name given (the name the user knows) and leaves the old
// file as it was; the temporary file is removed unless the writer was committed.
class CSafeFileWriter {
public:
    using BackupFunction = bool (*)(const UserInterface&, const std::string&);

    CSafeFileWriter(const UserInterface& ui, std::string name);
    ~CSafeFileWriter();
    CSafeFileWriter(const CSafeFileWriter&) = delete;
    CSafeFileWriter& operator=(const CSafeFileWriter&) = delete;

    // Follows symbolic links to the file to replace, checks that it may be replaced, and
    // creates the temporary file in its directory.
    bool Open();
    bool Write(std::string_view bytes);
    // Flushes the temporary file to the disk, gives it the old file's permissions, calls
    // `backup` for the old file (its result does not stop the save), and renames the temporary
    // file over the old one.
    bool Commit(BackupFunction backup);

    // The file that is replaced: the name with its links followed.
    const std::string& Target() const { return target_; }

private:
    bool Fail(int cause);
    bool FailWithErrno();
    bool Flush();
    bool WriteOut(std::string_view bytes);
    bool CreateTemporary();
    bool RestoreAfterFailedRename(bool backedUp);

    const UserInterface& ui_;
    std::string name_;
    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    bool targetExists_ = false;
    mode_t mode_ = 0;
    uid_t owner_ = 0;
    gid_t group_ = 0;
    std::vector<char> pending_;
};

} // namespace tn
