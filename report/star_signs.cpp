// Western star signs.

#include "report/gbk_names.h"
#include "report/operations.h"
#include "report/same_month.h"

namespace nongli {

Text GetStarSign(TDateValue date) {
  const std::optional<StarSign> sign = StarSignOf(std::chrono::year_month_day{DayOf(date)});
  return Text(gbk_names::kStarSignNames[static_cast<std::size_t>(*sign)].View());
}

Text GetStarSignOfDay(std::uint16_t day, TDateValue date) {
  return GetStarSign(SameMonthDay(day, date));
}

}  // namespace nongli
