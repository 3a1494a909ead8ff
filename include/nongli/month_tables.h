// The lunar months and years of a calendar's tables, read by templates over
// the tables (the Chinese calendar's, or Korea's and Vietnam's in the same
// layout): LunarMonth, and what the queries of nongli/months.h,
// nongli/korea.h and nongli/vietnam.h are made of, and the day of an
// instant at a zone's offset.  Includes no instants.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "lunar.h"

namespace nongli {

// A lunar month: its lunar year, number 1..12 and leap mark, ordered in time
// as LunarDate is.
struct LunarMonth {
  int year = 0;
  int month = 0;
  LeapMark leap = false;

  friend constexpr bool operator==(const LunarMonth&, const LunarMonth&) = default;
  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
  friend constexpr std::strong_ordering operator<=>(const LunarMonth&, const LunarMonth&) = default;
};

namespace detail {

// Where a lunar month stands in a calendar's months, if the calendar has it
// (its first day may lie after kLastDay: the last entry only closes the month
// before it).
template <class Months = ChineseMonths>
constexpr std::optional<std::size_t> FindMonth(int year, int month, bool leap) noexcept {
  if (year < kYearBase || year > kLastYear || month < 1 || month > 12) return std::nullopt;
  const auto y = static_cast<std::size_t>(year - kYearBase);
  if (leap && Months::kYearLeapMonth[y] != month) return std::nullopt;
  const int i = MonthIndex<Months>(y, month, leap);
  if (i < 0 || static_cast<std::size_t>(i) >= Months::kMonthCount) return std::nullopt;
  return static_cast<std::size_t>(i);
}

// The first day of month i, and its length (the last month has none).
template <class Months = ChineseMonths>
constexpr std::chrono::sys_days FirstDayOf(std::size_t i) noexcept {
  return std::chrono::sys_days{std::chrono::days{Months::kMonthBase}} +
         std::chrono::days{MonthRecordAt<Months>(i).First()};
}
template <class Months = ChineseMonths>
constexpr std::optional<int> LengthOf(std::size_t i) noexcept {
  if (i + 1 >= Months::kMonthCount) return std::nullopt;
  return static_cast<int>(MonthRecordAt<Months>(i + 1).First() - MonthRecordAt<Months>(i).First());
}

template <class Months = ChineseMonths>
constexpr LunarMonth MonthAt(std::size_t i) noexcept {
  const MonthRecord m = MonthRecordAt<Months>(i);
  return {.year = m.Year(), .month = m.Number(), .leap = m.Leap()};
}

// LunarMonthLength below, for any calendar's months.
template <class Months>
constexpr std::optional<int> MonthLength(int year, int month, bool leap) noexcept {
  const auto i = FindMonth<Months>(year, month, leap);
  if (!i || !LengthOf<Months>(*i)) return std::nullopt;
  if (FirstDayOf<Months>(*i) > kLastDay || FirstDayOf<Months>(*i + 1) <= kFirstDay) {
    return std::nullopt;
  }
  return LengthOf<Months>(*i);
}

}  // namespace detail

// The lunar years the calendar touches: 1899, whose 12th month holds
// 1900-01-01 to 1900-01-30, to 2200, which holds 2200-12-31.  The year queries
// below answer for each of them, whole (1899 from its new year 1899-02-10,
// 2200 to its last day 2201-02-03), and for no other.
inline constexpr int kFirstLunarYear = detail::kYearBase;
inline constexpr int kLastLunarYear = kLastYear;

namespace detail {
inline constexpr std::size_t kLunarYears =
    static_cast<std::size_t>(kLastLunarYear - kFirstLunarYear) + 1;

// A lunar year's place in the lists of lunar years, when the calendar has it.
// (Compared before anything is subtracted: defined for every int.)
constexpr std::optional<std::size_t> LunarYearIndex(int lunar_year) noexcept {
  if (lunar_year < kFirstLunarYear || lunar_year > kLastLunarYear) return std::nullopt;
  return static_cast<std::size_t>(lunar_year - kFirstLunarYear);
}

// The first day of lunar year y (an index of LunarYearIndex) and of the year
// after it.  The first year's 1st month and the 1st month after the last
// year lie outside the months: the data gives their days apart.
template <class Months = ChineseMonths>
constexpr std::chrono::sys_days NewYearOf(std::size_t y) noexcept {
  if (y == 0) {
    return std::chrono::sys_days{std::chrono::days{Months::kMonthBase}} +
           std::chrono::days{Months::kFirstYearNewYear};
  }
  return FirstDayOf<Months>(static_cast<std::size_t>(Months::kYearFirstMonth[y]));
}
template <class Months = ChineseMonths>
constexpr std::chrono::sys_days NewYearAfter(std::size_t y) noexcept {
  if (y + 1 == kLunarYears) {
    return std::chrono::sys_days{std::chrono::days{Months::kMonthBase}} +
           std::chrono::days{Months::kAfterLastYearNewYear};
  }
  return NewYearOf<Months>(y + 1);
}

// The year and month queries below, for any calendar's months.
template <class Months>
constexpr std::optional<int> LeapMonthOf(int lunar_year) noexcept {
  const std::optional<std::size_t> y = LunarYearIndex(lunar_year);
  if (!y || Months::kYearLeapMonth[*y] == 0) return std::nullopt;
  return Months::kYearLeapMonth[*y];
}
template <class Months>
constexpr std::optional<std::chrono::sys_days> NewYearIn(int lunar_year) noexcept {
  const std::optional<std::size_t> y = LunarYearIndex(lunar_year);
  if (!y) return std::nullopt;
  return NewYearOf<Months>(*y);
}
template <class Months>
constexpr std::optional<int> MonthsIn(int lunar_year) noexcept {
  const std::optional<std::size_t> y = LunarYearIndex(lunar_year);
  if (!y) return std::nullopt;
  return Months::kYearLeapMonth[*y] == 0 ? 12 : 13;
}
template <class Months>
constexpr std::optional<int> DaysIn(int lunar_year) noexcept {
  const std::optional<std::size_t> y = LunarYearIndex(lunar_year);
  if (!y) return std::nullopt;
  return static_cast<int>((NewYearAfter<Months>(*y) - NewYearOf<Months>(*y)).count());
}
template <class Months>
constexpr std::optional<LunarMonth> MonthAfter(const LunarMonth& m) noexcept {
  if (!MonthLength<Months>(m.year, m.month, m.leap)) return std::nullopt;
  const std::size_t i = *FindMonth<Months>(m.year, m.month, m.leap) + 1;
  if (FirstDayOf<Months>(i) > kLastDay) return std::nullopt;
  return MonthAt<Months>(i);
}
template <class Months>
constexpr std::optional<LunarMonth> MonthBefore(const LunarMonth& m) noexcept {
  if (!MonthLength<Months>(m.year, m.month, m.leap)) return std::nullopt;
  const std::size_t i = *FindMonth<Months>(m.year, m.month, m.leap);
  if (i == 0) return std::nullopt;
  return MonthAt<Months>(i - 1);
}

// The day of an instant, s seconds since 1970-01-01 00:00 UTC, at a zone
// `offset` seconds east of UTC (0 to 86,399): the CalendarDay of Korea's and
// Vietnam's calendars, each with its zones.  Defined for every s.
constexpr std::chrono::local_days DayAtOffset(std::int64_t s, std::int64_t offset) noexcept {
  // The UTC date and the time into it, taken apart so that nothing overflows.
  std::int64_t date = s / 86400;
  std::int64_t time = s % 86400;
  if (time < 0) {
    time += 86400;
    --date;
  }
  return std::chrono::local_days{std::chrono::days{date + (time + offset >= 86400 ? 1 : 0)}};
}
}  // namespace detail

}  // namespace nongli

#endif  // C++20
