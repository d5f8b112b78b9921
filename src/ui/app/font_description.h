// Fonts and their stored descriptions: face name, height, weight and italic.
#pragma once

#include "core/app/screen_font.h"

#include <QFont>

namespace tn::ui {

// The font of a description: the face with fixed pitch, the height in pixels (a negative
// height is the character height, a positive one the cell height), the weight and italic; the
// system's fixed-pitch font for a description that asks for it.
QFont FontFromDescription(const ScreenFontDescription& description);

// The description of a font, its height given as a character height (negative).
ScreenFontDescription DescriptionOfFont(const QFont& font);

} // namespace tn::ui
