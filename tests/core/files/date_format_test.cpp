// Tests of the time and date formatting with injected regional settings.
#include "core/files/date_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tn {
namespace {

using Settings = std::vector<std::pair<std::string_view, std::string_view>>;

std::tm Moment(int year, int month, int day, int weekday, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_wday = weekday;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

void Fill(CFixedRegionalSettings& settings, const Settings& values) {
    for (const auto& [key, value] : values)
        settings.Set(key, value);
}

const std::tm kJune1993 = Moment(1993, 6, 1, 2, 0, 5);    // a Tuesday
const std::tm kJanuary2005 = Moment(2005, 1, 9, 0, 9, 7); // a Sunday

TEST(DateFormatTest, DefaultsWhenNoSettingIsGiven) {
    CFixedRegionalSettings none;
    EXPECT_EQ(FormatTime(kJune1993, none), "12:05 AM");
    EXPECT_EQ(FormatShortDate(kJune1993, none), "6/1/93");
    EXPECT_EQ(FormatLongDate(kJune1993, none), "Tuesday June 1 1993");
}

TEST(DateFormatTest, TimeOfDay) {
    struct Case {
        int hour, minute;
        Settings settings;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {9, 7, {{"iTime", "1"}, {"iTLzero", "1"}}, "09:07"},
        {9, 7, {{"iTime", "1"}}, "9:07"},
        {0, 30, {{"iTime", "1"}}, "0:30"},
        {23, 59, {{"iTime", "2"}}, "23:59"},
        {0, 0, {}, "12:00 AM"},
        {11, 59, {}, "11:59 AM"},
        {12, 0, {}, "12:00 PM"},
        {13, 5, {}, "1:05 PM"},
        {23, 59, {}, "11:59 PM"},
        {1, 5, {{"iTLzero", "1"}}, "01:05 AM"},
        {13, 5, {{"sTime", "."}, {"s1159", "am"}, {"s2359", "pm"}}, "1.05 pm"},
        {13, 5, {{"sTime", ".:"}, {"iTime", "1"}}, "13.05"},
        {13, 5, {{"sTime", ""}, {"iTime", "1"}}, "13:05"},
        {13,
         5,
         {{"sTime", "\xe6\x99\x82"}, {"iTime", "1"}},
         "13\xe6\x99\x82"
         "05"},
        {13, 5, {{"s2359", "nachmittags"}}, "1:05 nachmit"},
        {9, 7, {{"s1159", ""}}, "9:07"},
        {9,
         7,
         {{"s1159", "\xe5\x8d\x88\xe5\x89\x8d\xe5\x89\x8d"}},
         "9:07 \xe5\x8d\x88\xe5\x89\x8d"},
        {13, 5, {{"iTime", "yes"}}, "1:05 PM"},
    };
    for (const Case& c : cases) {
        CFixedRegionalSettings settings;
        Fill(settings, c.settings);
        EXPECT_EQ(FormatTime(Moment(2005, 1, 9, 0, c.hour, c.minute), settings), c.expected)
            << c.hour << ":" << c.minute;
    }
}

TEST(DateFormatTest, ShortDatePictures) {
    struct Case {
        const char* picture;
        std::tm time;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"dd.MM.yyyy", kJanuary2005, "09.01.2005"},
        {"M/d/yy", kJanuary2005, "1/9/05"},
        {"MMMM dddd yyy", kJanuary2005, "01 09 2005"},
        {"y", kJanuary2005, "05"},
        {"yy", Moment(2000, 12, 31, 0, 0, 0), "00"},
        {"yy", Moment(1899, 12, 31, 0, 0, 0), "99"},
        {"'d' MM-dd", kJanuary2005, "'9' 01-09"},
        {"Date: d", kJanuary2005, "Date: 9"},
        {"", kJanuary2005, ""},
    };
    for (const Case& c : cases) {
        CFixedRegionalSettings settings{{"sShortDate", c.picture}};
        EXPECT_EQ(FormatShortDate(c.time, settings), c.expected) << c.picture;
    }
}

TEST(DateFormatTest, LongDatePictures) {
    struct Case {
        const char* picture;
        std::tm time;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"ddd', 'MMM d", kJanuary2005, "Sun, Jan 9"},
        {"dddd' 'MMMM' 'd' 'yyyy", kJanuary2005, "Sunday January 9 2005"},
        {"dd/MM/yy", kJanuary2005, "09/01/05"},
        {"ddddd MMMMMM", kJanuary2005, "Sunday January"},
        {"d MMMM'", kJanuary2005, "9 January"},
        {"d' of MMMM", kJanuary2005, "9 of MMMM"},
        {"''d''", kJanuary2005, "9"},
        {"yyyy'\xe5\xb9\xb4'MM'\xe6\x9c\x88'dd'\xe6\x97\xa5'", kJanuary2005,
         "2005\xe5\xb9\xb4"
         "01\xe6\x9c\x88"
         "09\xe6\x97\xa5"},
        {"dddd d MMMM yyyy", Moment(1993, 6, 1, 2, 0, 0), "Tuesday 1 June 1993"},
        {"ddd MMM", Moment(1993, 9, 1, 6, 0, 0), "Sat Sep"},
        // Fields out of range give no name rather than reading past the table.
        {"dddd|MMMM|ddd", Moment(1993, 13, 1, 7, 0, 0), "||"},
    };
    for (const Case& c : cases) {
        CFixedRegionalSettings settings{{"sLongDate", c.picture}};
        EXPECT_EQ(FormatLongDate(c.time, settings), c.expected) << c.picture;
    }
}

TEST(DateFormatTest, PicturesAreCutAt79Characters) {
    std::string picture = std::string(78, '-') + "dd";
    CFixedRegionalSettings settings{{"sShortDate", picture}, {"sLongDate", picture}};
    EXPECT_EQ(FormatShortDate(kJanuary2005, settings), std::string(78, '-') + "9");
    EXPECT_EQ(FormatLongDate(kJanuary2005, settings), std::string(78, '-') + "9");
}

} // namespace
} // namespace tn
