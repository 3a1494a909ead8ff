// Lunar anniversaries: the Gregorian day on which a lunar month and day (a
// birthday, 农历生日, or a memorial day, 忌日) falls in a given lunar year,
// with a stated answer for a date the year lacks.  Part of no other header.
//
//   using namespace std::chrono;
//   auto day = nongli::Anniversary({2020, 4, true, 30}, 2028);
//   // 2028 has no leap 4th month and its regular 四月 has 29 days: the
//   // defaults give 四月廿九.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "lunar.h"
#include "month_tables.h"
#include "months.h"

namespace nongli {

// A date in a leap month, in a year without that leap month.
enum class MissingLeapMonth : std::uint8_t {
  Regular,  // the same day of the regular month of that number (the default)
  Skip,     // no anniversary that year
};

// Day 30, in a year whose month (after the choice above) has 29 days.
enum class MissingDay : std::uint8_t {
  LastDay,  // the month's last day, the 29th (the default)
  NextDay,  // the day after the 29th, the next month's first
  Skip,     // no anniversary that year
};

struct AnniversaryPolicy {
  MissingLeapMonth leap = MissingLeapMonth::Regular;
  MissingDay day = MissingDay::LastDay;
};

// Where a year's anniversary came from: the date itself, or one of the
// policies.
struct AnniversaryDay {
  std::chrono::sys_days day;
  LunarDate date;              // the lunar date it is (the next month's 1st for NextDay)
  bool regular_month = false;  // a leap month's date kept in the regular month
  bool moved_day = false;      // day 30 kept on the 29th or the next day
  friend constexpr bool operator==(const AnniversaryDay&, const AnniversaryDay&) = default;
};

// The anniversary in lunar year `year` of a lunar month 1..12 (leap or not)
// and day 1..30: nothing for a month or day outside those, a policy outside
// its list, a year outside the calendar, or a date a Skip policy leaves out.
// The date's own year is not looked at: only its month, leap mark and day.
[[nodiscard]] constexpr std::optional<AnniversaryDay> Anniversary(
    const LunarDate& date, int year, AnniversaryPolicy policy = {}) noexcept {
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 30) return std::nullopt;
  if (policy.leap != MissingLeapMonth::Regular && policy.leap != MissingLeapMonth::Skip) {
    return std::nullopt;
  }
  if (policy.day != MissingDay::LastDay && policy.day != MissingDay::NextDay &&
      policy.day != MissingDay::Skip) {
    return std::nullopt;
  }
  // The month read straight from the month tables, as LunarMonthLength and
  // ToGregorian would, once.
  const unsigned y = static_cast<unsigned>(year) - static_cast<unsigned>(detail::kYearBase);
  if (y > static_cast<unsigned>(kLastYear - detail::kYearBase)) return std::nullopt;
  AnniversaryDay answer{.day = {}, .date = {year, date.month, date.leap, date.day}};
  if (date.leap && detail::ChineseMonths::kYearLeapMonth[y] != date.month) {
    if (policy.leap == MissingLeapMonth::Skip) return std::nullopt;
    answer.date.leap = false;
    answer.regular_month = true;
  }
  const int i = detail::MonthIndex(y, date.month, answer.date.leap);
  if (i < 0 || static_cast<std::size_t>(i) + 1 >= detail::ChineseMonths::kMonthCount) {
    return std::nullopt;
  }
  const std::chrono::sys_days first = detail::FirstDayOf(static_cast<std::size_t>(i));
  const std::chrono::sys_days next = detail::FirstDayOf(static_cast<std::size_t>(i) + 1);
  if (first > kLastDay || next <= kFirstDay) return std::nullopt;
  const auto length = static_cast<int>((next - first).count());
  if (date.day > length) {
    if (policy.day == MissingDay::Skip) return std::nullopt;
    answer.moved_day = true;
    answer.date.day = length;
    if (policy.day == MissingDay::NextDay) {
      if (next > kLastDay) return std::nullopt;
      const std::optional<LunarDate> after = ToLunar(next);
      if (!after) return std::nullopt;
      answer.date = *after;
      answer.day = next;
      return answer;
    }
  }
  answer.day = first + std::chrono::days{answer.date.day - 1};
  if (answer.day > kLastDay) return std::nullopt;
  return answer;
}

}  // namespace nongli

#endif  // C++20
