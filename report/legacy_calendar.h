// The dialogue's calendar: the lunar dates and solar-term days of the
// compiled tables (report/legacy_tables.h), 1901 to 2050.  The report's
// operations answer from here and nowhere else, so that the program's output
// stays as it always was.  The month list and its index are derived from the
// lunar table while compiling; a row that does not continue the row before
// stops the build.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "nongli/calendar.h"
#include "report/legacy_tables.h"

namespace nongli::legacy {

// The first and last day the tables cover.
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

struct LunarIndex {
  std::array<IndexMonth, kMonthCount> months{};
  std::array<std::uint16_t, kBucketCount> buckets{};
};

constexpr LunarIndex BuildLunarIndex() {
  LunarIndex index;
  int year = kIndexFirstYear;
  for (std::size_t i = 0; i < kMonthCount; ++i) {
    const MonthStart& m = kMonthList.months[i];
    if (m.number == 1 && !m.leap) ++year;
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

}  // namespace detail

// The lunar date of a Gregorian day from 1 January 1901 to 31 December 2050,
// as the table has it.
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

// A traditional festival of the day, by the core's rules over this calendar.
[[nodiscard]] constexpr std::optional<LunarFestival> LunarFestivalOn(
    std::chrono::sys_days day) noexcept {
  const std::optional<LunarDate> lunar = ToLunar(day);
  if (!lunar) return std::nullopt;
  return LunarFestivalOf(*lunar, ToLunar(day + std::chrono::days{1}));
}

}  // namespace nongli::legacy
