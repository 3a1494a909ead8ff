// The calendar as published before 1929, when the day was reckoned at
// Beijing's meridian: the months of 1900, and those of the compiled lunar
// table (1901 on), which are kept as they are.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The compiled tables, under the report layer.  The months are
// `legacy::detail::kMonthList`, a list of {first: days since 1970-01-01,
// number, leap}.
#include "report/legacy_calendar.h"

namespace nongli::generator {

struct PublishedMonth {
  std::int32_t first;  // days since 1970-01-01
  int number;
  bool leap;
};

// The months of a list: either one with its size, or an array of exactly
// its months.
template <typename List>
std::vector<PublishedMonth> MonthsOf(const List& list) {
  std::vector<PublishedMonth> months;
  const auto add = [&](const auto& m) {
    months.push_back({static_cast<std::int32_t>(m.first), static_cast<int>(m.number), m.leap});
  };
  if constexpr (requires { list.months; }) {
    for (std::size_t i = 0; i < list.size; ++i) add(list.months[i]);
  } else {
    for (const auto& m : list) add(m);
  }
  return months;
}

// The months of the compiled lunar table, in order.
inline std::vector<PublishedMonth> CompiledMonths() { return MonthsOf(legacy::detail::kMonthList); }

// The day of term 1..24 in the compiled term table (1901..2050), as days
// since 1970-01-01.
inline std::optional<std::int32_t> CompiledTermDay(int year, int term) {
  constexpr int kTableFirstYear = 1901;
  constexpr int kTableLastYear = 2050;
  if (year < kTableFirstYear || year > kTableLastYear || term < 1 || term > 24) return std::nullopt;
  const auto month = static_cast<unsigned>(term + 1) / 2;
  const std::uint8_t days =
      legacy::SolarTermTable[static_cast<std::size_t>(year - kTableFirstYear) * 12 + month - 1];
  const unsigned day = term % 2 == 1 ? 15 - (days >> 4U) : 15 + (days & 0x0FU);
  const std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                                   std::chrono::day{day}};
  return static_cast<std::int32_t>(date.time_since_epoch().count());
}

// The months of 1900 as published (first days in Gregorian dates), from
// the 12th month of 1899 to the 12th of 1900.
struct PublishedDate {
  int year;
  unsigned month;
  unsigned day;
  int number;
  bool leap;
};
inline constexpr PublishedDate kMonths1900[] = {
    {1900, 1, 1, 12, false},   {1900, 1, 31, 1, false},  {1900, 3, 1, 2, false},
    {1900, 3, 31, 3, false},   {1900, 4, 29, 4, false},  {1900, 5, 28, 5, false},
    {1900, 6, 27, 6, false},   {1900, 7, 26, 7, false},  {1900, 8, 25, 8, false},
    {1900, 9, 24, 8, true},    {1900, 10, 23, 9, false}, {1900, 11, 22, 10, false},
    {1900, 12, 22, 11, false}, {1901, 1, 20, 12, false},
};

}  // namespace nongli::generator
