// The print area: margins on the printable area, the printing offset and the limits.
#include "core/print/print_area.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

// An A4 page at 100 dots per centimetre (10 dots per millimetre), all printable.
PrinterMetrics A4() {
    PrinterMetrics p;
    p.horzSize = 210;
    p.vertSize = 297;
    p.horzRes = 2100;
    p.vertRes = 2970;
    return p;
}

TEST(ComputePrintArea, PlacesTheMarginsAndKeepsThemWithinTheLimits) {
    struct Case {
        const char* name;
        PageMargins margins;
        PrintRect expected;
    } cases[] = {
        {"default margins", {250, 200, 250, 200}, {250, 200, 1850, 2770}},
        {"no margins", {0, 0, 0, 0}, {0, 0, 2100, 2970}},
        {"a third is still allowed", {700, 990, 700, 990}, {700, 990, 1400, 1980}},
        {"past a third", {701, 991, 701, 991}, {0, 0, 2100, 2970}},
        {"no room at all", {2100, 2970, 2100, 2970}, {0, 0, 2100, 2970}},
        {"negative", {-10, -10, -10, -10}, {0, 0, 2100, 2970}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputePrintArea(A4(), c.margins), c.expected) << c.name;
}

TEST(ComputePrintArea, MeasuresFromThePaperEdgeWhenThePrinterHasAnOffset) {
    PrinterMetrics p = A4();
    p.offsetX = 50;
    p.offsetY = 40;
    p.rightStrip = 30;
    p.bottomStrip = 20;
    EXPECT_EQ(ComputePrintArea(p, {250, 200, 250, 200}), (PrintRect{200, 160, 1880, 2790}));
    // A margin inside the unprintable strip leaves the edge of the printable area.
    EXPECT_EQ(ComputePrintArea(p, {10, 10, 10, 10}), (PrintRect{0, 0, 2100, 2970}));
}

TEST(ComputePrintArea, APrinterWithoutASizeGivesTheWholeArea) {
    PrinterMetrics p;
    p.horzRes = 100;
    p.vertRes = 200;
    EXPECT_EQ(ComputePrintArea(p, {250, 200, 250, 200}), (PrintRect{0, 0, 100, 200}));
}

} // namespace
} // namespace tn
