// Arbitrary numbers to the calendar core: any day, any lunar date's fields,
// any moment, any amounts of years, months and days.  The sanitizers catch
// undefined behaviour (an overflow at the ends of int, a read past the data);
// the checks below catch wrong answers: a date and its day agree both ways,
// arithmetic lands on what it promises, the pillars stay in the cycle.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "nongli/calendar.h"

namespace {

// Takes the next value of type T from the input, zero when it runs out.
template <typename T>
T Take(const std::uint8_t*& data, std::size_t& size) {
  T value{};
  const std::size_t n = size < sizeof(T) ? size : sizeof(T);
  std::memcpy(&value, data, n);
  data += n;
  size -= n;
  return value;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using std::chrono::days;
  using std::chrono::seconds;
  using std::chrono::sys_days;
  using std::chrono::sys_seconds;

  // A day anywhere std::chrono can count it (int32 days, far beyond civil
  // years), mostly near the calendar's range.
  const auto raw_day = Take<std::int32_t>(data, size);
  const sys_days day{
      days{(Take<std::uint8_t>(data, size) & 1U) != 0 ? raw_day : raw_day % 120'000}};
  if (const auto lunar = nongli::ToLunar(day)) {
    Check(day >= nongli::kFirstDay && day <= nongli::kLastDay);
    Check(lunar->ok() && nongli::ToGregorian(*lunar) == day);
    Check(nongli::LunarMonthLength(lunar->year, lunar->month, lunar->leap) >= lunar->day);
  } else {
    Check(day < nongli::kFirstDay || day > nongli::kLastDay);
  }
  static_cast<void>(nongli::DaySexagenary(day));
  static_cast<void>(nongli::LunarFestivalOn(day));

  // A lunar date of arbitrary fields, and arithmetic on it.
  const nongli::LunarDate date{.year = Take<std::int32_t>(data, size),
                               .month = Take<std::int32_t>(data, size),
                               .leap = (Take<std::uint8_t>(data, size) & 1U) != 0,
                               .day = Take<std::int32_t>(data, size)};
  const auto amount = Take<std::int32_t>(data, size);
  if (const auto gregorian = nongli::ToGregorian(date)) Check(nongli::ToLunar(*gregorian) == date);
  Check(nongli::AddLunarYears(date, amount).month == date.month);
  Check(nongli::AddLunarMonths(date, amount).day == date.day);
  if (const auto stepped = nongli::StepLunarMonths(date, amount)) {
    Check(stepped->day == date.day);
  }
  if (const auto normal = nongli::Normalize(date)) Check(normal->ok());
  if (const auto later = nongli::AddDays(date, days{amount})) {
    Check(nongli::DaysBetween(date, *later) == days{amount});
  }
  static_cast<void>(nongli::YearName(date.year));
  static_cast<void>(nongli::LeapMonth(date.year));
  static_cast<void>(nongli::MonthsInLunarYear(date.year));
  static_cast<void>(nongli::SolarTermInstant(date.year, date.month));
  static_cast<void>(nongli::NewMoonInstant(date.year, date.month, date.leap));

  // A moment, and its pillars.
  const sys_seconds moment{seconds{Take<std::int64_t>(data, size) % 20'000'000'000}};
  if (const auto pillars = nongli::FourPillars(moment)) {
    for (const int p : {pillars->year, pillars->month, pillars->day, pillars->hour}) {
      Check(p >= 0 && p < 60);
    }
  }
  return 0;
}
