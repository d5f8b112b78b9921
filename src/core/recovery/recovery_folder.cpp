// The recovery folder and its session folders. Everything below the recovery folder is reached
// through descriptors opened without following links, so that a link planted there (to a
// folder, to a lock file) never leads a read, a rename or a removal out of it.
#include "core/recovery/recovery_folder.h"

#include "core/editor/edit_window_limits.h"
#include "core/files/file_errors.h"
#include "core/files/safe_file_writer.h"
#include "core/platform/file_exception.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLockName = "lock";
constexpr std::string_view kRecordExtension = ".tnr";
constexpr std::string_view kSessionPrefix = "session-";
// What a record that cannot be read is renamed to end with: kept for the user to look at, and
// no longer taken for a record.
constexpr std::string_view kSetAsideExtension = ".bad";
// No record is larger than the largest text an edit window holds and its header.
constexpr std::uint64_t kMaxRecordSize = kEditWindowLimit + kMaxRecordHeader;

// A descriptor closed with its owner.
class CFd {
public:
    explicit CFd(int fd = -1) : fd_(fd) {}
    ~CFd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }

private:
    int fd_;
};

bool EndsWith(std::string_view name, std::string_view end) {
    return name.size() > end.size() && name.substr(name.size() - end.size()) == end;
}

// "session-PID-COUNT": the names this program gives its session folders. Nothing else in the
// recovery folder is the program's to read or remove.
bool IsSessionName(std::string_view name) {
    if (!name.starts_with(kSessionPrefix))
        return false;
    name.remove_prefix(kSessionPrefix.size());
    const std::size_t dash = name.find('-');
    auto digits = [](std::string_view part) {
        return !part.empty() && part.size() <= 10 &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && digits(name.substr(0, dash)) &&
           digits(name.substr(dash + 1));
}

int OpenFolderAt(int at, const char* name) {
    return ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The names in the folder of `fd` (the descriptor itself stays open and unmoved).
std::vector<std::string> ListFolder(int fd) {
    std::vector<std::string> names;
    const int copy = ::dup(fd);
    if (copy < 0)
        return names;
    DIR* listing = ::fdopendir(copy);
    if (!listing) {
        ::close(copy);
        return names;
    }
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

// A session folder of this user's, opened; not ok for anything else (a link, a file, a
// folder of another user's).
int OpenSessionFolder(int root, const std::string& name) {
    struct stat info {};
    if (!IsSessionName(name) || ::fstatat(root, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return -1;
    return OpenFolderAt(root, name.c_str());
}

enum class LockState { locked, absent, held };

// Locks the session folder's lock file: `held` when a running program holds it or it is no
// plain file (a link is never followed). The lock goes with the process, however it ends,
// and is not handed to programs it starts.
LockState LockFolder(int folder, bool create, int& fd) {
    fd = ::openat(folder, kLockName,
                  O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (create ? O_CREAT | O_EXCL : 0),
                  0600);
    if (fd < 0)
        return errno == ENOENT ? LockState::absent : LockState::held;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        fd = -1;
        return LockState::held;
    }
    return LockState::locked;
}

bool HoldsRecords(int folder) {
    const std::vector<std::string> names = ListFolder(folder);
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& name) { return EndsWith(name, kRecordExtension); });
}

// The lock and the folder go; a folder that still holds anything (a record set aside) stays.
void RemoveSessionFolder(int root, int folder, const std::string& name) {
    ::unlinkat(folder, kLockName, 0);
    ::unlinkat(root, name.c_str(), AT_REMOVEDIR);
}

// Renames a bad record to a name of its own ending in ".bad", never over another file.
std::string SetAside(int folder, const std::string& name) {
    for (int n = 0; n < 100; ++n) {
        const std::string aside =
            name + std::string(kSetAsideExtension) + (n == 0 ? "" : std::to_string(n));
        if (::renameat2(folder, name.c_str(), folder, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno != EEXIST)
            break;
    }
    return {};
}

enum class RecordRead { record, bad, skipped };

// Reads `fd` whole when its size and header say it is a record of a size the program can hold.
RecordRead ReadRecord(int fd, RecoveryRecord& record) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return RecordRead::skipped; // no file of ours (a FIFO, a device): left alone
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > kMaxRecordSize)
        return RecordRead::bad;
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(size, kMaxRecordHeader)),
                      '\0');
    if (::pread(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        return RecordRead::bad;
    const std::optional<std::uint64_t> expected = RecordSizeFromHeader(bytes);
    if (!expected || *expected != size)
        return RecordRead::bad;
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return RecordRead::skipped; // whole, but not now: the record stays for a later start
    }
    const std::size_t head = std::min<std::size_t>(static_cast<std::size_t>(size), kMaxRecordHeader);
    const std::size_t rest = bytes.size() - head;
    if (rest > 0 &&
        ::pread(fd, bytes.data() + head, rest, static_cast<off_t>(head)) != static_cast<ssize_t>(rest))
        return RecordRead::bad;
    std::optional<RecoveryRecord> decoded = DecodeRecoveryRecord(bytes);
    if (!decoded)
        return RecordRead::bad;
    record = std::move(*decoded);
    return RecordRead::record;
}

// The records of one session folder that no running program holds; bad ones are set aside.
void ScanSession(int root, const std::string& rootPath, const std::string& session,
                 RecoveryScan& scan) {
    const CFd folder(OpenSessionFolder(root, session));
    if (!folder.ok())
        return;
    int lockFd = -1;
    if (LockFolder(folder.get(), false, lockFd) == LockState::held)
        return; // a running program's
    const CFd lock(lockFd);
    const std::string folderPath = rootPath + "/" + session;
    bool found = false;
    for (const std::string& name : ListFolder(folder.get())) {
        if (!EndsWith(name, kRecordExtension))
            continue;
        const CFd file(::openat(folder.get(), name.c_str(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!file.ok())
            continue;
        RecoveryRecord record;
        switch (ReadRecord(file.get(), record)) {
        case RecordRead::record:
            scan.documents.push_back(
                {folderPath + "/" + name, std::move(record), rootPath, session, name});
            found = true;
            break;
        case RecordRead::bad:
            if (std::string aside = SetAside(folder.get(), name); !aside.empty())
                scan.setAside.push_back(folderPath + "/" + aside);
            break;
        case RecordRead::skipped:
            found = true;
            break;
        }
    }
    if (!found && !HoldsRecords(folder.get()))
        RemoveSessionFolder(root, folder.get(), session); // an end that left nothing
}

} // namespace

CRecoverySession::~CRecoverySession() {
    // Not a clean end: the copies stay for the next start.
    if (lock_ >= 0)
        ::close(lock_);
}

bool CRecoverySession::Fail(const std::string& folder, int cause) {
    if (cause_ == CFileException::none) {
        failedFolder_ = folder;
        cause_ = cause;
    }
    return false;
}

bool CRecoverySession::Open(const std::string& root) {
    if (root.empty() || IsOpen())
        return false;
    std::error_code error;
    fs::create_directories(root, error);
    if (error)
        return Fail(root, FileErrorCause(error.value()));
    const CFd rootFd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!rootFd.ok())
        return Fail(root, FileErrorCause(errno));
    // A name no other session has: the process id, and a count past any leftover folder.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            std::string(kSessionPrefix) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        if (::mkdirat(rootFd.get(), name.c_str(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            return Fail(root, FileErrorCause(errno));
        }
        const CFd folder(OpenFolderAt(rootFd.get(), name.c_str()));
        int lock = -1;
        if (!folder.ok() || LockFolder(folder.get(), true, lock) != LockState::locked) {
            const int cause = FileErrorCause(errno);
            ::unlinkat(rootFd.get(), name.c_str(), AT_REMOVEDIR);
            return Fail(root, cause);
        }
        lock_ = lock;
        folder_ = root + "/" + name;
        return true;
    }
    return Fail(root, CFileException::directoryFull);
}

bool CRecoverySession::Write(const std::string& key, const RecoveryRecord& record) {
    return Write(key, record, record.text);
}

bool CRecoverySession::Write(const std::string& key, const RecoveryRecord& record,
                             std::string_view text) {
    if (!IsOpen())
        return false;
    CSafeFileWriter writer(folder_ + "/" + key);
    if (writer.Open() && writer.Write(EncodeRecoveryHeader(record, text.size())) &&
        writer.Write(text) && writer.Commit())
        return true;
    return Fail(folder_, writer.FailureCause());
}

bool CRecoverySession::TakeFailureNotice() {
    if (cause_ == CFileException::none || noticed_)
        return false;
    noticed_ = true;
    return true;
}

void CRecoverySession::Remove(const std::string& key) {
    if (!IsOpen())
        return;
    std::error_code error;
    fs::remove(fs::path(folder_) / key, error);
}

void CRecoverySession::Close() {
    if (!IsOpen())
        return;
    const fs::path folder(folder_);
    const CFd root(::open(folder.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const CFd own(root.ok() ? OpenFolderAt(root.get(), folder.filename().c_str()) : -1);
    if (own.ok()) {
        for (const std::string& name : ListFolder(own.get()))
            if (EndsWith(name, kRecordExtension))
                ::unlinkat(own.get(), name.c_str(), 0);
        RemoveSessionFolder(root.get(), own.get(), folder.filename().string());
    }
    ::close(lock_);
    lock_ = -1;
    folder_.clear();
}

RecoveryScan FindRecoverable(const std::string& root, const std::string& own) {
    RecoveryScan scan;
    if (root.empty())
        return scan;
    const CFd rootFd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!rootFd.ok())
        return scan;
    const std::string ownName = own.empty() ? std::string() : fs::path(own).filename().string();
    for (const std::string& session : ListFolder(rootFd.get()))
        if (session != ownName)
            ScanSession(rootFd.get(), root, session, scan);
    std::sort(scan.documents.begin(), scan.documents.end(), [](const auto& a, const auto& b) {
        return a.record.name != b.record.name ? a.record.name < b.record.name : a.path < b.path;
    });
    std::sort(scan.setAside.begin(), scan.setAside.end());
    return scan;
}

void DiscardRecoverable(const RecoverableDocument& document) {
    const CFd root(::open(document.root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!root.ok())
        return;
    const CFd folder(OpenSessionFolder(root.get(), document.session));
    if (!folder.ok())
        return;
    ::unlinkat(folder.get(), document.file.c_str(), 0);
    if (!HoldsRecords(folder.get()))
        RemoveSessionFolder(root.get(), folder.get(), document.session);
}

} // namespace tn
