// The frame's printing: Print Setup (1008) and the page setup and printer font dialogs of
// Global Settings.
#include "ui/frame/tn_frame.h"

#include "core/print/printer_font.h"
#include "ui/app/tn_app.h"
#include "ui/frame/tn_child.h"
#include "ui/print/page_setup_dialog.h"
#include "ui/print/print_settings.h"
#include "ui/print/printer_font.h"
#include "ui/settings/global_settings_dialog.h"

namespace tn::ui {

namespace {
constexpr int kPageSetupTopic = 29;
}

void CTnFrame::PrintSetup() {
    app_.printSettings->PrintSetup(this, app_.Services().dialogs,
                                   activeChild_ ? activeChild_->GetDocumentName() : "");
}

PrintChoosers CTnFrame::MakePrintChoosers() {
    PrintChoosers choosers;
    choosers.pageSetup = GetPageSetup(app_.settings);
    choosers.printerFont = GetPrinterLogFont(app_.settings);
    choosers.choosePageSetup = [this](const PageSetup& current,
                                      QWidget* parent) -> std::optional<PageSetup> {
        CPageSetupDialog dialog(
            current, ReadMarginUnits(app_.Services().regional), app_.Ui(),
            [this] { app_.Help().HelpContext(app_.helpPath, kPageSetupTopic); }, parent);
        if (app_.Services().dialogs.Run(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.Result();
    };
    choosers.choosePrinterFont = [this](const ScreenFontDescription& current, QWidget* parent) {
        return ChoosePrinterFont(*app_.printSettings, current, app_.Ui(), app_.Services().dialogs,
                                 parent);
    };
    return choosers;
}

} // namespace tn::ui
