#include "dialogue/runtime/date.h"

#include <cmath>

#include "dialogue/runtime/errors.h"

namespace dialogue {

namespace {

// Whole days from the epoch that DecodeDate accepts: well inside the range of
// std::chrono::year, and of an int.
constexpr double kMaxDecodableDays = 9'000'000.0;

}  // namespace

std::chrono::sys_days DayOf(TDateValue date) {
  if (!std::isfinite(date) || std::fabs(date) > kMaxDecodableDays) {
    RaiseConvertError(kDateDecodeError);
  }
  // The integer part is the day, also for values before the epoch (the
  // conversion truncates toward zero).
  return kDateEpoch + std::chrono::days{static_cast<int>(date)};
}

TDateValue EncodeDate(int year, int month, int day) {
  if (year < kMinEncodableYear || year > kMaxEncodableYear || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month)) {
    RaiseConvertError(kDateEncodeError);
  }
  return DateValueOf(std::chrono::year{year} / month / day);
}

CivilDate DecodeDate(TDateValue date) {
  const std::chrono::year_month_day ymd{DayOf(date)};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

TDateValue IncDay(TDateValue date, int days) {
  const double time_of_day = std::fabs(date - std::trunc(date));
  return DateTimeValueOf(DayOf(date) + std::chrono::days{days}, time_of_day);
}

int DayOfWeek(TDateValue date) {
  return static_cast<int>(std::chrono::weekday{DayOf(date)}.c_encoding()) + 1;
}

}  // namespace dialogue
