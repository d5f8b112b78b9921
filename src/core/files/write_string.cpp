// Writing a whole string to a file through a temporary file renamed over the target.
#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "core/files/path_names.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {
namespace {

constexpr int kMaxLinkHops = 40;

// The file a chain of symbolic links ends at, so that the link itself survives the rename.
// Sets errno and returns false for a loop or an unreadable link.
bool FollowLinks(std::string& path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        std::string target(static_cast<std::size_t>(st.st_size) + 256, '\0');
        ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return false;
        target.resize(static_cast<std::size_t>(length));
        if (target.empty() || target.front() != '/')
            target.insert(0, DirectoryPart(path));
        path = target;
    }
    errno = ELOOP;
    return false;
}

mode_t NewFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes in place; used for targets that are not regular files and where no temporary file
// can be made beside a writable target.
int WriteInPlace(const std::string& target, const std::string& text) {
    int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    bool ok = WriteAll(fd, text);
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok)
        error = errno;
    return error;
}

// Writes `text` to a new file beside `target` and renames it over the target; 0 or an errno.
int WriteReplacing(const std::string& target, const std::string& text, mode_t mode) {
    std::string temp = std::string(DirectoryPart(target)) + ".TNTXXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0)
        return errno;
    bool ok = WriteAll(fd, text) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok)
        error = errno;
    if (error == 0 && rename(temp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0)
        unlink(temp.c_str());
    return error;
}

int WriteTarget(const std::string& target, const std::string& text) {
    struct stat st {};
    bool exists = stat(target.c_str(), &st) == 0;
    if (exists && (S_ISDIR(st.st_mode) || IsReadOnlyFile(target, st)))
        return EACCES;
    if (exists && !S_ISREG(st.st_mode))
        return WriteInPlace(target, text);
    int error = WriteReplacing(target, text, exists ? st.st_mode & 07777 : NewFileMode());
    if (exists && (error == EACCES || error == EPERM) && access(target.c_str(), W_OK) == 0)
        error = WriteInPlace(target, text);
    return error;
}

} // namespace

bool WriteStringToFile(const UserInterface& ui, const std::string& path, const std::string& text) {
    std::string target = path;
    int error = path.empty() ? ENOENT : FollowLinks(target) ? WriteTarget(target, text) : errno;
    if (error == 0)
        return true;
    // A file being created that cannot be found lies in a directory that does not exist.
    int cause = error == ENOENT ? CFileException::badPath : FileErrorCause(error);
    ReportFileError(ui, path, cause);
    return false;
}

} // namespace tn
