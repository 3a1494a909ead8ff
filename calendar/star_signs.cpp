// Western star signs: each month begins in one sign and ends in the next.

#include "calendar/gbk.h"
#include "calendar/nongli.h"
#include "calendar/same_month.h"

namespace nongli {

using gbk_literals::operator""_gbk;

namespace {

struct MonthSigns {
  int first_sign_until;  // the month's first sign reaches to this day
  std::string_view first_sign;
  std::string_view second_sign;  // from the next day to the month's end
};

constexpr MonthSigns kMonths[12] = {
    {19, "摩羯座"_gbk, "水瓶座"_gbk}, {18, "水瓶座"_gbk, "双鱼座"_gbk},
    {20, "双鱼座"_gbk, "白羊座"_gbk}, {19, "白羊座"_gbk, "金牛座"_gbk},
    {20, "金牛座"_gbk, "双子座"_gbk}, {21, "双子座"_gbk, "巨蟹座"_gbk},
    {22, "巨蟹座"_gbk, "狮子座"_gbk}, {22, "狮子座"_gbk, "处女座"_gbk},
    {22, "处女座"_gbk, "天秤座"_gbk}, {23, "天秤座"_gbk, "天蝎座"_gbk},
    {21, "天蝎座"_gbk, "射手座"_gbk}, {21, "射手座"_gbk, "摩羯座"_gbk},
};

}  // namespace

Text GetStarSign(TDateValue date) {
  const CivilDate d = DecodeDate(date);
  const MonthSigns& month = kMonths[d.month - 1];
  return Text(d.day <= month.first_sign_until ? month.first_sign : month.second_sign);
}

Text GetStarSignOfDay(std::int32_t day, TDateValue date) {
  return GetStarSign(SameMonthDay(day, date));
}

}  // namespace nongli
