// Gregorian date parts, the days since the end of last year, and the lunar
// date code.

#include <chrono>

#include "dialogue/report/date_facts.h"
#include "dialogue/report/dialogue_calendar.h"
#include "dialogue/report/operations.h"

namespace dialogue {

std::int32_t GetYear(TDateValue date) { return DecodeDate(date).year; }
std::int32_t GetMonth(TDateValue date) { return DecodeDate(date).month; }
std::int32_t GetDay(TDateValue date) { return DecodeDate(date).day; }

std::int32_t GetDayOfYear(TDateValue date) { return DayOfYear(DayOf(date)); }

long double DaysSinceLastYearEnd(TDateValue date, std::int32_t current_year) {
  // 31 December of the year before is the day before 1 January; so written, it
  // is defined for the first year of the calendar too.
  const TDateValue last_year_end = EncodeDate(current_year, 1, 1) - 1.0;
  return static_cast<long double>(date) - static_cast<long double>(last_year_end);
}

std::int32_t GetLunarDateCode(TDateValue date) {
  return LunarDateCode(dialogue::tables::ToLunar(DayOf(date)));
}

std::int32_t GetLunarMonth(TDateValue date) {
  const std::optional<LunarDate> lunar = dialogue::tables::ToLunar(DayOf(date));
  return lunar ? lunar->month : 0;
}

std::int32_t GetLunarDay(TDateValue date) {
  const std::optional<LunarDate> lunar = dialogue::tables::ToLunar(DayOf(date));
  return lunar ? lunar->day : 0;
}

}  // namespace dialogue
