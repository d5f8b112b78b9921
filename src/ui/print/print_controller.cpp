// The printing capability: Print Setup and the choosers of the page setup and printer font.
#include "ui/print/print_controller.h"

#include "core/print/printer_font.h"
#include "core/resources/command_ids.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/print/page_setup_dialog.h"
#include "ui/print/print_settings.h"
#include "ui/print/printer_font.h"
#include "ui/settings/global_settings_dialog.h"
#include "ui/shell/command_router.h"
#include "ui/shell/frame_services.h"

namespace tn::ui {

namespace {
constexpr int kPageSetupTopic = 29;
}

void CPrintController::RegisterCommands(CCommandRouter& router) {
    router.Add(kCmdPrintSetup, [this] { PrintSetup(); });
}

void CPrintController::PrintSetup() {
    CTnApp& app = frame_.App();
    CTnChild* active = frame_.ActiveChild();
    app.printSettings->PrintSetup(&frame_.Window(), app.Services().dialogs,
                                  active ? active->GetDocumentName() : "");
}

PrintChoosers CPrintController::MakePrintChoosers() {
    CTnApp& app = frame_.App();
    PrintChoosers choosers;
    choosers.pageSetup = GetPageSetup(app.settings);
    choosers.printerFont = GetPrinterLogFont(app.settings);
    choosers.choosePageSetup = [this](const PageSetup& current,
                                      QWidget* parent) -> std::optional<PageSetup> {
        CTnApp& app = frame_.App();
        CPageSetupDialog dialog(
            current, ReadMarginUnits(app.Services().regional), app.Ui(),
            [this] { frame_.HelpContext(kPageSetupTopic); }, parent);
        if (app.Services().dialogs.Run(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.Result();
    };
    choosers.choosePrinterFont = [this](const ScreenFontDescription& current, QWidget* parent) {
        CTnApp& app = frame_.App();
        return ChoosePrinterFont(*app.printSettings, current, app.Ui(), app.Services().dialogs,
                                 parent);
    };
    return choosers;
}

} // namespace tn::ui
