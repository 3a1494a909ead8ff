// The calendar core: its compile-time index against the table walk on every
// day, round trips, exact lunar-to-Gregorian answers, and the rule lists.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "nongli/calendar.h"
#include "nongli/version.h"
#include "reference_walk.h"

namespace nongli {
namespace {

using namespace std::chrono;  // NOLINT(google-build-using-namespace): dates as <chrono> writes them

// The contract of the library, checked while compiling.
static_assert(ToLunar(2013y / May / 21) ==
              LunarDate{.year = 2013, .month = 4, .leap = false, .day = 12});
static_assert(ToLunar(2013y / January / 15) ==
              LunarDate{.year = 2012, .month = 12, .leap = false, .day = 4});
static_assert(ToLunar(sys_days{2033y / December / 22}) ==
              LunarDate{.year = 2033, .month = 11, .leap = true, .day = 1});
static_assert(!ToLunar(2051y / January / 1));
static_assert(!ToLunar(2013y / February / 30));
static_assert(ToGregorian(LunarDate{.year = 2013, .month = 4, .leap = false, .day = 12}) ==
              sys_days{2013y / May / 21});
static_assert(!ToGregorian(LunarDate{.year = 2013, .month = 4, .leap = true, .day = 1}));
static_assert(!ToGregorian(LunarDate{.year = 2013, .month = 2, .leap = false, .day = 30}));
static_assert(SolarTermOn(2013y / May / 21) == 10);
static_assert(!SolarTermOn(2013y / May / 22));
static_assert(NONGLI_VERSION_MAJOR >= 2);

std::int32_t Code(const LunarDate& d) { return (d.leap ? -1 : 1) * (d.month * 100 + d.day); }

std::string Text(const LunarDate& d) {
  return std::to_string(d.year) + "/" + (d.leap ? "leap " : "") + std::to_string(d.month) + "/" +
         std::to_string(d.day);
}

std::vector<sys_days> EveryDay() {
  std::vector<sys_days> all;
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) all.push_back(d);
  return all;
}

std::string Show(year_month_day d) {
  return std::to_string(static_cast<int>(d.year())) + "-" +
         std::to_string(static_cast<unsigned>(d.month())) + "-" +
         std::to_string(static_cast<unsigned>(d.day()));
}

TEST(CoreTest, IndexEqualsTheTableWalkOnEveryDay) {
  const std::vector<sys_days> all = EveryDay();
  ASSERT_EQ(all.size(), 54'787U);
  int year = 1900;  // the lunar year runs on from one first month to the next
  for (const sys_days d : all) {
    const std::optional<LunarDate> lunar = ToLunar(d);
    ASSERT_TRUE(lunar) << Show(d);
    ASSERT_EQ(Code(*lunar), test::WalkLunarDateCode(year_month_day{d})) << Show(d);
    if (lunar->month == 1 && !lunar->leap && lunar->day == 1) ++year;
    ASSERT_EQ(lunar->year, year) << Show(d);
  }
  EXPECT_FALSE(ToLunar(kFirstDay - days{1}));
  EXPECT_FALSE(ToLunar(kLastDay + days{1}));
  EXPECT_FALSE(ToLunar(1900y / 12 / 31));
  EXPECT_FALSE(ToLunar(9999y / 1 / 1));
}

// A row describes sixteen months, more than its year holds; those beyond the
// year are described again by the next row, which governs their days.  Where
// two rows describe the same month they must agree, so that a changed bit of
// either shows.  One month does not: the row of 1915 gives the month from
// 5 January 1916 30 days, the row of 1916 (whose days these are) 29.
TEST(CoreTest, LunarTableRowsAgreeWhereTheyOverlap) {
  std::vector<std::string> disagreements;
  int overlapping = 0;
  for (int year = kFirstYear; year < kLastYear; ++year) {
    const sys_days next_year{std::chrono::year{year + 1} / 1 / 1};
    const auto next = test::RowMonths(year + 1);
    for (const test::RowMonth& m : test::RowMonths(year)) {
      if (m.first < next_year) continue;
      for (const test::RowMonth& n : next) {
        if (n.first != m.first) continue;
        ++overlapping;
        if (n.length != m.length || n.number != m.number || n.leap != m.leap) {
          disagreements.push_back(std::to_string(year) + ": " + Show(year_month_day{m.first}) +
                                  " " + std::to_string(m.length) + " days, next row " +
                                  std::to_string(n.length));
        }
      }
    }
  }
  EXPECT_EQ(overlapping, 397);
  EXPECT_EQ(disagreements, std::vector<std::string>{"1915: 1916-1-5 30 days, next row 29"});
}

TEST(CoreTest, RoundTripOnEveryDay) {
  for (const sys_days d : EveryDay()) {
    const std::optional<LunarDate> lunar = ToLunar(d);
    ASSERT_TRUE(lunar);
    ASSERT_EQ(ToGregorian(*lunar), d) << Text(*lunar);
    ASSERT_EQ(ToLunar(year_month_day{d}), lunar);
  }
}

// Every lunar date of the years the table reaches, leap or not, day 1 to 30:
// exactly those that some day has get a Gregorian day, and lengths agree.
TEST(CoreTest, LunarDatesWithoutADayHaveNone) {
  std::set<std::tuple<int, int, bool, int>> existing;
  std::map<std::tuple<int, int, bool>, int> lengths;
  for (const sys_days d : EveryDay()) {
    const LunarDate l = *ToLunar(d);
    existing.emplace(l.year, l.month, l.leap, l.day);
    int& length = lengths[{l.year, l.month, l.leap}];
    length = std::max(length, l.day);
  }
  int with_day = 0;
  int missing_leap_months = 0;
  int short_month_thirtieths = 0;
  for (int year = 1899; year <= 2051; ++year) {
    for (int month = 0; month <= 13; ++month) {
      for (const bool leap : {false, true}) {
        for (int day = -1; day <= 31; ++day) {
          const LunarDate date{.year = year, .month = month, .leap = leap, .day = day};
          const bool exists = existing.contains({year, month, leap, day});
          ASSERT_EQ(ToGregorian(date).has_value(), exists) << Text(date);
          with_day += exists ? 1 : 0;
          if (leap && day == 1 && !exists && year > 1900 && year < 2050) ++missing_leap_months;
          if (day == 30 && !exists && lengths.contains({year, month, leap})) {
            ++short_month_thirtieths;
          }
        }
      }
    }
  }
  EXPECT_EQ(with_day, 54'787);
  EXPECT_GT(missing_leap_months, 1000);
  EXPECT_GT(short_month_thirtieths, 800);
  // Whole months: the length of each month within the years covered.
  for (const auto& [month, length] : lengths) {
    const auto& [year, number, leap] = month;
    if (year == 1900 || (year == 2050 && number >= 11)) continue;  // cut by the range
    EXPECT_EQ(LunarMonthLength(year, number, leap), length) << year << "/" << number;
  }
  EXPECT_EQ(LunarMonthLength(2020, 4, true), 29);
  EXPECT_FALSE(LunarMonthLength(2013, 4, true));
  EXPECT_FALSE(LunarMonthLength(2013, 13));
}

TEST(CoreTest, KnownDates) {
  struct Case {
    year_month_day day;
    LunarDate lunar;
  };
  const Case cases[] = {
      {1901y / 1 / 1, {1900, 11, false, 11}}, {1901y / 2 / 19, {1901, 1, false, 1}},
      {2000y / 2 / 4, {1999, 12, false, 29}}, {2020y / 5 / 23, {2020, 4, true, 1}},
      {2023y / 3 / 22, {2023, 2, true, 1}},   {2034y / 1 / 1, {2033, 11, true, 11}},
      {2034y / 1 / 20, {2033, 12, false, 1}}, {2050y / 12 / 31, {2050, 11, false, 18}},
  };
  for (const Case& c : cases) EXPECT_EQ(ToLunar(c.day), c.lunar) << Show(c.day);
}

TEST(CoreTest, SolarTermDaysAgreeBothWays) {
  int terms = 0;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    for (int term = 1; term <= kSolarTerms; ++term) {
      const auto day = SolarTermDate(year, term);
      ASSERT_TRUE(day);
      ASSERT_EQ(static_cast<unsigned>(day->month()), static_cast<unsigned>((term + 1) / 2));
      ASSERT_EQ(SolarTermOn(*day), term) << Show(*day);
      ++terms;
    }
  }
  EXPECT_EQ(terms, 3'600);
  int term_days = 0;
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) term_days += SolarTermOn(d) ? 1 : 0;
  EXPECT_EQ(term_days, 3'600);
  EXPECT_FALSE(SolarTermDate(1900, 1));
  EXPECT_FALSE(SolarTermDate(2013, 25));
  EXPECT_FALSE(SolarTermOn(2051y / 1 / 5));
}

TEST(CoreTest, YearCycles) {
  EXPECT_EQ(YearName(1984), "甲子");
  EXPECT_EQ(YearName(2013), "癸巳");
  EXPECT_EQ(YearName(1900), "庚子");
  EXPECT_EQ(YearName(2043), "癸亥");
  EXPECT_EQ(YearName(-3), "丁巳");  // 4 BC, going backwards through the cycle
  EXPECT_EQ(YearStem(1979), Stem::Ji);
  EXPECT_EQ(YearBranch(1979), Branch::Wei);
  EXPECT_EQ(ZodiacAnimal(YearBranch(2013)), "蛇");
  EXPECT_EQ(Name(YearBranch(1972)), "子");
  // The sixty names: stem and branch advance together, each name once.
  std::set<std::string_view> names;
  for (int year = 1984; year < 2044; ++year) {
    const std::string_view name = YearName(year);
    EXPECT_EQ(name, std::string(Name(YearStem(year))) + std::string(Name(YearBranch(year))));
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 60U);
}

// Every name of every list, as the calendar writes it.
TEST(CoreTest, EveryName) {
  const char* const months[] = {"正月", "二月", "三月", "四月", "五月", "六月",
                                "七月", "八月", "九月", "十月", "冬月", "腊月"};
  const char* const days[] = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八",
                              "初九", "初十", "十一", "十二", "十三", "十四", "十五", "十六",
                              "十七", "十八", "十九", "二十", "廿一", "廿二", "廿三", "廿四",
                              "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
  const char* const terms[] = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                               "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                               "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
  const char* const stems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
  const char* const branches[] = {"子", "丑", "寅", "卯", "辰", "巳",
                                  "午", "未", "申", "酉", "戌", "亥"};
  const char* const animals[] = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                 "马", "羊", "猴", "鸡", "狗", "猪"};
  const char* const festivals[] = {"春节",   "元宵节", "端午节", "七夕节",
                                   "中秋节", "重阳节", "腊八节", "除夕"};
  const char* const signs[] = {"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",
                               "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座"};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(LunarMonthName(m), months[m - 1]);
    EXPECT_EQ(LunarMonthName(m, true), std::string("闰") + months[m - 1]);
  }
  for (int d = 1; d <= 30; ++d) EXPECT_EQ(LunarDayName(d), days[d - 1]);
  for (int t = 1; t <= 24; ++t) EXPECT_EQ(SolarTermName(t), terms[t - 1]);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Name(static_cast<Stem>(i)), stems[i]);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(Name(static_cast<Branch>(i)), branches[i]);
    EXPECT_EQ(ZodiacAnimal(static_cast<Branch>(i)), animals[i]);
    EXPECT_EQ(Name(static_cast<StarSign>(i)), signs[i]);
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Name(static_cast<LunarFestival>(i)), festivals[i]);
}

TEST(CoreTest, NamesInUtf8) {
  EXPECT_EQ(LunarMonthName(1), "正月");
  EXPECT_EQ(LunarMonthName(4, true), "闰四月");
  EXPECT_EQ(LunarMonthName(11), "冬月");
  EXPECT_EQ(LunarMonthName(12), "腊月");
  EXPECT_FALSE(LunarMonthName(0));
  EXPECT_FALSE(LunarMonthName(13, true));
  EXPECT_EQ(LunarDayName(1), "初一");
  EXPECT_EQ(LunarDayName(20), "二十");
  EXPECT_EQ(LunarDayName(25), "廿五");
  EXPECT_EQ(LunarDayName(30), "三十");
  EXPECT_FALSE(LunarDayName(31));
  EXPECT_EQ(SolarTermName(10), "小满");
  EXPECT_FALSE(SolarTermName(0));
  EXPECT_EQ(Name(LunarFestival::DragonBoatFestival), "端午节");
  EXPECT_EQ(Name(Observance::MothersDay), "母亲节");
  EXPECT_EQ(Name(StarSign::Gemini), "双子座");
}

// Every traditional festival by its lunar month and day, and New Year's Eve on
// the day before the first month, in every year; none in a leap month.
TEST(CoreTest, LunarFestivalsFollowTheirLunarDays) {
  const std::map<std::pair<int, int>, LunarFestival> fixed = {
      {{1, 1}, LunarFestival::SpringFestival},     {{1, 15}, LunarFestival::LanternFestival},
      {{5, 5}, LunarFestival::DragonBoatFestival}, {{7, 7}, LunarFestival::QixiFestival},
      {{8, 15}, LunarFestival::MidAutumnFestival}, {{9, 9}, LunarFestival::DoubleNinthFestival},
      {{12, 8}, LunarFestival::LabaFestival},
  };
  std::map<LunarFestival, int> count;
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) {
    const LunarDate l = *ToLunar(d);
    std::optional<LunarFestival> expected;
    if (const auto f = fixed.find({l.month, l.day}); f != fixed.end() && !l.leap) {
      expected = f->second;
    }
    const auto next = ToLunar(d + days{1});
    if (next && next->month == 1 && next->day == 1 && !next->leap) {
      expected = LunarFestival::NewYearsEve;
    }
    ASSERT_EQ(LunarFestivalOn(d), expected) << Show(d);
    if (expected) ++count[*expected];
  }
  EXPECT_EQ(count[LunarFestival::SpringFestival], 150);
  EXPECT_EQ(count[LunarFestival::NewYearsEve], 150);
  EXPECT_EQ(LunarFestivalOn(2013y / 2 / 10), LunarFestival::SpringFestival);
  EXPECT_EQ(LunarFestivalOn(2014y / 1 / 30), LunarFestival::NewYearsEve);
  EXPECT_EQ(LunarFestivalOn(1995y / 9 / 9), LunarFestival::MidAutumnFestival);
  EXPECT_FALSE(LunarFestivalOn(1995y / 10 / 9));  // the leap eighth month
  EXPECT_FALSE(LunarFestivalOn(2050y / 12 / 31));
  EXPECT_FALSE(LunarFestivalOn(2013y / 2 / 30));
}

TEST(CoreTest, ObservancesOfAYearDayByDay) {
  // 2014: Mother's Day 11 May, Father's Day 15 June, Thanksgiving 27 November.
  const std::map<std::pair<unsigned, unsigned>, std::string_view> names = {
      {{1, 1}, "元旦节"},   {{2, 2}, "湿地日"},   {{2, 10}, "气象节"}, {{2, 14}, "情人节"},
      {{3, 3}, "爱耳日"},   {{3, 8}, "妇女节"},   {{3, 12}, "植树节"}, {{3, 14}, "警察日"},
      {{3, 15}, "消费节"},  {{3, 21}, "森林日"},  {{3, 22}, "水日"},   {{3, 23}, "气象日"},
      {{4, 1}, "愚人节"},   {{4, 7}, "卫生日"},   {{4, 22}, "地球日"}, {{5, 1}, "劳动节"},
      {{5, 4}, "青年节"},   {{5, 8}, "红十字"},   {{5, 11}, "母亲节"}, {{5, 12}, "护士节"},
      {{5, 15}, "家庭日"},  {{5, 17}, "电信日"},  {{5, 18}, "博物馆"}, {{5, 19}, "助残日"},
      {{5, 23}, "牛奶日"},  {{5, 31}, "无烟日"},  {{6, 1}, "儿童节"},  {{6, 5}, "环境日"},
      {{6, 6}, "爱眼日"},   {{6, 15}, "父亲节"},  {{6, 23}, "体育日"}, {{6, 25}, "土地日"},
      {{6, 26}, "反毒品"},  {{7, 1}, "建党节"},   {{7, 11}, "人口日"}, {{8, 1}, "建军节"},
      {{9, 8}, "扫盲日"},   {{9, 10}, "教师节"},  {{9, 17}, "和平日"}, {{9, 20}, "爱牙日"},
      {{9, 22}, "聋人节"},  {{9, 27}, "旅游日"},  {{10, 1}, "国庆节"}, {{10, 4}, "动物日"},
      {{10, 6}, "老人节"},  {{10, 7}, "住房日"},  {{10, 9}, "邮政日"}, {{10, 15}, "盲人节"},
      {{10, 16}, "粮食日"}, {{10, 31}, "万圣节"}, {{11, 8}, "记者日"}, {{11, 9}, "消防日"},
      {{11, 17}, "大学生"}, {{11, 27}, "感恩节"}, {{12, 9}, "足球日"}, {{12, 24}, "平安夜"},
      {{12, 25}, "圣诞节"},
  };
  for (sys_days d = sys_days{2014y / 1 / 1}; d <= sys_days{2014y / 12 / 31}; d += days{1}) {
    const year_month_day ymd{d};
    const auto found =
        names.find({static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day())});
    const std::optional<Observance> observance = ObservanceOn(ymd);
    if (found == names.end()) {
      EXPECT_FALSE(observance) << Show(ymd);
    } else {
      ASSERT_TRUE(observance) << Show(ymd);
      EXPECT_EQ(Name(*observance), found->second) << Show(ymd);
    }
  }
  // A movable day takes the place of a fixed one: the second Sunday of May
  // 2013 is 12 May.
  EXPECT_EQ(ObservanceOn(2013y / 5 / 12), Observance::MothersDay);
  EXPECT_EQ(ObservanceOn(2012y / 11 / 22), Observance::Thanksgiving);
  EXPECT_FALSE(ObservanceOn(2012y / 11 / 29));
  EXPECT_FALSE(ObservanceOn(2013y / 2 / 30));
}

TEST(CoreTest, StarSignsThroughALeapYear) {
  // The first day of each sign.
  const std::pair<year_month_day, StarSign> firsts[] = {
      {2012y / 1 / 20, StarSign::Aquarius},     {2012y / 2 / 19, StarSign::Pisces},
      {2012y / 3 / 21, StarSign::Aries},        {2012y / 4 / 20, StarSign::Taurus},
      {2012y / 5 / 21, StarSign::Gemini},       {2012y / 6 / 22, StarSign::Cancer},
      {2012y / 7 / 23, StarSign::Leo},          {2012y / 8 / 23, StarSign::Virgo},
      {2012y / 9 / 23, StarSign::Libra},        {2012y / 10 / 24, StarSign::Scorpio},
      {2012y / 11 / 22, StarSign::Sagittarius}, {2012y / 12 / 22, StarSign::Capricorn},
  };
  StarSign sign = StarSign::Capricorn;
  std::size_t next = 0;
  for (sys_days d = sys_days{2012y / 1 / 1}; d <= sys_days{2012y / 12 / 31}; d += days{1}) {
    if (next < std::size(firsts) && sys_days{firsts[next].first} == d) sign = firsts[next++].second;
    ASSERT_EQ(StarSignOf(year_month_day{d}), sign) << Show(d);
  }
  EXPECT_EQ(StarSignOf(May / 1), StarSign::Taurus);
  EXPECT_FALSE(StarSignOf(February / 30));
}

}  // namespace
}  // namespace nongli
