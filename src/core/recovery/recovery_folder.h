// The recovery folder: each running program keeps its copies of unsaved documents in a session
// folder of its own, locked while it runs; the folders of programs that ended without clearing
// theirs hold what can be recovered.
#pragma once

#include "core/recovery/recovery_record.h"

#include <string>
#include <vector>

namespace tn {

// This program's session folder inside the recovery folder.
class CRecoverySession {
public:
    CRecoverySession() = default;
    ~CRecoverySession();
    CRecoverySession(const CRecoverySession&) = delete;
    CRecoverySession& operator=(const CRecoverySession&) = delete;

    // Creates a new session folder in `root` (making `root` as needed) and locks it; false
    // when that cannot be done, and the session then keeps nothing.
    bool Open(const std::string& root);
    bool IsOpen() const { return lock_ >= 0; }
    const std::string& Folder() const { return folder_; }

    // A new key for one document's copy, unique in this session.
    std::string NewKey() { return "doc" + std::to_string(++keys_) + ".tnr"; }
    // Replaces the copy under `key` through the safe writer; false when it could not be
    // written (the old copy then stays).
    bool Write(const std::string& key, const RecoveryRecord& record);
    // The same with the text given apart (the record's own is not read), so that a large
    // document is written from where it is held, never copied.
    bool Write(const std::string& key, const RecoveryRecord& record, std::string_view text);
    void Remove(const std::string& key);
    // The clean end: the copies, the lock and the session folder go.
    void Close();

    // The first failure of Open or Write: the folder, and its file-error cause (none while
    // nothing failed). Copies are not kept while the folder fails; the user is told once.
    const std::string& FailedFolder() const { return failedFolder_; }
    int FailureCause() const { return cause_; }
    // True once, the first time it is asked after a failure: when to tell the user.
    bool TakeFailureNotice();

private:
    bool Fail(const std::string& folder, int cause);

    std::string folder_;
    int lock_ = -1;
    unsigned long keys_ = 0;
    std::string failedFolder_;
    int cause_ = 0;
    bool noticed_ = false;
};

// A copy left by a program that ended without clearing its session.
struct RecoverableDocument {
    std::string path; // of the copy
    RecoveryRecord record;
    // Where the copy lies: the recovery folder, the session folder's name in it, the copy's
    // name in that; a discard goes below the recovery folder by these names alone.
    std::string root, session, file;
};

// What the start-up scan of the recovery folder found.
struct RecoveryScan {
    std::vector<RecoverableDocument> documents; // by name
    // The full names of the copies that were no whole record, a size the program can hold or
    // a name it may open: each was renamed to end in ".bad" (and is not found again).
    std::vector<std::string> setAside;
};

// The copies in the session folders of `root` that no running program holds; `own` (this
// program's folder) is passed over. Only this user's session folders are looked into, and
// links are never followed; a copy is checked by its size and header before it is read.
RecoveryScan FindRecoverable(const std::string& root, const std::string& own);
// Removes the copy, and its session folder once nothing is left in it to recover.
void DiscardRecoverable(const RecoverableDocument& document);

} // namespace tn
