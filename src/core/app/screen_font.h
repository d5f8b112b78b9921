// The description of the global screen font stored in the ScreenFont setting.
#pragma once

#include <string>
#include <string_view>

namespace tn {

// A fixed-pitch font description, or the system's fixed-pitch font.
struct ScreenFontDescription {
    bool systemFixedFont = true; // use the system's fixed-pitch font; the rest is unused
    std::string faceName;
    int height = 0; // logical units as chosen, negative for a character height
    int weight = 0;
    bool italic = false;
};

// The longest face name a font description holds is 31 characters.
inline constexpr std::size_t kFaceNameSize = 32;

// Parses "face,height,weight,italic": the face is the text before the first comma, followed by
// up to three decimal numbers (missing ones are 0). A missing or empty setting, or a face of 32
// characters or more, gives the system's fixed-pitch font.
ScreenFontDescription ParseScreenFont(std::string_view setting);

// The stored form "%s,%d,%d,%d" of a description (face, height, weight, italic 0 or 1).
std::string FormatFontSetting(const ScreenFontDescription& font);

} // namespace tn
