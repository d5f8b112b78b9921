// The print job's pages, rows, header and footer.
#include "core/print/print_job.h"

#include "core/files/file_errors.h"
#include "core/files/utf8_text.h"
#include "core/print/print_rows.h"
#include "core/resources/string_ids.h"

namespace tn {

int CharsPerLine(const PrintJobSetup& setup) {
    int width = setup.area.right - setup.area.left;
    int chars = setup.charWidth > 0 ? width / setup.charWidth : width;
    return chars < 1 ? 1 : chars;
}

PrintLines SelectionLines(const ITextBuffer& text) {
    TextPos start, end;
    text.GetSel(start, end);
    PrintLines lines;
    lines.startLine = text.LineFromChar(start);
    lines.endLine = text.LineFromChar(end);
    lines.offerSelection = lines.endLine > lines.startLine;
    return lines;
}

CPrintJob::CPrintJob(const PrintJobSetup& setup, IPrintDevice& device, IYieldHook& cancel,
                     const UserInterface& ui)
    : setup_(setup), device_(device), cancel_(cancel), ui_(ui),
      width_(setup.area.right - setup.area.left), textBottom_(setup.area.bottom) {
    if (setup_.lineHeight < 1)
        setup_.lineHeight = 1;
    // Two rows above the area's bottom stay free for the footer.
    if (!setup_.footer.empty())
        textBottom_ -= 2 * setup_.lineHeight;
}

PrintOutcome CPrintJob::Print(const ITextBuffer& text, std::size_t first, std::size_t last) {
    page_ = 1;
    failed_ = true;
    deviceFailed_ = false;
    cancelled_ = false;
    if (BeginPage())
        PrintText(text, first, last);
    return EndPrintJob();
}

void CPrintJob::PrintText(const ITextBuffer& text, std::size_t first, std::size_t last) {
    CRowBuilder rows(CharsPerLine(setup_), setup_.tabSize, setup_.utf8);
    bool pageOpen = true;
    auto row = [&](std::string_view r) {
        if (!OutputRow(r)) {
            pageOpen = false;
            return false;
        }
        return !cancelled_;
    };
    // Each line is copied: while the job lets the user interface work, other windows may
    // change the text, and a view of it would not survive that.
    std::string line;
    for (std::size_t n = first; n <= last && !cancelled_; ++n) {
        if (n >= text.GetLineCount())
            break;
        line = text.GetLine(n);
        if (!rows.Build(line, row) && !pageOpen)
            return;
    }
    FinishPage();
}

// The page break before a row that would pass the text bottom, then the row itself.
bool CPrintJob::OutputRow(std::string_view row) {
    if (y_ + setup_.lineHeight > textBottom_) {
        if (!FinishPage() || cancelled_)
            return false;
        if (!BeginPage())
            return false;
    }
    if (page_ >= setup_.firstPage && !row.empty() &&
        !device_.TextOut(setup_.area.left, y_, TextAlign::left, row))
        cancelled_ = true;
    y_ += setup_.lineHeight;
    Ask();
    return true;
}

// Lets the user interface work; a cancel there ends the job after the current row.
bool CPrintJob::Ask() {
    try {
        if (!cancel_.Yield())
            cancelled_ = true;
    } catch (const CYieldException&) {
        cancelled_ = true;
    }
    return !cancelled_;
}

bool CPrintJob::BeginPage() {
    if (page_ > setup_.lastPage)
        return false;
    y_ = setup_.area.top;
    if (page_ >= setup_.firstPage && !device_.StartPage()) {
        deviceFailed_ = true;
        return false;
    }
    if (!setup_.header.empty()) {
        DrawHeaderFooter(setup_.header);
        y_ += 2 * setup_.lineHeight;
    }
    return true;
}

bool CPrintJob::FinishPage() {
    if (page_ > setup_.lastPage)
        return false;
    if (!setup_.footer.empty()) {
        y_ = textBottom_ + setup_.lineHeight;
        DrawHeaderFooter(setup_.footer);
    }
    int ended = page_++;
    if (ended < setup_.firstPage)
        return true;
    if (!device_.EndPage()) {
        deviceFailed_ = true;
        return false;
    }
    return Ask();
}

void CPrintJob::DrawHeaderFooter(const std::string& pattern) {
    if (page_ < setup_.firstPage)
        return;
    setup_.fields.page = page_;
    for (HeaderPart& part : ExpandHeaderFooter(pattern, setup_.fields)) {
        int x = part.align == TextAlign::left    ? setup_.area.left
                : part.align == TextAlign::right ? setup_.area.left + width_
                                                 : setup_.area.left + width_ / 2;
        // A part longer than the row is cut to what fits, so that it stays on the page.
        std::string_view text = part.text;
        std::size_t fits = static_cast<std::size_t>(CharsPerLine(setup_));
        text = setup_.utf8 ? Utf8FirstChars(text, fits) : text.substr(0, fits);
        if (!device_.TextOut(x, y_, part.align, text))
            cancelled_ = true;
    }
}

PrintOutcome CPrintJob::EndPrintJob() {
    if (!cancelled_ && !deviceFailed_ && device_.EndDoc())
        failed_ = false;
    if (cancelled_ || failed_)
        device_.AbortDoc();
    if (cancelled_)
        return PrintOutcome::cancelled;
    if (failed_) {
        // The cause follows the message, as a failed save gives its own, when it is known.
        if (const int cause = device_.FailureCause(); cause != 0)
            MessageBoxFormat(ui_, MB_ICONEXCLAMATION, str::kCannotPrintBecause,
                             setup_.fields.documentName.c_str(), FileErrorText(cause).c_str());
        else
            MessageBoxFormat(ui_, MB_ICONEXCLAMATION, str::kCannotPrint,
                             setup_.fields.documentName.c_str());
        return PrintOutcome::failed;
    }
    return PrintOutcome::printed;
}

} // namespace tn
