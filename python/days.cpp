// Every day of the calendar with its lunar date as the C++ library's single
// call gives it, one a line: days since 1970-01-01, year, month, leap (0 or
// 1), day.  The Python tests read it to compare the module with the library.

#include <chrono>
#include <cstdio>

#include "nongli/lunar.h"

int main() {
  for (auto day = nongli::kFirstDay; day <= nongli::kLastDay; day += std::chrono::days{1}) {
    const nongli::LunarDate date = *nongli::ToLunar(day);
    std::printf("%lld %d %d %d %d\n", static_cast<long long>(day.time_since_epoch().count()),
                date.year, date.month, static_cast<bool>(date.leap) ? 1 : 0, date.day);
  }
  return 0;
}
