// Parsing and writing the stored screen font description.
#include "core/app/screen_font.h"

#include <climits>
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
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<std::int64_t>(INT_MAX) + 1)
            value = static_cast<std::int64_t>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

} // namespace

ScreenFontDescription ParseScreenFont(std::string_view setting) {
    ScreenFontDescription font;
    if (setting.empty())
        return font;
    std::size_t comma = setting.find(',');
    std::string_view face = setting.substr(0, comma);
    if (face.size() >= kFaceNameSize)
        return font;
    font.systemFixedFont = false;
    font.faceName = std::string(face);
    int numbers[3] = {0, 0, 0};
    bool more = comma != std::string_view::npos;
    std::string_view rest = more ? setting.substr(comma + 1) : std::string_view();
    for (int& number : numbers) {
        if (!more)
            break;
        std::size_t next = rest.find(',');
        number = ParseDecimal(rest.substr(0, next));
        more = next != std::string_view::npos;
        if (more)
            rest.remove_prefix(next + 1);
    }
    font.height = numbers[0];
    font.weight = numbers[1];
    font.italic = numbers[2] != 0;
    return font;
}

std::string FormatFontSetting(const ScreenFontDescription& font) {
    return font.faceName + "," + std::to_string(font.height) + "," + std::to_string(font.weight) +
           "," + (font.italic ? "1" : "0");
}

} // namespace tn
