// Lunar months and years: the months' lengths, the years' leap months, new
// years and lengths, stepping from month to month, and the new moon that
// begins each month.  Part of nongli/calendar.h.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

#include "calendar_data.h"
#include "chinese.h"
#include "instant_data.h"
#include "lunar.h"
#include "month_tables.h"

namespace nongli {

namespace detail {

// The new moon that begins month i, in seconds from 00:00 at UTC+8 of its
// first day.
constexpr std::chrono::seconds NewMoonSeconds(std::size_t i) noexcept {
  const unsigned char* bytes = &data::kNewMoons[i * data::kInstantBytes];
  return std::chrono::seconds{Bytes24(bytes)};
}

static_assert(std::size(data::kYearLeapMonth) == kLunarYears);
static_assert(std::size(data::kYearFirstMonth) == kLunarYears);

}  // namespace detail

// The length of a lunar month, 29 or 30 days; nothing for a month that the
// year lacks (a leap month it does not have) or whose days lie outside the
// calendar.
[[nodiscard]] constexpr std::optional<int> LunarMonthLength(int year, int month,
                                                            bool leap = false) noexcept {
  return ChineseCalendar::LunarMonthLength(year, month, leap);
}

// The month followed by the leap month of a lunar year, 1..12; nothing when
// the year has no leap month or is not one of kFirstLunarYear..kLastLunarYear
// (MonthsInLunarYear tells the two apart: 12 or 13 months, or nothing).
[[nodiscard]] constexpr std::optional<int> LeapMonth(int lunar_year) noexcept {
  return ChineseCalendar::LeapMonth(lunar_year);
}

// The lunar new year, the first day of the 1st month, of a lunar year of
// kFirstLunarYear..kLastLunarYear: 1899-02-10 for 1899 (before the calendar's
// first day: ToLunar has no date for it), 2024-02-10 for 2024.
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> LunarNewYear(int lunar_year) noexcept {
  return ChineseCalendar::LunarNewYear(lunar_year);
}

// The number of months (12 or 13) and of days (353..355 or 383..385) of a
// lunar year of kFirstLunarYear..kLastLunarYear, the whole year: for 1899 and
// 2200 too, whose first and last months lie partly outside the calendar's days.
[[nodiscard]] constexpr std::optional<int> MonthsInLunarYear(int lunar_year) noexcept {
  return ChineseCalendar::MonthsInLunarYear(lunar_year);
}
[[nodiscard]] constexpr std::optional<int> DaysInLunarYear(int lunar_year) noexcept {
  return ChineseCalendar::DaysInLunarYear(lunar_year);
}

// The lunar month after and before a month, when both have days in the
// calendar.
[[nodiscard]] constexpr std::optional<LunarMonth> NextLunarMonth(const LunarMonth& m) noexcept {
  return ChineseCalendar::NextLunarMonth(m);
}
[[nodiscard]] constexpr std::optional<LunarMonth> PreviousLunarMonth(const LunarMonth& m) noexcept {
  return ChineseCalendar::PreviousLunarMonth(m);
}

// The instant (UTC) of the new moon that begins a lunar month of the calendar.
[[nodiscard]] constexpr std::optional<std::chrono::sys_seconds> NewMoonInstant(
    int year, int month, bool leap = false) noexcept {
  if (!LunarMonthLength(year, month, leap)) return std::nullopt;
  const std::size_t i = *detail::FindMonth(year, month, leap);
  return std::chrono::sys_seconds{detail::FirstDayOf(i)} - std::chrono::hours{8} +
         detail::NewMoonSeconds(i);
}

}  // namespace nongli

#endif  // C++20
