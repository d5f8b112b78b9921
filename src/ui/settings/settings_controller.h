// CSettingsController: the settings capability: Global Settings (4008) with its key bindings,
// and the order in which their result is applied to the bars, the windows and the keys.
#pragma once

#include "core/resources/key_bindings.h"
#include "ui/shell/capability_controller.h"

namespace tn::ui {

class CPrintController;
class IFrameServices;
struct GlobalSettingsChoice;

class CSettingsController final : public ICapabilityController {
public:
    // The page setup and printer font of the dialog are the printing capability's.
    CSettingsController(IFrameServices& frame, CPrintController& printing)
        : frame_(frame), printing_(printing) {}

    void RegisterCommands(CCommandRouter& router) override;
    void ApplyGlobalSettings(const GlobalSettingsChoice& choice);
    void ApplyKeyBindings(CKeyBindings bindings);

private:
    void GlobalSettings();
    void ApplyBars(std::uint32_t oldFlags, std::uint32_t newFlags);
    void ApplyFonts(const GlobalSettingsChoice& choice, int oldTabSize, bool displayChanged);

    IFrameServices& frame_;
    CPrintController& printing_;
};

} // namespace tn::ui
