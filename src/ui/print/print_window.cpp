// Print (1007): StartPrintJob's dialog, printer font and measures, then the job's pages.
#include "ui/print/print_window.h"

#include "core/files/date_format.h"
#include "core/files/file_utils.h"
#include "core/print/page_setup.h"
#include "core/print/pdf_name.h"
#include "core/print/printer_font.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/app/tn_app.h"
#include "ui/frame/tn_frame.h"
#include "ui/print/print_settings.h"
#include "ui/print/printer_font.h"
#include "ui/print/qt_print_device.h"

#include <QFontMetrics>
#include <QPrintDialog>
#include <QPrinter>

#include <ctime>
#include <optional>

namespace tn::ui {

namespace {

struct PageRange {
    int first = 1;
    int last = kLastPrintablePage;
    bool selectionOnly = false;
};

// The Print dialog on the printer of the run (made now when there is none yet); nothing when
// it was cancelled. A PDF printer is offered the document's own PDF file.
std::optional<PageRange> RunPrintDialog(CTnApp& app, QWidget* parent,
                                        const PrintableDocument& document, bool offerSelection) {
    CPrintSettings& printing = *app.printSettings;
    bool created = !printing.PrinterData();
    QPrinter& printer = created ? printing.CreatePrinterData() : *printing.PrinterData();
    if (IsPdfPrinter(printer))
        printer.setOutputFileName(QString::fromStdString(
            DefaultPdfPath(document.fullName, document.hasFile, GetCurrentDir())));
    printer.setPrintRange(QPrinter::AllPages);
    printer.setCopyCount(1);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("Print");
    dialog.setOption(QAbstractPrintDialog::PrintSelection, offerSelection);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setMinMax(1, kLastPrintablePage);
    if (app.Services().dialogs.Run(dialog) != QDialog::Accepted) {
        if (created)
            printing.DropPrinterData();
        return std::nullopt;
    }
    printing.TakePrinterNames(printer);
    PageRange range;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        range.first = printer.fromPage();
        range.last = printer.toPage() >= range.first ? printer.toPage() : range.first;
    } else if (printer.printRange() == QPrinter::Selection) {
        range.selectionOnly = true;
    }
    return range;
}

void FillDates(PageFields& fields, const IRegionalSettings& regional) {
    std::tm now = ToLocalTime(std::time(nullptr));
    fields.shortDate = FormatShortDate(now, regional);
    fields.longDate = FormatLongDate(now, regional);
    fields.time = FormatTime(now, regional);
}

// Keeps dropped files out of the frame while a job runs.
class DropsRefused {
public:
    explicit DropsRefused(QWidget* frame)
        : frame_(frame), accepted_(frame && frame->acceptDrops()) {
        if (frame_)
            frame_->setAcceptDrops(false);
    }
    ~DropsRefused() {
        if (frame_)
            frame_->setAcceptDrops(accepted_);
    }
    DropsRefused(const DropsRefused&) = delete;
    DropsRefused& operator=(const DropsRefused&) = delete;

private:
    QWidget* frame_;
    bool accepted_;
};

PrintOutcome PrintDocument(CTnApp& app, QWidget* parent, const PrintableDocument& document) {
    const std::string name = document.hasFile && document.fullName.rfind('/') != std::string::npos
                                 ? document.fullName.substr(document.fullName.rfind('/') + 1)
                                 : document.fullName;
    PrintLines lines = SelectionLines(document.text);
    std::optional<PageRange> range = RunPrintDialog(app, parent, document, lines.offerSelection);
    if (!range)
        return PrintOutcome::cancelled;
    QPrinter& printer = *app.printSettings->PrinterData();
    const UserInterface& ui = app.Ui();

    PrintJobSetup setup;
    setup.header = GetPageHeader(app.settings);
    setup.footer = GetPageFooter(app.settings);
    setup.fields.documentName = name;
    setup.fields.fullName = document.fullName;
    if (!setup.header.empty() || !setup.footer.empty())
        FillDates(setup.fields, app.Services().regional);
    setup.firstPage = range->first;
    setup.lastPage = range->last;
    setup.tabSize = app.settings.tabSize;
    setup.utf8 = document.utf8;

    std::unique_ptr<IYieldHook> cancel = app.printSettings->MakeCancelBox(name);
    std::optional<QFont> font =
        CreatePrinterFont(GetPrinterLogFont(app.settings), printer.resolution());
    if (!font) {
        MessageBoxFormat(ui, MB_ICONSTOP, str::kCannotCreatePrinterFont);
        return PrintOutcome::failed;
    }
    CQtPrintDevice device(printer, *font, document.utf8);
    std::string error;
    if (!device.StartDoc(LoadString(str::kPrintTitlePrefix) + name, error)) {
        MessageBoxFormat(ui, MB_ICONSTOP, str::kCannotWritePdf,
                         printer.outputFileName().toStdString().c_str(), error.c_str());
        return PrintOutcome::failed;
    }
    setup.area = ComputePrintArea(CQtPrintDevice::Metrics(printer), GetMargins(app.settings));
    QFontMetrics metrics(*font, &printer);
    setup.lineHeight = metrics.height();
    setup.charWidth = metrics.horizontalAdvance(QLatin1Char('H'));

    std::size_t first = range->selectionOnly ? lines.startLine : 0;
    std::size_t last = range->selectionOnly ? lines.endLine : document.text.GetLineCount() - 1;
    DropsRefused drops(app.Frame());
    CPrintJob job(setup, device, *cancel, ui);
    return job.Print(document.text, first, last);
}

} // namespace

PrintOutcome PrintWindow(CTnApp& app, QWidget* parent, const PrintableDocument& document) {
    PrintOutcome outcome = PrintDocument(app, parent, document);
    app.printSettings->lastOutcome = outcome;
    return outcome;
}

} // namespace tn::ui
