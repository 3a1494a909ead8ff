// The report's operations: the calendar as the date report and the listing
// ask for it, over date values (TDateValue), in 16-bit fields, with GBK texts,
// and with the date services' conversion error for a day that does not exist.
// The lunar dates and solar-term days are those of the compiled tables
// (report/legacy_calendar.h), 1901 to 2050; the cycles, festival rules,
// observances, star signs and names are the calendar core's, which decides
// everything by numbers.  These convert dates in and names out, and search.
//
// A text is a GBK byte string, and the empty text means "none"; a number with
// no answer is 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "nongli/calendar.h"
#include "report/legacy_calendar.h"
#include "platform/date.h"
#include "platform/errors.h"

namespace nongli {

// A GBK byte string.
using Text = std::string;

// ---------------------------------------------------------------------------
// Lunar date conversion

[[nodiscard]] std::int32_t GetYear(TDateValue date);
[[nodiscard]] std::int32_t GetMonth(TDateValue date);
[[nodiscard]] std::int32_t GetDay(TDateValue date);
[[nodiscard]] std::int32_t GetDayOfYear(TDateValue date);

// Lunar month × 100 + lunar day, negated in a leap month (−401 is day 1 of the
// leap 4th month); 0 outside 1901..2050.
[[nodiscard]] std::int32_t GetLunarDateCode(TDateValue date);
[[nodiscard]] std::int32_t GetLunarMonth(TDateValue date);  // 1..12, 0 outside
[[nodiscard]] std::int32_t GetLunarDay(TDateValue date);    // 1..30, 0 outside

// ---------------------------------------------------------------------------
// Lunar month and day names

// In GBK: month-name stems, months 1..12 at positions 0..11: 正 二 … 冬 腊.
extern const std::array<std::string_view, 12> LunarMonthNames;
// In GBK: day names, days 1..30 at positions 0..29: 初一 … 三十.
extern const std::array<std::string_view, 30> LunarDayNames;

// "四月"; for a leap month "闰四"; empty outside 1901..2050.
[[nodiscard]] Text GetLunarMonthName(TDateValue date);
// "十二"; empty outside 1901..2050.
[[nodiscard]] Text GetLunarDayName(TDateValue date);
// Month name followed by day name.
[[nodiscard]] Text GetLunarDateName(TDateValue date);

// The same-month forms answer for the given day of the date's Gregorian year
// and month; a day that month lacks raises EConvertError.
[[nodiscard]] Text GetLunarMonthNameOfDay(std::uint16_t day, TDateValue date);
[[nodiscard]] Text GetLunarDayNameOfDay(std::uint16_t day, TDateValue date);
[[nodiscard]] Text GetLunarDayNameOf(std::uint16_t year, std::uint16_t month, std::uint16_t day);

// ---------------------------------------------------------------------------
// Year cycle: turns at the lunar new year

// In GBK: branch and animal, position 0 (子鼠) belonging to 1972.
extern const std::array<std::string_view, 12> ZodiacAnimals;
// In GBK: 甲 … 癸, position 0 belonging to 1974.
extern const std::array<std::string_view, 10> HeavenlyStems;

[[nodiscard]] Text GetZodiacAnimal(TDateValue date);
[[nodiscard]] std::int32_t GetZodiacIndex(TDateValue date);
[[nodiscard]] Text GetCyclicalYearName(TDateValue date);

// ---------------------------------------------------------------------------
// Solar terms

// In GBK: terms 1..24 at positions 0..23: 小寒 … 冬至.
extern const std::array<std::string_view, 24> SolarTermNames;

// The term number 1..24 of the day, or 0 (also for a year outside 1901..2050
// or a month outside 1..12).
[[nodiscard]] std::uint16_t GetSolarTermIndex(std::uint16_t year, std::uint16_t month,
                                              std::uint16_t day);
[[nodiscard]] Text GetSolarTermName(TDateValue date);

// ---------------------------------------------------------------------------
// Lunar festivals, Gregorian observances, star signs

[[nodiscard]] Text GetLunarFestival(TDateValue date);
[[nodiscard]] Text GetLunarFestivalOfDay(std::int32_t day, TDateValue date);

// The observance of `day` in the date's year and month.  In May, June and
// November a day the month lacks raises EConvertError.
[[nodiscard]] Text GetGregorianFestival(std::int32_t day, TDateValue date);

[[nodiscard]] Text GetStarSign(TDateValue date);
[[nodiscard]] Text GetStarSignOfDay(std::int32_t day, TDateValue date);

// ---------------------------------------------------------------------------
// Lunar-to-Gregorian search

// The first day after year-month-day (for the 12th lunar month, after that day
// of December of the year before) whose lunar month, leap or not, and day are
// `month` and `day`; day 30 stands for the last day of a 29-day month.  No
// date for a day above 30 or when no such day comes by 31 December 2050.  A
// start date that does not exist raises EConvertError.
[[nodiscard]] std::optional<TDateValue> LunarToGregorian(std::int32_t year, std::uint16_t month,
                                                         std::uint16_t day);

// The day on which the date's lunar month and day fall, searched as above from
// `current_year`; a start day that February lacks moves to the month's last
// day.  No date outside 1901..2050.
[[nodiscard]] std::optional<TDateValue> GetLunarDateThisYear(TDateValue date,
                                                             std::int32_t current_year);

// The date minus 31 December of the year before `current_year`, in days.
[[nodiscard]] long double DaysSinceLastYearEnd(TDateValue date, std::int32_t current_year);

}  // namespace nongli
