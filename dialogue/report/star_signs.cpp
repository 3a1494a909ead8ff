// Western star signs.

#include "dialogue/report/date_facts.h"
#include "dialogue/report/operations.h"
#include "dialogue/report/same_month.h"

namespace dialogue {

// A year_month_day made from a day count names a real calendar day; the unchecked dereference of
// StarSignOf's result relies on that.
Text GetStarSign(TDateValue date) {
  return Text(StarSignText(*StarSignOf(std::chrono::year_month_day{DayOf(date)})));
}

Text GetStarSignOfDay(std::uint16_t day, TDateValue date) {
  return GetStarSign(SameMonthDay(day, date));
}

}  // namespace dialogue
