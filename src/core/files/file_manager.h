// CFileManager: the file operations of Manage Files. Names are expanded into a list, then each
// file of the list is deleted, touched, copied or renamed in turn, asking before a file is
// replaced and reporting each failure with the choice to go on or stop.
#pragma once

#include "core/files/file_copy.h"
#include "core/files/file_utils.h"
#include "core/platform/user_interface.h"

#include <string>
#include <string_view>
#include <vector>

namespace tn {

// What the window side gives the walk.
class IFileManagerHost {
public:
    virtual ~IFileManagerHost() = default;
    virtual void SetWaitCursor(bool on) = 0;
    // Lets the window system paint and take its messages between two files.
    virtual void Yield() = 0;
    // Whether the file (a full name) is open in a document window.
    virtual bool IsOpenDocument(const std::string& fullName) = 0;
    // The file `from` is now `to` (both full names): a window that holds it follows.
    virtual void FileRenamed(const std::string& from, const std::string& to) = 0;
};

// What MakeTarget decides for one file.
enum class TargetVerdict { proceed, skip, stop };

class CFileManager {
public:
    using Operation = bool (CFileManager::*)(const FileStatus& file,
                                             const std::string& destination);

    CFileManager(const UserInterface& ui, IFileManagerHost& host) : ui_(ui), host_(host) {}

    // The files `text` names, expanded (CFileDir), sorted, as one list text: names in the
    // working directory by name alone, a name holding a blank in double quotes. Returns the
    // number of names, 0 only when the text holds no name.
    int ExpandFileList(std::string_view text, const std::string& workingDir, std::string& list);

    // Several names need an existing directory, or a new name with a wildcard, to go to; a
    // refusal is reported (stop icon) and gives false.
    bool CheckDestination(std::string_view list, const std::string& destination);

    // Runs `operation` on each file of the list in turn with the wait cursor; a name that is
    // not a file is reported, and Cancel on any report stops the walk.
    void ForEachFile(Operation operation, std::string_view list, const std::string& destination);

    bool DeleteOne(const FileStatus& file, const std::string& destination);
    // Sets the modification time to now; the access time stays and no file is ever created.
    bool TouchOne(const FileStatus& file, const std::string& destination);
    bool CopyOne(const FileStatus& file, const std::string& destination);
    bool RenameOne(const FileStatus& file, const std::string& destination);

    // The target of copying or renaming `source` (a full name) to `destination`: a wildcard
    // pattern maps the name, a directory receives the name, anything else is the target. An
    // existing target is confirmed first: never the source itself, never a file open in a
    // window, never a read-only one.
    TargetVerdict MakeTarget(const std::string& source, const std::string& destination,
                             std::string& target);

private:
    using Transfer = CopyOutcome (*)(const std::string&, const std::string&, std::vector<char>&);
    // Copy and rename alike: the target, its questions, the transfer and its report; `done`
    // receives the target's full name once the transfer succeeded.
    bool TransferOne(const FileStatus& file, const std::string& destination, Transfer transfer,
                     std::string* done = nullptr);
    // A failure of the operation on `name`: OK goes on (true), Cancel stops (false).
    bool ReportFailure(const std::string& name, int cause);
    TargetVerdict Ask(unsigned stringId, const std::string& name);
    TargetVerdict ConfirmReplace(const std::string& source, std::string& target);
    bool HaveBuffer();

    const UserInterface& ui_;
    IFileManagerHost& host_;
    std::vector<char> buffer_;
};

} // namespace tn
