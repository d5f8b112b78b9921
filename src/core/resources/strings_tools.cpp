// Texts of the tools: the descriptions of the system metrics, under the metric's index.
#include "core/resources/string_parts.h"

namespace tn {
namespace {

// Ids 0 to 42 are the metric indices passed to the metrics query; 24 to 27 have no entry.
const StringEntry kToolsStrings[] = {
    {0, "Width of screen."},
    {1, "Height of screen."},
    {2, "Width of arrow bitmap on a vertical scroll bar."},
    {3, "Height of arrow bitmap on a horizontal scroll bar."},
    {4, "Height of window title. This is the title height plus the height of the window frame "
        "that cannot be sized (SM_CYBORDER)."},
    {5, "Width of window frame that cannot be sized."},
    {6, "Height of window frame that cannot be sized."},
    {7, "Width of frame when window has the WS_DLGFRAME style."},
    {8, "Height of frame when window has the WS_DLGFRAME style."},
    {9, "Height of scroll box on vertical scroll bar."},
    {10, "Width of scroll box (thumb) on horizontal scroll bar."},
    {11, "Width of icon."},
    {12, "Height of icon."},
    {13, "Width of cursor."},
    {14, "Height of cursor."},
    {15, "Height of single-line menu bar. This is the menu height minus the height of the window "
         "frame that cannot be sized (SM_CYBORDER)."},
    {16, "Width of window client area for a full-screen window."},
    {17, "Height of window client area for a full-screen window (equivalent to the height of the "
         "screen minus the height of the window title)."},
    {18, "Height of Kanji window."},
    {19, "Nonzero if the mouse hardware is installed."},
    {20, "Height of arrow bitmap on a vertical scroll bar."},
    {21, "Width of arrow bitmap on a horizontal scroll bar."},
    {22, "Nonzero if the Windows version is a debugging version."},
    {23, "Nonzero if the left and right mouse buttons are swapped."},
    {28, "Minimum width of window."},
    {29, "Minimum height of window."},
    {30, "Width of bitmaps contained in the title bar."},
    {31, "Height of bitmaps contained in the title bar."},
    {32, "Width of window frame that can be sized."},
    {33, "Height of window frame that can be sized."},
    {34, "Minimum tracking width of window."},
    {35, "Minimum tracking height of window."},
    {36, "Width of the rectangle around the location of the first click in a double-click "
         "sequence. The second click must occur within this rectangle for the system to consider "
         "the two clicks a double-click."},
    {37, "Height of the rectangle around the location of the first click in a double-click "
         "sequence. The second click must occur within this rectangle for the system to consider "
         "the two clicks a double-click."},
    {38, "Width of rectangles the system uses to position tiled icons."},
    {39, "Height of rectangles the system uses to position tiled icons."},
    {40, "Alignment of pop-up menus. When zero, the left side of a pop-up aligns with the left of "
         "the corresponding menu-bar item. Otherwise, the left side of a pop-up aligns with the "
         "right of the corresponding menu-bar item."},
    {41, "Handle of the Pen Windows dynamic-link library (DLL) if Pen Windows is installed."},
    {42, "Nonzero if current version of Windows uses double-byte characters; otherwise, this "
         "value returns zero."},
    // Ids of the program's own for the tools, 680 on.
    {680, "Extract Strings: %s"},
    {681, "Extracting Strings Matching\n%s"},
    {682, "Window Selector"},
};

} // namespace

std::span<const StringEntry> ToolsStrings() {
    return kToolsStrings;
}

} // namespace tn
