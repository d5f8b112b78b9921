// The .BAK copy of a saved file.
#include "core/files/backup_file.h"

#include "core/files/file_errors.h"
#include "core/files/file_utils.h"

#include <cerrno>
#include <cstdio>

namespace tn {

std::string BackupName(const std::string& name) {
    std::size_t slash = name.rfind('/');
    std::size_t componentStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot <= componentStart)
        return name + ".BAK";
    return name.substr(0, dot) + ".BAK";
}

bool MakeBackup(const UserInterface& ui, const std::string& name) {
    FileStatus status;
    if (!GetFileStatus(name, status))
        return true;
    std::string backup = BackupName(status.fullName);
    // A file that already carries the backup name is its own backup: deleting it first would
    // lose it.
    if (backup == status.fullName)
        return true;
    if ((std::remove(backup.c_str()) != 0 && errno != ENOENT) ||
        std::rename(status.fullName.c_str(), backup.c_str()) != 0) {
        ReportFileError(ui, name, FileErrorCause(errno));
        return false;
    }
    return true;
}

} // namespace tn
