// Reading the regional settings, and the fixed and locale-derived providers.
#include "core/files/regional_settings.h"

#include "core/files/ascii_text.h"
#include "core/files/locale_formats.h"

#include <cctype>
#include <climits>
#include <langinfo.h>
#include <locale.h>
#include <memory>

namespace tn {
namespace {

// Leading blanks, then decimal digits; anything else ends the number.
int ReadProfileInt(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

struct LocaleFree {
    void operator()(locale_t locale) const { freelocale(locale); }
};
using LocalePtr = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleFree>;

// One category of the named locale; none when it cannot be loaded or is the C locale, whose
// values are no regional choice of the user.
LocalePtr OpenCategory(int mask, int category, const std::string& name) {
    LocalePtr locale(newlocale(mask, name.c_str(), static_cast<locale_t>(nullptr)));
    if (!locale)
        return nullptr;
    std::string_view resolved = nl_langinfo_l(_NL_LOCALE_NAME(category), locale.get());
    if (resolved == "C" || resolved == "POSIX" || resolved.starts_with("C."))
        return nullptr;
    return locale;
}

void SetIfAny(CFixedRegionalSettings& values, std::string_view key,
              const std::optional<std::string>& value) {
    if (value && !value->empty())
        values.Set(key, *value);
}

void AddTimeValues(CFixedRegionalSettings& values, const std::string& name) {
    LocalePtr locale = OpenCategory(LC_TIME_MASK, LC_TIME, name);
    if (!locale)
        return;
    auto item = [&](nl_item what) { return std::string(nl_langinfo_l(what, locale.get())); };
    LocaleTimeValues time = TranslateTimeFormat(item(T_FMT), item(T_FMT_AMPM));
    SetIfAny(values, intl::kTimeSeparator, time.separator);
    if (time.clockType)
        values.Set(intl::kClockType, std::to_string(*time.clockType));
    if (time.hourLeadingZero)
        values.Set(intl::kHourLeadingZero, std::to_string(*time.hourLeadingZero));
    SetIfAny(values, intl::kMorningSuffix, item(AM_STR));
    SetIfAny(values, intl::kAfternoonSuffix, item(PM_STR));
    SetIfAny(values, intl::kShortDate, TranslateShortDate(item(D_FMT)));
    SetIfAny(values, intl::kLongDate, TranslateLongDate(item(D_T_FMT), item(D_FMT)));
}

void AddMeasure(CFixedRegionalSettings& values, const std::string& name) {
    LocalePtr locale = OpenCategory(LC_MEASUREMENT_MASK, LC_MEASUREMENT, name);
    if (!locale)
        return;
    // glibc answers 1 for the metric system and 2 for US units.
    const char* measurement = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, locale.get());
    if (measurement && (measurement[0] == 1 || measurement[0] == 2))
        values.Set(intl::kMeasure, measurement[0] == 1 ? "0" : "1");
}

void AddDecimal(CFixedRegionalSettings& values, const std::string& name) {
    LocalePtr locale = OpenCategory(LC_NUMERIC_MASK, LC_NUMERIC, name);
    if (locale)
        SetIfAny(values, intl::kDecimal, std::string(nl_langinfo_l(RADIXCHAR, locale.get())));
}

} // namespace

std::string IRegionalSettings::GetString(std::string_view key,
                                         std::string_view defaultValue) const {
    std::optional<std::string> value = Find(key);
    return value ? *value : std::string(defaultValue);
}

int IRegionalSettings::GetInt(std::string_view key, int defaultValue) const {
    std::optional<std::string> value = Find(key);
    return value ? ReadProfileInt(*value) : defaultValue;
}

CFixedRegionalSettings::CFixedRegionalSettings(
    std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    for (const auto& [key, value] : values)
        Set(key, value);
}

void CFixedRegionalSettings::Set(std::string_view key, std::string_view value) {
    values_[AsciiLowered(key)] = std::string(value);
}

void CFixedRegionalSettings::Remove(std::string_view key) {
    values_.erase(AsciiLowered(key));
}

std::optional<std::string> CFixedRegionalSettings::Find(std::string_view key) const {
    auto it = values_.find(AsciiLowered(key));
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

CLocaleRegionalSettings::CLocaleRegionalSettings(const std::string& locale) {
    AddTimeValues(values_, locale);
    AddMeasure(values_, locale);
    AddDecimal(values_, locale);
}

std::optional<std::string> CLocaleRegionalSettings::Find(std::string_view key) const {
    return values_.Find(key);
}

} // namespace tn
