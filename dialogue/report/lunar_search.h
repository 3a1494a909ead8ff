// From a lunar month and day back to a Gregorian date, as the date report
// asks: not a conversion but a walk, a day at a time from the Gregorian date
// with the same numbers, until the lunar month and day match (over the
// compiled tables, 1901 to 2050).  Fields and errors as in
// report/operations.h.
#pragma once

#include <cstdint>
#include <optional>
#include "dialogue/library.h"

#include "dialogue/runtime/date.h"
#include "nongli/lunar.h"

namespace dialogue {

// The first day after year-month-day (for the 12th lunar month, after that day
// of December of the year before) whose lunar month, leap or not, and day are
// `month` and `day`; day 30 stands for the last day of a 29-day month.  No
// date for a day above 30 or when no such day comes by 31 December 2050.  A
// start date that does not exist raises EConvertError.
[[nodiscard]] std::optional<TDateValue> LunarToGregorian(std::int32_t year, std::uint16_t month,
                                                         std::uint16_t day);

// The day on which the date's lunar month and day fall, searched as above from
// `current_year`; a start day that February lacks moves to the month's last
// day.  No date outside 1901..2050.
[[nodiscard]] std::optional<TDateValue> GetLunarDateThisYear(TDateValue date,
                                                             std::int32_t current_year);
// The same for a lunar date already known; none for none.
[[nodiscard]] std::optional<TDateValue> GetLunarDateThisYear(const std::optional<LunarDate>& lunar,
                                                             std::int32_t current_year);

}  // namespace dialogue
