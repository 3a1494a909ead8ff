#include "cli/day_facts.h"

#include <array>
#include <cstdio>

namespace nongli::cli {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

DayFacts FactsOf(sys_days day) {
  const year_month_day date{day};
  return DayFacts{.date = date,
                  .weekday = std::chrono::weekday{day},
                  .lunar = ToLunar(day),
                  .term = SolarTermOn(date),
                  .festival = LunarFestivalOn(day),
                  .observance = ObservanceOn(date),
                  .star_sign = *StarSignOf(date),
                  .holiday = HolidayOn(day),
                  .working_weekend = WorkingWeekendOn(day),
                  .workday = IsWorkday(day)};
}

std::optional<TermDay> NextTerm(sys_days day, Script script) {
  if (day < kFirstDay || day > kLastDay) return std::nullopt;
  for (int year = static_cast<int>(year_month_day{day}.year()); year <= kLastYear; ++year) {
    for (int term = 1; term <= kSolarTerms; ++term) {
      const std::optional<year_month_day> date = SolarTermDate(year, term);
      if (date && sys_days{*date} > day)
        return TermDay{term, *SolarTermName(term, script), sys_days{*date}};
    }
  }
  return std::nullopt;
}

std::optional<FestivalDay> NextFestival(sys_days day, Script script) {
  if (day < kFirstDay || day > kLastDay) return std::nullopt;
  for (sys_days next = day + days{1}; next <= kLastDay; next += days{1}) {
    if (const std::optional<LunarFestival> festival = LunarFestivalOn(next)) {
      return FestivalDay{*festival, Name(*festival, script), next};
    }
  }
  return std::nullopt;
}

std::string_view MonthName(const LunarDate& lunar, Script script) {
  return LunarMonthName(lunar.month, lunar.leap, script).value_or("");
}

std::string_view DayName(const LunarDate& lunar) { return LunarDayName(lunar.day).value_or(""); }

std::string FullName(const LunarDate& lunar, Script script) {
  return std::string(MonthName(lunar, script)) + std::string(DayName(lunar));
}

std::string YearAndAnimal(int lunar_year, Script script) {
  return std::string(YearName(lunar_year)) +
         std::string(ZodiacAnimal(YearBranch(lunar_year), script)) + "年";
}

std::string_view WeekdayName(std::chrono::weekday weekday) {
  constexpr std::array<std::string_view, 7> kNames = {"星期日", "星期一", "星期二", "星期三",
                                                      "星期四", "星期五", "星期六"};
  return kNames[weekday.c_encoding()];
}

}  // namespace nongli::cli
