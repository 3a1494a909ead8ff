// nongli: the traditional Chinese calendar for the Gregorian years 1901 to
// 2050, in the manner of <chrono>'s civil calendar.
//
// Everything here is a pure function of its arguments and of the two compiled
// tables (nongli/tables.h): constexpr, noexcept, no allocation, no locale, no
// clock.  Answers are numbers and small types first; a question without an
// answer gives an empty std::optional.  Names are UTF-8 std::string_views into
// constant data.
//
//   using namespace std::chrono;
//   auto lunar = nongli::ToLunar(2013y / May / 21);  // {2013, 4, false, 12}
//   auto name = nongli::LunarMonthName(lunar->month, lunar->leap);  // "四月"
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "nongli/tables.h"

namespace nongli {

// ---------------------------------------------------------------------------
// Lunar dates

// A day of the lunar calendar.  The lunar year is the Gregorian year in which
// its first month begins; month is 1..12, and a leap month carries the number
// of the month it follows with `leap` set; day is 1..30.
struct LunarDate {
  int year;
  int month;
  bool leap;
  int day;
  friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
};

// The first and last day that the conversions cover.
inline constexpr std::chrono::sys_days kFirstDay{std::chrono::year{kFirstYear} / 1 / 1};
inline constexpr std::chrono::sys_days kLastDay{std::chrono::year{kLastYear} / 12 / 31};

namespace detail {

// The lunar months from the one holding 1 January 1901 to the one after the
// month holding 31 December 2050, derived from LunarYearTable while compiling.
// Each year's row describes the months from the one holding its 1 January; the
// months that begin within the year are taken from it.
struct MonthStart {
  std::int32_t first;  // days since 1970-01-01 of the month's first day
  int number;          // 1..12
  bool leap;
};

inline constexpr std::size_t kMaxMonths = 2000;

struct MonthList {
  std::array<MonthStart, kMaxMonths> months{};
  std::size_t size = 0;
};

constexpr std::int32_t DayNumber(int year, unsigned month, unsigned day) {
  return static_cast<std::int32_t>(std::chrono::sys_days{
      std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}}
                                       .time_since_epoch()
                                       .count());
}

constexpr MonthList WalkLunarYearTable() {
  MonthList list;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const auto& row = LunarYearTable[static_cast<std::size_t>(year - kFirstYear)];
    const int first_day = row[0] & 0x7F;  // lunar day of 1 January
    const unsigned lengths = (unsigned{row[1]} << 8) | row[2];
    const int leap_after = row[3];
    const std::int32_t next_new_year = DayNumber(year + 1, 1, 1);
    if (first_day < 1 || first_day > 30 || leap_after > 12) throw "malformed lunar table row";

    std::int32_t first = DayNumber(year, 1, 1) - (first_day - 1);
    int number = (row[0] & 0x80) != 0 ? 12 : 11;
    bool leap = false;
    bool reached_next_year = false;
    for (int i = 0; i < 16; ++i) {
      if (i == 0 && year > kFirstYear && first_day > 1) {
        // The month holding 1 January began in the year before (and is a leap
        // month when that one was).
        const MonthStart& last = list.months[list.size - 1];
        if (last.first != first || last.number != number) {
          throw "a lunar table row disagrees with the row before it";
        }
      } else if (first < next_new_year || year == kLastYear) {
        if (list.size == kMaxMonths) throw "too many lunar months";
        list.months[list.size++] = {first, number, leap};
      }
      if (first >= next_new_year) {
        reached_next_year = true;
        break;
      }
      first += ((lengths >> (15 - i)) & 1U) != 0 ? 30 : 29;
      if (!leap && number == leap_after) {
        leap = true;
      } else {
        number = number % 12 + 1;
        leap = false;
      }
    }
    if (!reached_next_year) throw "a lunar table row ends before the year does";
  }
  return list;
}

inline constexpr MonthList kMonthList = WalkLunarYearTable();
// The months of the index, the last one only marking where the one before ends.
inline constexpr std::size_t kMonthCount = kMonthList.size;

// A month of the index: its first day as days since kIndexBase, its number
// with the leap mark in bit 7, and its lunar year as an offset from 1900.
struct IndexMonth {
  std::uint16_t first;
  std::uint8_t number_leap;
  std::uint8_t year_offset;
};

inline constexpr int kIndexFirstYear = kFirstYear - 1;  // the year of the first month
inline constexpr std::chrono::sys_days kIndexBase{std::chrono::days{kMonthList.months[0].first}};
// Days of the index come in buckets of 16, each naming the month that holds its
// first day.  A month is longer than a bucket, so a bucket's days lie in that
// month or the next.
inline constexpr int kBucketShift = 4;
inline constexpr std::size_t kBucketCount =
    static_cast<std::size_t>(((kLastDay - kIndexBase).count() >> kBucketShift) + 1);
inline constexpr std::size_t kLunarYearCount = kYears + 1;  // 1900..2050

struct LunarIndex {
  std::array<IndexMonth, kMonthCount> months{};
  std::array<std::uint16_t, kBucketCount> buckets{};
  // Per lunar year: where its first month would stand in `months` (months
  // before the index's first one counted too, so 1900's is negative), and the
  // month followed by its leap month (0 for none within the index).
  std::array<std::int16_t, kLunarYearCount> first_month{};
  std::array<std::uint8_t, kLunarYearCount> leap_month{};
};

constexpr LunarIndex BuildLunarIndex() {
  LunarIndex index;
  int year = kIndexFirstYear;
  bool year_seen = false;
  for (std::size_t i = 0; i < kMonthCount; ++i) {
    const MonthStart& m = kMonthList.months[i];
    if (m.number == 1 && !m.leap) {
      ++year;
      year_seen = false;
    }
    const auto y = static_cast<std::size_t>(year - kIndexFirstYear);
    if (!year_seen && y < kLunarYearCount) {
      index.first_month[y] = static_cast<std::int16_t>(static_cast<int>(i) - (m.number - 1));
      year_seen = true;
    }
    if (m.leap && y < kLunarYearCount) index.leap_month[y] = static_cast<std::uint8_t>(m.number);
    const std::int32_t first = m.first - kMonthList.months[0].first;
    if (first > 0xFFFF) throw "the index outgrows its 16-bit days";
    index.months[i] = {static_cast<std::uint16_t>(first),
                       static_cast<std::uint8_t>(m.number | (m.leap ? 0x80 : 0)),
                       static_cast<std::uint8_t>(year - kIndexFirstYear)};
  }
  std::size_t month = 0;
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    const auto day = static_cast<std::int32_t>(b << kBucketShift);
    while (index.months[month + 1].first <= day) ++month;
    index.buckets[b] = static_cast<std::uint16_t>(month);
  }
  return index;
}

inline constexpr LunarIndex kLunarIndex = BuildLunarIndex();

// Where the month of a lunar date stands in the index, if it is there.
constexpr std::optional<std::size_t> FindMonth(int year, int month, bool leap) noexcept {
  if (year < kIndexFirstYear || year > kLastYear || month < 1 || month > 12) return std::nullopt;
  const auto y = static_cast<std::size_t>(year - kIndexFirstYear);
  const int leap_month = kLunarIndex.leap_month[y];
  const bool after_leap = leap_month != 0 && (month > leap_month || (month == leap_month && leap));
  const int i = kLunarIndex.first_month[y] + (month - 1) + (after_leap ? 1 : 0);
  if (i < 0 || static_cast<std::size_t>(i) + 1 >= kMonthCount) return std::nullopt;
  const IndexMonth& m = kLunarIndex.months[static_cast<std::size_t>(i)];
  if (m.year_offset != y || m.number_leap != (month | (leap ? 0x80 : 0))) return std::nullopt;
  return static_cast<std::size_t>(i);
}

}  // namespace detail

// The lunar date of a Gregorian day from 1 January 1901 to 31 December 2050.
[[nodiscard]] constexpr std::optional<LunarDate> ToLunar(std::chrono::sys_days day) noexcept {
  if (day < kFirstDay || day > kLastDay) return std::nullopt;
  const auto offset = static_cast<std::int32_t>((day - detail::kIndexBase).count());
  std::size_t i =
      detail::kLunarIndex.buckets[static_cast<std::size_t>(offset) >> detail::kBucketShift];
  if (offset >= detail::kLunarIndex.months[i + 1].first) ++i;
  const detail::IndexMonth& m = detail::kLunarIndex.months[i];
  return LunarDate{.year = detail::kIndexFirstYear + m.year_offset,
                   .month = m.number_leap & 0x7F,
                   .leap = (m.number_leap & 0x80) != 0,
                   .day = offset - m.first + 1};
}

[[nodiscard]] constexpr std::optional<LunarDate> ToLunar(
    std::chrono::year_month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  return ToLunar(std::chrono::sys_days{date});
}

// The length of a lunar month, 29 or 30 days; nothing for a month that the
// year lacks (a leap month it does not have) or that lies outside the table.
[[nodiscard]] constexpr std::optional<int> LunarMonthLength(int year, int month,
                                                            bool leap = false) noexcept {
  const auto i = detail::FindMonth(year, month, leap);
  if (!i) return std::nullopt;
  return detail::kLunarIndex.months[*i + 1].first - detail::kLunarIndex.months[*i].first;
}

// The Gregorian day of a lunar date.  A date that does not exist (a leap month
// the year lacks, day 30 of a 29-day month) or that lies outside 1901..2050 has
// none; nothing is moved to another day.
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> ToGregorian(
    const LunarDate& date) noexcept {
  const auto i = detail::FindMonth(date.year, date.month, date.leap);
  if (!i || date.day < 1) return std::nullopt;
  const int first = detail::kLunarIndex.months[*i].first;
  if (date.day > detail::kLunarIndex.months[*i + 1].first - first) return std::nullopt;
  const std::chrono::sys_days day = detail::kIndexBase + std::chrono::days{first + date.day - 1};
  if (day < kFirstDay || day > kLastDay) return std::nullopt;
  return day;
}

// ---------------------------------------------------------------------------
// Solar terms: 1 = 小寒 (minor cold, early January) ... 24 = 冬至 (winter
// solstice); month M holds terms 2M - 1 and 2M.

inline constexpr int kSolarTerms = 24;

// The solar term that falls on the day, 1..24.
[[nodiscard]] constexpr std::optional<int> SolarTermOn(std::chrono::year_month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  const int year = static_cast<int>(date.year());
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  const auto month = static_cast<unsigned>(date.month());
  const auto day = static_cast<unsigned>(date.day());
  const std::uint8_t days =
      SolarTermTable[static_cast<std::size_t>(year - kFirstYear) * 12 + month - 1];
  if (day == 15U - (days >> 4U)) return static_cast<int>(2 * month - 1);
  if (day == 15U + (days & 0x0FU)) return static_cast<int>(2 * month);
  return std::nullopt;
}

// The day on which term 1..24 falls in a Gregorian year of 1901..2050.
[[nodiscard]] constexpr std::optional<std::chrono::year_month_day> SolarTermDate(
    int year, int term) noexcept {
  if (year < kFirstYear || year > kLastYear || term < 1 || term > kSolarTerms) return std::nullopt;
  const auto month = static_cast<unsigned>((term + 1) / 2);
  const std::uint8_t days =
      SolarTermTable[static_cast<std::size_t>(year - kFirstYear) * 12 + month - 1];
  const unsigned day = term % 2 == 1 ? 15 - (days >> 4U) : 15 + (days & 0x0FU);
  return std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
}

// ---------------------------------------------------------------------------
// The year cycles: ten heavenly stems and twelve earthly branches, whose
// pairs name the years in a cycle of sixty (1984 is 甲子, its first year).
// They turn at the lunar new year: ask with the lunar year.

enum class Stem : std::uint8_t { Jia, Yi, Bing, Ding, Wu, Ji, Geng, Xin, Ren, Gui };
enum class Branch : std::uint8_t { Zi, Chou, Yin, Mao, Chen, Si, Wu, Wei, Shen, You, Xu, Hai };

namespace detail {
constexpr int PositiveModulo(int value, int divisor) {
  return (value % divisor + divisor) % divisor;
}
inline constexpr int kCycleEpochYear = 4;  // a 甲子 year
}  // namespace detail

[[nodiscard]] constexpr Stem YearStem(int lunar_year) noexcept {
  return static_cast<Stem>(detail::PositiveModulo(lunar_year - detail::kCycleEpochYear, 10));
}
[[nodiscard]] constexpr Branch YearBranch(int lunar_year) noexcept {
  return static_cast<Branch>(detail::PositiveModulo(lunar_year - detail::kCycleEpochYear, 12));
}

// ---------------------------------------------------------------------------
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

namespace detail {
struct LunarFestivalDay {
  int month;
  int day;
  LunarFestival festival;
};
inline constexpr LunarFestivalDay kLunarFestivalDays[] = {
    {1, 1, LunarFestival::SpringFestival},     {1, 15, LunarFestival::LanternFestival},
    {5, 5, LunarFestival::DragonBoatFestival}, {7, 7, LunarFestival::QixiFestival},
    {8, 15, LunarFestival::MidAutumnFestival}, {9, 9, LunarFestival::DoubleNinthFestival},
    {12, 8, LunarFestival::LabaFestival},
};
}  // namespace detail

[[nodiscard]] constexpr std::optional<LunarFestival> LunarFestivalOn(
    std::chrono::sys_days day) noexcept {
  const std::optional<LunarDate> lunar = ToLunar(day);
  if (!lunar) return std::nullopt;
  if (!lunar->leap) {
    for (const auto& f : detail::kLunarFestivalDays) {
      if (f.month == lunar->month && f.day == lunar->day) return f.festival;
    }
  }
  const std::optional<LunarDate> next = ToLunar(day + std::chrono::days{1});
  if (next && next->month == 1 && !next->leap && next->day == 1) return LunarFestival::NewYearsEve;
  return std::nullopt;
}

[[nodiscard]] constexpr std::optional<LunarFestival> LunarFestivalOn(
    std::chrono::year_month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  return LunarFestivalOn(std::chrono::sys_days{date});
}

// ---------------------------------------------------------------------------
// Observances of the Gregorian calendar: fixed days, and three movable days
// that take the place of a fixed one where they meet.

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

namespace detail {
struct FixedObservance {
  unsigned month;
  unsigned day;
  Observance observance;
};
// clang-format off
inline constexpr FixedObservance kFixedObservances[] = {
    {1, 1, Observance::NewYearsDay},
    {2, 2, Observance::WetlandsDay}, {2, 10, Observance::MeteorologyFestival},
    {2, 14, Observance::ValentinesDay},
    {3, 3, Observance::EarCareDay}, {3, 8, Observance::WomensDay}, {3, 12, Observance::ArborDay},
    {3, 14, Observance::PoliceDay}, {3, 15, Observance::ConsumerRightsDay},
    {3, 21, Observance::ForestDay}, {3, 22, Observance::WaterDay},
    {3, 23, Observance::MeteorologicalDay},
    {4, 1, Observance::AprilFoolsDay}, {4, 7, Observance::HealthDay}, {4, 22, Observance::EarthDay},
    {5, 1, Observance::LabourDay}, {5, 4, Observance::YouthDay}, {5, 8, Observance::RedCrossDay},
    {5, 12, Observance::NursesDay}, {5, 15, Observance::FamilyDay},
    {5, 17, Observance::TelecommunicationDay}, {5, 18, Observance::MuseumDay},
    {5, 19, Observance::DisabilityAssistanceDay}, {5, 23, Observance::MilkDay},
    {5, 31, Observance::NoTobaccoDay},
    {6, 1, Observance::ChildrensDay}, {6, 5, Observance::EnvironmentDay},
    {6, 6, Observance::EyeCareDay}, {6, 23, Observance::OlympicDay}, {6, 25, Observance::LandDay},
    {6, 26, Observance::AntiDrugDay},
    {7, 1, Observance::PartyFoundingDay}, {7, 11, Observance::PopulationDay},
    {8, 1, Observance::ArmyDay},
    {9, 8, Observance::LiteracyDay}, {9, 10, Observance::TeachersDay}, {9, 17, Observance::PeaceDay},
    {9, 20, Observance::DentalCareDay}, {9, 22, Observance::DeafDay},
    {9, 27, Observance::TourismDay},
    {10, 1, Observance::NationalDay}, {10, 4, Observance::AnimalDay},
    {10, 6, Observance::SeniorsDay}, {10, 7, Observance::HabitatDay}, {10, 9, Observance::PostDay},
    {10, 15, Observance::WhiteCaneDay}, {10, 16, Observance::FoodDay},
    {10, 31, Observance::Halloween},
    {11, 8, Observance::JournalistsDay}, {11, 9, Observance::FireSafetyDay},
    {11, 17, Observance::StudentsDay},
    {12, 9, Observance::FootballDay}, {12, 24, Observance::ChristmasEve},
    {12, 25, Observance::ChristmasDay},
};
// clang-format on

struct MovableObservance {
  std::chrono::month month;
  std::chrono::weekday_indexed weekday;
  Observance observance;
};
inline constexpr MovableObservance kMovableObservances[] = {
    {std::chrono::May, std::chrono::Sunday[2], Observance::MothersDay},
    {std::chrono::June, std::chrono::Sunday[3], Observance::FathersDay},
    {std::chrono::November, std::chrono::Thursday[4], Observance::Thanksgiving},
};
}  // namespace detail

// The observance of a Gregorian day, in any year.
[[nodiscard]] constexpr std::optional<Observance> ObservanceOn(
    std::chrono::year_month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  for (const auto& m : detail::kMovableObservances) {
    if (date.month() == m.month &&
        std::chrono::sys_days{date} == std::chrono::sys_days{date.year() / m.month / m.weekday}) {
      return m.observance;
    }
  }
  const auto month = static_cast<unsigned>(date.month());
  const auto day = static_cast<unsigned>(date.day());
  for (const auto& f : detail::kFixedObservances) {
    if (f.month == month && f.day == day) return f.observance;
  }
  return std::nullopt;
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

namespace detail {
// The last day of each month that still belongs to the sign the month begins
// in; from the day after, the month is in the next sign.
inline constexpr unsigned kLastDayOfFirstSign[12] = {19, 18, 20, 19, 20, 21,
                                                     22, 22, 22, 23, 21, 21};
}  // namespace detail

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

// ---------------------------------------------------------------------------
// Names, in UTF-8

namespace detail {

inline constexpr std::string_view kMonthNames[2][12] = {
    {"正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月",
     "腊月"},
    {"闰正月", "闰二月", "闰三月", "闰四月", "闰五月", "闰六月", "闰七月", "闰八月", "闰九月",
     "闰十月", "闰冬月", "闰腊月"},
};
inline constexpr std::string_view kDayNames[30] = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十",
};
inline constexpr std::string_view kSolarTermNames[kSolarTerms] = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
};
inline constexpr std::string_view kStemNames[10] = {"甲", "乙", "丙", "丁", "戊",
                                                    "己", "庚", "辛", "壬", "癸"};
inline constexpr std::string_view kBranchNames[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                                      "午", "未", "申", "酉", "戌", "亥"};
inline constexpr std::string_view kAnimalNames[12] = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                      "马", "羊", "猴", "鸡", "狗", "猪"};
inline constexpr std::string_view kLunarFestivalNames[] = {
    "春节", "元宵节", "端午节", "七夕节", "中秋节", "重阳节", "腊八节", "除夕",
};
// clang-format off
inline constexpr std::string_view kObservanceNames[] = {
    "元旦节",
    "湿地日", "气象节", "情人节",
    "爱耳日", "妇女节", "植树节", "警察日", "消费节", "森林日", "水日", "气象日",
    "愚人节", "卫生日", "地球日",
    "劳动节", "青年节", "红十字", "护士节", "家庭日", "电信日", "博物馆", "助残日", "牛奶日", "无烟日",
    "儿童节", "环境日", "爱眼日", "体育日", "土地日", "反毒品",
    "建党节", "人口日",
    "建军节",
    "扫盲日", "教师节", "和平日", "爱牙日", "聋人节", "旅游日",
    "国庆节", "动物日", "老人节", "住房日", "邮政日", "盲人节", "粮食日", "万圣节",
    "记者日", "消防日", "大学生",
    "足球日", "平安夜", "圣诞节",
    "母亲节", "父亲节", "感恩节",
};
// clang-format on
inline constexpr std::string_view kStarSignNames[12] = {
    "白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",
    "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座",
};

// The sixty year names, stem and branch joined, in the order of the cycle.
struct YearNameText {
  std::array<char, 8> bytes{};
  std::size_t size = 0;
};
constexpr std::array<YearNameText, 60> JoinYearNames() {
  std::array<YearNameText, 60> names{};
  for (std::size_t i = 0; i < 60; ++i) {
    for (const std::string_view part : {kStemNames[i % 10], kBranchNames[i % 12]}) {
      for (const char c : part) names[i].bytes[names[i].size++] = c;
    }
  }
  return names;
}
inline constexpr std::array<YearNameText, 60> kYearNames = JoinYearNames();

}  // namespace detail

// "四月"; a leap month "闰四月"; the 1st month "正月", the 11th "冬月", the 12th "腊月".
[[nodiscard]] constexpr std::optional<std::string_view> LunarMonthName(int month,
                                                                       bool leap = false) noexcept {
  if (month < 1 || month > 12) return std::nullopt;
  return detail::kMonthNames[leap ? 1 : 0][month - 1];
}

// "初一" ... "初十", "十一" ... "二十", "廿一" ... "廿九", "三十".
[[nodiscard]] constexpr std::optional<std::string_view> LunarDayName(int day) noexcept {
  if (day < 1 || day > 30) return std::nullopt;
  return detail::kDayNames[day - 1];
}

// "小寒" for 1 ... "冬至" for 24.
[[nodiscard]] constexpr std::optional<std::string_view> SolarTermName(int term) noexcept {
  if (term < 1 || term > kSolarTerms) return std::nullopt;
  return detail::kSolarTermNames[term - 1];
}

// "甲" ... "癸".
[[nodiscard]] constexpr std::string_view Name(Stem stem) noexcept {
  return detail::kStemNames[static_cast<std::size_t>(stem)];
}
// "子" ... "亥".
[[nodiscard]] constexpr std::string_view Name(Branch branch) noexcept {
  return detail::kBranchNames[static_cast<std::size_t>(branch)];
}
// The animal of a branch: "鼠" for 子 ... "猪" for 亥.
[[nodiscard]] constexpr std::string_view ZodiacAnimal(Branch branch) noexcept {
  return detail::kAnimalNames[static_cast<std::size_t>(branch)];
}
// The year's stem and branch: "癸巳" for 2013.
[[nodiscard]] constexpr std::string_view YearName(int lunar_year) noexcept {
  const auto& name = detail::kYearNames[static_cast<std::size_t>(
      detail::PositiveModulo(lunar_year - detail::kCycleEpochYear, 60))];
  return {name.bytes.data(), name.size};
}
// "春节", "端午节", "除夕" ...
[[nodiscard]] constexpr std::string_view Name(LunarFestival festival) noexcept {
  return detail::kLunarFestivalNames[static_cast<std::size_t>(festival)];
}
// "元旦节", "母亲节" ...
[[nodiscard]] constexpr std::string_view Name(Observance observance) noexcept {
  return detail::kObservanceNames[static_cast<std::size_t>(observance)];
}
// "白羊座" ... "双鱼座".
[[nodiscard]] constexpr std::string_view Name(StarSign sign) noexcept {
  return detail::kStarSignNames[static_cast<std::size_t>(sign)];
}

}  // namespace nongli
