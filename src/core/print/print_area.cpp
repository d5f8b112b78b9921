// The print area of the margins and the printer's page.
#include "core/print/print_area.h"

namespace tn {

namespace {

// res * margin / (size * 10), the product divided as a whole; a printer that reports no size
// gives no margin.
long long Scale(int res, int margin, int size) {
    if (size <= 0)
        return 0;
    return static_cast<long long>(res) * margin / (static_cast<long long>(size) * 10);
}

int Near(long long value, int res, bool isStart) {
    if (isStart)
        return value < 0 || value > res / 3 ? 0 : static_cast<int>(value);
    return value < static_cast<long long>(res) * 2 / 3 || value > res ? res
                                                                      : static_cast<int>(value);
}

} // namespace

PrintRect ComputePrintArea(const PrinterMetrics& p, const PageMargins& m) {
    long long left = Scale(p.horzRes, m.left, p.horzSize) - p.offsetX;
    long long top = Scale(p.vertRes, m.top, p.vertSize) - p.offsetY;
    long long right = p.horzRes - Scale(p.horzRes, m.right, p.horzSize) + p.rightStrip;
    long long bottom = p.bottomStrip - Scale(p.vertRes, m.bottom, p.vertSize) + p.vertRes;
    return {Near(left, p.horzRes, true), Near(top, p.vertRes, true), Near(right, p.horzRes, false),
            Near(bottom, p.vertRes, false)};
}

} // namespace tn
