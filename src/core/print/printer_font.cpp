// The printer font setting.
#include "core/print/printer_font.h"

#include "core/settings/app_settings.h"
#include "core/settings/settings_keys.h"

namespace tn {

ScreenFontDescription GetPrinterLogFont(const CAppSettings& settings) {
    std::string value;
    settings.GetSetting(kSectionSettings, kKeyPrinterFont, value);
    return ParseScreenFont(value);
}

int PointsToDots(int points, int logPixelsY) {
    return static_cast<int>(static_cast<long long>(points) * logPixelsY / 72);
}

} // namespace tn
