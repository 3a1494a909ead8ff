#include "cli/day_text.h"

namespace nongli::cli {

namespace {

std::string Coming(std::string_view label, std::string_view name, std::chrono::sys_days date,
                   std::chrono::sys_days from) {
  return std::string(label) + " " + std::string(name) + " " +
         IsoDate(std::chrono::year_month_day{date}) + " (" + std::to_string((date - from).count()) +
         "天后)\n";
}

}  // namespace

std::string DayLines(const DayFacts& facts) {
  const std::chrono::sys_days day{facts.date};
  std::string text = IsoDate(facts.date) + " " + std::string(WeekdayName(facts.weekday));
  if (facts.lunar) {
    const int year = facts.lunar->year;
    text += " " + std::string(YearName(year)) + "年 " +
            std::string(ZodiacAnimal(YearBranch(year))) + " " + FullName(*facts.lunar);
  }
  if (facts.festival) text += " " + std::string(Name(*facts.festival));
  if (facts.term) text += " " + std::string(*SolarTermName(*facts.term));
  if (facts.observance) text += " " + std::string(Name(*facts.observance));
  text += '\n';
  if (const auto next = NextFestival(day)) text += Coming("下个节日", next->name, next->date, day);
  if (const auto next = NextTerm(day)) text += Coming("下个节气", next->name, next->date, day);
  return text;
}

}  // namespace nongli::cli
