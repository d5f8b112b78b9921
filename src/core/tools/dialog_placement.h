// Where the program's dialogs and the cancel box stand: over their parent, near its middle.
#pragma once

namespace tn {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The top left corner of `window` over `parent` (both in screen coordinates): across, half the
// width difference plus 4, rounded down to a multiple of 8 (6 when that is negative); down, half
// the height difference (18 when that is negative).
ScreenPoint CenterOverParentPosition(const ScreenRect& window, const ScreenRect& parent);

} // namespace tn
