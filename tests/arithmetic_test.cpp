// Arithmetic on lunar dates: years and months on the fields, the months of
// the calendar as they come, the rule that moves a date to a day, and days.
// Month lengths and leap months in the tables are those of published
// calendars (2023 has a leap 2nd month of 29 days, its 2nd month 30 days;
// 2024's 2nd month 30 days and 3rd 29; 2025's 2nd 29 days; 2033 a leap 11th).

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <sstream>
#include <string>

#include "nongli/calendar.h"

namespace nongli {
namespace {

using namespace std::chrono;  // NOLINT(google-build-using-namespace): dates as <chrono> writes them

std::string Text(const LunarDate& d) {
  std::ostringstream out;
  out << d;
  return out.str();
}

constexpr LunarDate L(int y, int m, int d) {
  return {.year = y, .month = m, .leap = false, .day = d};
}
constexpr LunarDate Leap(int y, int m, int d) {
  return {.year = y, .month = m, .leap = true, .day = d};
}

TEST(ArithmeticTest, YearsAndMonthsOnTheFields) {
  struct Case {
    LunarDate from;
    int years = 0;
    int months = 0;
    LunarDate to;
    bool ok = false;
  };
  const Case cases[] = {
      {L(2024, 5, 5), 1, 0, L(2025, 5, 5), true},
      {L(2024, 5, 5), -124, 0, L(1900, 5, 5), true},
      {L(2023, 2, 30), 1, 0, L(2024, 2, 30), true},
      {L(2023, 2, 30), 2, 0, L(2025, 2, 30), false},        // 2025's 2nd month has 29 days
      {Leap(2023, 2, 15), 1, 0, Leap(2024, 2, 15), false},  // 2024 has no leap month
      {Leap(2023, 2, 15), 0, 1, Leap(2023, 3, 15), false},  // the leap mark is kept
      {L(2023, 1, 30), 0, 1, L(2023, 2, 30), true},
      {L(2023, 11, 5), 0, 3, L(2024, 2, 5), true},
      {L(2024, 1, 1), 0, -1, L(2023, 12, 1), true},
      {L(2024, 1, 1), 0, -13, L(2022, 12, 1), true},
      {L(2024, 12, 1), 0, 1, L(2025, 1, 1), true},
      {L(2024, 12, 1), 0, -24, L(2022, 12, 1), true},
      {L(2200, 1, 1), 1, 0, L(2201, 1, 1), false},  // past the calendar
      // A month number outside 1..12 is carried into the year.
      {L(2024, 13, 1), 0, 0, L(2025, 1, 1), true},
      {L(2024, 0, 1), 0, 0, L(2023, 12, 1), true},
      // Years beyond int stop at its ends.
      {L(std::numeric_limits<int>::max(), 6, 1), 1, 0, L(std::numeric_limits<int>::max(), 6, 1),
       false},
      {L(std::numeric_limits<int>::min(), 1, 1), 0, -1, L(std::numeric_limits<int>::min(), 12, 1),
       false},
      {L(std::numeric_limits<int>::max(), 12, 1), 0, std::numeric_limits<int>::max(),
       L(std::numeric_limits<int>::max(), 7, 1), false},
  };
  for (const Case& c : cases) {
    const LunarDate to = c.months == 0 && c.years != 0 ? AddLunarYears(c.from, c.years)
                                                       : AddLunarMonths(c.from, c.months);
    SCOPED_TRACE(Text(c.from) + " + " + std::to_string(c.years) + " years " +
                 std::to_string(c.months) + " months");
    EXPECT_EQ(to, c.to) << Text(to);
    EXPECT_EQ(to.ok(), c.ok);
  }
}

// Twelve months are a year, and what is added can be taken away, whatever the
// date holds.
TEST(ArithmeticTest, FieldArithmeticRoundTrips) {
  const LunarDate dates[] = {L(2024, 5, 5), Leap(2023, 2, 30), L(1900, 1, 1), L(-7, 12, 30),
                             L(2200, 11, 25)};
  for (const LunarDate& d : dates) {
    for (const int n : {-100000, -25, -13, -12, -1, 0, 1, 11, 12, 13, 600, 100000}) {
      SCOPED_TRACE(Text(d) + " " + std::to_string(n));
      EXPECT_EQ(AddLunarMonths(AddLunarMonths(d, n), -n), d);
      EXPECT_EQ(AddLunarYears(AddLunarYears(d, n), -n), d);
      EXPECT_EQ(AddLunarMonths(d, 12 * n), AddLunarYears(d, n));
    }
  }
}

TEST(ArithmeticTest, StepsThroughTheCalendarsMonths) {
  struct Case {
    LunarDate from;
    int months = 0;
    std::optional<LunarDate> to;
  };
  const Case cases[] = {
      {L(2023, 2, 15), 1, Leap(2023, 2, 15)},
      {L(2023, 2, 15), 2, L(2023, 3, 15)},
      {Leap(2023, 2, 15), -1, L(2023, 2, 15)},
      {L(2023, 2, 30), 1, Leap(2023, 2, 30)},  // kept: the leap month has 29 days
      {L(2023, 1, 1), 13, L(2024, 1, 1)},      // 2023 has 13 months
      {L(2024, 1, 1), 12, L(2025, 1, 1)},
      {L(2024, 1, 1), -1, L(2023, 12, 1)},
      {L(2033, 11, 1), 1, Leap(2033, 11, 1)},
      {L(2033, 12, 1), -1, Leap(2033, 11, 1)},
      {L(2024, 5, 5), 0, L(2024, 5, 5)},
      // Months the calendar lacks, or beyond its ends.
      {Leap(2024, 4, 1), 1, std::nullopt},
      {L(2024, 13, 1), 0, std::nullopt},
      {L(1899, 12, 1), -1, std::nullopt},
      {L(2200, 11, 1), 1, std::nullopt},
      {L(2024, 1, 1), std::numeric_limits<int>::max(), std::nullopt},
      {L(2024, 1, 1), std::numeric_limits<int>::min(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.from) + " " + std::to_string(c.months));
    EXPECT_EQ(StepLunarMonths(c.from, c.months), c.to);
  }
  EXPECT_FALSE(StepLunarMonths(L(2023, 2, 30), 1)->ok());
  EXPECT_EQ(Normalize(*StepLunarMonths(L(2023, 2, 30), 1)), Leap(2023, 2, 29));
}

// Over every month of the calendar: one step is the next month, and steps
// come back.
TEST(ArithmeticTest, StepsAgreeWithTheNextMonth) {
  int months = 0;
  for (LunarDate d = *ToLunar(kFirstDay);;) {
    const std::optional<LunarMonth> next = NextLunarMonth({d.year, d.month, d.leap});
    const std::optional<LunarDate> step = StepLunarMonths(d, 1);
    SCOPED_TRACE(Text(d));
    ASSERT_EQ(step.has_value(), next.has_value());
    if (!next) break;
    ASSERT_EQ(*step, (LunarDate{next->year, next->month, next->leap, d.day}));
    for (const int n : {1, 13, 37}) {
      if (const auto far = StepLunarMonths(d, n)) {
        ASSERT_EQ(StepLunarMonths(*far, -n), d);
      }
    }
    d = *step;
    ++months;
  }
  EXPECT_GT(months, 301 * 12);
}

TEST(ArithmeticTest, NormalizeMovesToADay) {
  struct Case {
    LunarDate from;
    std::optional<LunarDate> to;
  };
  const Case cases[] = {
      {L(2024, 5, 5), L(2024, 5, 5)},
      {Leap(2023, 2, 29), Leap(2023, 2, 29)},
      {Leap(2024, 4, 1), L(2024, 4, 1)},       // no leap 4th month in 2024
      {Leap(2023, 2, 30), Leap(2023, 2, 29)},  // the leap 2nd month has 29 days
      {Leap(2024, 3, 30), L(2024, 3, 29)},     // both rules
      {L(2025, 2, 30), L(2025, 2, 29)},
      {L(2024, 2, 30), L(2024, 2, 30)},
      {L(1899, 12, 1), L(1899, 12, 1)},    // 1900-01-01
      {L(2200, 11, 25), L(2200, 11, 25)},  // 2200-12-31
      // Fields no rule moves, and days outside the calendar.
      {L(2024, 0, 1), std::nullopt},
      {L(2024, 13, 1), std::nullopt},
      {L(2024, 1, 0), std::nullopt},
      {L(2024, 1, 31), std::nullopt},
      {L(1899, 11, 1), std::nullopt},
      {L(2200, 11, 26), std::nullopt},
      {L(2201, 1, 1), std::nullopt},
      {LunarDate{}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.from));
    EXPECT_EQ(Normalize(c.from), c.to);
    if (c.to) {
      EXPECT_TRUE(c.to->ok());
    }
  }
}

// Next year's lunar birthday for every day of a run of years: the same month
// and day when the next year has them, else the rule's day, never another.
TEST(ArithmeticTest, AnniversariesByTheRule) {
  for (sys_days d = sys_days{2000y / 1 / 1}; d <= sys_days{2040y / 12 / 31}; d += days{1}) {
    const LunarDate birth = *ToLunar(d);
    const LunarDate next = AddLunarYears(birth, 1);
    const std::optional<LunarDate> day = Normalize(next);
    SCOPED_TRACE(Text(birth));
    ASSERT_TRUE(day);
    ASSERT_EQ(day->year, birth.year + 1);
    ASSERT_EQ(day->month, birth.month);
    ASSERT_EQ(day->leap, birth.leap && LeapMonth(day->year) == birth.month);
    const int length = *LunarMonthLength(day->year, day->month, day->leap);
    ASSERT_EQ(day->day, birth.day <= length ? birth.day : length);
    if (next.ok()) {
      ASSERT_EQ(*day, next);
    }
  }
}

TEST(ArithmeticTest, Days) {
  struct Case {
    LunarDate from;
    days n;
    std::optional<LunarDate> to;
  };
  const Case cases[] = {
      {L(2024, 1, 1), days{99}, L(2024, 4, 12)},  // 2024-02-10 + 99 = 2024-05-19
      {L(2023, 2, 30), days{1}, Leap(2023, 2, 1)},
      {Leap(2023, 2, 1), days{-1}, L(2023, 2, 30)},
      {L(2023, 1, 1), days{384}, L(2024, 1, 1)},
      {L(1899, 12, 1), days{-1}, std::nullopt},
      {L(2200, 11, 25), days{1}, std::nullopt},
      {L(1899, 12, 1), kLastDay - kFirstDay, L(2200, 11, 25)},
      {L(2024, 2, 30), days{0}, L(2024, 2, 30)},
      {L(2025, 2, 30), days{0}, std::nullopt},  // names no day
      {L(2024, 1, 1), days::max(), std::nullopt},
      {L(2024, 1, 1), days::min(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.from) + " + " + std::to_string(c.n.count()) + " days");
    EXPECT_EQ(AddDays(c.from, c.n), c.to);
  }
  EXPECT_EQ(DaysBetween(L(2023, 1, 1), L(2024, 1, 1)), days{384});
  EXPECT_EQ(DaysBetween(L(2024, 1, 1), L(2023, 1, 1)), days{-384});
  EXPECT_EQ(DaysBetween(L(2023, 2, 30), Leap(2023, 2, 1)), days{1});
  EXPECT_EQ(DaysBetween(L(1899, 12, 1), L(2200, 11, 25)), kLastDay - kFirstDay);
  EXPECT_FALSE(DaysBetween(L(2025, 2, 30), L(2025, 3, 1)));
  EXPECT_FALSE(DaysBetween(L(2025, 3, 1), Leap(2024, 4, 1)));
}

// Days forth and back over the calendar: AddDays lands on the lunar date of
// the Gregorian day so many days on, and DaysBetween counts them again.
TEST(ArithmeticTest, DaysRoundTrip) {
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{97}) {
    const LunarDate from = *ToLunar(d);
    for (const days n :
         {days{1}, days{-1}, days{30}, days{-354}, days{100}, days{3652}, days{-40000}}) {
      const std::optional<LunarDate> to = AddDays(from, n);
      SCOPED_TRACE(Text(from) + " + " + std::to_string(n.count()));
      ASSERT_EQ(to, ToLunar(d + n));
      if (!to) continue;
      ASSERT_EQ(DaysBetween(from, *to), n);
      ASSERT_EQ(AddDays(*to, -n), from);
    }
  }
}

}  // namespace
}  // namespace nongli
