// Chinese names of lunar months and days.

#include <cstdlib>

#include "calendar/gbk.h"
#include "calendar/nongli.h"
#include "calendar/same_month.h"

namespace nongli {

using gbk_literals::operator""_gbk;

// clang-format off
constexpr std::array<std::string_view, 12> LunarMonthNames = {
    "正"_gbk, "二"_gbk, "三"_gbk, "四"_gbk, "五"_gbk, "六"_gbk,
    "七"_gbk, "八"_gbk, "九"_gbk, "十"_gbk, "冬"_gbk, "腊"_gbk,
};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 30> LunarDayNames = {
    "初一"_gbk, "初二"_gbk, "初三"_gbk, "初四"_gbk, "初五"_gbk,
    "初六"_gbk, "初七"_gbk, "初八"_gbk, "初九"_gbk, "初十"_gbk,
    "十一"_gbk, "十二"_gbk, "十三"_gbk, "十四"_gbk, "十五"_gbk,
    "十六"_gbk, "十七"_gbk, "十八"_gbk, "十九"_gbk, "二十"_gbk,
    "廿一"_gbk, "廿二"_gbk, "廿三"_gbk, "廿四"_gbk, "廿五"_gbk,
    "廿六"_gbk, "廿七"_gbk, "廿八"_gbk, "廿九"_gbk, "三十"_gbk,
};
// clang-format on

Text GetLunarMonthName(TDateValue date) {
  const std::int32_t month = GetLunarDateCode(date) / 100;
  if (month == 0) return {};  // no lunar date outside 1901..2050
  const std::string_view stem = LunarMonthNames[static_cast<std::size_t>(std::abs(month) - 1)];
  return month < 0 ? Text("闰"_gbk).append(stem) : Text(stem).append("月"_gbk);
}

Text GetLunarDayName(TDateValue date) {
  const std::int32_t day = std::abs(GetLunarDateCode(date)) % 100;
  if (day == 0) return {};
  return Text(LunarDayNames[static_cast<std::size_t>(day - 1)]);
}

Text GetLunarDateName(TDateValue date) { return GetLunarMonthName(date) + GetLunarDayName(date); }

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
