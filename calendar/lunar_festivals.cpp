// Traditional festivals of the lunar calendar.  A festival falls on a fixed day
// of an ordinary (not leap) lunar month, except New Year's Eve, the last day
// before the first month begins.

#include <cstdlib>

#include "calendar/gbk.h"
#include "calendar/nongli.h"
#include "calendar/same_month.h"

namespace nongli {

using gbk_literals::operator""_gbk;

namespace {

struct FixedFestival {
  int lunar_day;
  std::string_view month_name;
  std::string_view name;
};

// Day 15 has two rules: the eighth month is tested before the first.
constexpr FixedFestival kFixedFestivals[] = {
    {1, "正月"_gbk, "春节"_gbk},    {5, "五月"_gbk, "端午节"_gbk}, {7, "七月"_gbk, "七夕节"_gbk},
    {8, "腊月"_gbk, "腊八节"_gbk},  {9, "九月"_gbk, "重阳节"_gbk}, {15, "八月"_gbk, "中秋节"_gbk},
    {15, "正月"_gbk, "元宵节"_gbk},
};

constexpr std::string_view kFirstMonth = "正月"_gbk;

bool HasFixedFestival(int lunar_day) {
  for (const FixedFestival& rule : kFixedFestivals) {
    if (rule.lunar_day == lunar_day) return true;
  }
  return false;
}

}  // namespace

Text GetLunarFestival(TDateValue date) {
  const int lunar_day = std::abs(GetLunarDateCode(date)) % 100;
  if (HasFixedFestival(lunar_day)) {
    for (const FixedFestival& rule : kFixedFestivals) {
      if (rule.lunar_day == lunar_day && GetLunarMonthName(date) == rule.month_name) {
        return Text(rule.name);
      }
    }
    return {};
  }
  // New Year's Eve: tomorrow is in the first month and today is not.  Outside
  // 1901..2050 month names are empty, so neither test holds there.
  if (GetLunarMonthName(date + 1.0) == kFirstMonth && GetLunarMonthName(date) != kFirstMonth) {
    return Text("除夕"_gbk);
  }
  return {};
}

Text GetLunarFestivalOfDay(std::int32_t day, TDateValue date) {
  return GetLunarFestival(SameMonthDay(day, date));
}

}  // namespace nongli
