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
//   dump china-names | korea-names | vietnam-names: every name the package
//     gives, a line each, "<function> <script> <numbers...>\t<name>", the
//     name "-" where there is none: the month's, day's, year's, animal's,
//     cycle's, term's and festival's (Korea's in hanja too), over their
//     ranges and a step beyond.

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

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

// A name, "-" for none (an empty name is none: the binding answers it as null).
void Name(const char* function, const char* script, std::initializer_list<int> numbers,
          std::optional<std::string_view> name) {
  std::printf("%s %s", function, script);
  for (const int n : numbers) std::printf(" %d", n);
  if (!name || name->empty()) name = "-";
  std::printf("\t%.*s\n", static_cast<int>(name->size()), name->data());
}

// The years whose names are asked: the calendar's and some far beyond.
constexpr int kNamedYears[] = {-2147483647, -61,  -60,  -1,   0,    1,    1899, 1900,
                               1901,        1959, 1960, 2024, 2200, 2201, 9999, 2147483647};

int ChinaNames() {
  using nongli::Script;
  for (const auto& [word, script] : {std::pair{"simplified", Script::Simplified},
                                     std::pair{"traditional", Script::Traditional}}) {
    for (int m = -1; m <= 13; ++m) {
      for (const int leap : {0, 1}) {
        Name("lunarMonthName", word, {m, leap}, nongli::LunarMonthName(m, leap != 0, script));
      }
    }
    for (const int y : kNamedYears) {
      Name("yearName", word, {y}, nongli::YearName(y, script));
      Name("zodiacAnimal", word, {y}, nongli::ZodiacAnimal(nongli::YearBranch(y), script));
    }
    for (int n = -2; n <= 61; ++n) {
      const bool place = n >= 0 && n < nongli::kSexagenaryCycle;
      Name("sexagenaryName", word, {n},
           place ? std::optional{nongli::SexagenaryName(n, script)} : std::nullopt);
    }
    for (int t = -1; t <= 25; ++t)
      Name("solarTermName", word, {t}, nongli::SolarTermName(t, script));
    for (int f = -1; f <= 20; ++f) {
      const auto festival = static_cast<nongli::LunarFestival>(f - 1);
      Name("festivalName", word, {f},
           f >= 1 ? std::optional{nongli::Name(festival, script)} : std::nullopt);
    }
  }
  for (int d = -1; d <= 32; ++d) Name("lunarDayName", "simplified", {d}, nongli::LunarDayName(d));
  return 0;
}

template <class Region>
int RegionNames(Region) {
  for (int m = -1; m <= 13; ++m) {
    for (const int leap : {0, 1})
      Name("lunarMonthName", "-", {m, leap}, Region::MonthName(m, leap != 0));
  }
  for (const int y : kNamedYears) {
    Name("yearName", "-", {y}, Region::YearName(y));
    Name("zodiacAnimal", "-", {y}, Region::ZodiacAnimal(y));
  }
  for (int t = -1; t <= 25; ++t) Name("solarTermName", "-", {t}, Region::TermName(t));
  for (int f = -1; f <= 20; ++f) {
    Name("festivalName", "-", {f},
         f >= 1 ? std::optional{Region::FestivalName(f - 1)} : std::nullopt);
    Region::More(f);
  }
  return 0;
}

struct Korea {
  static auto ToLunar(sys_days d) { return nongli::korea::ToLunar(d); }
  static auto FestivalOn(sys_days d) { return nongli::korea::FestivalOn(d); }
  static auto SolarTermOn(year_month_day d) { return nongli::korea::SolarTermOn(d); }
  static auto MonthName(int m, bool leap) { return nongli::korea::LunarMonthName(m, leap); }
  static auto YearName(int y) { return nongli::korea::YearName(y); }
  static auto ZodiacAnimal(int y) { return nongli::korea::ZodiacAnimal(y); }
  static auto TermName(int t) { return nongli::korea::SolarTermName(t); }
  static auto FestivalName(int f) {
    return nongli::korea::FestivalName(static_cast<nongli::korea::Festival>(f));
  }
  static void More(int f) {
    Name("festivalHanja", "-", {f},
         f >= 1 ? nongli::korea::FestivalHanja(static_cast<nongli::korea::Festival>(f - 1))
                : std::nullopt);
  }
};
struct Vietnam {
  static auto ToLunar(sys_days d) { return nongli::vietnam::ToLunar(d); }
  static auto FestivalOn(sys_days d) { return nongli::vietnam::FestivalOn(d); }
  static auto SolarTermOn(year_month_day d) { return nongli::vietnam::SolarTermOn(d); }
  static auto MonthName(int m, bool leap) { return nongli::vietnam::LunarMonthName(m, leap); }
  static auto YearName(int y) { return nongli::vietnam::YearName(y); }
  static auto ZodiacAnimal(int y) { return nongli::vietnam::ZodiacAnimal(y); }
  static auto TermName(int t) { return nongli::vietnam::SolarTermName(t); }
  static auto FestivalName(int f) {
    return nongli::vietnam::FestivalName(static_cast<nongli::vietnam::Festival>(f));
  }
  static void More(int /*f*/) {}
};

}  // namespace

int main(int argc, char** argv) {
  const std::string_view name = argc == 2 ? argv[1] : "";
  if (name == "china") return China();
  if (name == "korea") return Regional(Korea{});
  if (name == "vietnam") return Regional(Vietnam{});
  if (name == "china-names") return ChinaNames();
  if (name == "korea-names") return RegionNames(Korea{});
  if (name == "vietnam-names") return RegionNames(Vietnam{});
  static_cast<void>(std::fputs(
      "usage: nongli_web_dump china|korea|vietnam|china-names|korea-names|vietnam-names\n",
      stderr));
  return 2;
}
