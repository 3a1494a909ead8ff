#include "dialogue/runtime/clock.h"

#include <ctime>

#include "dialogue/runtime/errors.h"

namespace dialogue {

TDateValue Now() {
  timespec now{};
  // clock_gettime rather than std::chrono::system_clock, so that a pinned clock
  // (faketime) is seen whatever way the C++ library reads the time.
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  if (localtime_r(&now.tv_sec, &local) == nullptr) {
    RaiseConvertError(kDateDecodeError);
  }
  const std::chrono::year_month_day day{std::chrono::year{local.tm_year + 1900},
                                        std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                        std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  const long milliseconds = ((local.tm_hour * 60L + local.tm_min) * 60L + local.tm_sec) * 1000L +
                            now.tv_nsec / 1'000'000L;
  return DateTimeValueOf(day, static_cast<double>(milliseconds) / 86'400'000.0);
}

}  // namespace dialogue
