// The cycle of sixty for days, months and hours, and the four pillars of a
// moment: its year, month, day and hour, each a place 0..59 in the cycle
// (0 is 甲子; SexagenaryName in nongli/names.h writes it).  One of the headers
// of nongli/calendar.h.
//
// The clock is Beijing time, UTC+8, in every year: a moment is given as a
// UTC instant and read at UTC+8.  Nothing here moves a moment to the local
// mean or true solar time of a place.  (nongli/korea_terms.h and
// nongli/vietnam_terms.h read the day and the hour on Korea's and Vietnam's
// clocks.)
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "cycles.h"
#include "lunar.h"
#include "solar_terms.h"

namespace nongli {

// ---------------------------------------------------------------------------
// The days: the cycle of sixty runs through the days without a break.
// 1949-10-01 is 甲子 (0), 2000-01-01 戊午 (54).

// A civil date's place in the cycle of sixty, 0..59, for every day of
// std::chrono::sys_days, however far from the calendar's years.
[[nodiscard]] constexpr int DaySexagenary(std::chrono::sys_days day) noexcept {
  // 1970-01-01 is 辛巳 (17).  The count is reduced before anything is added,
  // so no day overflows.
  constexpr int kEpochPlace = 17;
  const auto rest = static_cast<int>(day.time_since_epoch().count() % kSexagenaryCycle);
  return (rest + kEpochPlace + kSexagenaryCycle) % kSexagenaryCycle;
}

// The place of a stem and branch in the cycle of sixty: 甲子 is 0, 丙寅 2; a
// stem and branch of different parity (甲丑) never meet.
[[nodiscard]] constexpr std::optional<int> SexagenaryOf(Stem stem, Branch branch) noexcept {
  const int s = static_cast<int>(stem);
  const int b = static_cast<int>(branch);
  if (s < 0 || s >= kStems || b < 0 || b >= kBranches || s % 2 != b % 2) return std::nullopt;
  // The n with n ≡ s (mod 10) and n ≡ b (mod 12): 6·s − 5·b, modulo 60.
  return ((6 * s - 5 * b) % kSexagenaryCycle + kSexagenaryCycle) % kSexagenaryCycle;
}

// ---------------------------------------------------------------------------
// The four pillars of a moment.
//
// Year: the year of the pillars turns at the instant of 立春 (term 3), not at
// the lunar new year (YearSexagenary of a lunar year is unchanged by this).
// Month: twelve months, each beginning at the instant of an odd term: 立春
// begins 寅, 惊蛰 卯, ... 大雪 子, 小寒 丑; the 寅 month of a 甲 or 己 year is
// 丙寅, of 乙/庚 戊寅, of 丙/辛 庚寅, of 丁/壬 壬寅, of 戊/癸 甲寅, and the months
// run on through the cycle without a break.
// Day: the day at UTC+8; see DayBoundary for the hour from 23:00 to midnight.
// Hour: twelve two-hour periods, 子 from 23:00 to 01:00 at UTC+8, 丑 from 01:00
// ... 亥 from 21:00; the 子 hour of a 甲 or 己 day is 甲子, of 乙/庚 丙子, of
// 丙/辛 戊子, of 丁/壬 庚子, of 戊/癸 壬子.  The 子 hour that begins at 23:00
// takes its stem from the next day.
//
// The term instants are those of SolarTermInstant, to the second; their
// uncertainty is that of ΔT, observed up to 2026 and predicted after with a
// standard error of 6 s by 2050, 10 s by 2100 and 20 s by 2200.  A moment
// near an odd term may belong to the other month (and, at 立春, the other
// year): near_term and PillarTermDistance tell when that is so.

// Where the day turns in the hour from 23:00 to midnight, which begins the
// next day's 子 hour.
enum class DayBoundary : std::uint8_t {
  Midnight,  // the day pillar turns at midnight (the default)
  ZiHour,    // the day pillar turns at 23:00, with the 子 hour
};

struct Pillars {
  int year = 0;   // 0..59, 0 = 甲子
  int month = 0;  // 0..59
  int day = 0;    // 0..59
  int hour = 0;   // 0..59
  // Whether the moment lies within a minute (60 s) of an odd term's instant,
  // where the month pillar (at 立春 the year pillar too) turns: within the
  // uncertainty of the instants the moment may belong to the other side.
  bool near_term = false;

  friend constexpr bool operator==(const Pillars&, const Pillars&) = default;
};

// The first and last moments whose pillars the calendar's terms decide:
// 1900-01-01 00:00:00 to 2200-12-31 23:59:59 at UTC+8.
inline constexpr std::chrono::sys_seconds kFirstPillarMoment =
    std::chrono::sys_seconds{kFirstDay} - std::chrono::hours{8};
inline constexpr std::chrono::sys_seconds kLastPillarMoment =
    std::chrono::sys_seconds{kLastDay + std::chrono::days{1}} - std::chrono::hours{8} -
    std::chrono::seconds{1};

namespace detail {

inline constexpr std::chrono::seconds kNearTerm{60};

// The last odd term whose instant is at or before a moment of the pillars'
// range: its Gregorian year and number.
struct OddTerm {
  int year;
  int term;
};
constexpr OddTerm LastOddTerm(std::chrono::sys_seconds utc) noexcept {
  const std::chrono::sys_days local = std::chrono::floor<std::chrono::days>(utc + kUtc8);
  // A moment of 2200's last hours at a meridian west of UTC+8 (Vietnam's)
  // is in 2201 at UTC+8: its last odd term is still 2200's 大雪.
  const int year = std::min(static_cast<int>(std::chrono::year_month_day{local}.year()), kLastYear);
  for (int term = kSolarTerms - 1; term >= 1; term -= 2) {
    if (TermInstantAt(year, term) <= utc) return {year, term};
  }
  return {year - 1, kSolarTerms - 1};  // before 小寒: the 子 month of 大雪
}

// The time from the nearest odd term's instant to a moment of the pillars'
// range whose last odd term is `last`: negative before that instant.
constexpr std::chrono::seconds FromNearestOddTerm(std::chrono::sys_seconds utc,
                                                  OddTerm last) noexcept {
  const std::chrono::seconds since = utc - TermInstantAt(last.year, last.term);
  if (last.term == kSolarTerms - 1 && last.year == kLastYear) return since;  // none after
  const std::chrono::sys_seconds next = last.term == kSolarTerms - 1
                                            ? TermInstantAt(last.year + 1, 1)
                                            : TermInstantAt(last.year, last.term + 2);
  const std::chrono::seconds until = next - utc;
  return since <= until ? since : -until;
}

}  // namespace detail

namespace detail {

// The four pillars of a moment of the terms' range, its day and hour read on
// a clock `offset` east of UTC (UTC+8 for China's; Korea's and Vietnam's
// calendars give their own); the year and month turn at the terms' instants
// whatever the clock.
constexpr Pillars PillarsAt(std::chrono::sys_seconds utc, std::chrono::seconds offset,
                            DayBoundary boundary) noexcept {
  using std::chrono::days, std::chrono::hours;
  const OddTerm last = LastOddTerm(utc);
  // Months counted from the 寅 month of the year of the pillars: 寅 is 0 ... 丑
  // 11.  立春 (term 3) begins 寅, the first month of the year of the pillars;
  // 小寒 (term 1) begins 丑, its last, in the next Gregorian year.
  const int pillar_year = last.term >= 3 ? last.year : last.year - 1;
  const int month_in_year = last.term >= 3 ? (last.term - 3) / 2 : 11;
  const int year_place = YearInCycle(pillar_year);
  // A 甲子 year's 寅 month is 丙寅 (2); sixty months fill five years exactly.
  const int month_place = (12 * year_place + month_in_year + 2) % kSexagenaryCycle;

  const std::chrono::sys_seconds local = utc + offset;
  const std::chrono::sys_days local_day = std::chrono::floor<days>(local);
  const auto hour = static_cast<int>(std::chrono::floor<hours>(local - local_day).count());
  const bool late_zi = hour == 23;  // the 子 hour that begins at 23:00
  const int day_place =
      DaySexagenary(late_zi && boundary == DayBoundary::ZiHour ? local_day + days{1} : local_day);
  // A 甲 day's 子 hour is 甲子; the hours run on through the cycle, twelve a
  // day, and the late 子 hour is the first of the next day's.
  const int hour_day_place = DaySexagenary(late_zi ? local_day + days{1} : local_day);
  const int hour_place = (12 * hour_day_place + ((hour + 1) / 2) % 12) % kSexagenaryCycle;

  const std::chrono::seconds from_term = FromNearestOddTerm(utc, last);
  const bool near = from_term >= -kNearTerm && from_term <= kNearTerm;
  return Pillars{.year = year_place,
                 .month = month_place,
                 .day = day_place,
                 .hour = hour_place,
                 .near_term = near};
}

// The pillars every calendar's FourPillars answers (nongli/lunisolar.h): of a
// moment of first..last, its day and hour read at the clock's offset.
template <class Result, class Boundary>
struct PillarsOfMoment {
  static constexpr std::optional<Result> At(std::chrono::sys_seconds utc,
                                            std::chrono::seconds offset, Boundary boundary,
                                            std::chrono::sys_seconds first,
                                            std::chrono::sys_seconds last) noexcept {
    if (utc < first || utc > last) return std::nullopt;
    if (boundary != DayBoundary::Midnight && boundary != DayBoundary::ZiHour) return std::nullopt;
    return PillarsAt(utc, offset, boundary);
  }
};

}  // namespace detail

// The four pillars of a moment given in UTC, read at UTC+8, from
// kFirstPillarMoment to kLastPillarMoment; nothing outside, nor for a
// DayBoundary outside its list.
[[nodiscard]] constexpr std::optional<Pillars> FourPillars(
    std::chrono::sys_seconds utc, DayBoundary boundary = DayBoundary::Midnight) noexcept {
  return ChineseCalendar::FourPillars(utc, boundary);
}

// The time from the instant of the nearest odd term (where the month pillar
// turns) to the moment: negative before it, positive at or after it; for the
// moments FourPillars answers.  Its size tells how far the instants'
// uncertainty may reach before the month pillar (at 立春 the year pillar) is
// in doubt.
[[nodiscard]] constexpr std::optional<std::chrono::seconds> PillarTermDistance(
    std::chrono::sys_seconds utc) noexcept {
  if (utc < kFirstPillarMoment || utc > kLastPillarMoment) return std::nullopt;
  return detail::FromNearestOddTerm(utc, detail::LastOddTerm(utc));
}

}  // namespace nongli

#endif  // C++20
