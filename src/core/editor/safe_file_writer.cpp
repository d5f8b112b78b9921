// Replacing a file safely.
#include "core/editor/safe_file_writer.h"

#include "core/editor/text_file.h"
#include "core/files/file_errors.h"
#include "core/files/file_utils.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {

namespace {

constexpr std::size_t kPendingSize = 1 << 20;
constexpr int kMaxLinks = 40;

std::string DirectoryPart(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LastComponent(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links ends at; a dangling link gives the name it points to.
std::string FollowLinks(std::string path) {
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string link(PATH_MAX, '\0');
        ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size())
            return path;
        link.resize(static_cast<std::size_t>(n));
        path = link.front() == '/' ? link : DirectoryPart(path) + "/" + link;
    }
    return path;
}

void SyncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

CSafeFileWriter::CSafeFileWriter(const UserInterface& ui, std::string name)
    : ui_(ui), name_(std::move(name)) {}

CSafeFileWriter::~CSafeFileWriter() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

bool CSafeFileWriter::Fail(int cause) {
    ReportFileError(ui_, name_, cause);
    return false;
}

bool CSafeFileWriter::FailWithErrno() {
    return Fail(FileErrorCause(errno));
}

bool CSafeFileWriter::Open() {
    target_ = FollowLinks(name_);
    struct stat info {};
    if (::stat(target_.c_str(), &info) == 0) {
        // Only a regular file we may write to is replaced, as writing it in place would need.
        if (!S_ISREG(info.st_mode))
            return Fail(CFileException::accessDenied);
        // A file without write permission is read-only, for a superuser too.
        FileStatus status;
        if (GetFileStatus(target_, status) && (status.attributes & kAttrReadOnly))
            return Fail(CFileException::accessDenied);
        targetExists_ = true;
        mode_ = info.st_mode & 07777;
        owner_ = info.st_uid;
        group_ = info.st_gid;
    } else if (errno != ENOENT) {
        return FailWithErrno();
    }
    pending_.reserve(kPendingSize);
    return CreateTemporary();
}

bool CSafeFileWriter::CreateTemporary() {
    std::string stem = DirectoryPart(target_) + "/." + LastComponent(target_) + ".tn";
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = stem + std::to_string(random() % 1000000);
        // The new file's mode is 0666 less the umask, as any newly created file's.
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporary_ = candidate;
            return true;
        }
        if (errno != EEXIST)
            return FailWithErrno();
    }
    return FailWithErrno();
}

bool CSafeFileWriter::WriteOut(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? FailWithErrno() : Fail(CFileException::diskFull);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool CSafeFileWriter::Flush() {
    if (!WriteOut(std::string_view(pending_.data(), pending_.size())))
        return false;
    pending_.clear();
    return true;
}

bool CSafeFileWriter::Write(std::string_view bytes) {
    if (pending_.empty() && bytes.size() >= kPendingSize)
        return WriteOut(bytes);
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

bool CSafeFileWriter::Commit(BackupFunction backup) {
    if (!Flush())
        return false;
    if (::fsync(fd_) != 0)
        return FailWithErrno();
    if (targetExists_) {
        // Best effort: an owner or mode the user may not give stays as the new file has it.
        [[maybe_unused]] int ignored = ::fchown(fd_, owner_, group_);
        ::fchmod(fd_, mode_);
    }
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        return FailWithErrno();
    bool backedUp = false;
    if (backup && targetExists_) {
        backedUp = backup(ui_, target_) && ::access(target_.c_str(), F_OK) != 0;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        return RestoreAfterFailedRename(backedUp);
    temporary_.clear();
    SyncDirectory(DirectoryPart(target_));
    return true;
}

bool CSafeFileWriter::RestoreAfterFailedRename(bool backedUp) {
    int error = errno;
    if (backedUp)
        std::rename(BackupName(target_).c_str(), target_.c_str());
    return Fail(FileErrorCause(error));
}

} // namespace tn
