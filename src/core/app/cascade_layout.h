// The places of cascaded document windows in the frame's document area.
#pragma once

#include <vector>

namespace tn {

struct CascadeRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const CascadeRect&) const = default;
};

// Places `count` windows in an area of `areaWidth` x `areaHeight`, the first at the top left
// and each next one `step` pixels further right and down (a title bar's height). Every window
// is as large as the area allows after the offsets; when that would make a window smaller than
// `minWidth` x `minHeight`, the offsets start again at the top left as often as needed, so
// that no window ever falls below the minimum (nor the area, when the area is the smaller).
std::vector<CascadeRect> CascadeLayout(int areaWidth, int areaHeight, int count, int step,
                                       int minWidth, int minHeight);

} // namespace tn
