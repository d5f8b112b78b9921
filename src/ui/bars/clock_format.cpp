// The clock's time format and text.
#include "ui/bars/clock_format.h"

#include <cstdio>

namespace tn::ui {

namespace {
constexpr std::size_t kMaxSuffix = 4;
}

ClockFormat MakeClockFormat(const std::string& sTime, int iTime, const std::string& s1159,
                            const std::string& s2359) {
    ClockFormat format;
    format.separator = sTime.empty() ? std::string(":") : sTime.substr(0, 1);
    format.hour24 = iTime != 0;
    format.morning = s1159.substr(0, kMaxSuffix);
    format.afternoon = s2359.substr(0, kMaxSuffix);
    return format;
}

ClockFormat ReadClockFormat(const IRegionalSettings& settings) {
    return MakeClockFormat(settings.GetString(intl::kTimeSeparator, ":"),
                           settings.GetInt(intl::kClockType, 0),
                           settings.GetString(intl::kMorningSuffix, "am"),
                           settings.GetString(intl::kAfternoonSuffix, "pm"));
}

std::string FormatClock(const ClockFormat& format, int hour, int minute) {
    int shown = hour;
    if (!format.hour24) {
        shown = hour % 12;
        if (shown == 0)
            shown = 12;
    }
    char minutes[8];
    std::snprintf(minutes, sizeof minutes, "%02d", minute);
    std::string text = std::to_string(shown) + format.separator + minutes;
    if (!format.hour24)
        text += " " + (hour < 12 ? format.morning : format.afternoon);
    return text;
}

} // namespace tn::ui
