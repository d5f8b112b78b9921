// CPrintSettings: the printer chosen for the run (Print Setup or the Print dialog), the printer
// in use, and how a job gets its cancel hook.
#pragma once

#include "core/platform/user_interface.h"
#include "core/print/print_job.h"
#include "core/tools/yield_hook.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace tn::ui {

class IDialogRunner;

// The name a PDF printer goes by where a printer's name is shown.
inline constexpr const char* kPdfPrinterName = "PDF";

class CPrintSettings {
public:
    CPrintSettings();
    ~CPrintSettings();
    CPrintSettings(const CPrintSettings&) = delete;
    CPrintSettings& operator=(const CPrintSettings&) = delete;

    // The printer dialog data: the printer chosen in Print Setup or in the Print dialog;
    // nullptr until one was chosen.
    QPrinter* PrinterData() const { return printer_.get(); }

    // The run's printer while a printer dialog (Print, Print Setup) chooses it: made for the
    // printing system's default printer, or the PDF printer when the system has none, when
    // there is none yet, and dropped again unless the choice is kept.
    class Choice final {
    public:
        explicit Choice(CPrintSettings& settings);
        ~Choice();
        Choice(const Choice&) = delete;
        Choice& operator=(const Choice&) = delete;
        QPrinter& Printer() const { return printer_; }
        // The dialog was accepted: the printer stays, and its names are taken.
        void Keep();

    private:
        CPrintSettings& settings_;
        bool created_;
        QPrinter& printer_;
        bool kept_ = false;
    };

    // The system's default printer as device, driver and port; always true here, since the
    // PDF printer stands in when the system has none.
    bool GetDefaultPrinter();
    // Checks that the printer in use can be reached; "Cannot access printer:" otherwise.
    bool GetPrinterIC(const UserInterface& ui);
    // Reads device, driver and port from `printer`.
    void TakePrinterNames(const QPrinter& printer);

    // Print Setup (1008): chooses the printer for later jobs of the run. An output file chosen
    // there, with `document` the active document's name, is what the next Print of that
    // document offers.
    void PrintSetup(QWidget* parent, IDialogRunner& dialogs, const std::string& document = {});
    // The output file Print Setup chose, while the prints are of the document it was chosen
    // for; a print of another document forgets it.
    std::optional<std::string> TakeSetupOutputFile(const std::string& document);

    // The cancel hook of a job printing `document` on `device` at `port`, over `mainWindow`;
    // by default the cancel box, which disables the main window while it is open. Tests set
    // their own.
    using CancelBoxMaker = std::function<std::unique_ptr<IYieldHook>(
        const std::string& document, const std::string& device, const std::string& port)>;
    void SetCancelBoxMaker(CancelBoxMaker maker) { makeCancelBox_ = std::move(maker); }
    std::unique_ptr<IYieldHook> MakeCancelBox(QWidget& mainWindow, const std::string& document,
                                              const UserInterface& ui) const;

    std::string device;
    std::string driver;
    std::string port;
    // How the latest Print command ended (print mode reports it as the exit status).
    PrintOutcome lastOutcome = PrintOutcome::printed;

private:
    QPrinter& CreatePrinterData();

    std::unique_ptr<QPrinter> printer_;
    CancelBoxMaker makeCancelBox_;
    std::optional<std::string> setupOutputFile_;
    std::string setupDocument_;
};

// Whether `printer` writes a PDF file rather than going to one of the system's printers.
bool IsPdfPrinter(const QPrinter& printer);

} // namespace tn::ui
