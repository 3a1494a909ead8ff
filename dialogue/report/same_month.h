// Shared by the report's operations: the same-month forms' date, and a civil
// date of 16-bit fields.
#pragma once

#include <chrono>
#include <optional>
#include "dialogue/library.h"

#include "dialogue/runtime/date.h"

namespace dialogue {

// The date of `day` in the Gregorian year and month of `date`, at 00:00; a day
// that month lacks raises EConvertError.
[[nodiscard]] inline TDateValue SameMonthDay(int day, TDateValue date) {
  const CivilDate d = DecodeDate(date);
  return EncodeDate(d.year, d.month, day);
}

// The civil date of the numbers, if they name one (checked before std::chrono
// stores them in its narrower fields).
[[nodiscard]] inline std::optional<std::chrono::year_month_day> CivilDay(int year, int month,
                                                                         int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) return std::nullopt;
  return date;
}

}  // namespace dialogue
