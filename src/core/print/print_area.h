// The text area of a printed page: the margins placed on the printer's printable area and
// kept within limits that always leave room.
#pragma once

#include "core/print/page_setup.h"

namespace tn {

// What the printer tells of its page, in its own dots except where said.
struct PrinterMetrics {
    int horzSize = 0;    // printable width in millimetres (HORZSIZE)
    int vertSize = 0;    // printable height in millimetres (VERTSIZE)
    int horzRes = 0;     // printable width (HORZRES)
    int vertRes = 0;     // printable height (VERTRES)
    int offsetX = 0;     // printable area's distance from the paper's left edge
    int offsetY = 0;     // and from its top edge
    int rightStrip = 0;  // unprintable strip at the right
    int bottomStrip = 0; // and at the bottom
    int logPixelsY = 72; // dots per inch down the page (LOGPIXELSY)
};

struct PrintRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PrintRect&) const = default;
};

// The margins placed on the printable area; a left or top edge below 0 or past a third of the
// printable size becomes 0, a right or bottom edge short of two thirds or past the printable
// size becomes that size.
PrintRect ComputePrintArea(const PrinterMetrics& printer, const PageMargins& margins);

} // namespace tn
