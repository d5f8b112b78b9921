// The clock's time format from the regional settings, and the text it shows.
#pragma once

#include <string>

namespace tn::ui {

struct ClockFormat {
    bool hour24 = false;
    std::string separator = ":";
    std::string morning = "am";
    std::string afternoon = "pm";
};

// Builds the format from the regional values sTime, iTime, s1159 and s2359: the separator is
// one character (":" when empty), iTime "1" is the 24-hour clock, the suffixes keep at most
// four characters.
ClockFormat MakeClockFormat(const std::string& sTime, const std::string& iTime,
                            const std::string& s1159, const std::string& s2359);

// The clock text of a time: 24-hour "9:07"; 12-hour "1.05 pm", hour 0 shown as 12. The
// separator and suffixes are taken literally, never as a format.
std::string FormatClock(const ClockFormat& format, int hour, int minute);

} // namespace tn::ui
