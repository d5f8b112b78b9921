// Reading and writing the stored frame placement.
#include "core/settings/window_placement.h"

#include "core/files/ascii_text.h"

#include <algorithm>

namespace tn {
WindowPlacement ParseWindowPlacement(std::string_view value, int screenWidth, int screenHeight) {
    WindowPlacement placement;
    int fields[5] = {kDefaultCoordinate, kDefaultCoordinate, kDefaultCoordinate, kDefaultCoordinate,
                     0};
    for (int& field : fields) {
        std::size_t comma = value.find(',');
        field = ParseDecimalInt(value.substr(0, comma));
        ++placement.fieldsRead;
        if (comma == std::string_view::npos)
            break;
        value.remove_prefix(comma + 1);
    }
    WindowRect& rect = placement.rect;
    rect = {fields[0], fields[1], fields[2], fields[3]};
    int read = placement.fieldsRead;
    if (read >= 1)
        rect.left = std::max(rect.left, 0);
    if (read >= 2)
        rect.top = std::max(rect.top, 0);
    if (read >= 3)
        rect.right = std::min(rect.right, screenWidth);
    if (read >= 4)
        rect.bottom = std::min(rect.bottom, screenHeight);
    placement.maximized = read >= 5 && fields[4] != 0;
    return placement;
}

std::string FormatWindowPlacement(const WindowRect& rect, bool maximized) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom) + "," +
           (maximized ? "1" : "0");
}

} // namespace tn
