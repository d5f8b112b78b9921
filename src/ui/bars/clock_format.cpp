// The clock's time format and text.
#include "ui/bars/clock_format.h"

#include "core/files/utf8_text.h"

#include <cstdio>

namespace tn::ui {

namespace {
constexpr std::size_t kMaxSuffix = 4;
}

ClockFormat MakeClockFormat(const std::string& sTime, int iTime, const std::string& s1159,
                            const std::string& s2359) {
    ClockFormat format;
    // Characters, not bytes: a cut never splits a UTF-8 sequence of the regional texts.
    format.separator = sTime.empty() ? std::string(":") : std::string(Utf8FirstChars(sTime, 1));
    format.hour24 = iTime != 0;
    format.morning = Utf8FirstChars(s1159, kMaxSuffix);
    format.afternoon = Utf8FirstChars(s2359, kMaxSuffix);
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
