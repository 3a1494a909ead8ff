#include <gtest/gtest.h>

#include <cstdlib>

#include "dates.h"
#include "dialogue/report/gbk_characters.h"
#include "dialogue/report/operations.h"
#include "dialogue/runtime/gbk.h"
#include "text.h"

namespace dialogue {
namespace {

using test::D;
using test::Gbk;
using test::Utf8;

TEST(LunarDateCodeTest, KnownDates) {
  struct Case {
    int year, month, day;
    std::int32_t code;
  };
  const Case cases[] = {
      {1900, 12, 31, 0},   {1901, 1, 1, 1111},   {2050, 12, 31, 1118},  {2051, 1, 1, 0},
      {1901, 2, 19, 101},  {1901, 2, 18, 1230},  {2000, 2, 5, 101},     {2000, 2, 4, 1229},
      {2013, 2, 10, 101},  {2013, 5, 21, 412},   {2023, 3, 21, 230},    {2023, 3, 22, -201},
      {2023, 4, 19, -229}, {2023, 4, 20, 301},   {2020, 5, 23, -401},   {2020, 6, 20, -429},
      {2020, 6, 21, 501},  {2033, 12, 21, 1130}, {2033, 12, 22, -1101}, {2033, 12, 31, -1110},
      {2034, 1, 1, -1111}, {2034, 1, 19, -1129}, {2034, 1, 20, 1201},   {2020, 5, 22, 430},
      {1, 1, 1, 0},        {9999, 12, 31, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetLunarDateCode(D(c.year, c.month, c.day)), c.code)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(LunarDateCodeTest, MonthAndDayDropTheLeapMark) {
  EXPECT_EQ(GetLunarMonth(D(2020, 5, 23)), 4);
  EXPECT_EQ(GetLunarDay(D(2020, 5, 23)), 1);
  EXPECT_EQ(GetLunarMonth(D(2034, 1, 1)), 11);
  EXPECT_EQ(GetLunarDay(D(2034, 1, 1)), 11);
  EXPECT_EQ(GetLunarMonth(D(1900, 6, 1)), 0);
  EXPECT_EQ(GetLunarDay(D(1900, 6, 1)), 0);
}

TEST(LunarDateCodeTest, TimeOfDayIsIgnored) {
  for (const double fraction : {0.0, 0.25, 0.5, 0.999}) {
    EXPECT_EQ(GetLunarDateCode(D(2034, 1, 1) + fraction), -1111);
    EXPECT_EQ(GetDayOfYear(D(2024, 12, 31) + fraction), 366);
  }
}

TEST(GregorianPartsTest, YearMonthDayAndDayOfYear) {
  EXPECT_EQ(GetYear(D(2013, 5, 21)), 2013);
  EXPECT_EQ(GetMonth(D(2013, 5, 21)), 5);
  EXPECT_EQ(GetDay(D(2013, 5, 21)), 21);
  EXPECT_EQ(GetDayOfYear(D(2013, 1, 1)), 1);
  EXPECT_EQ(GetDayOfYear(D(2024, 2, 29)), 60);
  EXPECT_EQ(GetDayOfYear(D(2023, 3, 1)), 60);
  EXPECT_EQ(GetDayOfYear(D(2024, 12, 31)), 366);
  EXPECT_EQ(GetDayOfYear(D(2023, 12, 31)), 365);
  EXPECT_EQ(GetDayOfYear(D(2013, 5, 21)), 141);
}

// Every day of the table: a code, month 1..12 and day 1..30, and from one day
// to the next the day grows by one in the same month or falls to 1 in the next
// month after day 29 or 30.
TEST(LunarDateCodeTest, SweepOverEveryDayKeepsTheInvariants) {
  std::int32_t previous = 0;
  int leap_months = 0;
  for (TDateValue v = D(1901, 1, 1); v <= D(2050, 12, 31); v += 1.0) {
    const std::int32_t code = GetLunarDateCode(v);
    const int month = std::abs(code) / 100;
    const int day = std::abs(code) % 100;
    ASSERT_GE(month, 1) << v;
    ASSERT_LE(month, 12) << v;
    ASSERT_GE(day, 1) << v;
    ASSERT_LE(day, 30) << v;
    ASSERT_EQ(GetLunarMonth(v), month);
    ASSERT_EQ(GetLunarDay(v), day);
    if (previous != 0) {
      const int previous_day = std::abs(previous) % 100;
      if (day == previous_day + 1) {
        ASSERT_EQ(code / 100, previous / 100) << v;
      } else {
        ASSERT_EQ(day, 1) << v;
        ASSERT_GE(previous_day, 29) << v;
        ASSERT_NE(code / 100, previous / 100) << v;
        const int previous_month = std::abs(previous) / 100;
        if (code < 0) {
          ++leap_months;
          ASSERT_EQ(month, previous_month) << "a leap month repeats the month before it";
        } else {
          ASSERT_EQ(month, previous_month % 12 + 1) << v;
        }
      }
    }
    previous = code;
  }
  EXPECT_EQ(leap_months, 55);
}

// ---------------------------------------------------------------------------
// Names

// The exported lists are the names the operations give, on every day of the
// table: month-name stems, with 月 after them and 闰 before them in a leap
// month, and day names.
TEST(LunarNamesTest, NameListsAreTheOperationsNames) {
  const std::string month_suffix = Gbk("月");
  const std::string leap_prefix = Gbk("闰");
  for (TDateValue v = D(1901, 1, 1); v <= D(2050, 12, 31); v += 1.0) {
    const std::int32_t code = GetLunarDateCode(v);
    const auto stem =
        std::string(LunarMonthNames.at(static_cast<std::size_t>(GetLunarMonth(v) - 1)));
    ASSERT_EQ(GetLunarMonthName(v), code < 0 ? leap_prefix + stem : stem + month_suffix) << v;
    ASSERT_EQ(GetLunarDayName(v), LunarDayNames.at(static_cast<std::size_t>(GetLunarDay(v) - 1)))
        << v;
  }
}

// The table of the characters the names are encoded with agrees with iconv
// character by character.
TEST(LunarNamesTest, CompileTimeGbkTableAgreesWithIconv) {
  for (const gbk::Code& code : gbk_names::kCharacters) {
    std::string utf8;
    const char32_t c = code.character;
    utf8.push_back(static_cast<char>(0xE0 | (c >> 12)));
    utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    const std::string expected = Gbk(utf8);
    ASSERT_EQ(expected.size(), 2U);
    EXPECT_EQ(static_cast<unsigned char>(expected[0]), code.bytes >> 8) << utf8;
    EXPECT_EQ(static_cast<unsigned char>(expected[1]), code.bytes & 0xFF) << utf8;
  }
}

TEST(LunarNamesTest, MonthDayAndDateNames) {
  struct Case {
    int year, month, day;
    const char* month_name;
    const char* day_name;
  };
  const Case cases[] = {
      {2013, 5, 21, "四月", "十二"},  {2020, 5, 23, "闰四", "初一"}, {2034, 1, 1, "闰冬", "十一"},
      {2013, 2, 10, "正月", "初一"},  {2013, 2, 9, "腊月", "廿九"},  {2020, 5, 22, "四月", "三十"},
      {2050, 12, 31, "冬月", "十八"}, {2013, 5, 29, "四月", "二十"}, {2013, 5, 30, "四月", "廿一"},
      {1900, 12, 31, "", ""},         {2051, 1, 1, "", ""},
  };
  for (const Case& c : cases) {
    const TDateValue date = D(c.year, c.month, c.day);
    EXPECT_EQ(Utf8(GetLunarMonthName(date)), c.month_name)
        << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(GetLunarMonthName(date), Gbk(c.month_name));
    EXPECT_EQ(GetLunarDayName(date), Gbk(c.day_name));
    EXPECT_EQ(GetLunarDateName(date), Gbk(std::string(c.month_name) + c.day_name));
  }
}

TEST(LunarNamesTest, SameMonthFormsUseTheGivenDay) {
  for (int day = 1; day <= 31; ++day) {
    const TDateValue date = D(2013, 5, day) + 0.5;
    EXPECT_EQ(GetLunarMonthNameOfDay(21, date), GetLunarMonthName(D(2013, 5, 21)));
    EXPECT_EQ(GetLunarDayNameOfDay(21, date), Gbk("十二"));
  }
  EXPECT_EQ(GetLunarDayNameOf(2013, 5, 21), Gbk("十二"));
  EXPECT_EQ(GetLunarDayNameOf(1850, 5, 21), "");
}

TEST(LunarNamesTest, SameMonthFormsRaiseForADayTheMonthLacks) {
  EXPECT_THROW(static_cast<void>(GetLunarDayNameOfDay(31, D(2013, 4, 1))), EConvertError);
  EXPECT_THROW(static_cast<void>(GetLunarMonthNameOfDay(0, D(2013, 4, 1))), EConvertError);
  EXPECT_THROW(static_cast<void>(GetLunarMonthNameOfDay(29, D(2013, 2, 1))), EConvertError);
  EXPECT_THROW(static_cast<void>(GetLunarDayNameOf(2013, 13, 1)), EConvertError);
  EXPECT_NO_THROW(static_cast<void>(GetLunarMonthNameOfDay(29, D(2012, 2, 1))));
}

}  // namespace
}  // namespace dialogue
