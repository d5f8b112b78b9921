// The clock's time format from the regional settings, and the text it shows.
#pragma once

#include "core/files/regional_settings.h"

#include <string>

namespace tn::ui {

struct ClockFormat {
    bool hour24 = false;
    std::string separator = ":";
    std::string morning = "am";
    std::string afternoon = "pm";
    bool operator==(const ClockFormat&) const = default;
};

// Builds the format from the regional values sTime, iTime, s1159 and s2359: the separator is
// one character (":" when empty), iTime 0 is the 12-hour clock and any other value the
// 24-hour one, the suffixes keep at most four characters.
ClockFormat MakeClockFormat(const std::string& sTime, int iTime, const std::string& s1159,
                            const std::string& s2359);

// The format from the regional settings, with the clock's defaults ":", 0, "am" and "pm" for
// missing values.
ClockFormat ReadClockFormat(const IRegionalSettings& settings);

// The clock text of a time: 24-hour "9:07"; 12-hour "1.05 pm", hour 0 shown as 12. The
// separator and suffixes are taken literally, never as a format.
std::string FormatClock(const ClockFormat& format, int hour, int minute);

} // namespace tn::ui
