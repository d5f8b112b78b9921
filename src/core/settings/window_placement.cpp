// Reading and writing the stored frame placement.
#include "core/settings/window_placement.h"

#include <algorithm>
#include <cstdint>

namespace tn {
namespace {

// atoi's rules, clamped to the range of int.
int ParseDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), INT64_C(1) << 32);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

} // namespace

WindowPlacement ParseWindowPlacement(std::string_view value, int screenWidth, int screenHeight) {
    WindowPlacement placement;
    int fields[5] = {kDefaultCoordinate, kDefaultCoordinate, kDefaultCoordinate, kDefaultCoordinate,
                     0};
    for (int& field : fields) {
        std::size_t comma = value.find(',');
        field = ParseDecimal(value.substr(0, comma));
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
