// Fonts and their stored descriptions.
#include "ui/app/font_description.h"

#include "core/files/utf8_text.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace tn::ui {

QFont FontFromDescription(const ScreenFontDescription& description) {
    if (description.systemFixedFont)
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QFont font(QString::fromStdString(description.faceName));
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
    int pixels = description.height < 0 ? -description.height : description.height;
    if (pixels > 0 && pixels < 1000)
        font.setPixelSize(pixels);
    if (description.weight > 0 && description.weight <= 1000)
        font.setWeight(static_cast<QFont::Weight>(description.weight));
    font.setItalic(description.italic);
    return font;
}

ScreenFontDescription DescriptionOfFont(const QFont& font) {
    ScreenFontDescription description;
    description.systemFixedFont = false;
    // The stored name has room for kFaceNameSize - 1 bytes; a cut keeps whole characters.
    description.faceName = Utf8Prefix(font.family().toStdString(), kFaceNameSize - 1);
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    description.height = -pixels;
    description.weight = font.weight();
    description.italic = font.italic();
    return description;
}

} // namespace tn::ui
