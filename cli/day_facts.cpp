#include "cli/day_facts.h"

#include <array>
#include <cstdio>

#include "cli/calendar_view.h"
#include "cli/holiday_table.h"

namespace nongli::cli {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

DayFacts FactsOf(sys_days day, const CalendarView& calendar) {
  const year_month_day date{day};
  const bool holidays = calendar.holidays;
  return DayFacts{.calendar = &calendar,
                  .date = date,
                  .weekday = std::chrono::weekday{day},
                  .lunar = calendar.to_lunar(day),
                  .term = calendar.term_on(day),
                  .festival = calendar.festival_on(day),
                  .observance = calendar.observances ? ObservanceOn(date) : std::nullopt,
                  .star_sign = *StarSignOf(date),
                  // China's days off and working days, with the calendar they go with.
                  .holiday = holidays ? HolidayOn(Holidays(), day) : std::nullopt,
                  .working_weekend = holidays ? WorkingWeekendOn(Holidays(), day) : std::nullopt,
                  .workday = holidays ? IsWorkday(Holidays(), day) : std::nullopt,
                  .notice_published =
                      holidays && HolidayYearPublished(Holidays(), static_cast<int>(date.year()))};
}

std::optional<std::string_view> FestivalName(const DayFacts& facts, Script script) {
  if (!facts.festival) return std::nullopt;
  return facts.calendar->festival_name(*facts.festival, script);
}

std::optional<std::string_view> TermName(const DayFacts& facts, Script script) {
  if (!facts.term) return std::nullopt;
  return facts.calendar->term_name(*facts.term, script);
}

std::optional<TermDay> NextTerm(sys_days day, Script script, const CalendarView& calendar) {
  if (day < kFirstDay || day > kLastDay) return std::nullopt;
  for (int year = static_cast<int>(year_month_day{day}.year()); year <= kLastYear; ++year) {
    for (int term = 1; term <= kSolarTerms; ++term) {
      const std::optional<sys_days> date = calendar.term_day(year, term);
      if (date && *date > day) return TermDay{term, calendar.term_name(term, script), *date};
    }
  }
  return std::nullopt;
}

std::optional<FestivalDay> NextFestival(sys_days day, Script script, const CalendarView& calendar) {
  if (day < kFirstDay || day > kLastDay) return std::nullopt;
  for (sys_days next = day + days{1}; next <= kLastDay; next += days{1}) {
    if (const std::optional<int> festival = calendar.festival_on(next)) {
      return FestivalDay{calendar.festival_name(*festival, script), next};
    }
  }
  return std::nullopt;
}

std::string_view MonthName(const LunarDate& lunar, Script script, const CalendarView& calendar) {
  return calendar.month_name(lunar.month, lunar.leap, script);
}

std::string DayName(const LunarDate& lunar, const CalendarView& calendar) {
  return std::string(calendar.day_name(lunar.day, Script::Simplified));
}

std::string FullName(const LunarDate& lunar, Script script, const CalendarView& calendar) {
  const std::string month(MonthName(lunar, script, calendar));
  const std::string day = DayName(lunar, calendar);
  const std::string space(calendar.word_space);
  return calendar.day_before_month ? day + space + month : month + space + day;
}

std::string YearNameOf(int lunar_year, const CalendarView& calendar) {
  return std::string(calendar.year_name(lunar_year, Script::Simplified));
}

std::string_view AnimalOf(int lunar_year, Script script, const CalendarView& calendar) {
  return calendar.animal(lunar_year, script);
}

std::string YearAndAnimal(int lunar_year, Script script, const CalendarView& calendar) {
  return YearNameOf(lunar_year, calendar) + std::string(calendar.year_animal_open) +
         std::string(AnimalOf(lunar_year, script, calendar)) +
         std::string(calendar.year_animal_close) + std::string(calendar.year_suffix);
}

std::string_view WeekdayName(std::chrono::weekday weekday, const CalendarView& calendar) {
  return calendar.weekdays[weekday.c_encoding()];
}

}  // namespace nongli::cli
