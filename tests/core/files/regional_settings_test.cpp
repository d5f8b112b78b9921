// Tests of the regional settings providers and of the translation of locale formats.
#include "core/files/date_format.h"
#include "core/files/locale_formats.h"
#include "core/files/regional_settings.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tn {
namespace {

TEST(RegionalSettingsTest, NumbersAreReadAsTheProfileFunctionsDo) {
    struct Case {
        std::optional<std::string> value;
        int expected;
    };
    const std::vector<Case> cases = {
        {std::nullopt, 7}, {"1", 1},   {"  2", 2},
        {"12abc", 12},     {"abc", 0}, {"", 0},
        {"-1", 0},         {"0", 0},   {"99999999999", 2147483647},
    };
    for (const Case& c : cases) {
        CFixedRegionalSettings settings;
        if (c.value)
            settings.Set("iTime", *c.value);
        EXPECT_EQ(settings.GetInt("iTime", 7), c.expected) << c.value.value_or("(none)");
    }
}

TEST(RegionalSettingsTest, KeysIgnoreCase) {
    CFixedRegionalSettings settings{{"STIME", "."}};
    EXPECT_EQ(settings.GetString("sTime", ":"), ".");
    EXPECT_EQ(settings.GetString("stime", ":"), ".");
    EXPECT_EQ(settings.GetString("sDecimal", ","), ",");
    settings.Set("sTime", "-");
    EXPECT_EQ(settings.GetString("STime", ":"), "-");
    settings.Remove("stime");
    EXPECT_EQ(settings.Find("sTime"), std::nullopt);
}

TEST(RegionalSettingsTest, TheCLocaleAndUnknownLocalesLeaveTheDefaults) {
    for (const char* name : {"C", "POSIX", "C.UTF-8", "xx_NO.SUCH-LOCALE"}) {
        CLocaleRegionalSettings settings(name);
        for (std::string_view key : {intl::kTimeSeparator, intl::kHourLeadingZero, intl::kClockType,
                                     intl::kMorningSuffix, intl::kAfternoonSuffix, intl::kShortDate,
                                     intl::kLongDate, intl::kMeasure, intl::kDecimal})
            EXPECT_EQ(settings.Find(key), std::nullopt) << name << " " << key;
    }
}

TEST(LocaleFormatsTest, TimeFormats) {
    struct Case {
        const char* format;
        const char* ampm;
        std::optional<std::string> separator;
        std::optional<int> clockType, leadingZero;
    };
    const std::vector<Case> cases = {
        {"%H:%M:%S", "", ":", 1, 1},
        {"%T", "", ":", 1, 1},
        {"%r", "%I:%M:%S %p", ":", 0, 1},
        {"%r", "", ":", 0, 1},
        {"%l:%M:%S %P", "", ":", 0, 0},
        {"%k.%M", "", ".", 1, 0},
        {"%-H:%M", "", ":", 1, 0},
        {"%0k:%M", "", ":", 1, 1},
        {"%H.%M.%S", "", ".", 1, 1},
        {"%OH:%OM", "", ":", 1, 1},
        {"%H\xe6\x99\x82%M\xe5\x88\x86%S\xe7\xa7\x92", "", "\xe6\x99\x82", 1, 1},
        {"%H%M", "", std::nullopt, 1, 1},
        {"%M:%S", "", std::nullopt, std::nullopt, std::nullopt},
        {"", "", std::nullopt, std::nullopt, std::nullopt},
        {"%", "", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        LocaleTimeValues values = TranslateTimeFormat(c.format, c.ampm);
        EXPECT_EQ(values.separator, c.separator) << c.format;
        EXPECT_EQ(values.clockType, c.clockType) << c.format;
        EXPECT_EQ(values.hourLeadingZero, c.leadingZero) << c.format;
    }
}

TEST(LocaleFormatsTest, ShortDateFormats) {
    struct Case {
        const char* format;
        std::optional<std::string> picture;
    };
    const std::vector<Case> cases = {
        {"%m/%d/%Y", "MM/dd/yyyy"},
        {"%d.%m.%Y", "dd.MM.yyyy"},
        {"%d/%m/%y", "dd/MM/yy"},
        {"%-m/%-d/%y", "M/d/yy"},
        {"%e.%m.", "d.MM."},
        {"%D", "MM/dd/yy"},
        {"%F", "yyyy-MM-dd"},
        {"%Y\xe5\xb9\xb4%m\xe6\x9c\x88%d\xe6\x97\xa5", "yyyy\xe5\xb9\xb4MM\xe6\x9c\x88"
                                                       "dd\xe6\x97\xa5"},
        {"%d%%%m", "dd%MM"},
        // No counterpart in the short picture: names, literal letters, merging runs.
        {"%d %b %Y", std::nullopt},
        {"%Y day %d", std::nullopt},
        {"%d%e", std::nullopt},
        {"%j", std::nullopt},
        {"", std::nullopt},
        {"no fields", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslateShortDate(c.format), c.picture) << c.format;
}

TEST(LocaleFormatsTest, LongDateFormatsLoseTheirTime) {
    struct Case {
        const char* format;
        const char* dateFormat;
        std::optional<std::string> picture;
    };
    const std::vector<Case> cases = {
        {"%a %d %b %Y %r %Z", "", "dddd' 'dd' 'MMMM' 'yyyy"},
        {"%a %d %b %Y %T", "", "dddd' 'dd' 'MMMM' 'yyyy"},
        {"%a %b %e %H:%M:%S %Y", "", "dddd' 'MMMM' 'd' 'yyyy"},
        {"%Y\xe5\xb9\xb4%m\xe6\x9c\x88%d\xe6\x97\xa5 %H\xe6\x99\x82%M\xe5\x88\x86", "",
         "yyyy'\xe5\xb9\xb4'MM'\xe6\x9c\x88'dd'\xe6\x97\xa5'"},
        {"%a %e. %Bta %Y %H.%M.%S", "", "dddd' 'd'. 'MMMM'ta 'yyyy"},
        {"%x %X", "%d.%m.%Y", "dd'.'MM'.'yyyy"},
        {"%A, %d. %B %Y, %T", "", "dddd', 'dd'. 'MMMM' 'yyyy"},
        {"%d%e", "", "dd''d"},
        {"%H:%M %A", "", "dddd"},
        {"%A d'%Y", "", std::nullopt},
        {"%a %j", "", std::nullopt},
        {"%T", "", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslateLongDate(c.format, c.dateFormat), c.picture) << c.format;
}

// Builds a locale from the system's locale sources into a private directory; nothing when
// the sources or localedef are missing.
std::optional<std::string> BuildLocale(const test::TempDir& dir, const char* source) {
    std::string output = dir / (std::string(source) + ".UTF-8");
    pid_t child = fork();
    if (child == 0) {
        execlp("localedef", "localedef", "-i", source, "-f", "UTF-8", output.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 1))
        return std::nullopt;
    return std::string(source) + ".UTF-8";
}

// Points glibc's locale search at a directory for one test.
class LocalePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("LOCPATH"))
            saved_ = old;
        setenv("LOCPATH", dir_.path().c_str(), 1);
    }
    void TearDown() override {
        if (saved_)
            setenv("LOCPATH", saved_->c_str(), 1);
        else
            unsetenv("LOCPATH");
    }
    test::TempDir dir_;
    std::optional<std::string> saved_;
};

TEST_F(LocalePathTest, ValuesFromARealLocale) {
    std::optional<std::string> german = BuildLocale(dir_, "de_DE");
    std::optional<std::string> american = BuildLocale(dir_, "en_US");
    if (!german || !american || !CLocaleRegionalSettings(*german).Find("sShortDate"))
        GTEST_SKIP() << "no locale sources to build de_DE and en_US from";

    CLocaleRegionalSettings de(*german);
    EXPECT_EQ(de.Find("iTime"), "1");
    EXPECT_EQ(de.Find("sTime"), ":");
    EXPECT_EQ(de.Find("sShortDate"), "dd.MM.yyyy");
    EXPECT_EQ(de.Find("iMeasure"), "0");
    EXPECT_EQ(de.Find("sDecimal"), ",");
    EXPECT_EQ(de.Find("s1159"), std::nullopt);
    std::tm t{};
    t.tm_year = 105;
    t.tm_mday = 9;
    t.tm_hour = 21;
    t.tm_min = 7;
    EXPECT_EQ(FormatTime(t, de), "21:07");
    EXPECT_EQ(FormatShortDate(t, de), "09.01.2005");
    EXPECT_EQ(FormatLongDate(t, de), "Sunday 09 January 2005");

    CLocaleRegionalSettings us(*american);
    EXPECT_EQ(us.Find("iTime"), "0");
    EXPECT_EQ(us.Find("s2359"), "PM");
    EXPECT_EQ(us.Find("iMeasure"), "1");
    EXPECT_EQ(us.Find("sDecimal"), ".");
    EXPECT_EQ(FormatTime(t, us), "09:07 PM");
    EXPECT_EQ(FormatShortDate(t, us), "01/09/2005");
}

} // namespace
} // namespace tn
