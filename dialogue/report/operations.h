// The report's operations: the calendar as the date report and the listing
// ask for it, over date values (TDateValue), in 16-bit fields, with GBK texts,
// and with the date services' conversion error for a day that does not exist.
// The lunar dates and solar-term days are those of the compiled tables
// (report/dialogue_calendar.h), 1901 to 2050; the cycles, festival rules,
// observances, star signs and names are the calendar core's, which decides
// everything by numbers.  Each operation here answers for one date: its parts,
// its lunar date, names and facts.  Finding a day from a lunar month and day
// is a walk over the days and lives apart, in report/lunar_search.h.
//
// A text is a GBK byte string, and the empty text means "none"; a number with
// no answer is 0.
//
// Every `day` of the same-month forms is a 16-bit field, as the dialogue
// reads it (a typed number modulo 65536): a day the month lacks, 0 and 65535
// included, is that month's error or names nothing, as each form says.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "dialogue/library.h"

#include "dialogue/runtime/date.h"
#include "dialogue/runtime/errors.h"
#include "nongli/calendar.h"

namespace dialogue {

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
[[nodiscard]] Text GetLunarFestivalOfDay(std::uint16_t day, TDateValue date);

// The observance of `day` in the date's year and month.  In a month with a
// movable observance (May, June, November) a day the month lacks raises
// EConvertError; in the others it names nothing.
[[nodiscard]] Text GetGregorianFestival(std::uint16_t day, TDateValue date);

[[nodiscard]] Text GetStarSign(TDateValue date);
[[nodiscard]] Text GetStarSignOfDay(std::uint16_t day, TDateValue date);

// ---------------------------------------------------------------------------
// Relative to the current year

// The date minus 31 December of the year before `current_year`, in days.
[[nodiscard]] long double DaysSinceLastYearEnd(TDateValue date, std::int32_t current_year);

}  // namespace dialogue
