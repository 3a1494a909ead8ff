// nongli::ChineseCalendar: China's calendar as an instance of the engine
// (nongli/lunisolar.h), the rules the library's free functions of China's
// calendar answer by (nongli::ToLunar, LunarMonthLength, SolarTermDay,
// LunarFestivalOn, FourPillars ... are its names): China's generated tables,
// its days reckoned at Beijing's mean time (UTC+7:45:40) before 1929 and at
// UTC+8 from then on, its pillars read at UTC+8, its festivals, and its names
// in simplified or traditional characters (nongli/names.h).
//
//   constexpr nongli::ChineseCalendar china;
//   auto lunar = china.ToLunar(std::chrono::sys_days{2013y / May / 21});  // {2013, 4, false, 12}
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lunar.h"
#include "lunisolar.h"

namespace nongli {

// Traditional festivals of the lunar calendar, on fixed days of ordinary (not
// leap) months, and New Year's Eve, the last day of the lunar year.
enum class LunarFestival : std::uint8_t {
  SpringFestival,       // 1st month, day 1
  LanternFestival,      // 1st month, day 15
  DragonBoatFestival,   // 5th month, day 5
  QixiFestival,         // 7th month, day 7
  MidAutumnFestival,    // 8th month, day 15
  DoubleNinthFestival,  // 9th month, day 9
  LabaFestival,         // 12th month, day 8
  NewYearsEve,          // the day before the 1st month
};
inline constexpr std::size_t kLunarFestivals =
    static_cast<std::size_t>(LunarFestival::NewYearsEve) + 1;

namespace detail {
struct ChineseNames;  // nongli/names.h
struct ChineseTerms;  // nongli/solar_terms.h
}  // namespace detail

struct ChineseRules {
  using Months = detail::ChineseMonths;
  using Festival = LunarFestival;
  using Names = detail::ChineseNames;
  using Terms = detail::ChineseTerms;
  static constexpr std::string_view kName = "chinese";
  static constexpr std::string_view kCountry = "China";
  static constexpr DayZone kDayZones[] = {
      {kAlways, 7 * 3600 + 45 * 60 + 40},                   // Beijing's mean time
      {-1293840000 - (7 * 3600 + 45 * 60 + 40), 8 * 3600},  // 1929-01-01 00:00 there: UTC+8
  };
  static constexpr DayZone kClockZones[] = {{kAlways, 8 * 3600}};
  static constexpr FestivalDay<LunarFestival> kFestivals[] = {
      {1, 1, LunarFestival::SpringFestival},     {1, 15, LunarFestival::LanternFestival},
      {5, 5, LunarFestival::DragonBoatFestival}, {7, 7, LunarFestival::QixiFestival},
      {8, 15, LunarFestival::MidAutumnFestival}, {9, 9, LunarFestival::DoubleNinthFestival},
      {12, 8, LunarFestival::LabaFestival},      {12, 0, LunarFestival::NewYearsEve},
  };
};

using ChineseCalendar = LunisolarCalendar<ChineseRules>;

}  // namespace nongli

#endif  // C++20
