// CToolsController: the tools capability: Compare Files (6000) and Extract Strings (6001) into
// log windows under the cancel box, System Metrics (6002) and the window selector (7005).
#pragma once

#include "ui/shell/capability_controller.h"

#include <QPointer>

#include <string>

namespace tn::ui {

class CWinSelector;
class IFrameServices;

class CToolsController final : public ICapabilityController {
public:
    explicit CToolsController(IFrameServices& frame) : frame_(frame) {}

    void RegisterCommands(CCommandRouter& router) override;
    // The window selector: closed at the close-down, told of the window list and of batches,
    // a window where the frame's keys work, with a help topic of its own.
    void CloseDown() override;
    void WindowListChanged(int code, CTnChild* window) override;
    void BatchBegun(bool hideDocuments) override;
    void BatchEnded() override;
    bool TakesFrameKeys(const QWidget* window) const override;
    int ContextHelpTopic(const QWidget* focus) const override;

    // The window selector while it is open.
    CWinSelector* WindowSelector() const;

private:
    void UseSelector();
    void SystemMetrics();
    // tools_logs.cpp
    void LogCommand(unsigned id);
    void CompareFilesCommand();
    void ExtractStringsCommand();
    std::string BrowseForFile();
    std::string BrowseForBinaries();

    IFrameServices& frame_;
    QPointer<CWinSelector> selector_;
};

} // namespace tn::ui
