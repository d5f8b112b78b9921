// The table of the System Metrics dialog.
#include "core/tools/system_metrics.h"

#include <cstdlib>

namespace tn {
namespace {

constexpr MetricEntry kMetrics[] = {
    {SM_CXBORDER, "SM_CXBORDER"},
    {SM_CYBORDER, "SM_CYBORDER"},
    {SM_CYCAPTION, "SM_CYCAPTION"},
    {SM_CXCURSOR, "SM_CXCURSOR"},
    {SM_CYCURSOR, "SM_CYCURSOR"},
    {SM_CXDLGFRAME, "SM_CXDLGFRAME"},
    {SM_CYDLGFRAME, "SM_CYDLGFRAME"},
    {SM_CXDOUBLECLK, "SM_CXDOUBLECLK"},
    {SM_CYDOUBLECLK, "SM_CYDOUBLECLK"},
    {SM_CXFRAME, "SM_CXFRAME"},
    {SM_CYFRAME, "SM_CYFRAME"},
    {SM_CXFULLSCREEN, "SM_CXFULLSCREEN"},
    {SM_CYFULLSCREEN, "SM_CYFULLSCREEN"},
    {SM_CXHSCROLL, "SM_CXHSCROLL"},
    {SM_CYHSCROLL, "SM_CYHSCROLL"},
    {SM_CXHTHUMB, "SM_CXHTHUMB"},
    {SM_CXICON, "SM_CXICON"},
    {SM_CYICON, "SM_CYICON"},
    {SM_CXICONSPACING, "SM_CXICONSPACING"},
    {SM_CYICONSPACING, "SM_CYICONSPACING"},
    {SM_CYKANJIWINDOW, "SM_CYKANJIWINDOW"},
    {SM_CYMENU, "SM_CYMENU"},
    {SM_CXMIN, "SM_CXMIN"},
    {SM_CYMIN, "SM_CYMIN"},
    {SM_CXMINTRACK, "SM_CXMINTRACK"},
    {SM_CYMINTRACK, "SM_CYMINTRACK"},
    {SM_CXSCREEN, "SM_CXSCREEN"},
    {SM_CYSCREEN, "SM_CYSCREEN"},
    {SM_CXSIZE, "SM_CXSIZE"},
    {SM_CYSIZE, "SM_CYSIZE"},
    {SM_CXVSCROLL, "SM_CXVSCROLL"},
    {SM_CYVSCROLL, "SM_CYVSCROLL"},
    {SM_CYVTHUMB, "SM_CYVTHUMB"},
    {SM_DBCSENABLED, "SM_DBCSENABLED"},
    {SM_DEBUG, "SM_DEBUG"},
    {SM_MENUDROPALIGNMENT, "SM_MENUDROPALIGNMENT"},
    {SM_MOUSEPRESENT, "SM_MOUSEPRESENT"},
    {SM_PENWINDOWS, "SM_PENWINDOWS"},
    {SM_SWAPBUTTON, "SM_SWAPBUTTON"},
};

} // namespace

std::span<const MetricEntry> MetricTable() {
    return kMetrics;
}

std::string MetricValueText(int value) {
    return std::to_string(value);
}

bool MultiByteCharacterSet() {
    return MB_CUR_MAX > 1;
}

} // namespace tn
