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
// it was cancelled. A PDF printer is offered the file Print Setup chose for the document, else
// the document's own PDF file.
std::optional<PageRange> RunPrintDialog(CTnApp& app, QWidget* parent,
                                        const PrintableDocument& document, bool offerSelection) {
    CPrintSettings& printing = *app.printSettings;
    CPrintSettings::Choice choice(printing);
    QPrinter& printer = choice.Printer();
    if (IsPdfPrinter(printer))
        printer.setOutputFileName(QString::fromStdString(
            printing.TakeSetupOutputFile(document.fullName)
                .value_or(DefaultPdfPath(document.fullName, document.hasFile, GetCurrentDir()))));
    printer.setPrintRange(QPrinter::AllPages);
    printer.setCopyCount(1);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("Print");
    dialog.setOption(QAbstractPrintDialog::PrintSelection, offerSelection);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setMinMax(1, kLastPrintablePage);
    if (app.Services().dialogs.Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    choice.Keep();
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

std::string DocumentName(const PrintableDocument& document) {
    std::size_t slash = document.fullName.rfind('/');
    return document.hasFile && slash != std::string::npos ? document.fullName.substr(slash + 1)
                                                          : document.fullName;
}

// The templates, the names and the dates of the job, and the pages the dialog chose.
PrintJobSetup JobTexts(CTnApp& app, const PrintableDocument& document, const PageRange& range) {
    PrintJobSetup setup;
    setup.header = GetPageHeader(app.settings);
    setup.footer = GetPageFooter(app.settings);
    setup.fields.documentName = DocumentName(document);
    setup.fields.fullName = document.fullName;
    if (!setup.header.empty() || !setup.footer.empty())
        FillDates(setup.fields, app.Services().regional);
    setup.firstPage = range.first;
    setup.lastPage = range.last;
    setup.tabSize = app.settings.tabSize;
    setup.utf8 = document.utf8;
    return setup;
}

// The Print dialog, the printer font, the start of the document and the measures of the
// page; nothing when there is no job, with `outcome` saying whether the dialog was cancelled
// or the job refused with a message.
std::unique_ptr<CQtPrintDevice> StartPrintJob(CTnApp& app, QWidget* parent,
                                              const PrintableDocument& document,
                                              bool offerSelection, PrintJobSetup& setup,
                                              PageRange& range, PrintOutcome& outcome) {
    outcome = PrintOutcome::cancelled;
    std::optional<PageRange> chosen = RunPrintDialog(app, parent, document, offerSelection);
    if (!chosen)
        return nullptr;
    outcome = PrintOutcome::failed;
    range = *chosen;
    setup = JobTexts(app, document, range);
    QPrinter& printer = *app.printSettings->PrinterData();
    const UserInterface& ui = app.Ui();
    std::optional<QFont> font =
        CreatePrinterFont(GetPrinterLogFont(app.settings), printer.resolution());
    if (!font) {
        MessageBoxFormat(ui, MB_ICONSTOP, str::kCannotCreatePrinterFont);
        return nullptr;
    }
    auto device = std::make_unique<CQtPrintDevice>(printer, *font, document.utf8);
    std::string error;
    if (!device->StartDoc(LoadString(str::kPrintTitlePrefix) + setup.fields.documentName, error)) {
        MessageBoxFormat(ui, MB_ICONSTOP, str::kCannotWritePdf,
                         printer.outputFileName().toStdString().c_str(), error.c_str());
        return nullptr;
    }
    setup.area = ComputePrintArea(CQtPrintDevice::Metrics(printer), GetMargins(app.settings));
    QFontMetrics metrics(*font, &printer);
    setup.lineHeight = metrics.height();
    setup.charWidth = metrics.horizontalAdvance(QLatin1Char('H'));
    return device;
}

PrintOutcome PrintDocument(CTnApp& app, QWidget* parent, const PrintableDocument& document) {
    PrintLines lines = SelectionLines(document.text);
    PrintJobSetup setup;
    PageRange range;
    PrintOutcome refusal;
    std::unique_ptr<CQtPrintDevice> device =
        StartPrintJob(app, parent, document, lines.offerSelection, setup, range, refusal);
    if (!device)
        return refusal;
    std::size_t first = range.selectionOnly ? lines.startLine : 0;
    std::size_t last = range.selectionOnly ? lines.endLine : document.text.GetLineCount() - 1;
    std::unique_ptr<IYieldHook> cancel =
        app.printSettings->MakeCancelBox(*app.MainWindow(), setup.fields.documentName, app.Ui());
    DropsRefused drops(app.MainWindow());
    CPrintJob job(setup, *device, *cancel, app.Ui());
    PrintOutcome outcome = job.Print(document.text, first, last);
    // The cancel box answers its Cancel with a plain beep.
    if (outcome == PrintOutcome::cancelled)
        app.Ui().beeper.Beep(kDefaultBeep);
    return outcome;
}

} // namespace

PrintOutcome PrintWindow(CTnApp& app, QWidget* parent, const PrintableDocument& document) {
    PrintOutcome outcome = PrintDocument(app, parent, document);
    app.printSettings->lastOutcome = outcome;
    return outcome;
}

} // namespace tn::ui
