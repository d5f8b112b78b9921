// Page setup: the stored margins, header and footer, and margins shown and read in the unit
// of the regional settings.
#pragma once

#include "core/files/regional_settings.h"

#include <string>
#include <string_view>

namespace tn {

class CAppSettings;

// Margins in tenths of a millimetre.
struct PageMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PageMargins&) const = default;
};

// "left,top,right,bottom" read piece by piece as decimal integers; reading stops at the first
// missing piece and the margins not read are 0.
PageMargins ParseMargins(std::string_view text);
// The stored form "%d,%d,%d,%d" (left, top, right, bottom).
std::string FormatMargins(const PageMargins& margins);
// The PageMargins setting, or string 200 when it is absent or empty.
PageMargins GetMargins(const CAppSettings& settings);

// What the Page Setup dialog chooses.
struct PageSetup {
    std::string header;
    std::string footer;
    PageMargins margins;
    bool operator==(const PageSetup&) const = default;
};
// The page setup as stored (the defaults where nothing is).
PageSetup GetPageSetup(const CAppSettings& settings);
// Stores PageMargins, PageHeader and PageFooter.
void StorePageSetup(CAppSettings& settings, const PageSetup& setup);

// The header and footer templates: the stored value even when empty, "&f" and "Page &p"
// (strings 201, 202) when the key is absent.
std::string GetPageHeader(const CAppSettings& settings);
std::string GetPageFooter(const CAppSettings& settings);

// Room of the header and footer templates, in characters.
inline constexpr std::size_t kPageTemplateLength = 255;

// The unit margins are shown in: centimetres when iMeasure is 0, else inches; and the decimal
// separator, the first character of sDecimal.
struct MarginUnits {
    bool metric = false;
    char decimal = '.';
};
MarginUnits ReadMarginUnits(const IRegionalSettings& regional);

// The margin as the whole part, the separator and two digits of hundredths of the unit.
std::string ShowMargin(int value, const MarginUnits& units);
// The margin a field's text gives in tenths of a millimetre; empty is 0; -1 when the text is
// not digits optionally followed by the separator and more digits, or is out of range.
int ReadMargin(std::string_view text, const MarginUnits& units);

} // namespace tn
