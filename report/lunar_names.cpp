// Chinese names of lunar months and days.

#include "report/gbk_names.h"
#include "report/operations.h"
#include "report/same_month.h"

namespace nongli {

constexpr std::array<std::string_view, 12> LunarMonthNames = gbk::Views(gbk_names::kMonthStems);
constexpr std::array<std::string_view, 30> LunarDayNames = gbk::Views(gbk_names::kDays);

namespace {

// "四月"; a leap month "闰四", without 月.
std::string_view MonthName(const LunarDate& lunar) {
  const auto& names = lunar.leap ? gbk_names::kLeapMonths : gbk_names::kMonths;
  return names[static_cast<std::size_t>(lunar.month - 1)].View();
}

std::string_view DayName(const LunarDate& lunar) {
  return gbk_names::kDays[static_cast<std::size_t>(lunar.day - 1)].View();
}

}  // namespace

Text GetLunarMonthName(TDateValue date) {
  const std::optional<LunarDate> lunar = legacy::ToLunar(DayOf(date));
  return lunar ? Text(MonthName(*lunar)) : Text();
}

Text GetLunarDayName(TDateValue date) {
  const std::optional<LunarDate> lunar = legacy::ToLunar(DayOf(date));
  return lunar ? Text(DayName(*lunar)) : Text();
}

Text GetLunarDateName(TDateValue date) {
  const std::optional<LunarDate> lunar = legacy::ToLunar(DayOf(date));
  return lunar ? Text(MonthName(*lunar)).append(DayName(*lunar)) : Text();
}

Text GetLunarMonthNameOfDay(std::uint16_t day, TDateValue date) {
  return GetLunarMonthName(SameMonthDay(day, date));
}

Text GetLunarDayNameOfDay(std::uint16_t day, TDateValue date) {
  return GetLunarDayName(SameMonthDay(day, date));
}

Text GetLunarDayNameOf(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  return GetLunarDayName(EncodeDate(year, month, day));
}

}  // namespace nongli
