// The tool-bar pictures: the 16-colour and the monochrome strips, and the forms prepared
// for painting (colour over the face colour, and the etched greyed form).
#pragma once

#include <QColor>
#include <QImage>

namespace tn::ui {

inline constexpr int kPictureCount = 21;
inline constexpr int kPictureWidth = 20;
inline constexpr int kPictureHeight = 17;
inline constexpr int kStripWidth = 256;
inline constexpr int kStripHeight = 96;

// Resource ids of the two strips.
inline constexpr unsigned kMonoStripId = 50;
inline constexpr unsigned kColourStripId = 51;

// Row `row` of picture `picture` as 20 palette letters; nullptr out of range.
const char* PictureRow(int picture, int row);

// The colour of a palette letter; false for a letter outside the palette.
bool PaletteColour(char letter, QRgb& colour);

// Where picture n lies in a strip: x = (n mod 8) x 32, y = (n div 8) x 32.
QPoint PictureOrigin(int picture);

// The 16-colour strip (indexed, pure blue around and between the pictures).
QImage MakeColourStrip();
// The monochrome strip: black picture pixels on white.
QImage MakeMonoStrip();
// The strip of a resource id; a null image for an unknown id.
QImage LoadStrip(unsigned id);

// The colour strip drawn over `face`, its pure blue pixels showing the face colour.
QImage PrepareColourPictures(const QImage& colourStrip, QColor face);
// The etched form of the monochrome strip: on the face colour, every pixel that differs from
// the strip's top-left pixel in `shadow`, with a copy in `highlight` one pixel down and right.
QImage PrepareGreyedPictures(const QImage& monoStrip, QColor face, QColor shadow, QColor highlight);

} // namespace tn::ui
