// The dialogue's calendar: the library's calendar over the years of the
// compiled tables (1901 to 2050), with the days where those tables depart
// from it (dialogue/report/compiled_departures.h, generated from the tables): two
// lunar months and a few solar-term days.  The report's operations answer
// from here and nowhere else, so that the program's output stays as it always
// was.
#pragma once

#include <chrono>
#include <optional>
#include "dialogue/library.h"

#include "data/compiled_tables.h"
#include "dialogue/report/compiled_departures.h"
#include "nongli/calendar.h"

namespace dialogue::tables {

// The years, and the first and last day, the compiled tables cover.
inline constexpr int kFirstYear = compiled::kFirstYear;
inline constexpr int kLastYear = compiled::kLastYear;
inline constexpr std::chrono::sys_days kFirstDay{std::chrono::year{compiled::kFirstYear} / 1 / 1};
inline constexpr std::chrono::sys_days kLastDay{std::chrono::year{compiled::kLastYear} / 12 / 31};

namespace departures {

constexpr std::chrono::sys_days DayOf(const Day& d) {
  return std::chrono::year{d.year} / std::chrono::month{d.month} / std::chrono::day{d.day};
}

}  // namespace departures

// The lunar date of a Gregorian day from 1 January 1901 to 31 December 2050,
// as the compiled tables have it.
[[nodiscard]] constexpr std::optional<LunarDate> ToLunar(std::chrono::sys_days day) noexcept {
  if (day < kFirstDay || day > kLastDay) return std::nullopt;
  for (const departures::LunarStretch& s : departures::kLunarStretches) {
    const std::chrono::sys_days from = departures::DayOf(s.from);
    if (day >= from && day <= departures::DayOf(s.to)) {
      return LunarDate{.year = s.lunar_year,
                       .month = s.number,
                       .leap = s.leap,
                       .day = s.first_day + static_cast<int>((day - from).count())};
    }
  }
  return nongli::ToLunar(day);
}

// The solar term 1..24 that falls on the day, as the compiled term table has
// it (1901..2050).
[[nodiscard]] constexpr std::optional<int> SolarTermOn(std::chrono::sys_days day) noexcept {
  if (day < kFirstDay || day > kLastDay) return std::nullopt;
  for (const departures::TermDay& t : departures::kTermDays) {
    if (departures::DayOf(t.table) == day) return t.term;
  }
  const std::optional<int> term = nongli::SolarTermOn(std::chrono::year_month_day{day});
  if (!term) return std::nullopt;
  const int year = static_cast<int>(std::chrono::year_month_day{day}.year());
  for (const departures::TermDay& t : departures::kTermDays) {
    if (t.year == year && t.term == *term) return std::nullopt;  // the table has it elsewhere
  }
  return term;
}

// The day of term 1..24 in a Gregorian year of 1901..2050, as the compiled
// term table has it.
[[nodiscard]] constexpr std::optional<std::chrono::year_month_day> SolarTermDate(
    int year, int term) noexcept {
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  for (const departures::TermDay& t : departures::kTermDays) {
    if (t.year == year && t.term == term) return departures::DayOf(t.table);
  }
  return nongli::SolarTermDate(year, term);
}

// A traditional festival of the day, by the library's rules over this
// calendar.
[[nodiscard]] constexpr std::optional<LunarFestival> LunarFestivalOn(
    std::chrono::sys_days day) noexcept {
  const std::optional<LunarDate> lunar = ToLunar(day);
  if (!lunar) return std::nullopt;
  return LunarFestivalOf(*lunar, ToLunar(day + std::chrono::days{1}));
}

}  // namespace dialogue::tables
