// The C++ library's answers for every day 1900-01-01..2200-12-31, one day a
// line, for the JavaScript package's tests to compare its own against.
//   dump china:   "2024-02-10 2024 1 0 1 0 1 0 0 0 1 40 甲辰年正月初一"
//     the civil date, lunar year, month, leap 0/1, day; the solar term
//     beginning that day (0 none), the festival code (0 none), the holiday
//     code (0 none) and 1 for a statutory day (2 one by law alone), whether a working day (1, 0,
//     -1 unknown) and the same with weekends assumed beyond the data; the
//     day pillar (0..59) at 04:00 UTC; the date in Chinese.
//   dump korea | vietnam: the civil date, lunar year, month, leap, day, the
//     term (0 none) and the festival code (0 none).

#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>

#include "nongli/calendar.h"
#include "nongli/holidays.h"
#include "nongli/korea.h"
#include "nongli/korea_terms.h"
#include "nongli/vietnam.h"
#include "nongli/vietnam_terms.h"

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

void Date(sys_days d) {
  const year_month_day ymd{d};
  std::printf("%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
              static_cast<unsigned>(ymd.day()));
}

int Work(std::optional<bool> w) { return w ? (*w ? 1 : 0) : -1; }

int China() {
  for (sys_days d = nongli::kFirstDay; d <= nongli::kLastDay; d += days{1}) {
    const std::optional<nongli::LunarDate> lunar = nongli::ToLunar(d);
    const std::optional<nongli::Pillars> pillars =
        nongli::FourPillars(std::chrono::sys_seconds{d} + std::chrono::hours{4});
    const std::optional<nongli::LunarText> text =
        lunar ? nongli::LunarDateText(*lunar) : std::nullopt;
    if (!lunar || !pillars || !text) return 1;
    const std::optional<nongli::LunarFestival> festival = nongli::LunarFestivalOn(d);
    const std::optional<nongli::HolidayInfo> holiday = nongli::HolidayOn(d);
    Date(d);
    std::printf(" %d %d %d %d %d %d %d %d %d %d %d %.*s\n", lunar->year, lunar->month,
                lunar->leap ? 1 : 0, lunar->day, nongli::SolarTermOn(year_month_day{d}).value_or(0),
                festival ? static_cast<int>(*festival) + 1 : 0,
                holiday ? static_cast<int>(holiday->holiday) + 1 : 0,
                holiday && holiday->by_law_alone ? 2
                : holiday && holiday->statutory  ? 1
                                                 : 0,
                Work(nongli::IsWorkday(d)),
                Work(nongli::IsWorkday(d, nongli::BeyondData::Weekends)), pillars->day,
                static_cast<int>(text->view().size()), text->view().data());
  }
  return 0;
}

template <class Region>
int Regional(Region) {
  for (sys_days d = nongli::kFirstDay; d <= nongli::kLastDay; d += days{1}) {
    const std::optional<nongli::LunarDate> lunar = Region::ToLunar(d);
    if (!lunar) return 1;
    const auto festival = Region::FestivalOn(d);
    Date(d);
    std::printf(" %d %d %d %d %d %d\n", lunar->year, lunar->month, lunar->leap ? 1 : 0, lunar->day,
                Region::SolarTermOn(year_month_day{d}).value_or(0),
                festival ? static_cast<int>(*festival) + 1 : 0);
  }
  return 0;
}

struct Korea {
  static auto ToLunar(sys_days d) { return nongli::korea::ToLunar(d); }
  static auto FestivalOn(sys_days d) { return nongli::korea::FestivalOn(d); }
  static auto SolarTermOn(year_month_day d) { return nongli::korea::SolarTermOn(d); }
};
struct Vietnam {
  static auto ToLunar(sys_days d) { return nongli::vietnam::ToLunar(d); }
  static auto FestivalOn(sys_days d) { return nongli::vietnam::FestivalOn(d); }
  static auto SolarTermOn(year_month_day d) { return nongli::vietnam::SolarTermOn(d); }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string_view name = argc == 2 ? argv[1] : "";
  if (name == "china") return China();
  if (name == "korea") return Regional(Korea{});
  if (name == "vietnam") return Regional(Vietnam{});
  static_cast<void>(std::fputs("usage: nongli_web_dump china|korea|vietnam\n", stderr));
  return 2;
}
