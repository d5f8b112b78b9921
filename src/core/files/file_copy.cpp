// The copy loop of file management and the move that falls back on it.
#include "core/files/file_copy.h"

#include "core/files/file_errors.h"
#include "core/files/leftover_files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {
namespace {

CopyOutcome Failed(bool atTarget, int error = errno) {
    return {FileErrorCause(error), atTarget};
}

// Closes a descriptor once.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int Close() {
        int result = fd_ >= 0 ? close(fd_) : 0;
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// The file a target names: an existing symbolic link is followed to the file it names.
std::string ResolvedTarget(const std::string& target) {
    struct stat st {};
    if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return target;
    char* resolved = realpath(target.c_str(), nullptr);
    if (!resolved)
        return target;
    std::string path(resolved);
    std::free(resolved);
    return path;
}

// A new, exclusively created temporary file beside `target`.
int MakeTemporary(const std::string& target, std::string& temporary) {
    std::size_t slash = target.rfind('/');
    std::string directory =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // What killed saves and copies left there goes first.
    RemoveLeftovers(directory);
    // A long name is cut, so that the temporary one stays within the name length limit.
    temporary = directory + "." + name.substr(0, 200) + ".tn-XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    // Held until the copy ends, so that another writer's RemoveLeftovers leaves it.
    if (fd >= 0)
        flock(fd, LOCK_EX);
    return fd;
}

// In the kernel where it can, through `buffer` otherwise. Fills `outcome` on a failure.
bool CopyData(int from, int to, std::vector<char>& buffer, CopyOutcome& outcome) {
    bool kernel = true;
    for (;;) {
        if (kernel) {
            ssize_t n = copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return true;
            if (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL ||
                errno == EBADF || errno == EPERM) {
                kernel = false;
                continue;
            }
            outcome = Failed(errno != EIO);
            return false;
        }
        ssize_t n = read(from, buffer.data(), buffer.size());
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            outcome = Failed(false);
            return false;
        }
        for (ssize_t done = 0; done < n;) {
            ssize_t w = write(to, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                outcome = Failed(true, w < 0 ? errno : ENOSPC);
                return false;
            }
            done += w;
        }
    }
}

// Owner first: changing it clears the set-id bits that the mode then puts back. A source of
// another owner or group gives a copy of this process's, as a copy may be.
void KeepAttributes(int fd, const struct stat& st) {
    if (fchown(fd, st.st_uid, st.st_gid) != 0) {
        int kept = fchown(fd, static_cast<uid_t>(-1), st.st_gid);
        (void)kept;
    }
    fchmod(fd, st.st_mode & 07777);
}

} // namespace

CopyOutcome CopyFileKeeping(const std::string& source, const std::string& target,
                            std::vector<char>& buffer) {
    Fd from(open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (from.get() < 0)
        return Failed(false);
    struct stat st {};
    if (fstat(from.get(), &st) != 0)
        return Failed(false);
    if (!S_ISREG(st.st_mode))
        return {CFileException::accessDenied, false};
    std::string destination = ResolvedTarget(target);
    std::string temporary;
    Fd to(MakeTemporary(destination, temporary));
    if (to.get() < 0)
        return Failed(true);
    CopyOutcome outcome;
    if (CopyData(from.get(), to.get(), buffer, outcome)) {
        KeepAttributes(to.get(), st);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        if (futimens(to.get(), times) != 0 || to.Close() != 0)
            outcome = Failed(true);
        else if (rename(temporary.c_str(), destination.c_str()) != 0)
            outcome = Failed(true);
    }
    if (!outcome)
        unlink(temporary.c_str());
    return outcome;
}

namespace {

// A symbolic link made anew beside the target and renamed over it.
CopyOutcome CopyLink(const std::string& source, const std::string& target) {
    std::string text(PATH_MAX, '\0');
    ssize_t n = readlink(source.c_str(), text.data(), text.size());
    if (n < 0)
        return Failed(false);
    text.resize(static_cast<std::size_t>(n));
    std::string temporary;
    int fd = MakeTemporary(target, temporary);
    if (fd < 0)
        return Failed(true);
    close(fd);
    unlink(temporary.c_str());
    if (symlink(text.c_str(), temporary.c_str()) != 0)
        return Failed(true);
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        CopyOutcome outcome = Failed(true);
        unlink(temporary.c_str());
        return outcome;
    }
    return {};
}

} // namespace

CopyOutcome MoveFileKeeping(const std::string& source, const std::string& target,
                            std::vector<char>& buffer) {
    if (rename(source.c_str(), target.c_str()) == 0)
        return {};
    if (errno != EXDEV)
        return Failed(true);
    struct stat st {};
    if (lstat(source.c_str(), &st) != 0)
        return Failed(false);
    CopyOutcome outcome;
    if (S_ISLNK(st.st_mode)) {
        outcome = CopyLink(source, target);
    } else {
        outcome = CopyFileKeeping(source, target, buffer);
    }
    if (outcome && unlink(source.c_str()) != 0)
        return Failed(false);
    return outcome;
}

bool SameFile(const std::string& first, const std::string& second) {
    struct stat a {
    }, b{};
    return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace tn
