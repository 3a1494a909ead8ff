#include "cli/day_text.h"
#include "cli/calendar_view.h"

namespace nongli::cli {

namespace {

std::string Coming(std::string_view label, std::string_view name, std::chrono::sys_days date,
                   std::chrono::sys_days from, std::string_view later) {
  return std::string(label) + " " + std::string(name) + " " +
         IsoDate(std::chrono::year_month_day{date}) + " (" + std::to_string((date - from).count()) +
         std::string(later) + ")\n";
}

}  // namespace

std::string DayLines(const DayFacts& facts, Script script) {
  const CalendarView& calendar = *facts.calendar;
  const CalendarWords& words = calendar.WordsIn(script);
  const std::chrono::sys_days day{facts.date};
  std::string text = IsoDate(facts.date) + " " + std::string(WeekdayName(facts.weekday, calendar));
  if (facts.lunar) {
    const int year = facts.lunar->year;
    text += " " + YearNameOf(year, calendar) + std::string(calendar.line_year_open) +
            std::string(AnimalOf(year, script, calendar)) + std::string(calendar.line_year_close) +
            " " + FullName(*facts.lunar, script, calendar);
  }
  if (const auto festival = FestivalName(facts, script)) text += " " + std::string(*festival);
  if (const auto term = TermName(facts, script)) text += " " + std::string(*term);
  if (facts.observance) text += " " + std::string(Name(*facts.observance, script));
  text += '\n';
  // 休 春节（法定节假日）, 休 春节（调休）, 班 春节（调休上班）; in a year whose
  // notice is not in, 休 元旦（法定节假日，2028年的放假安排尚未公布） on the law's
  // days, and 2028年的放假安排尚未公布 on the others.
  const int year = static_cast<int>(facts.date.year());
  const std::string unpublished = std::to_string(year) + std::string(words.unpublished);
  if (facts.holiday) {
    text += "休 " + std::string(Name(facts.holiday->holiday, script)) + "（" +
            std::string(facts.holiday->statutory ? words.statutory : words.bridged) +
            (facts.holiday->by_law_alone ? "，" + unpublished : std::string()) + "）\n";
  } else if (facts.working_weekend) {
    text += "班 " + std::string(Name(*facts.working_weekend, script)) + "（" +
            std::string(words.worked) + "）\n";
  } else if (calendar.holidays && !facts.notice_published && year >= kLawFirstYear &&
             year <= kLawLastYear) {
    text += unpublished + "\n";
  }
  if (const auto next = NextFestival(day, script, calendar))
    text += Coming(words.next_festival, next->name, next->date, day, words.days_later);
  if (const auto next = NextTerm(day, script, calendar))
    text += Coming(words.next_term, next->name, next->date, day, words.days_later);
  return text;
}

}  // namespace nongli::cli
