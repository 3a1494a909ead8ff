// nongli::korea's solar-term days and four pillars: the same instants as
// China's (SolarTermInstant), their days and the pillars' days and hours
// reckoned at Korea's meridian, as Korea's months are (CalendarDay in
// nongli/korea.h): UTC+9, UTC+8:30 from 1954-03-21 to 1961-08-09, and before
// 1912, when Korea kept China's calendar, Beijing's mean time (UTC+7:45:40).
// A term whose instant falls between midnight at UTC+9 and midnight at UTC+8
// (China's meridian from 1929) is a day later in Seoul than in Beijing.
// China's published term days that depart from their instants (1912 소설,
// 1913 추분, 1979 대한: SolarTermDayDepartsFromInstant) are China's calendar's
// alone and do not apply here.
//
// Apart from nongli/korea.h because it needs the terms' instants
// (nongli/solar_terms.h, nongli/sexagenary.h), which the conversions do not.
//
//   using namespace std::chrono;
//   auto day = nongli::korea::SolarTermDay(2045, 8);  // 곡우: 2045-04-20 (China's 04-19)
//   // 23:30 on 2024-02-09 in Seoul (14:30 UTC): the hour 갑자 (甲子), the next
//   // day's 子 hour; in Beijing, 22:30, 계해 (癸亥).
//   auto pillars = nongli::korea::FourPillars(sys_days{2024y / February / 9} + 14h + 30min);
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <chrono>
#include <optional>

#include "korea.h"
#include "lunar.h"
#include "sexagenary.h"
#include "solar_terms.h"

namespace nongli::korea {

// ---------------------------------------------------------------------------
// Solar terms: 1 = 소한 (小寒) ... 24 = 동지 (冬至), numbered as
// nongli/solar_terms.h numbers them.
// SolarTermDay(year, term): the day the term falls on in Korea, the day of
// its instant at Korea's meridian (CalendarDay); SolarTermOn(date): the term
// that falls on a civil date in Korea.
//
// The four pillars (사주) of a moment, as nongli/sexagenary.h gives China's:
// the year turns at 입춘's instant and the month at each odd term's, the same
// instants as China's; the day and the hour by Korea's clock at the moment,
// the zones of CalendarDay (so 23:30 in Seoul, 22:30 in Beijing, is the 子
// hour of the next day in Korea, the 亥 hour in China).  near_term and
// PillarTermDistance (nongli/sexagenary.h) are the same as China's.
// FourPillars(utc, boundary): the four pillars of a moment given in UTC, its
// day and hour read in Korea, from kFirstPillarMoment to kLastPillarMoment
// (1900-01-01 00:00:00 to 2200-12-31 23:59:59 in Korea).
//
// Each KoreanCalendar's, under the names of version 4.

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

}  // namespace nongli::korea

#endif  // C++20
