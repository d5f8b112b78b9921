// A print job: pages of rows with header and footer, the page range, the cancel and the end of
// the document, over a printing device that the user interface supplies.
#pragma once

#include "core/editor/text_buffer.h"
#include "core/platform/user_interface.h"
#include "core/print/header_footer.h"
#include "core/print/print_area.h"
#include "core/tools/yield_hook.h"

#include <string>
#include <string_view>

namespace tn {

// The drawing surface of one document; coordinates are the printer's dots from the top left
// of its printable area.
class IPrintDevice {
public:
    IPrintDevice() = default;
    virtual ~IPrintDevice() = default;
    IPrintDevice(const IPrintDevice&) = delete;
    IPrintDevice& operator=(const IPrintDevice&) = delete;

    virtual bool StartPage() = 0;
    virtual bool EndPage() = 0;
    // `text` with its top at `y` and its left edge, centre or right edge at `x`.
    virtual bool TextOut(int x, int y, TextAlign align, std::string_view text) = 0;
    // Ends the document; false when it could not be completed.
    virtual bool EndDoc() = 0;
    // Throws away what was sent of the document.
    virtual void AbortDoc() = 0;
    // After a failure: its file-error cause (a full disk, say), or 0 when the device cannot
    // tell.
    virtual int FailureCause() const { return 0; }
};

inline constexpr int kLastPrintablePage = 32767;

// Everything a job needs to know before its first page.
struct PrintJobSetup {
    PrintRect area;     // the text area (ComputePrintArea)
    int charWidth = 1;  // width of "H" in the printer font
    int lineHeight = 1; // height of "H"
    int tabSize = 8;
    bool utf8 = false; // the text shows as UTF-8 rather than byte by byte
    std::string header;
    std::string footer;
    PageFields fields; // the names and the job's date and time
    int firstPage = 1;
    int lastPage = kLastPrintablePage;
};

// Characters of a row: the text width over the width of "H", at least 1.
int CharsPerLine(const PrintJobSetup& setup);

// The lines a Print command prints: those of the selection, or all; and whether Selection is
// offered at all (the selection reaches past its first line).
struct PrintLines {
    std::size_t startLine = 0;
    std::size_t endLine = 0;
    bool offerSelection = false;
};
PrintLines SelectionLines(const ITextBuffer& text);

enum class PrintOutcome { printed, cancelled, failed };

class CPrintJob {
public:
    // `ui` shows "Cannot print %s!" with the document name when the job fails.
    CPrintJob(const PrintJobSetup& setup, IPrintDevice& device, IYieldHook& cancel,
              const UserInterface& ui);

    // Prints lines `first` to `last` (inclusive, within the text) and ends the document: with
    // EndDoc when all went well, else with AbortDoc.
    PrintOutcome Print(const ITextBuffer& text, std::size_t first, std::size_t last);

    int Page() const { return page_; }

private:
    bool BeginPage();
    bool FinishPage();
    void DrawHeaderFooter(const std::string& pattern);
    bool OutputRow(std::string_view row);
    bool Ask();
    void PrintText(const ITextBuffer& text, std::size_t first, std::size_t last);
    PrintOutcome EndPrintJob();

    PrintJobSetup setup_;
    IPrintDevice& device_;
    IYieldHook& cancel_;
    const UserInterface& ui_;
    int width_;
    int textBottom_;
    int y_ = 0;
    int page_ = 1;
    bool failed_ = true;        // cleared once the document ended normally
    bool deviceFailed_ = false; // a page could not be started or ended
    bool cancelled_ = false;
};

} // namespace tn
