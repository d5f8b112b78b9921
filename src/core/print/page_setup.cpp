// Page setup: margins, header and footer as stored, and margins in the display unit.
#include "core/print/page_setup.h"

#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/app_settings.h"
#include "core/settings/settings_keys.h"

#include <cstdlib>

namespace tn {

namespace {

// Margins beyond this (ten metres) are no margins a page can have; refusing them keeps the
// arithmetic of the print area within int.
constexpr long long kLargestMargin = 100000;
// Fraction digits past this many cannot change hundredths, except at an exact half.
constexpr std::size_t kFractionDigits = 9;

bool AllDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::string TemplateOrDefault(const CAppSettings& settings, const char* key, unsigned fallback) {
    std::string value;
    if (!settings.GetSetting(kSectionSettings, key, value))
        return LoadString(fallback);
    return value;
}

} // namespace

PageMargins ParseMargins(std::string_view text) {
    int values[4] = {0, 0, 0, 0};
    std::size_t pos = 0;
    for (int& value : values) {
        if (pos > text.size())
            break;
        std::size_t comma = text.find(',', pos);
        std::string piece(
            text.substr(pos, comma == std::string_view::npos ? text.npos : comma - pos));
        char* end = nullptr;
        long number = std::strtol(piece.c_str(), &end, 10);
        if (end == piece.c_str())
            break;
        value = number > kLargestMargin    ? static_cast<int>(kLargestMargin)
                : number < -kLargestMargin ? static_cast<int>(-kLargestMargin)
                                           : static_cast<int>(number);
        if (comma == std::string_view::npos)
            break;
        pos = comma + 1;
    }
    return {values[0], values[1], values[2], values[3]};
}

std::string FormatMargins(const PageMargins& m) {
    return Format("%d,%d,%d,%d", m.left, m.top, m.right, m.bottom);
}

PageMargins GetMargins(const CAppSettings& settings) {
    std::string value;
    if (!settings.GetSetting(kSectionSettings, kKeyPageMargins, value) || value.empty())
        value = LoadString(str::kDefaultMargins);
    return ParseMargins(value);
}

std::string GetPageHeader(const CAppSettings& settings) {
    return TemplateOrDefault(settings, kKeyPageHeader, str::kDefaultHeader);
}

std::string GetPageFooter(const CAppSettings& settings) {
    return TemplateOrDefault(settings, kKeyPageFooter, str::kDefaultFooter);
}

PageSetup GetPageSetup(const CAppSettings& settings) {
    return {GetPageHeader(settings), GetPageFooter(settings), GetMargins(settings)};
}

void StorePageSetup(CAppSettings& settings, const PageSetup& setup) {
    settings.SetSetting(kSectionSettings, kKeyPageMargins, FormatMargins(setup.margins));
    settings.SetSetting(kSectionSettings, kKeyPageHeader, setup.header);
    settings.SetSetting(kSectionSettings, kKeyPageFooter, setup.footer);
}

MarginUnits ReadMarginUnits(const IRegionalSettings& regional) {
    MarginUnits units;
    units.metric = regional.GetInt(intl::kMeasure, intl::kDefaultMeasure) == 0;
    std::string decimal = regional.GetString(intl::kDecimal, intl::kDefaultDecimal);
    units.decimal = decimal.empty() ? '.' : decimal[0];
    return units;
}

std::string ShowMargin(int value, const MarginUnits& units) {
    int whole, fraction;
    if (units.metric) {
        whole = value / 100;
        fraction = value % 100;
    } else {
        whole = value / 254;
        fraction = (value % 254 * 100 + 127) / 254;
        if (fraction == 100) {
            ++whole;
            fraction = 0;
        }
    }
    return Format("%d%c%02d", whole, units.decimal, fraction);
}

int ReadMargin(std::string_view text, const MarginUnits& units) {
    if (text.empty())
        return 0;
    std::size_t separator = text.find(units.decimal);
    std::string_view whole = text.substr(0, separator);
    std::string_view fraction =
        separator == text.npos ? std::string_view{} : text.substr(separator + 1);
    if (whole.empty() || !AllDigits(whole) || !AllDigits(fraction))
        return -1;
    std::size_t firstDigit = whole.find_first_not_of('0');
    if (firstDigit != whole.npos && whole.size() - firstDigit > 6)
        return -1;
    long long hundredths = std::atoll(std::string(whole).c_str()) * 100;
    fraction = fraction.substr(0, kFractionDigits);
    if (!fraction.empty()) {
        long long scale = 1;
        for (std::size_t i = 0; i < fraction.size(); ++i)
            scale *= 10;
        long long digits = std::atoll(std::string(fraction).c_str());
        hundredths += (digits * 100 + scale / 2) / scale;
    }
    long long value = units.metric ? hundredths : hundredths * 254 / 100;
    return value > kLargestMargin ? -1 : static_cast<int>(value);
}

} // namespace tn
