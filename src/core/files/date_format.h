// Formatting of a local time as a time of day, a short date and a long date, following the
// regional settings; day and month names are the program's own (strings 210 and 211).
#pragma once

#include "core/files/regional_settings.h"

#include <ctime>
#include <string>

namespace tn {

// Hour and minute: "%d" or, with iTLzero, "%02d" hours, the first character of sTime, "%02d"
// minutes; with iTime 0 a 12-hour clock followed by a blank and s1159 or s2359.
std::string FormatTime(const std::tm& time, const IRegionalSettings& intl);

// The date after the sShortDate picture: runs of M, d and y are numeric fields, every other
// character is copied.
std::string FormatShortDate(const std::tm& time, const IRegionalSettings& intl);

// The date after the sLongDate picture: as the short date, with quoted literals and day and
// month names for runs of three (abbreviated) or four and more (in full) d or M.
std::string FormatLongDate(const std::tm& time, const IRegionalSettings& intl);

// The broken-down local time of `when` (zeros if it cannot be converted).
std::tm ToLocalTime(std::time_t when);

} // namespace tn
