// Replacing a file safely.
#include "core/files/safe_file_writer.h"

#include "core/files/backup_file.h"
#include "core/files/file_errors.h"
#include "core/files/leftover_files.h"
#include "core/files/path_names.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {
namespace {

constexpr std::size_t kPendingSize = 1 << 20;
constexpr int kMaxLinkHops = 40;
constexpr std::size_t kMaxComponent = 255;
// The temporary name adds a dot before the target's name and ".tn" and six digits after it.
constexpr std::size_t kTemporaryExtra = 10;

// The file a chain of symbolic links ends at, so that the link itself survives the rename; a
// dangling link gives the name it points to. Sets errno and returns false for a loop or an
// unreadable link.
bool FollowLinks(std::string& path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        std::string target(static_cast<std::size_t>(st.st_size) + 256, '\0');
        ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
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

std::string DirectoryToOpen(const std::string& path) {
    std::string_view directory = DirectoryPart(path);
    return directory.empty() ? std::string(".") : std::string(directory);
}

void SyncDirectory(const std::string& path) {
    int fd = ::open(DirectoryToOpen(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool IsPermissionError(int error) {
    return error == EACCES || error == EPERM;
}

// 0, or the errno of the failure (ENOSPC for a write that makes no progress).
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Copies the finished file `from` into the existing file `to` in place; 0 or an errno.
int CopyInPlace(const std::string& from, const std::string& to) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    int out = ::open(to.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    int error = out < 0 ? errno : 0;
    char buffer[65536];
    while (error == 0) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            break;
        }
        error = WriteAll(out, std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    ::close(in);
    if (out >= 0 && ::close(out) != 0 && error == 0)
        error = errno;
    return error;
}

} // namespace

CSafeFileWriter::CSafeFileWriter(const UserInterface& ui, std::string name,
                                 InPlaceFallback fallback)
    : ui_(&ui), name_(std::move(name)), fallback_(fallback) {}

CSafeFileWriter::CSafeFileWriter(std::string name, InPlaceFallback fallback)
    : ui_(nullptr), name_(std::move(name)), fallback_(fallback) {}

CSafeFileWriter::~CSafeFileWriter() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

bool CSafeFileWriter::Fail(int cause) {
    cause_ = cause;
    if (ui_)
        ReportFileError(*ui_, name_, cause);
    return false;
}

bool CSafeFileWriter::FailWithErrno() {
    return Fail(FileErrorCause(errno));
}

bool CSafeFileWriter::Open() {
    target_ = name_;
    if (name_.empty())
        return Fail(CFileException::badPath);
    if (!FollowLinks(target_))
        return FailWithErrno();
    if (!CheckTarget())
        return false;
    if (!targetRegular_)
        return OpenInPlace();
    int error = CreateTemporary();
    if (error == 0)
        return true;
    if (MayWriteInPlace(error))
        return OpenInPlace();
    // A file being created that cannot be found lies in a directory that does not exist.
    return Fail(error == ENOENT ? CFileException::badPath : FileErrorCause(error));
}

// Records what is replaced; refuses what may not be.
bool CSafeFileWriter::CheckTarget() {
    struct stat info {};
    if (::stat(target_.c_str(), &info) != 0)
        return errno == ENOENT || FailWithErrno();
    targetExists_ = true;
    targetRegular_ = S_ISREG(info.st_mode);
    mode_ = info.st_mode & 07777;
    owner_ = info.st_uid;
    group_ = info.st_gid;
    // A file without write permission is read-only, for a superuser too.
    if (S_ISDIR(info.st_mode) || IsReadOnlyFile(target_, info) ||
        ::access(target_.c_str(), W_OK) != 0)
        return Fail(CFileException::accessDenied);
    if (!targetRegular_ && fallback_ == InPlaceFallback::never)
        return Fail(CFileException::accessDenied);
    return true;
}

// 0, or the errno of the failure.
int CSafeFileWriter::CreateTemporary() {
    std::string_view directory = DirectoryPart(target_);
    std::string_view component = std::string_view(target_).substr(directory.size());
    const bool ownStem = component.size() + kTemporaryExtra <= kMaxComponent;
    const std::string name = ownStem ? "." + std::string(component) + ".tn" : std::string(".tn");
    // What killed saves and copies left in the folder goes first (each writer holds a lock on
    // its temporary file until it ends, so a running one's is left).
    RemoveLeftovers(std::string(directory));
    const std::string stem = std::string(directory) + name;
    std::random_device seed;
    std::mt19937 random(seed());
    // A new file's mode is 0666 less the umask; a replacement stays private until it has the
    // old file's mode.
    const mode_t mode = targetExists_ ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = stem + std::to_string(random() % 1000000);
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            temporary_ = candidate;
            // Held until the file is closed: see RemoveLeftovers.
            ::flock(fd_, LOCK_EX);
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

bool CSafeFileWriter::MayWriteInPlace(int error) const {
    return fallback_ == InPlaceFallback::whenUnreplaceable && targetExists_ &&
           IsPermissionError(error);
}

bool CSafeFileWriter::OpenInPlace() {
    // Opened without blocking, so that a FIFO nobody reads is refused rather than waited on;
    // the writes themselves block as usual.
    fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        return errno == ENXIO ? Fail(CFileException::accessDenied) : FailWithErrno();
    int flags = ::fcntl(fd_, F_GETFL);
    if (flags == -1 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) == -1)
        return FailWithErrno();
    inPlace_ = true;
    return true;
}

bool CSafeFileWriter::WriteOut(std::string_view bytes) {
    int error = WriteAll(fd_, bytes);
    if (error == 0)
        return true;
    return Fail(FileErrorCause(error));
}

bool CSafeFileWriter::Flush() {
    if (!WriteOut(std::string_view(pending_.data(), pending_.size())))
        return false;
    pending_.clear();
    return true;
}

bool CSafeFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0)
        return false;
    if (pending_.empty() && bytes.size() >= kPendingSize)
        return WriteOut(bytes);
    if (pending_.capacity() < kPendingSize)
        pending_.reserve(kPendingSize);
    while (!bytes.empty()) {
        std::size_t room = kPendingSize - pending_.size();
        std::size_t take = bytes.size() < room ? bytes.size() : room;
        pending_.insert(pending_.end(), bytes.begin(), bytes.begin() + take);
        bytes.remove_prefix(take);
        if (pending_.size() == kPendingSize && !Flush())
            return false;
    }
    return true;
}

bool CSafeFileWriter::CloseFile() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 || FailWithErrno();
}

bool CSafeFileWriter::Commit(bool makeBackup) {
    if (fd_ < 0 || !Flush())
        return false;
    // Devices and FIFOs have nothing to flush to a disk.
    if (targetRegular_ && ::fsync(fd_) != 0)
        return FailWithErrno();
    if (inPlace_)
        return CloseFile();
    if (targetExists_) {
        // Best effort: an owner or mode the user may not give stays as the new file has it.
        [[maybe_unused]] int ignored = ::fchown(fd_, owner_, group_);
        ::fchmod(fd_, mode_);
    }
    return CloseFile() && ReplaceTarget(makeBackup);
}

bool CSafeFileWriter::ReplaceTarget(bool makeBackup) {
    bool backedUp = false;
    if (makeBackup && targetExists_ && ui_)
        backedUp = MakeBackup(*ui_, target_) && ::access(target_.c_str(), F_OK) != 0;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        int error = errno;
        if (backedUp)
            std::rename(BackupName(target_).c_str(), target_.c_str());
        else if (MayWriteInPlace(error))
            error = CopyInPlace(temporary_, target_);
        if (error != 0)
            return Fail(FileErrorCause(error));
        return true;
    }
    temporary_.clear();
    SyncDirectory(target_);
    return true;
}

bool WriteFileReplacing(const std::string& path, std::string_view bytes) {
    CSafeFileWriter writer(path);
    return writer.Open() && writer.Write(bytes) && writer.Commit();
}

} // namespace tn
