// The lunar date by walking the lunar table row of the day's Gregorian year
// month by month from 1 January, as the table's format describes it: the
// reference against which the dialogue's compiled index is checked (and measured).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "report/legacy_tables.h"

namespace nongli::test {

using legacy::kFirstYear;
using legacy::kLastYear;
using legacy::LunarYearTable;

// Lunar month × 100 + lunar day, negated in a leap month; 0 outside the table.
inline std::int32_t WalkLunarDateCode(std::chrono::year_month_day date) {
  const int year = static_cast<int>(date.year());
  if (year < kFirstYear || year > kLastYear) return 0;
  const auto& row = LunarYearTable[static_cast<std::size_t>(year - kFirstYear)];
  const int first_day = row[0] & 0x7F;
  const unsigned lengths = (unsigned{row[1]} << 8) | row[2];
  const int leap_after = row[3];
  int number[17];
  int length[16];
  number[0] = (row[0] & 0x80) != 0 ? 12 : 11;
  for (int i = 0; i < 16; ++i) {
    length[i] = ((lengths >> (15 - i)) & 1U) != 0 ? 30 : 29;
    if (number[i] == leap_after) {
      number[i + 1] = -leap_after;
    } else {
      number[i + 1] = std::abs(number[i]) % 12 + 1;
    }
  }
  const std::chrono::sys_days day{date};
  const int n = static_cast<int>((day - std::chrono::sys_days{date.year() / 1 / 1}).count());
  int month = 0;
  int lunar_day = 0;
  if (n <= length[0] - first_day) {
    month = number[0];
    lunar_day = first_day + n;
    // The month holding 1 January continues a leap month of the year before.
    if (year > kFirstYear &&
        WalkLunarDateCode((date.year() - std::chrono::years{1}) / 12 / 31) < 0) {
      month = -month;
    }
  } else {
    int passed = length[0] - first_day;
    int i = 1;
    while (n > passed + length[i]) passed += length[i++];
    month = number[i];
    lunar_day = n - passed;
  }
  return month > 0 ? month * 100 + lunar_day : month * 100 - lunar_day;
}

// The sixteen months a row of the lunar table describes, from the one holding
// 1 January of its year.
struct RowMonth {
  std::chrono::sys_days first;
  int length;
  int number;
  bool leap;
};
inline std::array<RowMonth, 16> RowMonths(int year) {
  const auto& row = LunarYearTable[static_cast<std::size_t>(year - kFirstYear)];
  const unsigned lengths = (unsigned{row[1]} << 8) | row[2];
  std::array<RowMonth, 16> months{};
  std::chrono::sys_days first = std::chrono::sys_days{std::chrono::year{year} / 1 / 1} -
                                std::chrono::days{(row[0] & 0x7F) - 1};
  int number = (row[0] & 0x80) != 0 ? 12 : 11;
  bool leap = false;
  for (int i = 0; i < 16; ++i) {
    const int length = ((lengths >> (15 - i)) & 1U) != 0 ? 30 : 29;
    months[static_cast<std::size_t>(i)] = {first, length, number, leap};
    first += std::chrono::days{length};
    if (!leap && number == row[3]) {
      leap = true;
    } else {
      number = number % 12 + 1;
      leap = false;
    }
  }
  return months;
}

}  // namespace nongli::test
