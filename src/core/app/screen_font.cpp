// Parsing and writing the stored screen font description.
#include "core/app/screen_font.h"

#include "core/files/ascii_text.h"

namespace tn {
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
        number = ParseDecimalInt(rest.substr(0, next));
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
