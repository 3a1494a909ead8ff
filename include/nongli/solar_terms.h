// The 24 solar terms: the instant of each, to the second, and the day it
// falls on.  Part of nongli/calendar.h.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "chinese.h"
#include "instant_data.h"
#include "lunar.h"
#include "term_names.h"

namespace nongli {

// ---------------------------------------------------------------------------
// Solar terms: 1 = 小寒 (minor cold, early January, the Sun at 285°) ... 24 =
// 冬至 (winter solstice, 270°), every 15° of the Sun's apparent longitude;
// month M holds terms 2M - 1 and 2M.  A term's day is reckoned at UTC+8, and
// before 1929 at Beijing's mean time (UTC+7:45:40), as it was then.
// (kSolarTerms: nongli/term_names.h.)

namespace detail {
// The instant of term 1..24 of a Gregorian year of data::kTerms, 1899..2200
// (the terms of 1899 begin the months of January 1900).
constexpr std::chrono::sys_seconds TermInstantAt(int year, int term) noexcept {
  const auto i = static_cast<std::size_t>((year - kYearBase) * kSolarTerms + term - 1);
  const unsigned char* bytes = &data::kTerms[i * data::kInstantBytes];
  const std::chrono::seconds since{Bytes24(bytes)};
  return std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{year} / 1 / 1}} +
         std::chrono::seconds{data::kTermStep} * (term - 1) + since;
}

// The published day of a term whose day is not its instant's, if it is one.
constexpr const data::PublishedTermDay* PublishedTermDayOf(int year, int term) noexcept {
  for (const data::PublishedTermDay& p : data::kPublishedTermDays) {
    if (p.year == year && p.term == term) return &p;
  }
  return nullptr;
}

// Where China's calendar and those that share its instants take their
// terms from (the Terms of nongli/lunisolar.h's rules): the instants of the
// data, and China's published term days that depart from them.  PublishedDay
// is asked with the offset at which the calendar reckons the instant's day.
struct ChineseTerms {
  static constexpr std::chrono::sys_seconds Instant(int year, int term) noexcept {
    return TermInstantAt(year, term);
  }
  static constexpr std::optional<std::chrono::sys_days> PublishedDay(
      int year, int term, std::int64_t /*offset*/) noexcept {
    if (const data::PublishedTermDay* p = PublishedTermDayOf(year, term)) {
      return std::chrono::sys_days{std::chrono::days{p->day}};
    }
    return std::nullopt;
  }
};
// A calendar of the same instants keeps China's published day where it
// reckons the day at China's meridian of the time (Korea before 1912, when it
// kept China's calendar; Vietnam from 1929 to 1967, at UTC+8): there its day
// is China's.  Elsewhere the day is its instant's.
struct SharedTerms : ChineseTerms {
  static constexpr std::optional<std::chrono::sys_days> PublishedDay(int year, int term,
                                                                     std::int64_t offset) noexcept {
    const std::int64_t china =
        ZoneOffsetAt(ChineseRules::kDayZones, TermInstantAt(year, term).time_since_epoch().count());
    if (offset != china) return std::nullopt;
    return ChineseTerms::PublishedDay(year, term, offset);
  }
};

}  // namespace detail

// The instant (UTC) at which term 1..24 of a Gregorian year of 1900..2200
// begins, to the second.  Its uncertainty is that of ΔT (Earth's rotation):
// observed up to 2026, predicted after with a standard error of 6 s by 2050,
// 10 s by 2100 and 20 s by 2200 (docs/near-midnight.md lists the days it
// could move).
[[nodiscard]] constexpr std::optional<std::chrono::sys_seconds> SolarTermInstant(
    int year, int term) noexcept {
  return ChineseCalendar::SolarTermInstant(year, term);
}

namespace detail {
inline constexpr int kFirstYearAtUtc8 = 1929;
inline constexpr std::chrono::seconds kUtc8{8 * 3600};
inline constexpr std::chrono::seconds kBeijingMeanTime{7 * 3600 + 45 * 60 + 40};

// The day of term 1..24 of a Gregorian year of the data: the civil day of its
// instant at the meridian of its time, or the published one where that
// departs from it.
// ChineseCalendar::SolarTermDay's rule, for every year of the data (1899's
// too, whose terms begin the months of January 1900).
constexpr std::chrono::sys_days TermDay(int year, int term) noexcept {
  if (const std::optional<std::chrono::sys_days> kept = ChineseTerms::PublishedDay(year, term, 0)) {
    return *kept;
  }
  return std::chrono::sys_days{
      ChineseCalendar::CalendarDay(TermInstantAt(year, term)).time_since_epoch()};
}
}  // namespace detail

// The day on which term 1..24 falls in a Gregorian year of 1900..2200: the
// civil date in China of its instant, except where the calendar of the year
// published another day (SolarTermDayDepartsFromInstant); as a sys_days like
// every day the library answers.
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> SolarTermDay(int year,
                                                                          int term) noexcept {
  return ChineseCalendar::SolarTermDay(year, term);
}

// The same day as a year_month_day (the form of version 3, kept).
[[nodiscard]] constexpr std::optional<std::chrono::year_month_day> SolarTermDate(
    int year, int term) noexcept {
  const auto day = SolarTermDay(year, term);
  if (!day) return std::nullopt;
  return std::chrono::year_month_day{*day};
}

// True for exactly the terms whose day (SolarTermDay) is kept as the calendar
// of its year published it, and is not the civil day in China of the instant
// computed today (SolarTermInstant): 1909 大寒 (published 01-21, instant 01-20
// 23:57 at Beijing's mean time), 1911 立夏 (05-07; 05-06 23:46), 1912 小寒
// (01-07; 01-06 23:53), 1912 寒露 (10-09; 10-08 23:52), 1912 小雪 (11-23;
// 11-22 23:34), 1913 秋分 (09-24; 09-23 23:38) and 1979 大寒 (01-21; 01-20
// 23:59:56 at UTC+8).  False for any other argument.
[[nodiscard]] constexpr bool SolarTermDayDepartsFromInstant(int year, int term) noexcept {
  return detail::PublishedTermDayOf(year, term) != nullptr;
}

// The solar term that falls on a civil date, 1..24.
[[nodiscard]] constexpr std::optional<int> SolarTermOn(std::chrono::year_month_day date) noexcept {
  return ChineseCalendar::SolarTermOn(date);
}

template <detail::OtherCivilDate Date>
[[nodiscard]] constexpr std::optional<int> SolarTermOn(const Date& date) noexcept {
  const auto day = detail::SysDayOf(date);
  if (!day) return std::nullopt;
  return SolarTermOn(std::chrono::year_month_day{*day});
}

// The days of the 24 terms of a Gregorian year of 1900..2200, term 1 first.
[[nodiscard]] constexpr std::optional<std::array<std::chrono::sys_days, kSolarTerms>> SolarTermDays(
    int year) noexcept {
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  std::array<std::chrono::sys_days, kSolarTerms> days{};
  for (int term = 1; term <= kSolarTerms; ++term) {
    days[static_cast<std::size_t>(term - 1)] = *SolarTermDay(year, term);
  }
  return days;
}

// The same days as year_month_day (the form of version 3, kept).
[[nodiscard]] constexpr std::optional<std::array<std::chrono::year_month_day, kSolarTerms>>
SolarTermDates(int year) noexcept {
  const auto days = SolarTermDays(year);
  if (!days) return std::nullopt;
  std::array<std::chrono::year_month_day, kSolarTerms> dates{};
  for (std::size_t i = 0; i < dates.size(); ++i) dates[i] = std::chrono::year_month_day{(*days)[i]};
  return dates;
}

}  // namespace nongli

#endif  // C++20
