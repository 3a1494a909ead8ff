// Traditional festivals of the lunar calendar.

#include "report/gbk_names.h"
#include "report/operations.h"
#include "report/same_month.h"

namespace nongli {

Text GetLunarFestival(TDateValue date) {
  const std::optional<LunarFestival> festival = legacy::LunarFestivalOn(DayOf(date));
  if (!festival) return {};
  return Text(gbk_names::kLunarFestivalNames[static_cast<std::size_t>(*festival)].View());
}

Text GetLunarFestivalOfDay(std::uint16_t day, TDateValue date) {
  return GetLunarFestival(SameMonthDay(day, date));
}

}  // namespace nongli
