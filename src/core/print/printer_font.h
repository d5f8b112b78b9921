// The printer font as stored in the PrinterFont setting, and its size on the printer.
#pragma once

#include "core/app/screen_font.h"

namespace tn {

class CAppSettings;

// The PrinterFont setting ("face,height,weight,italic", the height a negative point size);
// missing, empty or with a face of 32 characters or more: the system's fixed-pitch font.
ScreenFontDescription GetPrinterLogFont(const CAppSettings& settings);

// A height in points as the printer's dots, at `logPixelsY` dots per inch; the sign is kept.
int PointsToDots(int points, int logPixelsY);

} // namespace tn
