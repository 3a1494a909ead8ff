// Prints the lunar date of every day 1900-01-01..2200-12-31 in the calendar
// named (korean, vietnamese or chinese), one day a line,
// "2024-02-10 2024 1 0 1" (the civil date, lunar year, month, leap 0 or 1,
// day), for the cross-checks against other programs
// (tests/regional_crosscheck.js); with korean-pillars or vietnamese-pillars,
// "2024-02-10 40 40" (the civil date, the place 0..59 of the day pillar at
// 04:00 UTC, midday in both countries, and of the day's lunar year), for
// tests/regional_pillars_crosscheck.js.

#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>

#include "nongli/cycles.h"
#include "nongli/korea.h"
#include "nongli/korea_terms.h"
#include "nongli/lunar.h"
#include "nongli/vietnam.h"
#include "nongli/vietnam_terms.h"

namespace {

int DumpPillars(bool korean) {
  using std::chrono::days;
  using std::chrono::hours;
  using std::chrono::sys_days;
  using std::chrono::sys_seconds;
  using std::chrono::year_month_day;
  for (sys_days d = nongli::kFirstDay; d <= nongli::kLastDay; d += days{1}) {
    const year_month_day ymd{d};
    const sys_seconds midday = sys_seconds{d} + hours{4};
    const std::optional<nongli::Pillars> pillars =
        korean ? nongli::korea::FourPillars(midday) : nongli::vietnam::FourPillars(midday);
    const std::optional<nongli::LunarDate> lunar =
        korean ? nongli::korea::ToLunar(d) : nongli::vietnam::ToLunar(d);
    if (!pillars || !lunar) return 1;
    std::printf("%04d-%02u-%02u %d %d\n", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), pillars->day,
                nongli::YearSexagenary(lunar->year));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using std::chrono::days;
  using std::chrono::sys_days;
  using std::chrono::year_month_day;
  if (argc != 2) {
    static_cast<void>(std::fputs(
        "usage: nongli_regional_dump korean|vietnamese|chinese|korean-pillars|vietnamese-pillars\n",
        stderr));
    return 2;
  }
  const std::string_view name = argv[1];
  if (name == "korean-pillars" || name == "vietnamese-pillars") return DumpPillars(name[0] == 'k');
  std::optional<nongli::LunarDate> (*convert)(sys_days) noexcept = nullptr;
  if (name == "korean") convert = [](sys_days d) noexcept { return nongli::korea::ToLunar(d); };
  if (name == "vietnamese") {
    convert = [](sys_days d) noexcept { return nongli::vietnam::ToLunar(d); };
  }
  if (name == "chinese") convert = [](sys_days d) noexcept { return nongli::ToLunar(d); };
  if (convert == nullptr) {
    static_cast<void>(std::fputs("nongli_regional_dump: unknown calendar\n", stderr));
    return 2;
  }
  for (sys_days d = nongli::kFirstDay; d <= nongli::kLastDay; d += days{1}) {
    const year_month_day ymd{d};
    const std::optional<nongli::LunarDate> lunar = convert(d);
    if (!lunar) return 1;
    std::printf("%04d-%02u-%02u %d %d %d %d\n", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), lunar->year,
                lunar->month, lunar->leap ? 1 : 0, lunar->day);
  }
  return 0;
}
