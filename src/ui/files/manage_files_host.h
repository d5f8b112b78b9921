// What the file operations of Manage Files take from the windows: the wait cursor, the
// message pump between files, the files open in document windows, and their windows
// following a rename.
#pragma once

#include "core/files/file_manager.h"

namespace tn::ui {

class IFrameServices;

class CManageFilesHost final : public IFileManagerHost {
public:
    explicit CManageFilesHost(IFrameServices& frame) : frame_(frame) {}
    void SetWaitCursor(bool on) override;
    void Yield() override;
    bool IsOpenDocument(const std::string& fullName) override;
    void FileRenamed(const std::string& from, const std::string& to) override;

private:
    IFrameServices& frame_;
};

} // namespace tn::ui
