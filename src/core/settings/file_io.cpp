// Whole-file reads and safe replacing writes (POSIX).
#include "core/settings/file_io.h"

#include "core/files/path_names.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {
namespace {

constexpr int kMaxLinkDepth = 40;

std::string DirectoryPart(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path of the file a chain of symbolic links ends at (the path itself when it is not a
// link, or when it does not exist). Empty when the chain is too long or cannot be read.
std::string FollowLinks(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat st {};
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string target(PATH_MAX, '\0');
        ssize_t length = readlink(current.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
            return {};
        target.resize(static_cast<std::size_t>(length));
        if (target[0] != '/')
            target = DirectoryPart(current) + "/" + target;
        current = target;
    }
    return {};
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

mode_t NewFileMode() {
    // umask can only be read by setting it; it is put back at once.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void SyncDirectory(const std::string& directory) {
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Writes the bytes into a new temporary file beside `target`; its name, or empty on failure.
std::string WriteTemporary(const std::string& target, std::string_view bytes, mode_t mode,
                           const struct stat* existing) {
    std::string name = target + ".XXXXXX";
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return {};
    bool ok = WriteAll(fd, bytes) && fchmod(fd, mode) == 0;
    if (ok && existing && (existing->st_uid != geteuid() || existing->st_gid != getegid())) {
        // Only a privileged process can give the file back to its owner; failing is harmless.
        [[maybe_unused]] int ignored = fchown(fd, existing->st_uid, existing->st_gid);
    }
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(name.c_str());
        return {};
    }
    return name;
}

} // namespace

ReadResult ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ReadResult::missing : ReadResult::unreadable;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return ReadResult::unreadable;
    }
    char buffer[65536];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            close(fd);
            bytes.clear();
            return ReadResult::unreadable;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return ReadResult::read;
}

bool WriteFileReplacing(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return false;
    std::string target = FollowLinks(path);
    if (target.empty())
        return false;
    struct stat st {};
    bool exists = stat(target.c_str(), &st) == 0;
    if (exists &&
        (!S_ISREG(st.st_mode) || IsReadOnlyFile(target, st) || access(target.c_str(), W_OK) != 0))
        return false;
    mode_t mode = exists ? (st.st_mode & 07777) : NewFileMode();
    std::string temporary = WriteTemporary(target, bytes, mode, exists ? &st : nullptr);
    if (temporary.empty())
        return false;
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(DirectoryPart(target));
    return true;
}

} // namespace tn
