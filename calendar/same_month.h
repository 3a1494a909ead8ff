// Shared by the same-month forms of the library's operations.
#pragma once

#include "platform/date.h"

namespace nongli {

// The date of `day` in the Gregorian year and month of `date`, at 00:00; a day
// that month lacks raises EConvertError.
[[nodiscard]] inline TDateValue SameMonthDay(int day, TDateValue date) {
  const CivilDate d = DecodeDate(date);
  return EncodeDate(d.year, d.month, day);
}

}  // namespace nongli
