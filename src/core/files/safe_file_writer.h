// Replacing a file safely: a temporary file beside it, flushed, then renamed over it.
#pragma once

#include "core/platform/user_interface.h"

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace tn {

// What a writer does with a target that cannot be replaced through a temporary file.
enum class InPlaceFallback {
    // Refused: the old file survives every failure (documents, settings files).
    never,
    // Written in place when the target exists, may be written, and is not a regular file (a
    // device, a FIFO) or lies where no temporary file can be made or renamed over it.
    whenUnreplaceable,
};

// The old file stays as it was after every failure, and the temporary file is removed unless
// the writer was committed. A writer given a user interface reports each failure for the name
// given (the name the user knows); a silent one only records it.
class CSafeFileWriter {
public:
    CSafeFileWriter(const UserInterface& ui, std::string name,
                    InPlaceFallback fallback = InPlaceFallback::never);
    explicit CSafeFileWriter(std::string name, InPlaceFallback fallback = InPlaceFallback::never);
    ~CSafeFileWriter();
    CSafeFileWriter(const CSafeFileWriter&) = delete;
    CSafeFileWriter& operator=(const CSafeFileWriter&) = delete;

    // Follows symbolic links to the file to replace, checks that it may be replaced (an
    // existing target must not be a directory and must have write permission for this process,
    // for a superuser too; without the fallback it must be a regular file), and creates the
    // temporary file in its directory.
    bool Open();
    bool Write(std::string_view bytes);
    // Flushes the temporary file to the disk, gives it the old file's owner and permission
    // bits, with `makeBackup` (a reporting writer only) renames the old file to its backup name
    // (MakeBackup: a failure there is reported and does not stop the save), and renames the
    // temporary file over the old one. A target written in place is only flushed and closed.
    bool Commit(bool makeBackup = false);

    // The file that is replaced: the name with its links followed.
    const std::string& Target() const { return target_; }
    // The file-error cause of the failure; CFileException::none while there is none.
    int FailureCause() const { return cause_; }

private:
    bool Fail(int cause);
    bool FailWithErrno();
    bool CheckTarget();
    int CreateTemporary();
    bool OpenInPlace();
    bool Flush();
    bool WriteOut(std::string_view bytes);
    bool CloseFile();
    bool ReplaceTarget(bool makeBackup);
    bool MayWriteInPlace(int error) const;

    const UserInterface* ui_;
    std::string name_;
    InPlaceFallback fallback_;
    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    bool inPlace_ = false;
    bool targetExists_ = false;
    bool targetRegular_ = true;
    mode_t mode_ = 0;
    uid_t owner_ = 0;
    gid_t group_ = 0;
    int cause_ = 0;
    std::vector<char> pending_;
};

// Replaces the file at `path` with `bytes` through a silent CSafeFileWriter; false when the
// old file was left as it was.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);

} // namespace tn
