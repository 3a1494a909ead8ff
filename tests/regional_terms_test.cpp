// Korea's and Vietnam's solar-term days and four pillars
// (nongli/korea_terms.h, nongli/vietnam_terms.h): every term day of
// 1900..2200 against the day of its instant at the zones the generator reads
// (data/meridians.h), counted against China's; the pillars' hours and days at
// each country's clock, worked out by hand; the year and month pillars
// against China's at the same instants.  The day pillar of every day is also
// compared with korean-lunar-calendar's 일진 and with the Julian day number
// through amlich by tests/regional_pillars_crosscheck.js.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "data/meridians.h"
#include "nongli/calendar.h"
#include "nongli/korea_terms.h"
#include "nongli/vietnam_terms.h"

namespace nongli {
namespace {

using namespace std::chrono;  // NOLINT(google-build-using-namespace): dates as <chrono> writes them

// The zone of an instant by a list of changes of data/meridians.h, each taking
// effect at 00:00 of its date in the zone before it.
template <std::size_t N>
seconds ZoneOf(const meridians::ZoneChange (&changes)[N], sys_seconds instant) {
  seconds offset{changes[0].offset_seconds};
  for (std::size_t i = 1; i < N; ++i) {
    const meridians::ZoneChange& c = changes[i];
    const sys_days date{year{c.year} / month{c.month} / day{c.day}};
    if (instant < sys_seconds{date} - offset) break;
    offset = seconds{c.offset_seconds};
  }
  return offset;
}

std::string Show(sys_days d) {
  const year_month_day ymd{d};
  char text[16];
  static_cast<void>(std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                                  static_cast<unsigned>(ymd.month()),
                                  static_cast<unsigned>(ymd.day())));
  return text;
}

// Every term day of 1900..2200 in Korea and Vietnam is the day of its instant
// at the country's zone of data/meridians.h (Korea: China's days before
// 1912, when it kept China's calendar), and each that differs from China's
// is a day after it (Korea, east of China) or, from 1968, before it
// (Vietnam, west).
// The counts are the figures of docs/korea-vietnam.md.
TEST(RegionalTermsTest, TermDaysAreTheInstantsDaysAtEachMeridian) {
  const meridians::CivilDate own = meridians::kKoreaOwnMonthsFrom;
  const sys_days korea_own{year{own.year} / month{own.month} / day{own.day}};
  int korea_apart = 0;
  int korea_apart_since_1929 = 0;         // both at standard zones
  std::vector<std::string> korea_at_830;  // days UTC+8:30 moves from UTC+9's
  int vietnam_apart = 0;
  int vietnam_apart_since_1968 = 0;
  std::vector<std::string> korea_recent;  // 2020..2029, to show
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    for (int term = 1; term <= kSolarTerms; ++term) {
      const sys_seconds instant = *SolarTermInstant(y, term);
      const sys_days china = *SolarTermDay(y, term);
      const sys_days korea_day = *korea::SolarTermDay(y, term);
      const sys_days vietnam_day = *vietnam::SolarTermDay(y, term);
      const sys_days korea_expected =
          instant < sys_seconds{korea_own} - ZoneOf(meridians::kKorea, sys_seconds{korea_own})
              ? china
              : floor<days>(instant + ZoneOf(meridians::kKorea, instant));
      const sys_days vietnam_expected = floor<days>(instant + ZoneOf(meridians::kVietnam, instant));
      ASSERT_EQ(korea_day, korea_expected) << y << " term " << term;
      ASSERT_EQ(vietnam_day, vietnam_expected) << y << " term " << term;
      ASSERT_EQ(korea::SolarTermOn(year_month_day{korea_day}), term) << y << " term " << term;
      ASSERT_EQ(vietnam::SolarTermOn(vietnam_day), term) << y << " term " << term;
      if (y >= 1912 && korea_day != floor<days>(instant + hours{9})) {
        korea_at_830.push_back(Show(korea_day));
      }
      if (korea_day != china) {
        ++korea_apart;
        if (y >= 1929) ++korea_apart_since_1929;
        EXPECT_EQ(korea_day, china + days{1}) << y << " term " << term;
        if (y >= 2020 && y <= 2029) korea_recent.push_back(Show(china) + "/" + Show(korea_day));
      }
      if (vietnam_day != china) {
        ++vietnam_apart;
        if (y >= 1968) {
          ++vietnam_apart_since_1968;
          EXPECT_EQ(vietnam_day, china - days{1}) << y << " term " << term;
        } else {
          // Both at UTC+8 from 1929; before, China at Beijing's mean time,
          // west of UTC+8, but for its published days (1912 小雪, 1913 秋分).
          EXPECT_LT(y, 1929) << term;
          EXPECT_EQ(vietnam_day,
                    SolarTermDayDepartsFromInstant(y, term) ? china - days{1} : china + days{1})
              << y << " term " << term;
        }
      }
    }
  }
  std::string recent;
  for (const std::string& r : korea_recent) recent += " " + r;
  std::string at_830;
  for (const std::string& d : korea_at_830) at_830 += " " + d;
  std::printf(
      "term days apart from China's, 1900..2200 (7,224 terms): Korea %d (%d from 1929), "
      "Vietnam %d (%d from 1968)\nKorea's of 2020..2029 (China/Korea):%s\nKorea's at "
      "UTC+8:30 a day before UTC+9's:%s\n",
      korea_apart, korea_apart_since_1929, vietnam_apart, vietnam_apart_since_1968, recent.c_str(),
      at_830.c_str());
  EXPECT_EQ(korea_apart, 298);
  EXPECT_EQ(korea_apart_since_1929, 272);
  EXPECT_EQ(korea_at_830.size(), 6U);
  EXPECT_EQ(vietnam_apart, 249);
  EXPECT_EQ(vietnam_apart_since_1968, 240);
}

// Term days worked out from the instants by hand, and China's published days
// that are not Korea's rule but happen to be Korea's days.
TEST(RegionalTermsTest, KnownTermDays) {
  struct Case {
    const char* what = "";
    int year = 0;
    int term = 0;
    sys_days china;
    sys_days korea;
    sys_days vietnam;
  };
  const Case cases[] = {
      // 곡우 2045: 2045-04-19 15:52:52 UTC, 23:52 in Beijing, 00:52 in Seoul.
      {"2045 谷雨", 2045, 8, sys_days{2045y / April / 19}, sys_days{2045y / April / 20},
       sys_days{2045y / April / 19}},
      // 동지 2025: 2025-12-21 15:03:04 UTC, 00:03 in Seoul.
      {"2025 冬至", 2025, 24, sys_days{2025y / December / 21}, sys_days{2025y / December / 22},
       sys_days{2025y / December / 21}},
      // 小雪 1912: published in China on 11-23, its instant 11-22 23:48 at UTC+8,
      // 11-23 00:48 at UTC+9: Korea's day by its own rule is the published one.
      {"1912 小雪", 1912, 22, sys_days{1912y / November / 23}, sys_days{1912y / November / 23},
       sys_days{1912y / November / 22}},
      // 秋分 1913: published 09-24, instant 09-23 23:38 at Beijing's mean time,
      // 23:52 at UTC+8, 09-24 00:52 at UTC+9.
      {"1913 秋分", 1913, 18, sys_days{1913y / September / 24}, sys_days{1913y / September / 24},
       sys_days{1913y / September / 23}},
      // 大寒 1979: published 01-21, instant 01-20 23:59:56 at UTC+8.
      {"1979 大寒", 1979, 2, sys_days{1979y / January / 21}, sys_days{1979y / January / 21},
       sys_days{1979y / January / 20}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SolarTermDay(c.year, c.term), c.china) << c.what;
    EXPECT_EQ(korea::SolarTermDay(c.year, c.term), c.korea) << c.what;
    EXPECT_EQ(vietnam::SolarTermDay(c.year, c.term), c.vietnam) << c.what;
  }
  EXPECT_EQ(korea::SolarTermOn(2045y / April / 19), std::nullopt);
  EXPECT_EQ(korea::SolarTermOn(local_days{2045y / April / 20}), 8);
  EXPECT_FALSE(korea::SolarTermDay(1899, 24));
  EXPECT_FALSE(vietnam::SolarTermDay(2201, 1));
  EXPECT_FALSE(korea::SolarTermDay(2024, 25));
  EXPECT_FALSE(vietnam::SolarTermOn(year_month_day{2024y / February / 30}));
}

// A moment given at a zone.
sys_seconds At(sys_days day, seconds zone, int hour, int minute) {
  return sys_seconds{day} - zone + hours{hour} + minutes{minute};
}

// The hour and day pillars at each country's clock: places worked out by
// hand.  2024-02-09 is 癸卯 (39: 1949-10-01 甲子 plus 27,159 days), 2024-02-10
// 甲辰 (40).  A 癸 day's hours run from 壬子 (48) to 癸亥 (59), a 甲 day's from
// 甲子 (0); the 子 hour from 23:00 is the next day's.
TEST(RegionalPillarsTest, DayAndHourAtTheCountrysClock) {
  constexpr seconds k9{9 * 3600};
  constexpr seconds k830{8 * 3600 + 1800};
  constexpr seconds k8{8 * 3600};
  constexpr seconds k7{7 * 3600};
  const sys_days feb9{2024y / February / 9};
  struct Case {
    const char* what = "";
    std::optional<Pillars> (*pillars)(sys_seconds, DayBoundary) noexcept = nullptr;
    sys_seconds moment;
    int day = 0;     // at midnight
    int day_zi = 0;  // with the day turning at 23:00
    int hour = 0;
  };
  const Case cases[] = {
      // 23:30 in Seoul is 22:30 in Beijing: 子 of the next day in Korea, 亥 in China.
      {"Seoul 23:30", korea::FourPillars, At(feb9, k9, 23, 30), 39, 40, 0},
      {"Beijing 22:30", FourPillars, At(feb9, k9, 23, 30), 39, 39, 59},
      {"Seoul 22:59", korea::FourPillars, At(feb9, k9, 22, 59), 39, 39, 59},
      {"Seoul 00:30", korea::FourPillars, At(feb9 + days{1}, k9, 0, 30), 40, 40, 0},
      {"Beijing 23:30", FourPillars, At(feb9, k8, 23, 30), 39, 40, 0},
      // 22:30 in Hanoi is 23:30 in Beijing.
      {"Hanoi 22:30", vietnam::FourPillars, At(feb9, k8, 23, 30), 39, 39, 59},
      {"Hanoi 23:30", vietnam::FourPillars, At(feb9, k7, 23, 30), 39, 40, 0},
      // 1955-06-01 (癸巳, 29; 甲午 30 the next day) at UTC+8:30: 22:50 is 亥
      // there (癸亥, 59), though 23:20 at UTC+9.
      {"Seoul 1955 22:50", korea::FourPillars, At(sys_days{1955y / June / 1}, k830, 22, 50), 29, 29,
       59},
      {"Seoul 1955 23:00", korea::FourPillars, At(sys_days{1955y / June / 1}, k830, 23, 0), 29, 30,
       0},
      // 1967-12-31 (己巳, 5; 庚午 6 the next day) 23:30 at UTC+8, still
      // Vietnam's clock then: the 子 hour of a 庚 day, 丙子 (12).
      {"Hanoi 1967 23:30", vietnam::FourPillars, At(sys_days{1967y / December / 31}, k8, 23, 30), 5,
       6, 12},
  };
  for (const Case& c : cases) {
    const std::optional<Pillars> midnight = c.pillars(c.moment, DayBoundary::Midnight);
    const std::optional<Pillars> zi = c.pillars(c.moment, DayBoundary::ZiHour);
    ASSERT_TRUE(midnight && zi) << c.what;
    EXPECT_EQ(midnight->day, c.day) << c.what;
    EXPECT_EQ(zi->day, c.day_zi) << c.what;
    EXPECT_EQ(midnight->hour, c.hour) << c.what;
    EXPECT_EQ(zi->hour, c.hour) << c.what;
  }
}

// The year and month pillars turn at the terms' instants, China's: at every
// odd term of 1900..2200 the second before and the instant itself give
// China's year and month in both countries, whatever their clocks say.
TEST(RegionalPillarsTest, YearAndMonthTurnAtChinasInstants) {
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    for (int term = 1; term <= kSolarTerms; term += 2) {
      const sys_seconds instant = *SolarTermInstant(y, term);
      for (const sys_seconds moment : {instant - seconds{1}, instant}) {
        const std::optional<Pillars> china = FourPillars(moment);
        const std::optional<Pillars> korea = korea::FourPillars(moment);
        const std::optional<Pillars> vietnam = vietnam::FourPillars(moment);
        if (!china || !korea || !vietnam) continue;  // the first terms of 1900 lie before the range
        ASSERT_EQ(korea->year, china->year) << y << " term " << term;
        ASSERT_EQ(korea->month, china->month) << y << " term " << term;
        ASSERT_EQ(vietnam->year, china->year) << y << " term " << term;
        ASSERT_EQ(vietnam->month, china->month) << y << " term " << term;
        ASSERT_EQ(korea->near_term, china->near_term);
      }
      const std::optional<Pillars> before = korea::FourPillars(instant - seconds{1});
      const std::optional<Pillars> at = korea::FourPillars(instant);
      if (before && at) {
        ASSERT_EQ(at->month, (before->month + 1) % 60) << y << " term " << term;
      }
    }
  }
}

// The first and last moments: 1900-01-01 00:00 and 2200-12-31 23:59:59 on
// each calendar's clock (Korea's at Beijing's mean time before 1912, as its
// days; Vietnam's at UTC+7 in 2200, in 2201 at UTC+8).
TEST(RegionalPillarsTest, Range) {
  const seconds beijing_mean{7 * 3600 + 45 * 60 + 40};
  EXPECT_EQ(korea::kFirstPillarMoment, sys_seconds{sys_days{1900y / January / 1}} - beijing_mean);
  EXPECT_EQ(korea::kLastPillarMoment,
            sys_seconds{sys_days{2201y / January / 1}} - hours{9} - seconds{1});
  EXPECT_EQ(vietnam::kFirstPillarMoment, kFirstPillarMoment);
  EXPECT_EQ(vietnam::kLastPillarMoment,
            sys_seconds{sys_days{2201y / January / 1}} - hours{7} - seconds{1});
  EXPECT_FALSE(korea::FourPillars(korea::kFirstPillarMoment - seconds{1}));
  EXPECT_FALSE(korea::FourPillars(korea::kLastPillarMoment + seconds{1}));
  EXPECT_FALSE(vietnam::FourPillars(vietnam::kLastPillarMoment + seconds{1}));
  EXPECT_FALSE(korea::FourPillars(sys_seconds{}, static_cast<DayBoundary>(7)));
  // 2200-12-31 23:59:59 in Hanoi, past China's last moment: the 子 month of
  // 2200 (庚子, 36: the 子 month of a 庚 year is 戊子, 24), the day
  // 2200-12-31's (辛卯, 27: 2000-01-01 戊午 plus 73,413 days), the 子 hour of
  // the next day, 壬辰's (庚子, 36).
  const std::optional<Pillars> last = vietnam::FourPillars(vietnam::kLastPillarMoment);
  ASSERT_TRUE(last);
  // Evaluated by the compiler too, which refuses a read past the terms' data.
  static_assert(vietnam::FourPillars(vietnam::kLastPillarMoment)->month == 24);
  EXPECT_FALSE(FourPillars(vietnam::kLastPillarMoment));
  EXPECT_EQ(last->year, 36);
  EXPECT_EQ(last->month, 24);
  EXPECT_EQ(last->day, 27);
  EXPECT_EQ(last->hour, 36);
  const std::optional<Pillars> first = korea::FourPillars(korea::kFirstPillarMoment);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->day, DaySexagenary(sys_days{1900y / January / 1}));
}

// The zones of Korea's and Vietnam's days in the library are data/meridians.h's:
// each change at 00:00 of its date in the zone before it, Korea's from the
// day it reckons its own months (before, China's days at Beijing's mean
// time), the first zone from the earliest instant.  Moving a change by a day,
// in either file, fails here.
template <std::size_t N, std::size_t M>
void ZonesAre(const meridians::ZoneChange (&changes)[N], const DayZone (&zones)[M],
              sys_days own_from, std::int32_t before_own) {
  std::vector<DayZone> expected{{kAlways, before_own}};
  for (std::size_t i = 1; i < N; ++i) {  // the first: a placeholder before every day
    const meridians::ZoneChange& c = changes[i];
    const sys_days date{year{c.year} / month{c.month} / day{c.day}};
    if (date < own_from) continue;
    const std::int64_t at =
        (sys_seconds{date} - seconds{expected.back().offset}).time_since_epoch().count();
    expected.push_back({at, c.offset_seconds});
  }
  ASSERT_EQ(expected.size(), M);
  for (std::size_t i = 0; i < M; ++i) {
    EXPECT_EQ(zones[i].from, expected[i].from) << i;
    EXPECT_EQ(zones[i].offset, expected[i].offset) << i;
  }
}

TEST(RegionalTermsTest, TheZonesOfTheDaysAreThoseOfTheMeridiansData) {
  const meridians::CivilDate own = meridians::kKoreaOwnMonthsFrom;
  ZonesAre(meridians::kKorea, KoreanCalendar::rules_type::kDayZones,
           sys_days{year{own.year} / month{own.month} / day{own.day}},
           ChineseRules::kDayZones[0].offset);
  ZonesAre(meridians::kKorea, KoreanCalendar::rules_type::kClockZones,
           sys_days{year{own.year} / month{own.month} / day{own.day}},
           ChineseRules::kDayZones[0].offset);
  ZonesAre(meridians::kVietnam, VietnameseCalendar::rules_type::kDayZones, sys_days::min(),
           meridians::kVietnam[0].offset_seconds);
  ZonesAre(meridians::kVietnam, VietnameseCalendar::rules_type::kClockZones, sys_days::min(),
           meridians::kVietnam[0].offset_seconds);
}

}  // namespace
}  // namespace nongli
