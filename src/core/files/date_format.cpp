// Time and date formatting after the pictures of the regional settings.
#include "core/files/date_format.h"

#include "core/files/token_list.h"
#include "core/files/utf8_text.h"
#include "core/resources/format.h"
#include "core/resources/string_table.h"

namespace tn {
namespace {

constexpr unsigned kDayNames = 210;
constexpr unsigned kMonthNames = 211;
constexpr std::size_t kMaxPicture = 79;
constexpr std::size_t kMaxSuffix = 7;

// Word `index` of string `id` split at blanks; empty when there is no such word.
std::string NameOf(unsigned id, int index) {
    CTokenList names;
    if (index < 0 || index >= names.Split(LoadString(id)))
        return {};
    return names.Words()[static_cast<std::size_t>(index)];
}

std::string Number(bool padded, int value) {
    return Format(padded ? "%02d" : "%d", value);
}

std::string YearField(const std::tm& t, std::size_t run) {
    int year = t.tm_year + 1900;
    return run >= 3 ? Format("%d", year) : Format("%02d", (year % 100 + 100) % 100);
}

// A run of a name field: 1 number, 2 padded number, 3 the name's first three characters,
// 4 or more the whole name.
std::string NamedField(std::size_t run, int number, unsigned namesId, int index) {
    if (run <= 2)
        return Number(run == 2, number);
    std::string name = NameOf(namesId, index);
    return run == 3 ? std::string(Utf8FirstChars(name, 3)) : name;
}

std::string Picture(const IRegionalSettings& intl, std::string_view key,
                    std::string_view defaultValue) {
    return std::string(Utf8Prefix(intl.GetString(key, defaultValue), kMaxPicture));
}

std::size_t RunLength(const std::string& picture, std::size_t pos) {
    std::size_t end = picture.find_first_not_of(picture[pos], pos);
    return (end == std::string::npos ? picture.size() : end) - pos;
}

std::string FormatDate(const std::tm& t, const std::string& picture, bool longForm) {
    std::string out;
    std::size_t pos = 0;
    while (pos < picture.size()) {
        char c = picture[pos];
        if (longForm && c == '\'') {
            // A literal runs to the next quote, or to the end when there is none.
            std::size_t close = picture.find('\'', pos + 1);
            std::size_t end = close == std::string::npos ? picture.size() : close;
            out.append(picture, pos + 1, end - pos - 1);
            pos = close == std::string::npos ? end : close + 1;
            continue;
        }
        if (c != 'M' && c != 'd' && c != 'y') {
            out += c;
            ++pos;
            continue;
        }
        std::size_t run = RunLength(picture, pos);
        pos += run;
        if (c == 'y')
            out += YearField(t, run);
        else if (!longForm)
            out += Number(run > 1, c == 'M' ? t.tm_mon + 1 : t.tm_mday);
        else if (c == 'M')
            out += NamedField(run, t.tm_mon + 1, kMonthNames, t.tm_mon);
        else
            out += NamedField(run, t.tm_mday, kDayNames, t.tm_wday);
    }
    return out;
}

} // namespace

std::string FormatTime(const std::tm& t, const IRegionalSettings& intl) {
    std::string separator(
        Utf8FirstChars(intl.GetString(intl::kTimeSeparator, intl::kDefaultTimeSeparator), 1));
    if (separator.empty())
        separator = intl::kDefaultTimeSeparator;
    bool leadingZero = intl.GetInt(intl::kHourLeadingZero, intl::kDefaultHourLeadingZero) != 0;
    bool twelveHours = intl.GetInt(intl::kClockType, intl::kDefaultClockType) == 0;
    int hour = (t.tm_hour % 24 + 24) % 24;
    std::string suffix;
    if (twelveHours) {
        suffix = hour >= 12 ? intl.GetString(intl::kAfternoonSuffix, intl::kDefaultAfternoonSuffix)
                            : intl.GetString(intl::kMorningSuffix, intl::kDefaultMorningSuffix);
        suffix = std::string(Utf8Prefix(suffix, kMaxSuffix));
        hour = hour % 12 == 0 ? 12 : hour % 12;
    }
    std::string text = Number(leadingZero, hour) + separator + Number(true, t.tm_min);
    if (!suffix.empty())
        text += " " + suffix;
    return text;
}

std::string FormatShortDate(const std::tm& t, const IRegionalSettings& intl) {
    return FormatDate(t, Picture(intl, intl::kShortDate, intl::kDefaultShortDate), false);
}

std::string FormatLongDate(const std::tm& t, const IRegionalSettings& intl) {
    return FormatDate(t, Picture(intl, intl::kLongDate, intl::kDefaultLongDate), true);
}

std::tm ToLocalTime(std::time_t when) {
    std::tm local{};
    if (!localtime_r(&when, &local))
        return std::tm{};
    return local;
}

} // namespace tn
