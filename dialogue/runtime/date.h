// Date services: the date value, its encoding and decoding, leap years, month
// lengths and weekdays.  Pure arithmetic over std::chrono's civil calendar.
#pragma once

#include <chrono>
#include <cstdint>
#include "dialogue/library.h"

namespace dialogue {

// Days since 30 December 1899, 00:00; the fraction is the time of day.  Adding
// 1.0 gives the same time on the next day.
using TDateValue = double;

inline constexpr std::chrono::sys_days kDateEpoch{std::chrono::year{1899} / 12 / 30};

inline constexpr int kMinEncodableYear = 1;
inline constexpr int kMaxEncodableYear = 9999;

struct CivilDate {
  int year;
  int month;  // 1..12
  int day;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

[[nodiscard]] constexpr bool IsLeapYear(int year) noexcept {
  return std::chrono::year{year}.is_leap();
}

// The length of month 1..12 of the year.
[[nodiscard]] constexpr int DaysInMonth(int year, int month) noexcept {
  const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                              std::chrono::month{static_cast<unsigned>(month)} /
                                              std::chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

// The date value of a civil day at 00:00, without any range check.
[[nodiscard]] constexpr TDateValue DateValueOf(std::chrono::sys_days day) noexcept {
  return static_cast<TDateValue>((day - kDateEpoch).count());
}
[[nodiscard]] constexpr TDateValue DateValueOf(std::chrono::year_month_day ymd) noexcept {
  return DateValueOf(std::chrono::sys_days{ymd});
}

// The date value of a civil day at a time of day (a fraction of a day, from 0
// up to 1).  The integer part names the day and the fraction its time, before
// the epoch too: 29 December 1899, 06:00 is -1.25.
[[nodiscard]] constexpr TDateValue DateTimeValueOf(std::chrono::sys_days day,
                                                   double time_of_day) noexcept {
  const TDateValue whole = DateValueOf(day);
  return whole < 0 ? whole - time_of_day : whole + time_of_day;
}

// Year 1..9999, month 1..12, day 1..length of the month, to the date value of
// that day at 00:00.  Anything else raises EConvertError
// "Invalid argument to date encode".
[[nodiscard]] TDateValue EncodeDate(int year, int month, int day);

// The civil day that holds the date value; the time of day is ignored.  A value
// that is not a finite number of days within the civil calendar's reach (about
// 25,000 years around the epoch) raises EConvertError
// "Invalid argument to date decode".
[[nodiscard]] CivilDate DecodeDate(TDateValue date);

// The same time of day `days` days later.  Across the epoch this is not the
// sum of the two numbers: a day before it counts its time downwards.
[[nodiscard]] TDateValue IncDay(TDateValue date, int days);

// The civil day that holds the date value, as DecodeDate reads it.
[[nodiscard]] std::chrono::sys_days DayOf(TDateValue date);

// 1 = Sunday .. 7 = Saturday.
[[nodiscard]] int DayOfWeek(TDateValue date);

}  // namespace dialogue
