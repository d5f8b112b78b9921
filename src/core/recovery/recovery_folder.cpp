// The recovery folder and its session folders.
#include "core/recovery/recovery_folder.h"

#include "core/files/readable_file.h"
#include "core/files/safe_file_writer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLockName = "lock";
constexpr const char* kRecordExtension = ".tnr";

// Locks the session folder's lock file; -1 when it is held by a running program or cannot be
// opened. The lock goes with the process, however it ends, and is not handed to programs it
// starts.
int LockFolder(const fs::path& folder, bool create) {
    const int fd =
        ::open((folder / kLockName).c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the folder holds any copy still.
bool HoldsRecords(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == kRecordExtension)
            return true;
    return false;
}

void RemoveSessionFolder(const fs::path& folder) {
    std::error_code error;
    fs::remove(folder / kLockName, error);
    fs::remove(folder, error);
}

} // namespace

CRecoverySession::~CRecoverySession() {
    // Not a clean end: the copies stay for the next start.
    if (lock_ >= 0)
        ::close(lock_);
}

bool CRecoverySession::Open(const std::string& root) {
    if (root.empty() || IsOpen())
        return false;
    std::error_code error;
    fs::create_directories(root, error);
    if (error)
        return false;
    // A name no other session has: the process id, and a count past any leftover folder.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = fs::path(root) / ("session-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(attempt));
        if (!fs::create_directory(folder, error))
            continue;
        ::chmod(folder.c_str(), 0700);
        lock_ = LockFolder(folder, true);
        if (lock_ < 0) {
            fs::remove(folder, error);
            return false;
        }
        folder_ = folder.string();
        return true;
    }
    return false;
}

bool CRecoverySession::Write(const std::string& key, const RecoveryRecord& record) {
    if (!IsOpen())
        return false;
    return WriteFileReplacing((fs::path(folder_) / key).string(), EncodeRecoveryRecord(record));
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
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error))
        if (entry.path().extension() == kRecordExtension)
            fs::remove(entry.path(), error);
    RemoveSessionFolder(folder_);
    ::close(lock_);
    lock_ = -1;
    folder_.clear();
}

std::vector<RecoverableDocument> FindRecoverable(const std::string& root, const std::string& own) {
    std::vector<RecoverableDocument> found;
    std::error_code error;
    if (root.empty())
        return found;
    for (const auto& session : fs::directory_iterator(root, error)) {
        if (!session.is_directory(error) || session.path() == fs::path(own))
            continue;
        const int lock = LockFolder(session.path(), false);
        if (lock < 0 && fs::exists(session.path() / kLockName, error))
            continue; // a running program's, or not ours to read
        std::vector<RecoverableDocument> records;
        for (const auto& entry : fs::directory_iterator(session.path(), error)) {
            if (entry.path().extension() != kRecordExtension || !entry.is_regular_file(error))
                continue;
            std::string bytes;
            if (ReadWholeFile(entry.path().string(), bytes) != ReadResult::read)
                continue;
            if (auto record = DecodeRecoveryRecord(bytes))
                records.push_back({entry.path().string(), std::move(*record)});
        }
        if (lock >= 0)
            ::close(lock);
        if (records.empty() && !HoldsRecords(session.path()))
            RemoveSessionFolder(session.path()); // an end that left nothing
        for (auto& record : records)
            found.push_back(std::move(record));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.record.name != b.record.name ? a.record.name < b.record.name : a.path < b.path;
    });
    return found;
}

void DiscardRecoverable(const RecoverableDocument& document) {
    std::error_code error;
    const fs::path path(document.path);
    fs::remove(path, error);
    if (!HoldsRecords(path.parent_path()))
        RemoveSessionFolder(path.parent_path());
}

} // namespace tn
