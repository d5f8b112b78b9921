// CFilesController: the file management capability: Manage Files (1003), one modeless dialog
// at a time.
#pragma once

#include "ui/shell/capability_controller.h"

#include <QPointer>

namespace tn::ui {

class CManageFilesDialog;
class IFrameServices;

class CFilesController final : public ICapabilityController {
public:
    explicit CFilesController(IFrameServices& frame) : frame_(frame) {}

    void RegisterCommands(CCommandRouter& router) override;
    // The dialog while it is open.
    CManageFilesDialog* ManageFilesDialog() const;

private:
    void ManageFiles();

    IFrameServices& frame_;
    QPointer<CManageFilesDialog> dialog_;
};

} // namespace tn::ui
