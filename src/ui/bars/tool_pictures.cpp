// Building the tool-bar picture strips from the drawn pictures.
#include "ui/bars/tool_pictures.h"

namespace tn::ui {

namespace {

struct PaletteEntry {
    char letter;
    QRgb colour;
    bool darkInMono; // drawn black in the monochrome strip
};

// The 16 colours of the standard palette; pure blue marks transparent pixels.
constexpr PaletteEntry kPalette[] = {
    {'k', 0xFF000000, true},  {'r', 0xFF800000, true},  {'g', 0xFF008000, true},
    {'o', 0xFF808000, false}, {'n', 0xFF000080, true},  {'p', 0xFF800080, true},
    {'t', 0xFF008080, true},  {'s', 0xFFC0C0C0, false}, {'d', 0xFF808080, false},
    {'R', 0xFFFF0000, true},  {'G', 0xFF00FF00, false}, {'Y', 0xFFFFFF00, false},
    {'.', 0xFF0000FF, false}, {'M', 0xFFFF00FF, false}, {'C', 0xFF00FFFF, false},
    {'w', 0xFFFFFFFF, false},
};

constexpr QRgb kTransparentBlue = 0xFF0000FF;

const PaletteEntry* FindLetter(char letter) {
    for (const PaletteEntry& entry : kPalette)
        if (entry.letter == letter)
            return &entry;
    return nullptr;
}

int PaletteIndex(const PaletteEntry* entry) {
    return static_cast<int>(entry - kPalette);
}

} // namespace

bool PaletteColour(char letter, QRgb& colour) {
    const PaletteEntry* entry = FindLetter(letter);
    if (!entry)
        return false;
    colour = entry->colour;
    return true;
}

QPoint PictureOrigin(int picture) {
    return QPoint(picture % 8 * 32, picture / 8 * 32);
}

namespace {

// Calls `paint(point, entry)` for every pixel of every picture drawn with a palette letter, at
// its place in the strip.
template <typename Paint> void ForEachPicturePixel(Paint paint) {
    for (int n = 0; n < kPictureCount; ++n) {
        QPoint origin = PictureOrigin(n);
        for (int y = 0; y < kPictureHeight; ++y) {
            const char* row = PictureRow(n, y);
            for (int x = 0; x < kPictureWidth; ++x)
                if (const PaletteEntry* entry = FindLetter(row[x]))
                    paint(origin + QPoint(x, y), *entry);
        }
    }
}

} // namespace

QImage MakeColourStrip() {
    QImage strip(kStripWidth, kStripHeight, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const PaletteEntry& entry : kPalette)
        table.push_back(entry.colour);
    strip.setColorTable(table);
    strip.fill(static_cast<uint>(PaletteIndex(FindLetter('.'))));
    ForEachPicturePixel([&strip](QPoint point, const PaletteEntry& entry) {
        strip.setPixel(point, static_cast<uint>(PaletteIndex(&entry)));
    });
    return strip;
}

QImage MakeMonoStrip() {
    QImage strip(kStripWidth, kStripHeight, QImage::Format_Mono);
    strip.setColorTable({0xFFFFFFFF, 0xFF000000});
    strip.fill(0);
    ForEachPicturePixel([&strip](QPoint point, const PaletteEntry& entry) {
        if (entry.darkInMono)
            strip.setPixel(point, 1);
    });
    return strip;
}

QImage LoadStrip(unsigned id) {
    if (id == kColourStripId)
        return MakeColourStrip();
    if (id == kMonoStripId)
        return MakeMonoStrip();
    return {};
}

QImage PrepareColourPictures(const QImage& colourStrip, QColor face) {
    QImage source = colourStrip.convertToFormat(QImage::Format_RGB32);
    QImage prepared(source.size(), QImage::Format_RGB32);
    QRgb faceRgb = face.rgb();
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            QRgb pixel = source.pixel(x, y);
            prepared.setPixel(x, y, pixel == kTransparentBlue ? faceRgb : pixel);
        }
    return prepared;
}

QImage PrepareGreyedPictures(const QImage& monoStrip, QColor face, QColor shadow,
                             QColor highlight) {
    QImage prepared(monoStrip.size(), QImage::Format_RGB32);
    prepared.fill(face);
    if (monoStrip.isNull())
        return prepared;
    QRgb background = monoStrip.pixel(0, 0);
    int width = monoStrip.width();
    int height = monoStrip.height();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (monoStrip.pixel(x, y) != background && x + 1 < width && y + 1 < height)
                prepared.setPixel(x + 1, y + 1, highlight.rgb());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (monoStrip.pixel(x, y) != background)
                prepared.setPixel(x, y, shadow.rgb());
    return prepared;
}

} // namespace tn::ui
