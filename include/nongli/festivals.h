// Traditional festivals of the lunar calendar, observances of the Gregorian
// calendar and western star signs.  Part of nongli/calendar.h.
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
#include "lunar.h"

namespace nongli {

// ---------------------------------------------------------------------------
// Traditional festivals of the lunar calendar, on fixed days of ordinary (not
// leap) months, and New Year's Eve, the last day of the lunar year.

// (LunarFestival and China's rules for its days: nongli/chinese.h.)

// The festival of a lunar date, given the lunar date of the day after it
// (which tells New Year's Eve).
[[nodiscard]] constexpr std::optional<LunarFestival> LunarFestivalOf(
    const LunarDate& date, const std::optional<LunarDate>& next_day) noexcept {
  if (!date.leap) {
    for (const auto& f : ChineseRules::kFestivals) {
      if (f.day != 0 && f.month == date.month && f.day == date.day) return f.festival;
    }
  }
  if (next_day && next_day->month == 1 && !next_day->leap && next_day->day == 1) {
    return LunarFestival::NewYearsEve;
  }
  return std::nullopt;
}

// The festival of a civil date of the calendar.
[[nodiscard]] constexpr std::optional<LunarFestival> LunarFestivalOn(
    std::chrono::sys_days day) noexcept {
  return ChineseCalendar::FestivalOn(day);
}

[[nodiscard]] constexpr std::optional<LunarFestival> LunarFestivalOn(
    std::chrono::year_month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  return LunarFestivalOn(std::chrono::sys_days{date});
}

template <detail::OtherCivilDate Date>
[[nodiscard]] constexpr std::optional<LunarFestival> LunarFestivalOn(const Date& date) noexcept {
  const auto day = detail::SysDayOf(date);
  if (!day) return std::nullopt;
  return LunarFestivalOn(*day);
}

// ---------------------------------------------------------------------------
// Observances of the Gregorian calendar: fixed days, and three movable days
// that take the place of a fixed one where they meet.  Each is kept from the
// year it was first kept on its day (ObservanceFirstYear): 国庆节 from 1950,
// 儿童节 from 1950, 建军节 from 1933 ...  ObservanceOn answers so;
// ObservanceRuleOn names the day of the rule in any year.  The years and their
// sources: docs/observances.md.

enum class Observance : std::uint8_t {
  NewYearsDay,              // 1 January
  WetlandsDay,              // 2 February
  MeteorologyFestival,      // 10 February
  ValentinesDay,            // 14 February
  EarCareDay,               // 3 March
  WomensDay,                // 8 March
  ArborDay,                 // 12 March
  PoliceDay,                // 14 March
  ConsumerRightsDay,        // 15 March
  ForestDay,                // 21 March
  WaterDay,                 // 22 March
  MeteorologicalDay,        // 23 March
  AprilFoolsDay,            // 1 April
  HealthDay,                // 7 April
  EarthDay,                 // 22 April
  LabourDay,                // 1 May
  YouthDay,                 // 4 May
  RedCrossDay,              // 8 May
  NursesDay,                // 12 May
  FamilyDay,                // 15 May
  TelecommunicationDay,     // 17 May
  MuseumDay,                // 18 May
  DisabilityAssistanceDay,  // 19 May
  MilkDay,                  // 23 May
  NoTobaccoDay,             // 31 May
  ChildrensDay,             // 1 June
  EnvironmentDay,           // 5 June
  EyeCareDay,               // 6 June
  OlympicDay,               // 23 June
  LandDay,                  // 25 June
  AntiDrugDay,              // 26 June
  PartyFoundingDay,         // 1 July
  PopulationDay,            // 11 July
  ArmyDay,                  // 1 August
  LiteracyDay,              // 8 September
  TeachersDay,              // 10 September
  PeaceDay,                 // 17 September
  DentalCareDay,            // 20 September
  DeafDay,                  // 22 September
  TourismDay,               // 27 September
  NationalDay,              // 1 October
  AnimalDay,                // 4 October
  SeniorsDay,               // 6 October
  HabitatDay,               // 7 October
  PostDay,                  // 9 October
  WhiteCaneDay,             // 15 October
  FoodDay,                  // 16 October
  Halloween,                // 31 October
  JournalistsDay,           // 8 November
  FireSafetyDay,            // 9 November
  StudentsDay,              // 17 November
  FootballDay,              // 9 December
  ChristmasEve,             // 24 December
  ChristmasDay,             // 25 December
  MothersDay,               // second Sunday of May
  FathersDay,               // third Sunday of June
  Thanksgiving,             // fourth Thursday of November
};
inline constexpr std::size_t kObservances = static_cast<std::size_t>(Observance::Thanksgiving) + 1;

namespace detail {
struct FixedObservance {
  unsigned month;
  unsigned day;
  Observance observance;
  int first_year;  // the first year kept on this day
};
// Where the table's day is not the observance's own (a day of a week, or no
// day any act gives), the year is that of the observance the name stands for.
// clang-format off
inline constexpr FixedObservance kFixedObservances[] = {
    // 1912-01-01, the Republic's first day by the Gregorian calendar; named
    // 元旦 by the CPPCC's plenary session of 1949-09-27.
    {1, 1, Observance::NewYearsDay, 1912},
    {2, 2, Observance::WetlandsDay, 1997},                // World Wetlands Day (Ramsar)
    {2, 10, Observance::MeteorologyFestival, 1991},       // weather festival, Issy-les-Moulineaux
    {2, 14, Observance::ValentinesDay, 496},              // feast of St Valentine, Gelasius I
    {3, 3, Observance::EarCareDay, 2000},                 // 全国爱耳日, 中国残联 and others
    {3, 8, Observance::WomensDay, 1914},                  // first on 8 March; China 1924
    {3, 12, Observance::ArborDay, 1928},                  // 国民政府; NPCSC again 1979-02-23
    {3, 14, Observance::PoliceDay, 2004},                 // the press only (人民公安报 2012-03-05)
    {3, 15, Observance::ConsumerRightsDay, 1983},         // Consumers International
    {3, 21, Observance::ForestDay, 1972},                 // World Forestry Day, FAO 1971
    {3, 22, Observance::WaterDay, 1993},                  // UN General Assembly res. 47/193
    {3, 23, Observance::MeteorologicalDay, 1961},         // WMO Executive Council, 1960
    {4, 1, Observance::AprilFoolsDay, 1561},              // first clear record, Eduard de Dene
    {4, 7, Observance::HealthDay, 1950},                  // World Health Day, WHO
    {4, 22, Observance::EarthDay, 1970},
    {5, 1, Observance::LabourDay, 1890},                  // Second International 1889; China 1920
    {5, 4, Observance::YouthDay, 1939},                   // 陕甘宁边区 youth federation
    {5, 8, Observance::RedCrossDay, 1948},                // League of Red Cross Societies
    {5, 12, Observance::NursesDay, 1974},                 // ICN: from 1965, on 12 May from 1974
    {5, 15, Observance::FamilyDay, 1994},                 // UN General Assembly res. 47/237
    {5, 17, Observance::TelecommunicationDay, 1969},      // ITU
    {5, 18, Observance::MuseumDay, 1977},                 // ICOM
    {5, 19, Observance::DisabilityAssistanceDay, 1991},   // 3rd Sunday of May, 19th in 1991
    {5, 23, Observance::MilkDay, 1961},                   // International Dairy Federation
    {5, 31, Observance::NoTobaccoDay, 1989},              // WHA42.19 (7 April in 1988)
    {6, 1, Observance::ChildrensDay, 1950},               // WIDF 1949; 政务院 1949-12-23
    {6, 5, Observance::EnvironmentDay, 1973},             // UN General Assembly res. 2994
    {6, 6, Observance::EyeCareDay, 1996},                 // 全国爱眼日 (5 May from 1992)
    {6, 23, Observance::OlympicDay, 1948},                // IOC
    {6, 25, Observance::LandDay, 1991},                   // 全国土地日, State Council
    {6, 26, Observance::AntiDrugDay, 1988},               // UN General Assembly res. 42/112
    {7, 1, Observance::PartyFoundingDay, 1941},           // CPC Central Committee, June 1941
    {7, 11, Observance::PopulationDay, 1990},             // UNDP Governing Council, 1989
    {8, 1, Observance::ArmyDay, 1933},                    // 中华苏维埃 government, 1933-06-30
    {9, 8, Observance::LiteracyDay, 1967},                // UNESCO, 1966
    {9, 10, Observance::TeachersDay, 1985},               // NPCSC, 1985-01-21
    {9, 17, Observance::PeaceDay, 1982},                  // UN General Assembly res. 36/67
    {9, 20, Observance::DentalCareDay, 1989},             // 全国爱牙日, Ministry of Health
    {9, 22, Observance::DeafDay, 1958},                   // WFD: 4th Sunday of September
    {9, 27, Observance::TourismDay, 1980},                // UNWTO General Assembly, 1979
    {10, 1, Observance::NationalDay, 1950},               // 中央人民政府委员会, 1949-12-02
    {10, 4, Observance::AnimalDay, 1929},                 // on 4 October from 1929
    {10, 6, Observance::SeniorsDay, 1991},                // UN Day of Older Persons (1 October)
    {10, 7, Observance::HabitatDay, 1986},                // UN res. 40/202: 1st Monday of October
    {10, 9, Observance::PostDay, 1969},                   // UPU Congress, Tokyo
    {10, 15, Observance::WhiteCaneDay, 1964},             // White Cane Safety Day; WBU 1984
    {10, 16, Observance::FoodDay, 1981},                  // FAO Conference, 1979
    {10, 31, Observance::Halloween, 835},                 // eve of All Saints' (1 November, 835)
    {11, 8, Observance::JournalistsDay, 2000},            // 中国记者节, State Council
    {11, 9, Observance::FireSafetyDay, 1992},             // 全国消防日, Ministry of Public Security
    {11, 17, Observance::StudentsDay, 1941},              // International Students' Council
    {12, 9, Observance::FootballDay, 1978},               // as almanacs give it; no act on record
    {12, 24, Observance::ChristmasEve, 336},              // with Christmas
    {12, 25, Observance::ChristmasDay, 336},              // Chronograph of 354: Rome, 336
};
// clang-format on

struct MovableObservance {
  std::chrono::month month;
  std::chrono::weekday_indexed weekday;
  Observance observance;
  int first_year;  // the first year kept on this day
};
inline constexpr MovableObservance kMovableObservances[] = {
    // Grafton, West Virginia, 1908-05-10; national in the United States 1914.
    {std::chrono::May, std::chrono::Sunday[2], Observance::MothersDay, 1908},
    // Spokane, Washington, 1910-06-19.
    {std::chrono::June, std::chrono::Sunday[3], Observance::FathersDay, 1910},
    // The fourth Thursday by United States Public Law 77-379 of 1941-12-26,
    // from 1942 (before, from 1863, the last Thursday).
    {std::chrono::November, std::chrono::Thursday[4], Observance::Thanksgiving, 1942},
};

// Every observance has exactly one rule, fixed or movable.
constexpr bool EachObservanceHasOneRule() {
  std::array<int, kObservances> rules{};
  for (const auto& f : kFixedObservances) ++rules[static_cast<std::size_t>(f.observance)];
  for (const auto& m : kMovableObservances) ++rules[static_cast<std::size_t>(m.observance)];
  for (const int n : rules) {
    if (n != 1) return false;
  }
  return true;
}
static_assert(EachObservanceHasOneRule(), "an observance without a rule, or with two");

// The observance whose rule falls on a day, the movable days first; with
// `kept`, only those kept in the day's year.
constexpr std::optional<Observance> ObservanceOfDay(std::chrono::year_month_day date,
                                                    bool kept) noexcept {
  if (!date.ok()) return std::nullopt;
  const int year = static_cast<int>(date.year());
  for (const auto& m : kMovableObservances) {
    if (date.month() == m.month && (!kept || year >= m.first_year) &&
        std::chrono::sys_days{date} == std::chrono::sys_days{date.year() / m.month / m.weekday}) {
      return m.observance;
    }
  }
  const auto month = static_cast<unsigned>(date.month());
  const auto day = static_cast<unsigned>(date.day());
  for (const auto& f : kFixedObservances) {
    if (f.month == month && f.day == day && (!kept || year >= f.first_year)) return f.observance;
  }
  return std::nullopt;
}
}  // namespace detail

// Whether a Gregorian month holds an observance that moves with the weekday
// (the second Sunday of May, the third Sunday of June, the fourth Thursday of
// November).
[[nodiscard]] constexpr bool HasMovableObservance(std::chrono::month month) noexcept {
  for (const auto& m : detail::kMovableObservances) {
    if (m.month == month) return true;
  }
  return false;
}

// The first year an observance was kept on its day: 1950 for 国庆节; nothing
// for a value outside the list.
[[nodiscard]] constexpr std::optional<int> ObservanceFirstYear(Observance observance) noexcept {
  for (const auto& f : detail::kFixedObservances) {
    if (f.observance == observance) return f.first_year;
  }
  for (const auto& m : detail::kMovableObservances) {
    if (m.observance == observance) return m.first_year;
  }
  return std::nullopt;
}

// The observance of a Gregorian day (the civil date), from the year it was
// first kept: 2024-10-01 is 国庆节, 1900-10-01 none.
[[nodiscard]] constexpr std::optional<Observance> ObservanceOn(
    std::chrono::year_month_day date) noexcept {
  return detail::ObservanceOfDay(date, true);
}

template <detail::OtherCivilDate Date>
[[nodiscard]] constexpr std::optional<Observance> ObservanceOn(const Date& date) noexcept {
  const auto day = detail::SysDayOf(date);
  if (!day) return std::nullopt;
  return ObservanceOn(std::chrono::year_month_day{*day});
}

// The observance whose rule falls on a Gregorian day, in any year, kept then
// or not: 1900-10-01 is 国庆节 here.  For a table of the days by their rules
// alone, as the dialogue program names them.
[[nodiscard]] constexpr std::optional<Observance> ObservanceRuleOn(
    std::chrono::year_month_day date) noexcept {
  return detail::ObservanceOfDay(date, false);
}

// ---------------------------------------------------------------------------
// Western star signs, each from a day of one month to a day of the next.

enum class StarSign : std::uint8_t {
  Aries,
  Taurus,
  Gemini,
  Cancer,
  Leo,
  Virgo,
  Libra,
  Scorpio,
  Sagittarius,
  Capricorn,
  Aquarius,
  Pisces,
};
inline constexpr std::size_t kStarSigns = static_cast<std::size_t>(StarSign::Pisces) + 1;

namespace detail {
// The last day of each month that still belongs to the sign the month begins
// in; from the day after, the month is in the next sign.
inline constexpr unsigned kLastDayOfFirstSign[12] = {19, 18, 20, 19, 20, 21,
                                                     22, 22, 22, 23, 21, 21};
}  // namespace detail

// The star sign of a day of the year (a civil date; the sign's own turn at
// the Sun's instant is not reckoned).
[[nodiscard]] constexpr std::optional<StarSign> StarSignOf(std::chrono::month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  const auto month = static_cast<unsigned>(date.month());
  // January begins in Capricorn, the tenth sign from Aries.
  const unsigned first_sign = (month + 8) % 12;
  const bool later = static_cast<unsigned>(date.day()) > detail::kLastDayOfFirstSign[month - 1];
  return static_cast<StarSign>((first_sign + (later ? 1 : 0)) % 12);
}

[[nodiscard]] constexpr std::optional<StarSign> StarSignOf(
    std::chrono::year_month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  return StarSignOf(date.month() / date.day());
}

template <detail::OtherCivilDate Date>
[[nodiscard]] constexpr std::optional<StarSign> StarSignOf(const Date& date) noexcept {
  const auto day = detail::SysDayOf(date);
  if (!day) return std::nullopt;
  return StarSignOf(std::chrono::year_month_day{*day});
}

}  // namespace nongli

#endif  // C++20
