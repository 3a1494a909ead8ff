#include "compiled_tables.h"

#include <chrono>
#include <cstddef>
#include <stdexcept>

#include "data/compiled_tables.h"
#include "data/published_months.h"
#include "data/published_terms.h"

namespace nongli::generator {

namespace {

std::int32_t DayNumber(int year, unsigned month, unsigned day) {
  return static_cast<std::int32_t>(std::chrono::sys_days{
      std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}}
                                       .time_since_epoch()
                                       .count());
}

}  // namespace

std::vector<PublishedMonth> CompiledMonths() {
  using compiled::kFirstYear;
  using compiled::kLastYear;
  std::vector<PublishedMonth> months;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const auto& row = compiled::LunarYearTable[static_cast<std::size_t>(year - kFirstYear)];
    const int first_day = row[0] & 0x7F;  // lunar day of 1 January
    const unsigned lengths = (unsigned{row[1]} << 8U) | row[2];
    const int leap_after = row[3];
    const std::int32_t next_new_year = DayNumber(year + 1, 1, 1);
    if (first_day < 1 || first_day > 30 || leap_after > 12) {
      throw std::runtime_error("malformed lunar table row of " + std::to_string(year));
    }
    std::int32_t first = DayNumber(year, 1, 1) - (first_day - 1);
    int number = (row[0] & 0x80) != 0 ? 12 : 11;
    bool leap = false;
    bool reached_next_year = false;
    for (int i = 0; i < 16; ++i) {
      if (i == 0 && year > kFirstYear && first_day > 1) {
        // The month holding 1 January began in the year before (and is a leap
        // month when that one was).
        if (months.back().first != first || months.back().number != number) {
          throw std::runtime_error("the lunar table row of " + std::to_string(year) +
                                   " disagrees with the row before it");
        }
      } else if (first < next_new_year || year == kLastYear) {
        months.push_back({first, number, leap});
      }
      if (first >= next_new_year) {
        reached_next_year = true;
        break;
      }
      first += ((lengths >> (15U - static_cast<unsigned>(i))) & 1U) != 0 ? 30 : 29;
      if (!leap && number == leap_after) {
        leap = true;
      } else {
        number = number % 12 + 1;
        leap = false;
      }
    }
    if (!reached_next_year) {
      throw std::runtime_error("the lunar table row of " + std::to_string(year) +
                               " ends before the year does");
    }
  }
  return months;
}

std::vector<PublishedMonth> PublishedMonths1900() {
  std::vector<PublishedMonth> months;
  for (const published::MonthStart& m : published::kMonths1900) {
    months.push_back({DayNumber(m.year, m.month, m.day), m.number, m.leap});
  }
  return months;
}

std::vector<PublishedTermDay> PublishedTermDays() {
  std::vector<PublishedTermDay> days;
  for (const published::TermDay& t : published::kTermDays) {
    days.push_back({t.year, t.term, DayNumber(t.year, t.month, t.day)});
  }
  return days;
}

std::optional<std::int32_t> CompiledTermDay(int year, int term) {
  if (year < compiled::kFirstYear || year > compiled::kLastYear || term < 1 || term > 24) {
    return std::nullopt;
  }
  const auto month = static_cast<unsigned>(term + 1) / 2;
  const std::uint8_t days =
      compiled::SolarTermTable[static_cast<std::size_t>(year - compiled::kFirstYear) * 12 + month -
                               1];
  const unsigned day = term % 2 == 1 ? 15 - (days >> 4U) : 15 + (days & 0x0FU);
  return DayNumber(year, month, day);
}

}  // namespace nongli::generator
