// The file operations of Manage Files.
#include "core/files/file_manager.h"

#include "core/files/file_copy.h"
#include "core/files/file_dir.h"
#include "core/files/file_errors.h"
#include "core/files/file_list_text.h"
#include "core/files/map_wildcards.h"
#include "core/files/path_names.h"
#include "core/files/wildcard.h"
#include "core/resources/string_ids.h"

#include <algorithm>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {

namespace {

constexpr std::size_t kTransferSize = 65535;
constexpr unsigned kOkCancel = MB_OKCANCEL | MB_ICONEXCLAMATION;

bool IsPlainFile(const FileStatus& status) {
    return (status.attributes & kAttrArchive) && !(status.attributes & kAttrDirectory);
}

void InsertSorted(std::vector<std::string>& names, std::string name) {
    auto at = std::lower_bound(names.begin(), names.end(), name);
    if (at == names.end() || *at != name)
        names.insert(at, std::move(name));
}

} // namespace

// Words without a blank go to CFileDir together, so that a leading directory is their base;
// a quoted name holding a blank stands for itself.
int CFileManager::ExpandFileList(std::string_view text, const std::string& workingDir,
                                 std::string& list) {
    std::vector<std::string> words = SplitFileList(text);
    std::string plain;
    std::vector<std::string> names;
    for (const std::string& word : words) {
        if (word.find(' ') == std::string::npos) {
            plain += plain.empty() ? word : ' ' + word;
            continue;
        }
        FileStatus status;
        if (!GetFileStatus(word, status))
            InsertSorted(names, word);
        else if (!(status.attributes & kAttrDirectory))
            InsertSorted(names, status.fullName);
    }
    CFileDir dir(ui_);
    if (!plain.empty())
        dir.Expand(plain);
    for (const std::string& name : dir.Names())
        InsertSorted(names, name);
    for (std::string& name : names)
        name = GetRelativeName(workingDir, name);
    list = JoinFileList(names);
    return static_cast<int>(names.size());
}

bool CFileManager::CheckDestination(std::string_view list, const std::string& destination) {
    if (SplitFileList(list).size() < 2)
        return true;
    if (HasWildcards(destination))
        return true;
    FileStatus status;
    if (!GetFileStatus(destination, status)) {
        ReportFileError(ui_, destination, CFileException::badPath, MB_ICONSTOP);
        return false;
    }
    if (status.attributes & kAttrDirectory)
        return true;
    MessageBoxFormat(ui_, MB_ICONSTOP, str::kCannotCopyMultiple, destination.c_str());
    return false;
}

void CFileManager::ForEachFile(Operation operation, std::string_view list,
                               const std::string& destination) {
    std::vector<std::string> words = SplitFileList(list);
    host_.SetWaitCursor(true);
    struct Restore {
        IFileManagerHost& host;
        ~Restore() { host.SetWaitCursor(false); }
    } restore{host_};
    for (const std::string& word : words) {
        host_.Yield();
        FileStatus status;
        if (!GetFileStatus(word, status)) {
            if (ReportFileError(ui_, word, CFileException::fileNotFound, kOkCancel) == IDCANCEL)
                return;
            continue;
        }
        // Directories, devices and FIFOs are no files to copy, rename, delete or touch.
        if (!IsPlainFile(status)) {
            if (MessageBoxFormat(ui_, kOkCancel, str::kInvalidOperationForPath,
                                 status.fullName.c_str()) == IDCANCEL)
                return;
            continue;
        }
        if (!(this->*operation)(status, destination))
            return;
    }
}

bool CFileManager::ReportFailure(const std::string& name, int cause) {
    return ReportFileError(ui_, name, cause, kOkCancel) != IDCANCEL;
}

bool CFileManager::DeleteOne(const FileStatus& file, const std::string&) {
    if (unlink(file.fullName.c_str()) != 0)
        return ReportFailure(file.fullName, FileErrorCause(errno));
    return true;
}

bool CFileManager::TouchOne(const FileStatus& file, const std::string&) {
    int fd = open(file.fullName.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return ReportFailure(file.fullName, CFileException::fileNotFound);
    const struct timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
    int error = futimens(fd, times) == 0 ? 0 : errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    return error == 0 || ReportFailure(file.fullName, FileErrorCause(error));
}

bool CFileManager::HaveBuffer() {
    if (!buffer_.empty())
        return true;
    try {
        buffer_.resize(kTransferSize);
        return true;
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(ui_);
        return false;
    }
}

bool CFileManager::CopyOne(const FileStatus& file, const std::string& destination) {
    return TransferOne(file, destination, CopyFileKeeping);
}

bool CFileManager::RenameOne(const FileStatus& file, const std::string& destination) {
    std::string renamed;
    bool goOn = TransferOne(file, destination, MoveFileKeeping, &renamed);
    if (!renamed.empty())
        host_.FileRenamed(file.fullName, renamed);
    return goOn;
}

bool CFileManager::TransferOne(const FileStatus& file, const std::string& destination,
                               Transfer transfer, std::string* done) {
    if (!HaveBuffer())
        return false;
    std::string target;
    TargetVerdict verdict = MakeTarget(file.fullName, destination, target);
    if (verdict != TargetVerdict::proceed)
        return verdict == TargetVerdict::skip;
    CopyOutcome outcome = transfer(file.fullName, target, buffer_);
    if (outcome && done)
        *done = GetFullPath(target);
    return outcome || ReportFailure(outcome.atTarget ? target : file.fullName, outcome.cause);
}

TargetVerdict CFileManager::Ask(unsigned stringId, const std::string& name) {
    return MessageBoxFormat(ui_, kOkCancel, stringId, name.c_str()) == IDCANCEL
               ? TargetVerdict::stop
               : TargetVerdict::skip;
}

TargetVerdict CFileManager::MakeTarget(const std::string& source, const std::string& destination,
                                       std::string& target) {
    FileStatus status;
    if (!GetFileStatus(destination, status)) {
        target = MapWildcards(source, destination);
    } else if (status.attributes & kAttrDirectory) {
        target = JoinPath(destination, NamePart(source));
    } else if (!IsPlainFile(status)) {
        return Ask(str::kInvalidOperationForPath, destination);
    } else {
        target = destination;
    }
    return ConfirmReplace(source, target);
}

// The target is replaced only once its new content is complete, so Yes deletes nothing.
TargetVerdict CFileManager::ConfirmReplace(const std::string& source, std::string& target) {
    FileStatus existing;
    if (!GetFileStatus(target, existing))
        return TargetVerdict::proceed;
    target = existing.fullName;
    // Another name of the same file, by a link, is the file itself.
    if (target == source || SameFile(source, target))
        return Ask(str::kCopyToItself, target);
    if (!IsPlainFile(existing))
        return Ask(str::kInvalidOperationForPath, target);
    if (host_.IsOpenDocument(target))
        return Ask(str::kReplaceOpenDocument, target);
    switch (MessageBoxFormat(ui_, MB_YESNOCANCEL | MB_ICONQUESTION, str::kReplaceExisting,
                             target.c_str())) {
    case IDNO:
        return TargetVerdict::skip;
    case IDCANCEL:
        return TargetVerdict::stop;
    default:
        break;
    }
    if (existing.attributes & kAttrReadOnly)
        return ReportFailure(target, CFileException::accessDenied) ? TargetVerdict::skip
                                                                   : TargetVerdict::stop;
    return TargetVerdict::proceed;
}

} // namespace tn
