// The system's regional settings (the "intl" keys) as the core reads them, and two providers:
// fixed values (tests, or settings the user chose) and values derived from the locale.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tn {

// Keys of the regional settings and the defaults their readers use when a key is missing.
namespace intl {
inline constexpr std::string_view kTimeSeparator = "sTime";
inline constexpr std::string_view kHourLeadingZero = "iTLzero";
inline constexpr std::string_view kClockType = "iTime";
inline constexpr std::string_view kMorningSuffix = "s1159";
inline constexpr std::string_view kAfternoonSuffix = "s2359";
inline constexpr std::string_view kShortDate = "sShortDate";
inline constexpr std::string_view kLongDate = "sLongDate";
inline constexpr std::string_view kMeasure = "iMeasure";
inline constexpr std::string_view kDecimal = "sDecimal";

inline constexpr std::string_view kDefaultTimeSeparator = ":";
inline constexpr int kDefaultHourLeadingZero = 0;
inline constexpr int kDefaultClockType = 0;
inline constexpr std::string_view kDefaultMorningSuffix = "AM";
inline constexpr std::string_view kDefaultAfternoonSuffix = "PM";
inline constexpr std::string_view kDefaultShortDate = "M/d/yy";
inline constexpr std::string_view kDefaultLongDate = "dddd' 'MMMM' 'd' 'yyyy";
// 0 selects centimetres, any other value inches.
inline constexpr int kDefaultMeasure = 1;
inline constexpr std::string_view kDefaultDecimal = ".";
} // namespace intl

class IRegionalSettings {
public:
    IRegionalSettings() = default;
    virtual ~IRegionalSettings() = default;
    IRegionalSettings(const IRegionalSettings&) = delete;
    IRegionalSettings& operator=(const IRegionalSettings&) = delete;

    // The value of `key` (its case does not count), or nothing when there is none.
    virtual std::optional<std::string> Find(std::string_view key) const = 0;

    // The value of `key`, or `defaultValue` when there is none.
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // The value of `key` read as the profile functions read a number (leading decimal digits;
    // none, or a negative value, gives 0), or `defaultValue` when there is none.
    int GetInt(std::string_view key, int defaultValue) const;
};

// Settings holding exactly the values given to them.
class CFixedRegionalSettings final : public IRegionalSettings {
public:
    CFixedRegionalSettings() = default;
    CFixedRegionalSettings(std::initializer_list<std::pair<std::string_view, std::string_view>>);

    void Set(std::string_view key, std::string_view value);
    void Remove(std::string_view key);
    std::optional<std::string> Find(std::string_view key) const override;

private:
    std::map<std::string, std::string> values_; // keyed by the lower-cased key
};

// Settings derived from a locale: the time and date formats of LC_TIME translated into the
// pictures of the date formatting, the measurement system of LC_MEASUREMENT and the decimal
// separator of LC_NUMERIC. A category in the C or POSIX locale, or one whose formats have no
// translation, answers nothing, so that readers use their defaults.
class CLocaleRegionalSettings final : public IRegionalSettings {
public:
    // `locale` names a locale as setlocale does; empty takes it from the environment.
    explicit CLocaleRegionalSettings(const std::string& locale = {});

    std::optional<std::string> Find(std::string_view key) const override;

private:
    CFixedRegionalSettings values_;
};

} // namespace tn
