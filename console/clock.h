// The clock as the program sees it: a function giving the current local date
// and time, so that a run can be replayed at a fixed moment.  The library's
// clock-reading operations are thin wrappers here over its pure forms, which
// take the current year.
#pragma once

#include <functional>
#include <optional>

#include "platform/date.h"
#include "report/lunar_search.h"
#include "report/operations.h"

namespace nongli {

using Clock = std::function<TDateValue()>;

// Where the date's lunar month and day fall, searched from the current year.
inline std::optional<TDateValue> GetLunarDateThisYear(TDateValue date, const Clock& clock) {
  return GetLunarDateThisYear(date, GetYear(clock()));
}

// The date minus 31 December of the year before the current one.
inline long double DaysSinceLastYearEnd(TDateValue date, const Clock& clock) {
  return DaysSinceLastYearEnd(date, GetYear(clock()));
}

}  // namespace nongli
