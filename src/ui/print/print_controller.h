// CPrintController: the printing capability of the frame: Print Setup (1008), and the page
// setup and printer font dialogs that Global Settings offers.
#pragma once

#include "ui/shell/capability_controller.h"

namespace tn::ui {

class IFrameServices;
struct PrintChoosers;

class CPrintController final : public ICapabilityController {
public:
    explicit CPrintController(IFrameServices& frame) : frame_(frame) {}

    void RegisterCommands(CCommandRouter& router) override;
    // Print Setup: the printer for the later jobs of the run.
    void PrintSetup();
    // The current page setup and printer font, and the dialogs that change them.
    PrintChoosers MakePrintChoosers();

private:
    IFrameServices& frame_;
};

} // namespace tn::ui
