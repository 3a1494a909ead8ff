// Traditional festivals of the lunar calendar.

#include "dialogue/report/date_facts.h"
#include "dialogue/report/dialogue_calendar.h"
#include "dialogue/report/operations.h"
#include "dialogue/report/same_month.h"

namespace dialogue {

Text GetLunarFestival(TDateValue date) {
  return Text(FestivalText(dialogue::tables::LunarFestivalOn(DayOf(date))));
}

// SameMonthDay runs first, so a day the month lacks raises EConvertError instead of returning the
// empty text that stands for no festival.
Text GetLunarFestivalOfDay(std::uint16_t day, TDateValue date) {
  return GetLunarFestival(SameMonthDay(day, date));
}

}  // namespace dialogue
