// The almanac of the seasons and lunar anniversaries, against their rules
// (each computed here another way, from the days and the cycle) and a few
// published days.  Every day is checked against tyme4ts and lunar-javascript
// by tests/almanac_crosscheck.js.

#include "nongli/almanac.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <set>
#include <string_view>

#include "nongli/anniversary.h"
#include "nongli/calendar.h"
#include "nongli/solar_time.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using std::chrono::sys_days;

int Stem(sys_days d) { return nongli::DaySexagenary(d) % 10; }
int Branch(sys_days d) { return nongli::DaySexagenary(d) % 12; }

// The pentads: the first at the term's instant, the others 5° apart, so 4.6
// to 5.5 days after the one before; each day lies in the last one begun.
TEST(Pentads, InstantsFollowTheTermsAndEachDayLiesInTheLastBegun) {
  for (int year = nongli::kFirstYear; year <= nongli::kLastYear; ++year) {
    for (int term = 1; term <= 24; ++term) {
      ASSERT_EQ(nongli::PentadInstant(year, term, 1), nongli::SolarTermInstant(year, term));
      ASSERT_EQ(nongli::PentadDay(year, term, 1), nongli::SolarTermDay(year, term));
      const auto next = term < 24 ? nongli::SolarTermInstant(year, term + 1)
                                  : nongli::SolarTermInstant(year + 1, 1);
      auto before = *nongli::PentadInstant(year, term, 1);
      for (int place = 2; place <= 4; ++place) {
        const auto at = place <= 3 ? *nongli::PentadInstant(year, term, place) : next;
        if (!at) break;  // after 2200's last term
        const auto gap = *at - before;
        ASSERT_GT(gap, 4h * 24 + 14h) << year << ' ' << term << ' ' << place;
        ASSERT_LT(gap, 5h * 24 + 12h) << year << ' ' << term << ' ' << place;
        before = *at;
      }
    }
  }
  int previous = 0;
  int length = 0;
  for (sys_days d = nongli::kFirstDay; d <= nongli::kLastDay; d += days{1}) {
    const auto p = nongli::PentadOn(d);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->number, (p->term - 1) * 3 + p->place);
    if (p->day == 1) {
      ASSERT_EQ(nongli::detail::PentadDayAt(p->year, p->term, p->place), d);
      if (previous != 0) {
        ASSERT_EQ(p->number, previous % 72 + 1) << "after " << previous;
      }
      length = 1;
    } else {
      ASSERT_EQ(p->number, previous);
      ASSERT_EQ(p->day, ++length);
      ASSERT_LE(p->day, 6);
    }
    previous = p->number;
  }
}

TEST(Pentads, NamesAndAKnownDay) {
  std::set<std::string_view> names;
  for (int n = 1; n <= 72; ++n) names.insert(*nongli::PentadName(n));
  EXPECT_EQ(names.size(), 72U);
  EXPECT_EQ(nongli::PentadName(1), "雁北乡");
  EXPECT_EQ(nongli::PentadName(7), "东风解冻");  // 立春's first
  EXPECT_EQ(nongli::PentadName(70), "蚯蚓结");   // 冬至's first
  EXPECT_EQ(nongli::PentadName(0), std::nullopt);
  EXPECT_EQ(nongli::PentadName(73), std::nullopt);
  // 2024: 立春 02-04 16:27, its second pentad when the Sun is at 320°,
  // 02-09 (tyme4ts and lunar-javascript agree on that day).
  const auto p = nongli::PentadOn(sys_days{2024y / 2 / 9});
  ASSERT_TRUE(p);
  EXPECT_EQ(nongli::PentadName(p->number), "蛰虫始振");
  EXPECT_EQ(p->day, 1);
  EXPECT_EQ(nongli::PentadInstant(2024, 3, 4), std::nullopt);
  EXPECT_EQ(nongli::PentadInstant(1899, 24, 1), std::nullopt);
  EXPECT_EQ(nongli::PentadOn(sys_days{1899y / 12 / 31}), std::nullopt);
}

// 初伏 on the third 庚 day from 夏至's day, 中伏 ten days later, 末伏 on the
// first 庚 day from 立秋's day: found here by walking the days.
TEST(DogDays, TheGengDayRuleEveryYear) {
  for (int year = nongli::kFirstYear; year <= nongli::kLastYear; ++year) {
    sys_days d = *nongli::SolarTermDay(year, 12);
    int geng = 0;
    for (;; d += days{1}) {
      if (Stem(d) == 6 && ++geng == 3) break;
    }
    ASSERT_EQ(nongli::DogDaysStart(year, nongli::DogDays::Chufu), d) << year;
    ASSERT_EQ(nongli::DogDaysStart(year, nongli::DogDays::Zhongfu), d + days{10});
    sys_days mofu = *nongli::SolarTermDay(year, 15);
    while (Stem(mofu) != 6) mofu += days{1};
    ASSERT_EQ(nongli::DogDaysStart(year, nongli::DogDays::Mofu), mofu) << year;
    const auto zhongfu_length = (mofu - d - days{10}).count();
    ASSERT_TRUE(zhongfu_length == 10 || zhongfu_length == 20) << year;
    ASSERT_EQ(nongli::DogDaysOn(d - days{1}), std::nullopt);
    ASSERT_EQ(nongli::DogDaysOn(d + days{12}), (nongli::DogDayOf{nongli::DogDays::Zhongfu, 3}));
    ASSERT_EQ(nongli::DogDaysOn(mofu + days{9}), (nongli::DogDayOf{nongli::DogDays::Mofu, 10}));
    ASSERT_EQ(nongli::DogDaysOn(mofu + days{10}), std::nullopt);
  }
  // As published for 2024: 07-15, 07-25 (twenty days), 08-14.
  EXPECT_EQ(nongli::DogDaysStart(2024, nongli::DogDays::Chufu), sys_days{2024y / 7 / 15});
  EXPECT_EQ(nongli::DogDaysStart(2024, nongli::DogDays::Zhongfu), sys_days{2024y / 7 / 25});
  EXPECT_EQ(nongli::DogDaysStart(2024, nongli::DogDays::Mofu), sys_days{2024y / 8 / 14});
  EXPECT_EQ(nongli::DogDaysName(nongli::DogDays::Zhongfu), "中伏");
}

TEST(Nines, EightyOneDaysFromTheSolstice) {
  for (int year = nongli::kFirstYear; year < nongli::kLastYear; ++year) {
    const sys_days start = *nongli::SolarTermDay(year, 24);
    ASSERT_EQ(nongli::NineOn(start - days{1}), std::nullopt) << year;
    ASSERT_EQ(nongli::NineOn(start), (nongli::NineOf{1, 1}));
    ASSERT_EQ(nongli::NineOn(start + days{13}), (nongli::NineOf{2, 5}));
    ASSERT_EQ(nongli::NineOn(start + days{80}), (nongli::NineOf{9, 9}));
    ASSERT_EQ(nongli::NineOn(start + days{81}), std::nullopt);
  }
  EXPECT_EQ(nongli::NineName(3), "三九");
  EXPECT_EQ(nongli::NineName(10), std::nullopt);
}

TEST(PlumRains, FirstBingAfterGrainInEarAndFirstWeiAfterMinorHeat) {
  for (int year = nongli::kFirstYear; year <= nongli::kLastYear; ++year) {
    const auto p = nongli::PlumRainsOf(year);
    ASSERT_TRUE(p);
    const sys_days grain = *nongli::SolarTermDay(year, 11);
    const sys_days heat = *nongli::SolarTermDay(year, 13);
    ASSERT_EQ(Stem(p->begins), 2) << year;
    ASSERT_GT(p->begins, grain);
    ASSERT_LE(p->begins, grain + days{10});
    ASSERT_EQ(Branch(p->ends), 7) << year;
    ASSERT_GT(p->ends, heat);
    ASSERT_LE(p->ends, heat + days{12});
    ASSERT_EQ(nongli::PlumRainOn(p->begins), (nongli::PlumRainDay{1, false}));
    ASSERT_EQ(nongli::PlumRainOn(p->ends)->ends, true);
    ASSERT_EQ(nongli::PlumRainOn(p->ends + days{1}), std::nullopt);
    ASSERT_EQ(nongli::PlumRainOn(p->begins - days{1}), std::nullopt);
  }
}

// 建 on the day of the month's branch; each day the next officer, but a 节
// day repeats the day before's.
TEST(DayOfficers, RunOnAndRepeatOnTheJieDay) {
  std::optional<int> before;
  for (sys_days d = nongli::kFirstDay; d <= nongli::kLastDay; d += days{1}) {
    const auto officer = nongli::DayOfficer(d);
    ASSERT_TRUE(officer);
    const auto term = nongli::SolarTermOn(std::chrono::year_month_day{d});
    const bool jie = term && *term % 2 == 1;
    if (before) {
      ASSERT_EQ(*officer, jie ? *before : (*before + 1) % 12) << d.time_since_epoch().count();
    }
    if (Branch(d) == static_cast<int>(*nongli::MonthBranchOn(d))) {
      ASSERT_EQ(*officer, 0);
    }
    before = officer;
  }
  // 2024-02-04, 立春's day, a 戊戌 day: 寅 month, 戌 is the ninth from 寅: 成.
  EXPECT_EQ(nongli::DayOfficerName(*nongli::DayOfficer(sys_days{2024y / 2 / 4})), "成");
  EXPECT_EQ(nongli::DayOfficerName(12), std::nullopt);
}

TEST(Sounds, PairsOfTheCycle) {
  EXPECT_EQ(nongli::SoundName(*nongli::Sound(0)), "海中金");   // 甲子
  EXPECT_EQ(nongli::SoundName(*nongli::Sound(1)), "海中金");   // 乙丑
  EXPECT_EQ(nongli::SoundName(*nongli::Sound(30)), "沙中金");  // 甲午
  EXPECT_EQ(nongli::SoundName(*nongli::Sound(52)), "沙中土");  // 丙辰
  EXPECT_EQ(nongli::SoundName(*nongli::Sound(59)), "大海水");  // 癸亥
  std::set<std::string_view> names;
  for (int s = 0; s < 30; ++s) names.insert(*nongli::SoundName(s));
  EXPECT_EQ(names.size(), 30U);
  EXPECT_EQ(nongli::Sound(60), std::nullopt);
}

TEST(EmptyBranches, TheTwoEachDecadeLeaves) {
  for (int place = 0; place < 60; ++place) {
    const auto empty = nongli::EmptyBranchesOf(place);
    ASSERT_TRUE(empty);
    // No place of the same decade has either branch.
    const int first = place - place % 10;
    for (int p = first; p < first + 10; ++p) {
      ASSERT_NE(p % 12, static_cast<int>(empty->first));
      ASSERT_NE(p % 12, static_cast<int>(empty->second));
    }
    ASSERT_EQ((static_cast<int>(empty->first) + 1) % 12, static_cast<int>(empty->second));
  }
  EXPECT_EQ(nongli::EmptyBranchesOf(0),
            (nongli::EmptyBranches{nongli::Branch::Xu, nongli::Branch::Hai}));
  EXPECT_EQ(nongli::EmptyBranchesOf(59),
            (nongli::EmptyBranches{nongli::Branch::Zi, nongli::Branch::Chou}));
}

// Every leap month's and every day 30's anniversary in every year, checked by
// converting the answer back: the month asked for, the leap mark the year
// allows, the day or the policy's day.
TEST(Anniversaries, EveryLeapMonthAndDayThirtyCase) {
  using nongli::MissingDay;
  using nongli::MissingLeapMonth;
  int cases = 0;
  for (int month = 1; month <= 12; ++month) {
    for (const bool leap : {false, true}) {
      for (const int day : {29, 30}) {
        for (const auto leap_policy : {MissingLeapMonth::Regular, MissingLeapMonth::Skip}) {
          for (const auto day_policy :
               {MissingDay::LastDay, MissingDay::NextDay, MissingDay::Skip}) {
            for (int year = nongli::kFirstYear; year < nongli::kLastYear; ++year) {
              const auto a =
                  nongli::Anniversary({2000, month, leap, day}, year, {leap_policy, day_policy});
              const bool has_leap = nongli::LeapMonth(year) == month;
              const bool month_missing = leap && !has_leap;
              if (month_missing && leap_policy == MissingLeapMonth::Skip) {
                ASSERT_FALSE(a);
                continue;
              }
              const bool in_leap = leap && has_leap;
              const auto length = nongli::LunarMonthLength(year, month, in_leap);
              if (!length) {
                ASSERT_FALSE(a) << year;  // 1900's first months are before the calendar
                continue;
              }
              const bool day_missing = day > *length;
              if (day_missing && day_policy == MissingDay::Skip) {
                ASSERT_FALSE(a);
                continue;
              }
              ASSERT_TRUE(a) << year << ' ' << month << ' ' << leap << ' ' << day;
              ++cases;
              const auto back = nongli::ToLunar(a->day);
              ASSERT_EQ(*back, a->date);
              // The defaults are lunar arithmetic's rule (Normalize).
              if (leap_policy == MissingLeapMonth::Regular && day_policy == MissingDay::LastDay) {
                ASSERT_EQ(a->date, nongli::Normalize({year, month, leap, day}));
              }
              ASSERT_EQ(a->regular_month, month_missing);
              ASSERT_EQ(a->moved_day, day_missing);
              if (day_missing && day_policy == MissingDay::NextDay) {
                ASSERT_EQ(back->day, 1);
                ASSERT_EQ(nongli::ToLunar(a->day - days{1}),
                          (nongli::LunarDate{year, month, in_leap, 29}));
              } else {
                ASSERT_EQ(*back,
                          (nongli::LunarDate{year, month, in_leap, day_missing ? *length : day}));
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(cases, 40000);
  // 闰四月三十 of 2020: 2028 has no leap 四月 and a 29-day 四月.
  const auto a = nongli::Anniversary({2020, 4, true, 30}, 2028);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->regular_month);
  EXPECT_TRUE(a->moved_day);
  EXPECT_EQ(a->day, nongli::ToGregorian({2028, 4, false, 29}));
  EXPECT_EQ(nongli::Anniversary({2020, 13, false, 1}, 2027), std::nullopt);
  EXPECT_EQ(nongli::Anniversary({2020, 1, false, 31}, 2027), std::nullopt);
  EXPECT_EQ(nongli::Anniversary({2020, 1, false, 1}, 2201), std::nullopt);
}

}  // namespace

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

// The moment near `guess` at which the apparent solar time at `longitude`
// reads `local` (seconds after the day's midnight on the day of `guess`).
sys_seconds WhenLocal(sys_seconds guess, double longitude, seconds local) {
  const sys_days day =
      std::chrono::floor<days>(guess + *nongli::ApparentSolarOffset(guess, longitude));
  sys_seconds t = sys_seconds{day} + local - *nongli::ApparentSolarOffset(guess, longitude);
  for (int i = 0; i < 3; ++i)
    t = sys_seconds{day} + local - *nongli::ApparentSolarOffset(t, longitude);
  return t;
}

// The pillars of a place on both sides of each hour's boundary of its
// apparent solar time, and of midnight and 23:00 for the day, over the years.
TEST(PlacePillars, BothSidesOfTheApparentHours) {
  for (const double longitude : {87.6, 116.4, 121.5, -74.0}) {
    for (int year = 1901; year <= 2199; year += 7) {
      const sys_seconds noon = sys_seconds{sys_days{std::chrono::year{year} / 3 / 10}} + 4h;
      for (int hour = 1; hour < 23; hour += 2) {
        const sys_seconds b = WhenLocal(noon, longitude, std::chrono::hours{hour});
        const auto before = nongli::FourPillars(b - 1s, longitude);
        const auto after = nongli::FourPillars(b, longitude);
        ASSERT_TRUE(before && after);
        ASSERT_EQ((after->hour - before->hour + 60) % 60, 1) << year << ' ' << hour;
        ASSERT_EQ(after->hour % 12, (hour + 1) / 2 % 12) << year << ' ' << hour;
        ASSERT_EQ(after->day, before->day);
      }
      // Midnight: the day turns (the default); 23:00: the 子 hour's stem is
      // the next day's, and with DayBoundary::ZiHour the day too.
      const sys_seconds midnight = WhenLocal(noon, longitude, std::chrono::hours{24});
      const auto late = nongli::FourPillars(midnight - 1s, longitude);
      const auto next = nongli::FourPillars(midnight, longitude);
      ASSERT_EQ((next->day - late->day + 60) % 60, 1);
      ASSERT_EQ(next->hour, late->hour);  // the same 子 hour
      const sys_seconds eleven = WhenLocal(noon, longitude, std::chrono::hours{23});
      using nongli::DayBoundary;
      const auto z_before = nongli::FourPillars(eleven - 1s, longitude, DayBoundary::ZiHour);
      const auto z_after = nongli::FourPillars(eleven, longitude, DayBoundary::ZiHour);
      ASSERT_EQ((z_after->day - z_before->day + 60) % 60, 1);
      ASSERT_EQ(nongli::FourPillars(eleven, longitude)->day, z_before->day);
      ASSERT_EQ(z_after->day, next->day);
    }
  }
  EXPECT_EQ(nongli::FourPillars(sys_seconds{sys_days{2024y / 2 / 4}}, 181.0), std::nullopt);
}

// At 120° E the place's clock is UTC+8's plus the equation of time: the
// pillars agree with FourPillars' but within the equation's reach of an
// hour's boundary.  The equation itself is checked against astronomy-engine
// (tests/solar_time_crosscheck.js).
TEST(PlacePillars, At120EastTheClockPlusTheEquation) {
  const auto eot = nongli::EquationOfTime(sys_seconds{sys_days{2024y / 11 / 3}} + 4h);
  ASSERT_TRUE(eot);
  EXPECT_NEAR(eot->count(), 16 * 60 + 25, 10);  // November's maximum, +16 min 25 s
  // 2024-11-03 00:10 UTC+8 is 00:26 apparent at 120° E: still 子, same day;
  // 23:50 UTC+8 on 11-02 is 00:06 on 11-03 apparent: the next day.
  const sys_seconds t = sys_seconds{sys_days{2024y / 11 / 2}} + 15h + 50min;
  EXPECT_EQ(nongli::FourPillars(t, 120.0)->day, nongli::FourPillars(t + 1h)->day);
  EXPECT_NE(nongli::FourPillars(t, 120.0)->day, nongli::FourPillars(t)->day);
}

}  // namespace
