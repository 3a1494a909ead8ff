// Chinese names of lunar months and days.

#include "dialogue/report/date_facts.h"
#include "dialogue/report/dialogue_calendar.h"
#include "dialogue/report/gbk_names.h"
#include "dialogue/report/operations.h"
#include "dialogue/report/same_month.h"

namespace dialogue {

// The entries lack the final 月, so position 3 holds "四" where GetLunarMonthName answers "四月".
constexpr std::array<std::string_view, 12> LunarMonthNames = gbk::Views(gbk_names::kMonthStems);
constexpr std::array<std::string_view, 30> LunarDayNames = gbk::Views(gbk_names::kDays);

Text GetLunarMonthName(TDateValue date) {
  return Text(MonthNameText(dialogue::tables::ToLunar(DayOf(date))));
}

Text GetLunarDayName(TDateValue date) {
  return Text(DayNameText(dialogue::tables::ToLunar(DayOf(date))));
}

// The leap form without 月 carries over into the joined text: day 12 of a leap 4th month reads
// "闰四十二".
Text GetLunarDateName(TDateValue date) {
  return LunarDateText(dialogue::tables::ToLunar(DayOf(date)));
}

Text GetLunarMonthNameOfDay(std::uint16_t day, TDateValue date) {
  return GetLunarMonthName(SameMonthDay(day, date));
}

Text GetLunarDayNameOfDay(std::uint16_t day, TDateValue date) {
  return GetLunarDayName(SameMonthDay(day, date));
}

// EncodeDate raises for a date that does not exist; a real date outside 1901..2050 gets through
// and gives the empty text.
Text GetLunarDayNameOf(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  return GetLunarDayName(EncodeDate(year, month, day));
}

}  // namespace dialogue
