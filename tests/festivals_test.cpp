#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "dates.h"
#include "dialogue/report/operations.h"
#include "text.h"

namespace dialogue {
namespace {

using test::D;
using test::Gbk;
using test::Utf8;

struct Case {
  int year, month, day;
  const char* name;
};

TEST(LunarFestivalTest, EachRuleAndItsLeapMonthMiss) {
  const Case cases[] = {
      {2013, 2, 10, "春节"},   {2013, 2, 9, "除夕"},   // 12th month of 29 days
      {2014, 1, 30, "除夕"},   {2014, 1, 31, "春节"},  // 12th month of 30 days
      {2014, 1, 29, ""},       {2013, 2, 24, "元宵节"},  {2013, 9, 19, "中秋节"},
      {1995, 9, 9, "中秋节"},  {1995, 10, 9, ""},  // leap 8th month
      {2009, 5, 28, "端午节"}, {2009, 6, 27, ""},  // leap 5th month
      {2013, 8, 13, "七夕节"}, {2013, 10, 13, "重阳节"}, {2014, 1, 8, "腊八节"},
      {2013, 6, 22, ""},   // day 15 of the 5th month
      {2013, 3, 11, ""},   // day 30 of the 1st month, a month's last day
      {2033, 12, 22, ""},  // day 1 of the leap 11th month
      {1900, 1, 30, ""},       {2051, 2, 11, ""},        {2050, 12, 31, ""},
      {1900, 12, 31, ""},      {9999, 12, 31, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8(GetLunarFestival(D(c.year, c.month, c.day) + 0.5)), c.name)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

// Over the table: New Year's Eve is exactly the day before each day 1 of the
// first month, and each fixed festival falls once a lunar year.
TEST(LunarFestivalTest, SweepEveMatchesTheNewYear) {
  int eves = 0;
  int spring_festivals = 0;
  for (TDateValue v = D(1901, 1, 1); v < D(2050, 12, 31); v += 1.0) {
    const Text festival = GetLunarFestival(v);
    const bool new_year_tomorrow = GetLunarDateCode(v + 1.0) == 101;
    ASSERT_EQ(festival == Gbk("除夕"), new_year_tomorrow) << v;
    eves += new_year_tomorrow ? 1 : 0;
    spring_festivals += festival == Gbk("春节") ? 1 : 0;
  }
  EXPECT_EQ(eves, 150);  // 1901-02-18 .. 2050-01-22
  EXPECT_EQ(spring_festivals, 150);
}

TEST(LunarFestivalTest, SameMonthFormUsesTheGivenDay) {
  for (int day = 1; day <= 30; ++day) {
    EXPECT_EQ(GetLunarFestivalOfDay(19, D(2013, 9, day) + 0.3), Gbk("中秋节"));
  }
  EXPECT_THROW(static_cast<void>(GetLunarFestivalOfDay(31, D(2013, 9, 1))), EConvertError);
  EXPECT_THROW(static_cast<void>(GetLunarFestivalOfDay(0, D(2013, 9, 1))), EConvertError);
  EXPECT_THROW(static_cast<void>(GetLunarFestivalOfDay(29, D(2013, 2, 1))), EConvertError);
}

TEST(GregorianFestivalTest, FixedAndMovableDays) {
  const Case cases[] = {
      {2013, 1, 1, "元旦节"},   {2013, 1, 2, ""},         {2019, 5, 12, "母亲节"},
      {2016, 5, 8, "母亲节"},   {2013, 5, 12, "母亲节"},  {2013, 5, 5, ""},
      {2013, 5, 19, "助残日"},  {2013, 5, 8, "红十字"},   {2013, 6, 16, "父亲节"},
      {2013, 6, 9, ""},         {2012, 11, 22, "感恩节"}, {2012, 11, 29, ""},
      {2013, 11, 28, "感恩节"}, {2013, 3, 22, "水日"},    {2013, 12, 25, "圣诞节"},
      {2013, 2, 14, "情人节"},  {2013, 10, 31, "万圣节"}, {2013, 6, 26, "反毒品"},
      {2013, 9, 10, "教师节"},  {2013, 11, 17, "大学生"}, {1, 11, 22, "感恩节"},
      {9999, 5, 9, "母亲节"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8(GetGregorianFestival(c.day, D(c.year, c.month, 1))), c.name)
        << c.year << "-" << c.month << "-" << c.day;
  }
  // The date's own day does not matter.
  EXPECT_EQ(GetGregorianFestival(25, D(2013, 12, 1) + 0.9), Gbk("圣诞节"));
  // By the rule alone, also in the years before an observance was first kept.
  const Case before_kept[] = {
      {1900, 10, 1, "国庆节"}, {1900, 7, 1, "建党节"}, {1900, 8, 1, "建军节"},
      {24, 6, 1, "儿童节"},    {1, 1, 1, "元旦节"},    {1907, 5, 12, "母亲节"},
  };
  for (const Case& c : before_kept) {
    EXPECT_EQ(Utf8(GetGregorianFestival(c.day, D(c.year, c.month, 1))), c.name)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(GregorianFestivalTest, DaysTheMonthLacks) {
  // Only compared outside May, June and November.
  EXPECT_EQ(GetGregorianFestival(30, D(2013, 2, 1)), "");
  EXPECT_EQ(GetGregorianFestival(0, D(2013, 2, 1)), "");
  EXPECT_EQ(GetGregorianFestival(65535, D(2013, 3, 1)), "");
  // Encoded in May, June and November.
  EXPECT_THROW(static_cast<void>(GetGregorianFestival(31, D(2013, 6, 1))), EConvertError);
  EXPECT_THROW(static_cast<void>(GetGregorianFestival(0, D(2013, 5, 1))), EConvertError);
  EXPECT_THROW(static_cast<void>(GetGregorianFestival(32, D(2013, 11, 1))), EConvertError);
  EXPECT_EQ(GetGregorianFestival(31, D(2013, 5, 1)), Gbk("无烟日"));
}

// The movable days fall once a year, on the weekday and week they name.
TEST(GregorianFestivalTest, MovableDaysOnceAYear) {
  for (int year = 1901; year <= 2050; ++year) {
    int mothers = 0;
    int fathers = 0;
    int thanksgivings = 0;
    for (int day = 1; day <= 30; ++day) {
      mothers += GetGregorianFestival(day, D(year, 5, 1)) == Gbk("母亲节") ? 1 : 0;
      fathers += GetGregorianFestival(day, D(year, 6, 1)) == Gbk("父亲节") ? 1 : 0;
      if (GetGregorianFestival(day, D(year, 11, 1)) == Gbk("感恩节")) {
        ++thanksgivings;
        ASSERT_EQ(DayOfWeek(D(year, 11, day)), 5);
        ASSERT_GE(day, 22);
      }
    }
    ASSERT_EQ(mothers, 1) << year;
    ASSERT_EQ(fathers, 1) << year;
    ASSERT_EQ(thanksgivings, 1) << year;
  }
}

TEST(StarSignTest, EveryBoundary) {
  const Case cases[] = {
      {2013, 1, 1, "摩羯座"},   {2013, 1, 19, "摩羯座"},  {2013, 1, 20, "水瓶座"},
      {2013, 2, 18, "水瓶座"},  {2013, 2, 19, "双鱼座"},  {2012, 2, 29, "双鱼座"},
      {2013, 3, 20, "双鱼座"},  {2013, 3, 21, "白羊座"},  {2013, 4, 19, "白羊座"},
      {2013, 4, 20, "金牛座"},  {2013, 5, 20, "金牛座"},  {2013, 5, 21, "双子座"},
      {2013, 6, 21, "双子座"},  {2013, 6, 22, "巨蟹座"},  {2013, 7, 22, "巨蟹座"},
      {2013, 7, 23, "狮子座"},  {2013, 8, 22, "狮子座"},  {2013, 8, 23, "处女座"},
      {2013, 8, 24, "处女座"},  {2013, 9, 22, "处女座"},  {2013, 9, 23, "天秤座"},
      {2013, 10, 23, "天秤座"}, {2013, 10, 24, "天蝎座"}, {2013, 11, 21, "天蝎座"},
      {2013, 11, 22, "射手座"}, {2013, 12, 21, "射手座"}, {2013, 12, 22, "摩羯座"},
      {2013, 12, 31, "摩羯座"}, {2100, 5, 1, "金牛座"},   {1, 8, 23, "处女座"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8(GetStarSign(D(c.year, c.month, c.day) + 0.5)), c.name)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

// Every day of a leap year has a sign, and each sign its days: Aries from 21
// March to 19 April is 30, ..., Pisces from 19 February to 20 March 31.
TEST(StarSignTest, EachSignHasItsDaysInALeapYear) {
  const std::pair<const char*, int> signs[] = {
      {"白羊座", 30}, {"金牛座", 31}, {"双子座", 32}, {"巨蟹座", 31},
      {"狮子座", 31}, {"处女座", 31}, {"天秤座", 31}, {"天蝎座", 29},
      {"射手座", 30}, {"摩羯座", 29}, {"水瓶座", 30}, {"双鱼座", 31},
  };
  std::map<std::string, int> days;
  for (TDateValue v = D(2012, 1, 1); v <= D(2012, 12, 31); v += 1.0) ++days[Utf8(GetStarSign(v))];
  std::map<std::string, int> expected;
  for (const auto& [name, count] : signs) expected[name] = count;
  EXPECT_EQ(days, expected);
}

TEST(StarSignTest, SameMonthFormUsesTheGivenDay) {
  for (int day = 1; day <= 31; ++day) {
    EXPECT_EQ(GetStarSignOfDay(20, D(2013, 1, day) + 0.7), Gbk("水瓶座"));
  }
  EXPECT_EQ(GetStarSignOfDay(23, D(2013, 8, 1)), Gbk("处女座"));
  EXPECT_THROW(static_cast<void>(GetStarSignOfDay(30, D(2013, 2, 1))), EConvertError);
  EXPECT_THROW(static_cast<void>(GetStarSignOfDay(29, D(2013, 2, 1))), EConvertError);
  EXPECT_THROW(static_cast<void>(GetStarSignOfDay(0, D(2013, 1, 1))), EConvertError);
  EXPECT_THROW(static_cast<void>(GetStarSignOfDay(31, D(2013, 4, 1))), EConvertError);
}

}  // namespace
}  // namespace dialogue
