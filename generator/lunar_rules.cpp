#include "lunar_rules.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace nongli::sky {

std::vector<MonthNumber> NumberMonths(const std::vector<std::int32_t>& first_days,
                                      const std::vector<std::int32_t>& major_term_days,
                                      const std::vector<std::int32_t>& solstice_days) {
  std::vector<MonthNumber> numbers(first_days.size());
  if (first_days.size() < 2) return numbers;
  // The months that hold a solstice, as indexes into first_days.
  std::vector<std::size_t> eleventh;
  for (const std::int32_t day : solstice_days) {
    if (day < first_days.front() || day >= first_days.back()) continue;
    const auto after = std::upper_bound(first_days.begin(), first_days.end(), day);
    eleventh.push_back(static_cast<std::size_t>(after - first_days.begin()) - 1);
  }
  const auto has_major_term = [&](std::size_t i) {
    const auto term =
        std::lower_bound(major_term_days.begin(), major_term_days.end(), first_days[i]);
    return term != major_term_days.end() && *term < first_days[i + 1];
  };
  for (std::size_t s = 0; s + 1 < eleventh.size(); ++s) {
    const std::size_t from = eleventh[s];
    const std::size_t to = eleventh[s + 1];
    if (to - from != 12 && to - from != 13) {
      throw std::runtime_error("a year from the 11th month beginning on day " +
                               std::to_string(first_days[from]) + " holds " +
                               std::to_string(to - from) + " months");
    }
    bool leap_found = to - from == 12;  // only a year of 13 months has a leap month
    int number = 11;
    for (std::size_t i = from; i < to; ++i) {
      const bool leap = !leap_found && i > from && !has_major_term(i);
      if (leap) {
        leap_found = true;
      } else if (i > from) {
        number = number % 12 + 1;
      }
      numbers[i] = {number, leap};
    }
    if (!leap_found) {
      throw std::runtime_error("the 13 months from day " + std::to_string(first_days[from]) +
                               " all hold a major term");
    }
  }
  return numbers;
}

}  // namespace nongli::sky
