// What the file operations of Manage Files take from the windows: the wait cursor, the
// message pump between files, and the files open in document windows.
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

private:
    IFrameServices& frame_;
};

} // namespace tn::ui
