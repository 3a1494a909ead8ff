// The rules that number the lunar months, on days alone: a month runs from its
// first day to the next month's; the month holding the winter solstice is the
// 11th; in a year from one 11th month to the next that holds 13 months, the
// first month without a major term (a term at a multiple of 30°) is the leap
// month, and it carries the number of the month before it.
#pragma once

#include <cstdint>
#include <vector>

namespace nongli::sky {

struct MonthNumber {
  int number = 0;  // 1..12; 0 for a month outside the years numbered
  bool leap = false;
};

// Days are counted from 1970-01-01.  `first_days` are the first days of
// consecutive months, `major_term_days` the days of the major terms (the
// winter solstices among them), both ascending.  The months from the one
// holding the first winter solstice to the one before the month holding the
// last are numbered; a month is known to hold a day only before the last
// month's first day.  Throws std::runtime_error when a year from one 11th
// month to the next holds other than 12 or 13 months, or 13 months but none
// without a major term.
std::vector<MonthNumber> NumberMonths(const std::vector<std::int32_t>& first_days,
                                      const std::vector<std::int32_t>& major_term_days,
                                      const std::vector<std::int32_t>& solstice_days);

}  // namespace nongli::sky
