// Cascaded window places.
#include "core/app/cascade_layout.h"

#include <algorithm>

namespace tn {

std::vector<CascadeRect> CascadeLayout(int areaWidth, int areaHeight, int count, int step,
                                       int minWidth, int minHeight) {
    std::vector<CascadeRect> rects;
    if (count <= 0)
        return rects;
    step = std::max(step, 1);
    minWidth = std::min(std::max(minWidth, 1), std::max(areaWidth, 1));
    minHeight = std::min(std::max(minHeight, 1), std::max(areaHeight, 1));
    // How many windows one run of offsets holds before a window would fall below the minimum.
    int run = 1 + std::min((areaWidth - minWidth) / step, (areaHeight - minHeight) / step);
    run = std::clamp(run, 1, count);
    const int width = std::max(areaWidth - (run - 1) * step, minWidth);
    const int height = std::max(areaHeight - (run - 1) * step, minHeight);
    for (int i = 0; i < count; ++i) {
        int offset = (i % run) * step;
        rects.push_back({offset, offset, width, height});
    }
    return rects;
}

} // namespace tn
