// The placing of dialogs over their parent.
#include "core/tools/dialog_placement.h"

namespace tn {

ScreenPoint CenterOverParentPosition(const ScreenRect& window, const ScreenRect& parent) {
    int across = (parent.width - window.width) / 2 + 4;
    across = across < 0 ? 6 : across - across % 8;
    int down = (parent.height - window.height) / 2;
    if (down < 0)
        down = 18;
    return {parent.left + across, parent.top + down};
}

} // namespace tn
