// The printer of the run, the printer in use and Print Setup.
#include "ui/print/print_settings.h"

#include "core/resources/string_ids.h"
#include "ui/app/app_services.h"
#include "ui/tools/yield_dialog.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace tn::ui {

bool IsPdfPrinter(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat;
}

CPrintSettings::CPrintSettings() = default;
CPrintSettings::~CPrintSettings() = default;

CPrintSettings::Choice::Choice(CPrintSettings& settings)
    : settings_(settings), created_(!settings.printer_),
      printer_(created_ ? settings.CreatePrinterData() : *settings.printer_) {}

CPrintSettings::Choice::~Choice() {
    if (created_ && !kept_)
        settings_.printer_.reset();
}

void CPrintSettings::Choice::Keep() {
    kept_ = true;
    settings_.TakePrinterNames(printer_);
}

QPrinter& CPrintSettings::CreatePrinterData() {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (system.isNull()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        // The whole sheet is printable on a PDF page.
        printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    } else {
        printer_->setPrinterName(system.printerName());
    }
    return *printer_;
}

void CPrintSettings::TakePrinterNames(const QPrinter& printer) {
    if (IsPdfPrinter(printer)) {
        device = kPdfPrinterName;
        driver = "pdf";
        port = printer.outputFileName().toStdString();
    } else {
        device = printer.printerName().toStdString();
        driver = "cups";
        port = device;
    }
}

bool CPrintSettings::GetDefaultPrinter() {
    QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (system.isNull()) {
        device = kPdfPrinterName;
        driver = "pdf";
        port.clear();
    } else {
        device = port = system.printerName().toStdString();
        driver = "cups";
    }
    return true;
}

bool CPrintSettings::GetPrinterIC(const UserInterface& ui) {
    if (printer_)
        TakePrinterNames(*printer_);
    else
        GetDefaultPrinter();
    if (!printer_ || IsPdfPrinter(*printer_) || printer_->isValid())
        return true;
    MessageBoxFormat(ui, MB_ICONSTOP, str::kCannotAccessPrinter, device.c_str(), driver.c_str(),
                     port.c_str());
    return false;
}

void CPrintSettings::PrintSetup(QWidget* parent, IDialogRunner& dialogs,
                                const std::string& document) {
    Choice choice(*this);
    QPrinter& printer = choice.Printer();
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintSetup");
    dialog.setWindowTitle("Print Setup");
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    // The dialog chooses a printer here; printing is the Print command's.
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText("OK");
    if (dialogs.Run(dialog) != QDialog::Accepted)
        return;
    choice.Keep();
    setupOutputFile_.reset();
    if (IsPdfPrinter(printer) && !printer.outputFileName().isEmpty()) {
        setupOutputFile_ = printer.outputFileName().toStdString();
        setupDocument_ = document;
    }
}

std::optional<std::string> CPrintSettings::TakeSetupOutputFile(const std::string& document) {
    if (setupOutputFile_ && document != setupDocument_)
        setupOutputFile_.reset();
    return setupOutputFile_;
}

std::unique_ptr<IYieldHook> CPrintSettings::MakeCancelBox(QWidget& mainWindow,
                                                          const std::string& document,
                                                          const UserInterface& ui) const {
    if (makeCancelBox_)
        return makeCancelBox_(document, device, port);
    // Without its window the box still runs the events on each question; the job goes on.
    auto box = std::make_unique<CYieldDialog>(mainWindow, false, ui);
    box->Open(str::kPrintingOn, document.c_str(), device.c_str(), port.c_str());
    return box;
}

} // namespace tn::ui
