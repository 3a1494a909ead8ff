// Gregorian observances: fixed days of each month, and three movable days
// (Mother's Day, Father's Day, Thanksgiving) that win over a fixed day.

#include <span>

#include "calendar/gbk.h"
#include "calendar/nongli.h"

namespace nongli {

using gbk_literals::operator""_gbk;

namespace {

struct FixedDay {
  int day;
  std::string_view name;
};

struct MovableDay {
  int weekday;       // 1 = Sunday .. 7 = Saturday
  int week_ordinal;  // whole weeks before the day within its month
  std::string_view name;
};

constexpr int kSunday = 1;
constexpr int kThursday = 5;

constexpr FixedDay kJanuary[] = {{1, "元旦节"_gbk}};
constexpr FixedDay kFebruary[] = {{2, "湿地日"_gbk}, {10, "气象节"_gbk}, {14, "情人节"_gbk}};
constexpr FixedDay kMarch[] = {{3, "爱耳日"_gbk},  {8, "妇女节"_gbk},  {12, "植树节"_gbk},
                               {14, "警察日"_gbk}, {15, "消费节"_gbk}, {21, "森林日"_gbk},
                               {22, "水日"_gbk},   {23, "气象日"_gbk}};
constexpr FixedDay kApril[] = {{1, "愚人节"_gbk}, {7, "卫生日"_gbk}, {22, "地球日"_gbk}};
constexpr FixedDay kMay[] = {{1, "劳动节"_gbk},  {4, "青年节"_gbk},  {8, "红十字"_gbk},
                             {12, "护士节"_gbk}, {15, "家庭日"_gbk}, {17, "电信日"_gbk},
                             {18, "博物馆"_gbk}, {19, "助残日"_gbk}, {23, "牛奶日"_gbk},
                             {31, "无烟日"_gbk}};
constexpr FixedDay kJune[] = {{1, "儿童节"_gbk},  {5, "环境日"_gbk},  {6, "爱眼日"_gbk},
                              {23, "体育日"_gbk}, {25, "土地日"_gbk}, {26, "反毒品"_gbk}};
constexpr FixedDay kJuly[] = {{1, "建党节"_gbk}, {11, "人口日"_gbk}};
constexpr FixedDay kAugust[] = {{1, "建军节"_gbk}};
constexpr FixedDay kSeptember[] = {{8, "扫盲日"_gbk},  {10, "教师节"_gbk}, {17, "和平日"_gbk},
                                   {20, "爱牙日"_gbk}, {22, "聋人节"_gbk}, {27, "旅游日"_gbk}};
constexpr FixedDay kOctober[] = {{1, "国庆节"_gbk},  {4, "动物日"_gbk}, {6, "老人节"_gbk},
                                 {7, "住房日"_gbk},  {9, "邮政日"_gbk}, {15, "盲人节"_gbk},
                                 {16, "粮食日"_gbk}, {31, "万圣节"_gbk}};
constexpr FixedDay kNovember[] = {{8, "记者日"_gbk}, {9, "消防日"_gbk}, {17, "大学生"_gbk}};
constexpr FixedDay kDecember[] = {{9, "足球日"_gbk}, {24, "平安夜"_gbk}, {25, "圣诞节"_gbk}};

struct MonthObservances {
  std::span<const FixedDay> fixed;
  std::optional<MovableDay> movable;
};

constexpr MonthObservances kMonths[12] = {
    {kJanuary, std::nullopt},
    {kFebruary, std::nullopt},
    {kMarch, std::nullopt},
    {kApril, std::nullopt},
    {kMay, MovableDay{kSunday, 1, "母亲节"_gbk}},
    {kJune, MovableDay{kSunday, 2, "父亲节"_gbk}},
    {kJuly, std::nullopt},
    {kAugust, std::nullopt},
    {kSeptember, std::nullopt},
    {kOctober, std::nullopt},
    {kNovember, MovableDay{kThursday, 3, "感恩节"_gbk}},
    {kDecember, std::nullopt},
};

}  // namespace

Text GetGregorianFestival(std::int32_t day, TDateValue date) {
  const CivilDate d = DecodeDate(date);
  const MonthObservances& month = kMonths[d.month - 1];
  Text result;
  for (const FixedDay& fixed : month.fixed) {
    if (fixed.day == day) result = fixed.name;
  }
  if (month.movable) {
    // The day is encoded even when a fixed day matched, so a day the month
    // lacks fails here.
    const int weekday = DayOfWeek(EncodeDate(d.year, d.month, day));
    if (weekday == month.movable->weekday && (day - 1) / 7 == month.movable->week_ordinal) {
      result = month.movable->name;
    }
  }
  return result;
}

}  // namespace nongli
