// CEditDocument: what the file edit windows on one text share: the windows themselves, the
// file's format and state on disk, the watch on it, and the recovery copy.
#pragma once

#include "core/editor/disk_state.h"
#include "core/editor/text_file.h"

#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tn::ui {

class CTnFileEdit;

struct CEditDocument {
    // The windows in the order they were made; the first does the document's own work (the
    // disk check the watch starts, the recovery copy). A window leaves when it is destroyed.
    std::vector<CTnFileEdit*> windows;
    FileFormat format = kFormatUnix; // a new document has this platform's line ends
    FileStamp diskStamp;             // the file's state last seen here
    FileStamp writtenStamp;          // the file's state last read or written here
    bool fileMissing = false;
    bool checkingDisk = false;
    bool diskCheckPosted = false;
    // Made when first needed; their signals reach the windows through `windows`, so that they
    // work on whichever windows are left.
    std::unique_ptr<QFileSystemWatcher> diskWatch;
    std::unique_ptr<QTimer> recoveryTimer;
    std::string recoveryKey; // of the copy in the recovery folder, empty while there is none

    CTnFileEdit* First() const { return windows.empty() ? nullptr : windows.front(); }
    void Remove(const CTnFileEdit* window) {
        windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
    }
};

} // namespace tn::ui
