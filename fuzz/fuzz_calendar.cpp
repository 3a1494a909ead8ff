// Every library operation on arbitrary year/month/day triples and date values,
// out-of-range ones included: each answers within its range or raises the
// conversion error, and nothing reads outside a table.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "dialogue/report/lunar_search.h"
#include "dialogue/report/operations.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

template <typename Operation>
void Try(Operation operation) {
  try {
    operation();
  } catch (const dialogue::EConvertError&) {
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
  const dialogue::TDateValue date = plausible ? std::fmod(std::fabs(raw), 4.0e6) - 7.0e5 : raw;
  const auto y16 = static_cast<std::uint16_t>(year);

  Try([&] {
    const std::int32_t code = dialogue::GetLunarDateCode(date);
    Check(std::abs(code) <= 1230);
    Check(dialogue::GetLunarMonth(date) >= 0 && dialogue::GetLunarMonth(date) <= 12);
    Check(dialogue::GetLunarDay(date) >= 0 && dialogue::GetLunarDay(date) <= 30);
    Check(dialogue::GetDayOfYear(date) >= 1 && dialogue::GetDayOfYear(date) <= 366);
    Check(dialogue::GetLunarDateName(date) ==
          dialogue::GetLunarMonthName(date) + dialogue::GetLunarDayName(date));
    Check(dialogue::GetZodiacIndex(date) >= 0 && dialogue::GetZodiacIndex(date) <= 11);
    Check(dialogue::GetCyclicalYearName(date).size() == 4);
    Check(dialogue::GetSolarTermName(date).size() % 4 == 0);
    static_cast<void>(dialogue::GetLunarFestival(date));
    Check(dialogue::GetStarSign(date).size() == 6);
  });
  Try([&] {
    const auto found = dialogue::GetLunarDateThisYear(date, year);
    if (found) Check(dialogue::GetLunarMonth(*found) == dialogue::GetLunarMonth(date));
  });
  Try([&] { static_cast<void>(dialogue::DaysSinceLastYearEnd(date, year)); });
  Try([&] { static_cast<void>(dialogue::GetLunarMonthNameOfDay(day, date)); });
  Try([&] { static_cast<void>(dialogue::GetLunarDayNameOfDay(day, date)); });
  Try([&] { static_cast<void>(dialogue::GetLunarFestivalOfDay(day, date)); });
  Try([&] { static_cast<void>(dialogue::GetGregorianFestival(day, date)); });
  Try([&] { static_cast<void>(dialogue::GetStarSignOfDay(day, date)); });
  Try([&] { static_cast<void>(dialogue::GetLunarDayNameOf(y16, month, day)); });
  Check(dialogue::GetSolarTermIndex(y16, month, day) <= 24);
  Try([&] {
    const auto found = dialogue::LunarToGregorian(year, month, day);
    if (found) {
      Check(dialogue::GetLunarMonth(*found) == month);
      Check(dialogue::GetYear(*found) >= 1901 && dialogue::GetYear(*found) <= 2050);
    }
  });
  return 0;
}
