// Every library operation on arbitrary year/month/day triples and date values,
// out-of-range ones included: each answers within its range or raises the
// conversion error, and nothing reads outside a table.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "report/lunar_search.h"
#include "report/operations.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

template <typename Operation>
void Try(Operation operation) {
  try {
    operation();
  } catch (const nongli::EConvertError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 17) return 0;
  std::int32_t year = 0;
  std::uint16_t month = 0;
  std::uint16_t day = 0;
  double raw = 0;
  std::memcpy(&year, data, 4);
  std::memcpy(&month, data + 4, 2);
  std::memcpy(&day, data + 6, 2);
  std::memcpy(&raw, data + 8, 8);  // any bit pattern, NaN and infinities included
  // Mostly plausible dates, so that the search and names get exercised.
  const bool plausible = (data[16] & 1) == 0 && std::isfinite(raw);
  const nongli::TDateValue date = plausible ? std::fmod(std::fabs(raw), 4.0e6) - 7.0e5 : raw;
  const auto y16 = static_cast<std::uint16_t>(year);

  Try([&] {
    const std::int32_t code = nongli::GetLunarDateCode(date);
    Check(std::abs(code) <= 1230);
    Check(nongli::GetLunarMonth(date) >= 0 && nongli::GetLunarMonth(date) <= 12);
    Check(nongli::GetLunarDay(date) >= 0 && nongli::GetLunarDay(date) <= 30);
    Check(nongli::GetDayOfYear(date) >= 1 && nongli::GetDayOfYear(date) <= 366);
    Check(nongli::GetLunarDateName(date) ==
          nongli::GetLunarMonthName(date) + nongli::GetLunarDayName(date));
    Check(nongli::GetZodiacIndex(date) >= 0 && nongli::GetZodiacIndex(date) <= 11);
    Check(nongli::GetCyclicalYearName(date).size() == 4);
    Check(nongli::GetSolarTermName(date).size() % 4 == 0);
    static_cast<void>(nongli::GetLunarFestival(date));
    Check(nongli::GetStarSign(date).size() == 6);
  });
  Try([&] {
    const auto found = nongli::GetLunarDateThisYear(date, year);
    if (found) Check(nongli::GetLunarMonth(*found) == nongli::GetLunarMonth(date));
  });
  Try([&] { static_cast<void>(nongli::DaysSinceLastYearEnd(date, year)); });
  Try([&] { static_cast<void>(nongli::GetLunarMonthNameOfDay(day, date)); });
  Try([&] { static_cast<void>(nongli::GetLunarDayNameOfDay(day, date)); });
  Try([&] { static_cast<void>(nongli::GetLunarFestivalOfDay(day, date)); });
  Try([&] { static_cast<void>(nongli::GetGregorianFestival(day, date)); });
  Try([&] { static_cast<void>(nongli::GetStarSignOfDay(day, date)); });
  Try([&] { static_cast<void>(nongli::GetLunarDayNameOf(y16, month, day)); });
  Check(nongli::GetSolarTermIndex(y16, month, day) <= 24);
  Try([&] {
    const auto found = nongli::LunarToGregorian(year, month, day);
    if (found) {
      Check(nongli::GetLunarMonth(*found) == month);
      Check(nongli::GetYear(*found) >= 1901 && nongli::GetYear(*found) <= 2050);
    }
  });
  return 0;
}
