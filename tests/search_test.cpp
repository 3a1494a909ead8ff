#include <gtest/gtest.h>

#include <climits>

#include "dates.h"
#include "dialogue/report/lunar_search.h"
#include "dialogue/report/operations.h"

namespace dialogue {
namespace {

using test::D;

TEST(LunarToGregorianTest, Examples) {
  struct Case {
    int year, month, day;
    TDateValue expected;
  };
  const Case cases[] = {
      {2013, 4, 12, D(2013, 5, 21)},  {2013, 1, 1, D(2013, 2, 10)},
      {2020, 4, 1, D(2020, 4, 23)},  // the ordinary 4th month before the leap one
      {2020, 4, 30, D(2020, 5, 22)},  {2013, 12, 30, D(2013, 2, 9)},  // day 29 of a 29-day month
      {2023, 1, 30, D(2023, 2, 19)},  {2014, 12, 30, D(2014, 1, 30)},
      {2050, 12, 5, D(2049, 12, 29)}, {1900, 5, 5, D(1901, 6, 20)},
      {2013, 5, 21, D(2013, 6, 29)},  {1, 1, 1, D(1901, 2, 19)},
      {1, 12, 5, D(1901, 1, 24)},  // December of year 0 lies before 1901 too
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LunarToGregorian(c.year, static_cast<std::uint16_t>(c.month),
                               static_cast<std::uint16_t>(c.day)),
              c.expected)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(LunarToGregorianTest, StartDateThatDoesNotExistRaises) {
  EXPECT_THROW(static_cast<void>(LunarToGregorian(2023, 2, 29)), EConvertError);
  EXPECT_THROW(static_cast<void>(LunarToGregorian(2023, 2, 30)), EConvertError);
  EXPECT_THROW(static_cast<void>(LunarToGregorian(2013, 0, 5)), EConvertError);
  EXPECT_THROW(static_cast<void>(LunarToGregorian(2013, 13, 5)), EConvertError);
  EXPECT_THROW(static_cast<void>(LunarToGregorian(2013, 5, 0)), EConvertError);
  EXPECT_THROW(static_cast<void>(LunarToGregorian(0, 5, 5)), EConvertError);
  EXPECT_THROW(static_cast<void>(LunarToGregorian(-7, 12, 5)), EConvertError);
  EXPECT_THROW(static_cast<void>(LunarToGregorian(10000, 1, 1)), EConvertError);
  // Found by fuzzing: the year before the smallest year overflowed.
  EXPECT_THROW(static_cast<void>(LunarToGregorian(INT32_MIN, 12, 5)), EConvertError);
  EXPECT_THROW(static_cast<void>(GetLunarDateThisYear(D(2013, 1, 1), INT32_MIN)), EConvertError);
}

TEST(LunarToGregorianTest, NoDateInsteadOfAnEndlessSearch) {
  EXPECT_EQ(LunarToGregorian(2013, 1, 31), std::nullopt);
  EXPECT_EQ(LunarToGregorian(1850, 12, 31), std::nullopt);
  EXPECT_EQ(LunarToGregorian(2050, 11, 19), std::nullopt);
  EXPECT_EQ(LunarToGregorian(2050, 11, 30), std::nullopt);
  EXPECT_EQ(LunarToGregorian(2051, 1, 1), std::nullopt);
  EXPECT_EQ(LunarToGregorian(9999, 12, 30), std::nullopt);
  // The last matches the table still holds.
  EXPECT_EQ(LunarToGregorian(2050, 11, 18), D(2050, 12, 31));
  EXPECT_EQ(LunarToGregorian(2050, 11, 17), D(2050, 12, 30));
}

// For every start date 1902..2049 the result lies 19 to 54 days after the
// start and never in a leap month.
TEST(LunarToGregorianTest, SweepStaysCloseToTheStart) {
  for (int year = 1902; year <= 2049; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 30; ++day) {
        const int start_year = month == 12 ? year - 1 : year;
        if (day > DaysInMonth(start_year, month)) continue;
        const auto found = LunarToGregorian(year, static_cast<std::uint16_t>(month),
                                            static_cast<std::uint16_t>(day));
        ASSERT_TRUE(found) << year << "-" << month << "-" << day;
        const double distance = *found - D(start_year, month, day);
        ASSERT_GE(distance, 19) << year << "-" << month << "-" << day;
        ASSERT_LE(distance, 54) << year << "-" << month << "-" << day;
        ASSERT_GT(GetLunarDateCode(*found), 0) << year << "-" << month << "-" << day;
        ASSERT_EQ(GetLunarMonth(*found), month);
      }
    }
  }
}

// No target makes the search walk more than about 400 days: from the start
// (or from the table's first day) to the result is within 400 days.
TEST(LunarToGregorianTest, WalkIsBounded) {
  for (int year = 1; year <= 2060; year += year < 1890 ? 97 : 1) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        const int start_year = month == 12 && year > 1 ? year - 1 : year;
        if (day > DaysInMonth(start_year, month)) continue;
        const auto found = LunarToGregorian(year, static_cast<std::uint16_t>(month),
                                            static_cast<std::uint16_t>(day));
        if (!found) continue;
        const double from = std::max(D(start_year, month, day), D(1900, 12, 31));
        ASSERT_LE(*found - from, 400) << year << "-" << month << "-" << day;
      }
    }
  }
}

TEST(GetLunarDateThisYearTest, Examples) {
  EXPECT_EQ(GetLunarDateThisYear(D(2013, 5, 21), 2024), D(2024, 5, 19));
  EXPECT_EQ(GetLunarDateThisYear(D(2013, 5, 21) + 0.5, 2024), D(2024, 5, 19));
  // Lunar 4/1 of the leap month 2020 falls on the ordinary 4/1 of 2013.
  EXPECT_EQ(GetLunarDateThisYear(D(2020, 5, 23), 2013), D(2013, 5, 10));
  // Lunar 12/x searches from December of the year before.
  EXPECT_EQ(GetLunarDateThisYear(D(2013, 2, 9), 2014), D(2014, 1, 29));
  EXPECT_EQ(GetLunarDateThisYear(D(1850, 1, 1), 2024), std::nullopt);
  EXPECT_EQ(GetLunarDateThisYear(D(2051, 1, 1), 2024), std::nullopt);
  EXPECT_EQ(GetLunarDateThisYear(D(2013, 5, 21), 2051), std::nullopt);
}

// Day 29 and 30 of the 2nd lunar month: February lacks the start day, so the
// search starts from February's last day and finds that month's day.
TEST(GetLunarDateThisYearTest, SecondMonthDayThirtyAndTwentyNine) {
  const TDateValue day30 = D(2023, 3, 21);  // lunar 2/30 of 2023
  ASSERT_EQ(GetLunarDateCode(day30), 230);
  const TDateValue day29 = D(2023, 3, 20);
  ASSERT_EQ(GetLunarDateCode(day29), 229);
  const TDateValue leap29 = D(2023, 4, 19);  // lunar leap 2/29 of 2023
  ASSERT_EQ(GetLunarDateCode(leap29), -229);
  struct Case {
    TDateValue date;
    int current_year;
    TDateValue expected;
  };
  const Case cases[] = {
      {day30, 2024, D(2024, 4, 8)},  // 2024's 2nd month has 30 days: 2/30 is 8 April
      {day29, 2024, D(2024, 4, 7)},  // a leap year still lacks 30 February
      {day29, 2023, day29},          // a common year lacks 29 February
      {day30, 2023, day30},
      {day30, 2013, D(2013, 4, 9)},  // 2013's 2nd month has 29 days: its last
      {leap29, 2025, D(2025, 3, 28)},
  };
  for (const Case& c : cases) {
    const auto found = GetLunarDateThisYear(c.date, c.current_year);
    ASSERT_TRUE(found) << c.current_year;
    EXPECT_EQ(*found, c.expected) << c.current_year;
    EXPECT_EQ(GetLunarMonth(*found), 2);
  }
}

TEST(DaysSinceLastYearEndTest, CountsFromTheEndOfLastYear) {
  EXPECT_EQ(DaysSinceLastYearEnd(D(2024, 1, 1), 2024), 1.0L);
  EXPECT_EQ(DaysSinceLastYearEnd(D(2024, 12, 31), 2024), 366.0L);
  EXPECT_EQ(DaysSinceLastYearEnd(D(2013, 5, 21), 2024), -3876.0L);
  EXPECT_EQ(DaysSinceLastYearEnd(D(2023, 12, 31), 2024), 0.0L);
  EXPECT_EQ(DaysSinceLastYearEnd(D(2013, 5, 21) + 0.5, 2013), 141.5L);
  EXPECT_EQ(DaysSinceLastYearEnd(D(1, 1, 1), 1), 1.0L);
}

}  // namespace
}  // namespace dialogue
