// The cycle of sixty over days, months and hours, and the four pillars of a
// moment: moments worked out by hand from the rules, the cycle of days
// against the Julian day number, and over 1900..2200 the places where each
// pillar turns: the month at the odd terms' instants, the year at 立春, the day
// at midnight (or 23:00), the hour every two hours.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "nongli/calendar.h"

namespace nongli {
namespace {

using namespace std::chrono;  // NOLINT(google-build-using-namespace): dates as <chrono> writes them

// A moment given at UTC+8.
sys_seconds Beijing(int y, unsigned m, unsigned d, int hour, int minute = 0, int second = 0) {
  return sys_seconds{sys_days{year{y} / month{m} / day{d}}} + hours{hour - 8} + minutes{minute} +
         seconds{second};
}

std::string Show(sys_seconds utc) {
  const sys_seconds local = utc + hours{8};
  const sys_days day = floor<days>(local);
  const hh_mm_ss<seconds> time{local - day};
  const year_month_day date{day};
  return std::to_string(static_cast<int>(date.year())) + "-" +
         std::to_string(static_cast<unsigned>(date.month())) + "-" +
         std::to_string(static_cast<unsigned>(date.day())) + " " +
         std::to_string(time.hours().count()) + ":" + std::to_string(time.minutes().count()) + ":" +
         std::to_string(time.seconds().count()) + " at UTC+8";
}

std::string Names(const Pillars& p) {
  return std::string(SexagenaryName(p.year)) + " " + std::string(SexagenaryName(p.month)) + " " +
         std::string(SexagenaryName(p.day)) + " " + std::string(SexagenaryName(p.hour));
}

int Next(int place) { return (place + 1) % kSexagenaryCycle; }

// The Julian day number of a Gregorian date (Fliegel and Van Flandern's
// formula, in integers), for years after 4800 BC.
std::int64_t JulianDayNumber(std::int64_t y, std::int64_t m, std::int64_t d) {
  const std::int64_t a = (m - 14) / 12;
  return (1461 * (y + 4800 + a)) / 4 + (367 * (m - 2 - 12 * a)) / 12 -
         (3 * ((y + 4900 + a) / 100)) / 4 + d - 32075;
}

// ---------------------------------------------------------------------------
// The cycle itself

TEST(SexagenaryTest, NamesAndPlacesOfTheCycle) {
  const char* const stems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
  const char* const branches[] = {"子", "丑", "寅", "卯", "辰", "巳",
                                  "午", "未", "申", "酉", "戌", "亥"};
  std::set<std::string_view> names;
  for (int place = 0; place < kSexagenaryCycle; ++place) {
    const std::string_view name = SexagenaryName(place);
    EXPECT_EQ(name, std::string(stems[place % 10]) + branches[place % 12]) << place;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 60U);
  EXPECT_EQ(SexagenaryName(0), "甲子");
  EXPECT_EQ(SexagenaryName(54), "戊午");
  EXPECT_EQ(SexagenaryName(59), "癸亥");
  // Any int, by its remainder.
  EXPECT_EQ(SexagenaryName(60), "甲子");
  EXPECT_EQ(SexagenaryName(-1), "癸亥");
  EXPECT_EQ(SexagenaryName(std::numeric_limits<int>::max()),
            "辛未");  // 2147483647 = 60·35791394 + 7
  EXPECT_EQ(SexagenaryName(std::numeric_limits<int>::min()), "丙辰");  // remainder −8, place 52

  // A stem and a branch meet in the cycle when both are even or both odd.
  int met = 0;
  for (int s = 0; s < kStems; ++s) {
    for (int b = 0; b < kBranches; ++b) {
      const std::optional<int> place = SexagenaryOf(static_cast<Stem>(s), static_cast<Branch>(b));
      SCOPED_TRACE(std::string(stems[s]) + branches[b]);
      if (s % 2 != b % 2) {
        EXPECT_FALSE(place);
        continue;
      }
      ASSERT_TRUE(place);
      EXPECT_EQ(SexagenaryName(*place), std::string(stems[s]) + branches[b]);
      ++met;
    }
  }
  EXPECT_EQ(met, 60);
}

// The days: 1949-10-01 is 甲子 and 2000-01-01 戊午, and the cycle runs without
// a break: the place of a day is its Julian day number plus 49, modulo 60.
TEST(SexagenaryTest, DaysRunWithoutABreak) {
  EXPECT_EQ(DaySexagenary(sys_days{1949y / October / 1}), 0);
  EXPECT_EQ(DaySexagenary(sys_days{2000y / January / 1}), 54);
  EXPECT_EQ(SexagenaryName(DaySexagenary(sys_days{1900y / January / 1})), "甲戌");
  EXPECT_EQ(SexagenaryName(DaySexagenary(sys_days{2008y / August / 8})), "庚辰");
  for (int y = 1; y <= 9999; y += (y > 1850 && y < 2250) ? 1 : 37) {
    for (unsigned m = 1; m <= 12; ++m) {
      for (const unsigned d : {1U, 13U, 28U}) {
        const std::int64_t expected = (JulianDayNumber(y, m, d) + 49) % 60;
        ASSERT_EQ(DaySexagenary(sys_days{year{y} / month{m} / day{d}}), expected)
            << y << "-" << m << "-" << d;
      }
    }
  }
  // The extremes of sys_days: still in the cycle and still running on.
  const sys_days first{days{std::numeric_limits<days::rep>::min()}};
  const sys_days last{days{std::numeric_limits<days::rep>::max()}};
  for (const sys_days d : {first, first + days{1}, last - days{1}, last}) {
    EXPECT_GE(DaySexagenary(d), 0);
    EXPECT_LT(DaySexagenary(d), 60);
  }
  EXPECT_EQ(DaySexagenary(first + days{1}), Next(DaySexagenary(first)));
  EXPECT_EQ(DaySexagenary(last), Next(DaySexagenary(last - days{1})));
}

// ---------------------------------------------------------------------------
// Four pillars

// Moments worked out by hand from the rules (stems of the 寅 month and of the
// 子 hour by the year's and the day's stems), among them two published ones.
TEST(PillarsTest, MomentsByTheRules) {
  struct Case {
    const char* what = nullptr;
    sys_seconds moment;
    DayBoundary boundary = DayBoundary::Midnight;
    const char* pillars = nullptr;
  };
  const Case cases[] = {
      {"after 立春 2024 (16:27 at UTC+8)", Beijing(2024, 2, 4, 16, 28), DayBoundary::Midnight,
       "甲辰 丙寅 戊戌 庚申"},
      {"before 立春 2024", Beijing(2024, 2, 4, 16, 26), DayBoundary::Midnight,
       "癸卯 乙丑 戊戌 庚申"},
      {"2000-01-01 00:30, before 小寒", Beijing(2000, 1, 1, 0, 30), DayBoundary::Midnight,
       "己卯 丙子 戊午 壬子"},
      {"2000-01-01 23:30, the day turning at midnight", Beijing(2000, 1, 1, 23, 30),
       DayBoundary::Midnight, "己卯 丙子 戊午 甲子"},
      {"2000-01-01 23:30, the day turning at 23:00", Beijing(2000, 1, 1, 23, 30),
       DayBoundary::ZiHour, "己卯 丙子 己未 甲子"},
      {"2000-01-01 22:59:59, either way", Beijing(2000, 1, 1, 22, 59, 59), DayBoundary::ZiHour,
       "己卯 丙子 戊午 癸亥"},
      // Published: the proclamation of 1949-10-01, 15:00.
      {"1949-10-01 15:00", Beijing(1949, 10, 1, 15), DayBoundary::Midnight, "己丑 癸酉 甲子 壬申"},
      // Published: the opening of the 2008 Olympic Games, 20:00.
      {"2008-08-08 20:00", Beijing(2008, 8, 8, 20), DayBoundary::Midnight, "戊子 庚申 庚辰 丙戌"},
      // 立春 before the lunar new year (2024-02-10): the pillars' year has turned.
      {"2024-02-07, lunar year 2023", Beijing(2024, 2, 7, 12), DayBoundary::Midnight,
       "甲辰 丙寅 辛丑 甲午"},
      // The lunar new year (2023-01-22) before 立春: the pillars' year has not.
      {"2023-01-30, lunar year 2023", Beijing(2023, 1, 30, 12), DayBoundary::Midnight,
       "壬寅 癸丑 戊子 戊午"},
      {"the first moment", Beijing(1900, 1, 1, 0), DayBoundary::Midnight, "己亥 丙子 甲戌 甲子"},
      {"the last moment", Beijing(2200, 12, 31, 23, 59, 59), DayBoundary::Midnight,
       "庚子 戊子 辛卯 庚子"},
      {"the last moment, the day turning at 23:00", Beijing(2200, 12, 31, 23, 59, 59),
       DayBoundary::ZiHour, "庚子 戊子 壬辰 庚子"},
  };
  for (const Case& c : cases) {
    const std::optional<Pillars> p = FourPillars(c.moment, c.boundary);
    ASSERT_TRUE(p) << c.what;
    EXPECT_EQ(Names(*p), c.pillars) << c.what;
  }
  EXPECT_EQ(YearName(2023), "癸卯");  // the lunar year of 2024-02-07, unchanged by 立春
}

TEST(PillarsTest, MomentsOfTheTerms) {
  EXPECT_EQ(kFirstPillarMoment, Beijing(1900, 1, 1, 0));
  EXPECT_EQ(kLastPillarMoment, Beijing(2200, 12, 31, 23, 59, 59));
  EXPECT_TRUE(FourPillars(kFirstPillarMoment));
  EXPECT_FALSE(FourPillars(kFirstPillarMoment - seconds{1}));
  EXPECT_TRUE(FourPillars(kLastPillarMoment, DayBoundary::ZiHour));
  EXPECT_FALSE(FourPillars(kLastPillarMoment + seconds{1}));
  EXPECT_FALSE(PillarTermDistance(kFirstPillarMoment - seconds{1}));
  EXPECT_FALSE(PillarTermDistance(kLastPillarMoment + seconds{1}));
  for (const sys_seconds far : {sys_seconds::min(), sys_seconds::max(),
                                sys_seconds{sys_days{1800y / 1 / 1}}, Beijing(2201, 1, 1, 0)}) {
    EXPECT_FALSE(FourPillars(far));
    EXPECT_FALSE(FourPillars(far, DayBoundary::ZiHour));
    EXPECT_FALSE(PillarTermDistance(far));
  }
}

// Every odd term of 1900..2200: the month pillar moves on by one at its
// instant, to the term's branch, and at no other term or moment between; the
// year pillar moves at 立春 alone, to the Gregorian year's place, and the 寅
// month's stem follows the year's.  near_term and PillarTermDistance mark the
// minute around each instant.
TEST(PillarsTest, MonthsTurnAtTheOddTermsAndYearsAtLichun) {
  // The stem of the 寅 month, by the year's stem 甲 ... 癸.
  const char* const first_month_stem[] = {"丙", "戊", "庚", "壬", "甲",
                                          "丙", "戊", "庚", "壬", "甲"};
  const auto pillars = [](sys_seconds t) { return *FourPillars(t); };
  std::optional<Pillars> before_term;  // the pillars of the last odd term's instant
  int turns = 0;
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    for (int term = 1; term <= kSolarTerms; ++term) {
      const sys_seconds instant = *SolarTermInstant(y, term);
      SCOPED_TRACE(std::to_string(y) + " term " + std::to_string(term) + " " + Show(instant));
      const Pillars at = pillars(instant);
      const Pillars just_before = pillars(instant - seconds{1});
      if (term % 2 == 0) {
        // An even term turns nothing; nor does the middle of the month.
        ASSERT_EQ(at.month, just_before.month);
        ASSERT_EQ(at.year, just_before.year);
        if (before_term) {
          ASSERT_EQ(at.month, before_term->month);
        }
        const sys_seconds middle = instant - (instant - *SolarTermInstant(y, term - 1)) / 2;
        ASSERT_EQ(pillars(middle).month, at.month);
        ASSERT_FALSE(at.near_term);
        continue;
      }
      ASSERT_EQ(at.month, Next(just_before.month));
      // 立春 begins 寅 (2), 惊蛰 卯 (3) ... 大雪 子 (0), 小寒 丑 (1).
      ASSERT_EQ(static_cast<int>(BranchOf(at.month)), ((term + 1) / 2) % 12);
      if (before_term) {
        ASSERT_EQ(just_before.month, before_term->month);
      }
      if (term == 3) {
        ASSERT_EQ(at.year, Next(just_before.year));
        ASSERT_EQ(at.year, YearSexagenary(y));
        ASSERT_EQ(Name(StemOf(at.month)), first_month_stem[static_cast<int>(StemOf(at.year))]);
      } else {
        ASSERT_EQ(at.year, just_before.year);
      }
      // The minute around the instant is marked, and no more.
      ASSERT_TRUE(at.near_term && just_before.near_term);
      ASSERT_TRUE(pillars(instant - seconds{60}).near_term);
      ASSERT_TRUE(pillars(instant + seconds{60}).near_term);
      ASSERT_FALSE(pillars(instant - seconds{61}).near_term);
      ASSERT_FALSE(pillars(instant + seconds{61}).near_term);
      ASSERT_EQ(PillarTermDistance(instant), seconds{0});
      ASSERT_EQ(PillarTermDistance(instant - seconds{1}), seconds{-1});
      ASSERT_EQ(PillarTermDistance(instant + hours{5}), hours{5});
      ASSERT_EQ(PillarTermDistance(instant - hours{5}), -hours{5});
      before_term = at;
      ++turns;
    }
  }
  EXPECT_EQ(turns, 301 * 12);
}

// Days of 1900..2200 (every third): the hour pillar moves on by one at every
// odd hour at UTC+8, to that hour's branch, and nowhere else; the day pillar
// moves at midnight, or at 23:00 when asked; the 子 hour's stem follows the
// stem of its day (from 23:00, the next day's).
TEST(PillarsTest, DaysAndHoursTurnOnTheClock) {
  // The stem of the 子 hour by the day's stem 甲 ... 癸.
  const char* const zi_hour_stem[] = {"甲", "丙", "戊", "庚", "壬", "甲", "丙", "戊", "庚", "壬"};
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{3}) {
    const year_month_day date{d};
    const auto midnight =
        Beijing(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), 0);
    SCOPED_TRACE(Show(midnight));
    const int day_place = DaySexagenary(d);
    for (const DayBoundary boundary : {DayBoundary::Midnight, DayBoundary::ZiHour}) {
      const Pillars first = *FourPillars(midnight, boundary);
      ASSERT_EQ(first.day, day_place);
      ASSERT_EQ(static_cast<int>(BranchOf(first.hour)), 0);  // 子
      ASSERT_EQ(Name(StemOf(first.hour)), zi_hour_stem[static_cast<int>(StemOf(day_place))]);
      if (d > kFirstDay) {
        const Pillars before = *FourPillars(midnight - seconds{1}, boundary);
        ASSERT_EQ(before.hour, first.hour);  // 子 runs through midnight
        ASSERT_EQ(before.day,
                  boundary == DayBoundary::Midnight ? DaySexagenary(d - days{1}) : day_place);
      }
      int hour_place = first.hour;
      for (int h = 1; h <= 23; h += 2) {
        const sys_seconds turn = midnight + hours{h};
        const Pillars at = *FourPillars(turn, boundary);
        const Pillars just_before = *FourPillars(turn - seconds{1}, boundary);
        ASSERT_EQ(just_before.hour, hour_place) << h;
        ASSERT_EQ(at.hour, Next(hour_place)) << h;
        ASSERT_EQ(static_cast<int>(BranchOf(at.hour)), ((h + 1) / 2) % 12) << h;
        ASSERT_EQ(just_before.day, day_place) << h;
        const bool day_turns = h == 23 && boundary == DayBoundary::ZiHour;
        ASSERT_EQ(at.day, day_turns ? Next(day_place) : day_place) << h;
        hour_place = at.hour;
      }
    }
  }
}

}  // namespace
}  // namespace nongli
