// Translation of a locale's strftime formats into the time values and date pictures of the
// regional settings. Each part answers nothing when the format cannot be expressed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tn {

struct LocaleTimeValues {
    std::optional<std::string> separator; // sTime: the text between the hour and the minute
    std::optional<int> clockType;         // iTime: 0 for a 12-hour clock, 1 for 24 hours
    std::optional<int> hourLeadingZero;   // iTLzero
};

// `format` is the locale's time format (T_FMT), `ampmFormat` its 12-hour format (T_FMT_AMPM),
// used where the time format refers to it with %r.
LocaleTimeValues TranslateTimeFormat(std::string_view format, std::string_view ampmFormat);

// The short date picture (M, d, y; no quoting) of the date format D_FMT.
std::optional<std::string> TranslateShortDate(std::string_view dateFormat);

// The long date picture of the date and time format D_T_FMT without its time fields, with
// day and month names spelled in full; %x stands for `dateFormat`.
std::optional<std::string> TranslateLongDate(std::string_view dateTimeFormat,
                                             std::string_view dateFormat);

} // namespace tn
