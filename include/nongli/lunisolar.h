// nongli::LunisolarCalendar<Rules>: one lunisolar calendar of China's family,
// the engine that China's, Korea's and Vietnam's calendars are instances of
// (nongli::ChineseCalendar in nongli/chinese.h, nongli::KoreanCalendar in
// nongli/korea.h, nongli::VietnameseCalendar in nongli/vietnam.h).  Every
// instance answers the same questions with the same names and signatures:
//
//   ToLunar, ToGregorian               days and lunar dates, both ways
//   LunarMonthLength, LeapMonth, LunarNewYear, MonthsInLunarYear,
//   DaysInLunarYear, NextLunarMonth, PreviousLunarMonth
//   CalendarDay                        the day of an instant at the calendar's zones
//   SolarTermInstant, SolarTermDay, SolarTermOn, FourPillars
//                                      (with nongli/solar_terms.h and nongli/sexagenary.h)
//   FestivalOf, FestivalOn, FestivalName, LunarMonthName, LunarDayName,
//   ZodiacAnimal, YearName, SolarTermName  (with the calendar's names)
//
// The calendar is a type: a program holds it as a value (ChineseCalendar{})
// or as a template argument, and asks it, `calendar.ToLunar(day)`.  What
// differs from calendar to calendar is its Rules, a struct of constants and
// types:
//
//   Months          the generated tables of its months, in the layout of
//                   detail::ChineseMonths (nongli/lunar.h)
//   kDayZones       the zones at which its days are reckoned, a list of
//                   DayZone from the earliest; the day of a new moon or a
//                   term is its date there
//   kClockZones     the zones of the clock that reads a moment's day and
//                   hour for the pillars
//   Festival        its enumeration of festivals, and kFestivals, a
//                   FestivalDay for each value in order
//   Names           a struct of its names (MonthName, DayName, Animal,
//                   YearName, TermName, FestivalName, each taking a Script)
//   Terms           where the terms' instants come from, and any term day a
//                   published calendar kept apart from its instant
//   kName           "chinese", "korean", "vietnamese": the word programs use
//   kCountry        "China", "Korea", "Vietnam": whose calendar, for messages
//
// Names and Terms may be types defined in other headers: a question that
// needs them compiles once those are included (nongli/names.h and
// nongli/solar_terms.h for China's, nongli/korea_terms.h for Korea's terms),
// so that a conversion alone compiles no names and no instants.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "cycles.h"
#include "lunar.h"
#include "month_tables.h"
#include "term_names.h"

namespace nongli {

// From the instant `from` (UTC seconds since 1970-01-01 00:00) on, a
// calendar reckons its days (or its clock reads) `offset` seconds east of
// UTC.  A calendar's first zone begins at the earliest instant, kAlways.
struct DayZone {
  std::int64_t from;
  std::int32_t offset;
};
inline constexpr std::int64_t kAlways = std::numeric_limits<std::int64_t>::min();

// A festival's day in a calendar's rules: the day of an ordinary (not leap)
// month, or with day 0 the last day of the lunar year, the eve of the new year.
template <class Festival>
struct FestivalDay {
  int month;
  int day;
  Festival festival;
};

// Which day turns into which pillar: nongli/sexagenary.h.
enum class DayBoundary : std::uint8_t;
struct Pillars;

namespace detail {
// The offset of the zone in force at instant s, in a list of zones.
template <std::size_t N>
constexpr std::int64_t ZoneOffsetAt(const DayZone (&zones)[N], std::int64_t s) noexcept {
  std::int64_t offset = zones[0].offset;
  for (std::size_t i = 1; i < N && s >= zones[i].from; ++i) offset = zones[i].offset;
  return offset;
}
// A name from a list of names of an enumeration, empty for a value outside it.
template <class Enum, std::size_t N>
constexpr std::string_view ListedName(const std::string_view (&names)[N], Enum value) noexcept {
  const auto i = static_cast<std::size_t>(value);
  return i < N ? names[i] : std::string_view{};
}
// The terms every calendar of the family shares: nongli/solar_terms.h.
struct SharedTerms;
// The four pillars of a moment at a clock offset: nongli/sexagenary.h.
template <class Pillars = nongli::Pillars, class Boundary = DayBoundary>
struct PillarsOfMoment;
}  // namespace detail

template <class Rules>
class LunisolarCalendar {
  using Months = typename Rules::Months;

 public:
  using rules_type = Rules;
  using Festival = typename Rules::Festival;

  // "chinese", "korean" or "vietnamese".
  static constexpr std::string_view kName = Rules::kName;
  // "China", "Korea" or "Vietnam": the country whose calendar it is.
  static constexpr std::string_view kCountry = Rules::kCountry;

  // The first and last day of the calendar, 1900-01-01 and 2200-12-31, and
  // the lunar years it touches, 1899 to 2200.
  static constexpr std::chrono::sys_days kFirstDay = nongli::kFirstDay;
  static constexpr std::chrono::sys_days kLastDay = nongli::kLastDay;
  static constexpr int kFirstLunarYear = nongli::kFirstLunarYear;
  static constexpr int kLastLunarYear = nongli::kLastLunarYear;

  // ---------------------------------------------------------------------
  // Days and lunar dates

  // The lunar date of a civil date of 1900..2200, from sys_days,
  // year_month_day or any other form of <chrono>'s civil dates.
  [[nodiscard]] static constexpr std::optional<LunarDate> ToLunar(
      std::chrono::sys_days day) noexcept {
    return detail::LunarDateOf<Months>(day);
  }
  [[nodiscard]] static constexpr std::optional<LunarDate> ToLunar(
      std::chrono::year_month_day date) noexcept {
    if (!date.ok()) return std::nullopt;
    return ToLunar(std::chrono::sys_days{date});
  }
  template <detail::OtherCivilDate Date>
  [[nodiscard]] static constexpr std::optional<LunarDate> ToLunar(const Date& date) noexcept {
    const auto day = detail::SysDayOf(date);
    if (!day) return std::nullopt;
    return ToLunar(*day);
  }

  // The Gregorian day of a lunar date; nothing for a date the calendar lacks
  // (a leap month the year does not have, day 30 of a 29-day month) or
  // outside 1900..2200.
  [[nodiscard]] static constexpr std::optional<std::chrono::sys_days> ToGregorian(
      const LunarDate& date) noexcept {
    return detail::DayOf<Months>(date);
  }

  // ---------------------------------------------------------------------
  // Months and years

  [[nodiscard]] static constexpr std::optional<int> LunarMonthLength(int year, int month,
                                                                     bool leap = false) noexcept {
    return detail::MonthLength<Months>(year, month, leap);
  }
  [[nodiscard]] static constexpr std::optional<int> LeapMonth(int lunar_year) noexcept {
    return detail::LeapMonthOf<Months>(lunar_year);
  }
  [[nodiscard]] static constexpr std::optional<std::chrono::sys_days> LunarNewYear(
      int lunar_year) noexcept {
    return detail::NewYearIn<Months>(lunar_year);
  }
  [[nodiscard]] static constexpr std::optional<int> MonthsInLunarYear(int lunar_year) noexcept {
    return detail::MonthsIn<Months>(lunar_year);
  }
  [[nodiscard]] static constexpr std::optional<int> DaysInLunarYear(int lunar_year) noexcept {
    return detail::DaysIn<Months>(lunar_year);
  }
  [[nodiscard]] static constexpr std::optional<LunarMonth> NextLunarMonth(
      const LunarMonth& m) noexcept {
    return detail::MonthAfter<Months>(m);
  }
  [[nodiscard]] static constexpr std::optional<LunarMonth> PreviousLunarMonth(
      const LunarMonth& m) noexcept {
    return detail::MonthBefore<Months>(m);
  }

  // ---------------------------------------------------------------------
  // Instants and their days

  // The offset east of UTC at which the calendar reckons the day of an
  // instant, and the day itself.  Defined for every instant.
  [[nodiscard]] static constexpr std::chrono::seconds DayOffsetAt(
      std::chrono::sys_seconds instant) noexcept {
    return std::chrono::seconds{
        detail::ZoneOffsetAt(Rules::kDayZones, instant.time_since_epoch().count())};
  }
  [[nodiscard]] static constexpr std::chrono::local_days CalendarDay(
      std::chrono::sys_seconds instant) noexcept {
    const std::int64_t s = instant.time_since_epoch().count();
    return detail::DayAtOffset(s, detail::ZoneOffsetAt(Rules::kDayZones, s));
  }
  // The offset of the calendar's clock at a moment: where the pillars' day
  // and hour are read.
  [[nodiscard]] static constexpr std::chrono::seconds ClockOffsetAt(
      std::chrono::sys_seconds instant) noexcept {
    return std::chrono::seconds{
        detail::ZoneOffsetAt(Rules::kClockZones, instant.time_since_epoch().count())};
  }

  // ---------------------------------------------------------------------
  // Solar terms, 1 = 小寒 ... 24 = 冬至, and the four pillars (these need the
  // terms' instants: nongli/solar_terms.h, and nongli/sexagenary.h for the
  // pillars).

  // The instant (UTC) at which term 1..24 of a Gregorian year of 1900..2200
  // begins: the same for every calendar of the family.
  template <class R = Rules>
  [[nodiscard]] static constexpr std::optional<std::chrono::sys_seconds> SolarTermInstant(
      int year, int term) noexcept {
    if (year < nongli::kFirstYear || year > nongli::kLastYear || term < 1 || term > kSolarTerms) {
      return std::nullopt;
    }
    return R::Terms::Instant(year, term);
  }
  // The day term 1..24 falls on: the day of its instant at the calendar's
  // zones, or the day a calendar of the year published, where the rules keep
  // one apart.
  template <class R = Rules>
  [[nodiscard]] static constexpr std::optional<std::chrono::sys_days> SolarTermDay(
      int year, int term) noexcept {
    const std::optional<std::chrono::sys_seconds> instant = SolarTermInstant<R>(year, term);
    if (!instant) return std::nullopt;
    const std::int64_t offset =
        detail::ZoneOffsetAt(R::kDayZones, instant->time_since_epoch().count());
    if (const std::optional<std::chrono::sys_days> kept =
            R::Terms::PublishedDay(year, term, offset)) {
      return kept;
    }
    return std::chrono::sys_days{CalendarDay(*instant).time_since_epoch()};
  }
  // The term that falls on a civil date, 1..24.
  template <class R = Rules>
  [[nodiscard]] static constexpr std::optional<int> SolarTermOn(
      std::chrono::year_month_day date) noexcept {
    if (!date.ok()) return std::nullopt;
    const auto month = static_cast<int>(static_cast<unsigned>(date.month()));
    for (const int term : {2 * month - 1, 2 * month}) {
      if (SolarTermDay<R>(static_cast<int>(date.year()), term) == std::chrono::sys_days{date}) {
        return term;
      }
    }
    return std::nullopt;
  }
  template <class R = Rules>
  [[nodiscard]] static constexpr std::optional<int> SolarTermOn(
      std::chrono::sys_days day) noexcept {
    return SolarTermOn<R>(std::chrono::year_month_day{day});
  }
  template <detail::OtherCivilDate Date>
  [[nodiscard]] static constexpr std::optional<int> SolarTermOn(const Date& date) noexcept {
    const auto day = detail::SysDayOf(date);
    if (!day) return std::nullopt;
    return SolarTermOn(std::chrono::year_month_day{*day});
  }

  // The first and last moments FourPillars answers: 1900-01-01 00:00:00 to
  // 2200-12-31 23:59:59 by the calendar's clock.
  static constexpr std::chrono::sys_seconds kFirstPillarMoment =
      std::chrono::sys_seconds{nongli::kFirstDay} -
      ClockOffsetAt(std::chrono::sys_seconds{nongli::kFirstDay});
  static constexpr std::chrono::sys_seconds kLastPillarMoment =
      std::chrono::sys_seconds{nongli::kLastDay + std::chrono::days{1}} -
      ClockOffsetAt(std::chrono::sys_seconds{nongli::kLastDay}) - std::chrono::seconds{1};

  // The four pillars of a moment given in UTC, its day and hour read by the
  // calendar's clock; the year turns at 立春's instant and the month at each
  // odd term's.  Nothing outside kFirstPillarMoment..kLastPillarMoment, nor
  // for a DayBoundary outside its list.
  template <class Boundary = DayBoundary>
  [[nodiscard]] static constexpr auto FourPillars(std::chrono::sys_seconds utc,
                                                  Boundary boundary = Boundary{}) noexcept {
    return detail::PillarsOfMoment<Pillars, Boundary>::At(utc, ClockOffsetAt(utc), boundary,
                                                          kFirstPillarMoment, kLastPillarMoment);
  }

  // ---------------------------------------------------------------------
  // Festivals and names, in the calendar's language (China's in either
  // script; Korea's and Vietnam's have one writing, whichever is asked).  A
  // value outside its enumeration's list, or a number outside its range,
  // has no name: an empty one, or nothing.

  // The festival of a lunar date of the calendar, if any.
  [[nodiscard]] static constexpr std::optional<Festival> FestivalOf(
      const LunarDate& date) noexcept {
    if (!date.leap) {
      for (const FestivalDay<Festival>& f : Rules::kFestivals) {
        if (f.day != 0 && f.month == date.month && f.day == date.day) return f.festival;
      }
    }
    // The last day of the lunar year: the day after it is the new year's.
    const std::optional<std::chrono::sys_days> day = ToGregorian(date);
    if (day && *day + std::chrono::days{1} == LunarNewYear(date.year + 1)) return EveFestival();
    return std::nullopt;
  }
  // The festival of a civil date.
  [[nodiscard]] static constexpr std::optional<Festival> FestivalOn(
      std::chrono::sys_days day) noexcept {
    const std::optional<LunarDate> date = ToLunar(day);
    if (!date) return std::nullopt;
    if (!date->leap) {
      for (const FestivalDay<Festival>& f : Rules::kFestivals) {
        if (f.day != 0 && f.month == date->month && f.day == date->day) return f.festival;
      }
    }
    const std::optional<LunarDate> next = ToLunar(day + std::chrono::days{1});
    if (next && next->month == 1 && !next->leap && next->day == 1) return EveFestival();
    return std::nullopt;
  }
  [[nodiscard]] static constexpr std::optional<Festival> FestivalOn(
      std::chrono::year_month_day date) noexcept {
    if (!date.ok()) return std::nullopt;
    return FestivalOn(std::chrono::sys_days{date});
  }
  template <detail::OtherCivilDate Date>
  [[nodiscard]] static constexpr std::optional<Festival> FestivalOn(const Date& date) noexcept {
    const auto day = detail::SysDayOf(date);
    if (!day) return std::nullopt;
    return FestivalOn(*day);
  }
  // The festival's lunar month and day (0: the last day of the year).
  [[nodiscard]] static constexpr std::optional<FestivalDay<Festival>> FestivalDayOf(
      Festival festival) noexcept {
    for (const FestivalDay<Festival>& f : Rules::kFestivals) {
      if (f.festival == festival) return f;
    }
    return std::nullopt;
  }

  template <class R = Rules>
  [[nodiscard]] static constexpr std::string_view FestivalName(
      Festival festival, Script script = Script::Simplified) noexcept {
    return R::Names::FestivalName(festival, script);
  }
  // The month's name, a leap month's with its mark; nothing for a month
  // outside 1..12.
  template <class R = Rules>
  [[nodiscard]] static constexpr std::optional<std::string_view> LunarMonthName(
      int month, bool leap = false, Script script = Script::Simplified) noexcept {
    if (month < 1 || month > 12 || !detail::KnownScript(script)) return std::nullopt;
    return R::Names::MonthName(month, leap, script);
  }
  // The name of day 1..30 of a lunar month.
  template <class R = Rules>
  [[nodiscard]] static constexpr std::optional<std::string_view> LunarDayName(
      int day, Script script = Script::Simplified) noexcept {
    if (day < 1 || day > 30 || !detail::KnownScript(script)) return std::nullopt;
    return R::Names::DayName(day, script);
  }
  // The year's animal in the calendar's zodiac, and its stem-and-branch name
  // in the calendar's language.  Defined for every lunar year.
  template <class R = Rules>
  [[nodiscard]] static constexpr std::string_view ZodiacAnimal(
      int lunar_year, Script script = Script::Simplified) noexcept {
    if (!detail::KnownScript(script)) return {};
    return R::Names::Animal(YearSexagenary(lunar_year) % 12, script);
  }
  template <class R = Rules>
  [[nodiscard]] static constexpr std::string_view YearName(
      int lunar_year, Script script = Script::Simplified) noexcept {
    if (!detail::KnownScript(script)) return {};
    return R::Names::YearName(YearSexagenary(lunar_year), script);
  }
  // The name of solar term 1..24.
  template <class R = Rules>
  [[nodiscard]] static constexpr std::optional<std::string_view> SolarTermName(
      int term, Script script = Script::Simplified) noexcept {
    if (term < 1 || term > kSolarTerms || !detail::KnownScript(script)) return std::nullopt;
    return R::Names::TermName(term, script);
  }

 private:
  static constexpr Festival EveFestival() noexcept {
    for (const FestivalDay<Festival>& f : Rules::kFestivals) {
      if (f.day == 0) return f.festival;
    }
    return Festival{};
  }
};

}  // namespace nongli

#endif  // C++20
