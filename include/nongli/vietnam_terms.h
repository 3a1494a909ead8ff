// nongli::vietnam's solar-term days (tiết khí) and four pillars: the same
// instants as China's (SolarTermInstant), their days and the pillars' days and
// hours reckoned at Vietnam's meridian, as Vietnam's months are (CalendarDay
// in nongli/vietnam.h): UTC+8 before 1968, UTC+7 (105°E) from then on.  A
// term whose instant falls between midnight at UTC+8 and midnight at UTC+7
// is, from 1968, a day earlier in Hanoi than in Beijing.  China's published
// term days that depart from their instants (1912 Tiểu Tuyết, 1913 Thu
// Phân, 1979 Đại Hàn: SolarTermDayDepartsFromInstant) are China's calendar's
// alone and do not apply here.
//
// Apart from nongli/vietnam.h because it needs the terms' instants
// (nongli/solar_terms.h, nongli/sexagenary.h), which the conversions do not.
//
//   using namespace std::chrono;
//   auto day = nongli::vietnam::SolarTermDay(2023, 21);  // Lập Đông: 2023-11-07 (China's 11-08)
//   // 22:30 on 2024-02-09 in Hanoi (15:30 UTC): the hour Quý Hợi (癸亥); in
//   // Beijing, 23:30, the next day's 子 hour, 甲子.
//   auto pillars = nongli::vietnam::FourPillars(sys_days{2024y / February / 9} + 15h + 30min);
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <chrono>
#include <optional>

#include "lunar.h"
#include "sexagenary.h"
#include "solar_terms.h"
#include "vietnam.h"

namespace nongli::vietnam {

// ---------------------------------------------------------------------------
// Solar terms: 1 = Tiểu Hàn (小寒) ... 24 = Đông Chí (冬至), numbered as
// nongli/solar_terms.h numbers them.
// SolarTermDay(year, term): the day the term falls on in Vietnam, the day of
// its instant at Vietnam's meridian (CalendarDay); SolarTermOn(date): the term
// that falls on a civil date in Vietnam.
//
// The four pillars (tứ trụ) of a moment, as nongli/sexagenary.h gives
// China's: the year turns at Lập Xuân's instant and the month at each odd
// term's, the same instants as China's; the day and the hour by the
// calendar's clock in Vietnam at the moment, the zones of CalendarDay (so
// 23:30 in Beijing, 22:30 in Hanoi, is the 子 hour of the next day in China,
// the 亥 hour in Vietnam; before 1968 the two are the same).  near_term and
// PillarTermDistance (nongli/sexagenary.h) are the same as China's.
// FourPillars(utc, boundary): the four pillars of a moment given in UTC, its
// day and hour read in Vietnam, from kFirstPillarMoment to kLastPillarMoment
// (1900-01-01 00:00:00 to 2200-12-31 23:59:59 in Vietnam).
//
// Each VietnameseCalendar's, under the names of version 4.

using nongli::DayBoundary;
using nongli::Pillars;

[[nodiscard]] constexpr std::optional<std::chrono::sys_days> SolarTermDay(int year,
                                                                          int term) noexcept {
  return Calendar::SolarTermDay(year, term);
}
[[nodiscard]] constexpr std::optional<int> SolarTermOn(std::chrono::year_month_day date) noexcept {
  return Calendar::SolarTermOn(date);
}
template <nongli::detail::OtherCivilDate Date>
[[nodiscard]] constexpr std::optional<int> SolarTermOn(const Date& date) noexcept {
  return Calendar::SolarTermOn(date);
}
inline constexpr std::chrono::sys_seconds kFirstPillarMoment = Calendar::kFirstPillarMoment;
inline constexpr std::chrono::sys_seconds kLastPillarMoment = Calendar::kLastPillarMoment;
[[nodiscard]] constexpr std::optional<Pillars> FourPillars(
    std::chrono::sys_seconds utc, DayBoundary boundary = DayBoundary::Midnight) noexcept {
  return Calendar::FourPillars(utc, boundary);
}

}  // namespace nongli::vietnam

#endif  // C++20
