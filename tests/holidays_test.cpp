// The holidays' data against the law that sets each holiday's statutory days
// (the lunar ones and 清明 computed by the calendar), and the functions of
// nongli/holidays.h against days read from the notices.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "nongli/calendar.h"
#include "nongli/holidays.h"
#include "nongli/iso_date.h"

namespace nongli {
namespace {

using std::chrono::days;
using std::chrono::local_days;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

sys_days Day(int y, unsigned m, unsigned d) {
  return sys_days{year{y} / std::chrono::month{m} / std::chrono::day{d}};
}

std::string Show(sys_days day) { return IsoDate(year_month_day{day}); }

// The statutory days of a year by the law in force (全国年节及纪念日放假办法 as
// revised in 1999, 2007, 2013 and 2024), as (holiday, day) pairs.
std::set<std::pair<Holiday, sys_days>> LawStatutoryDays(int y) {
  std::set<std::pair<Holiday, sys_days>> law;
  const auto add = [&](Holiday h, sys_days first, int count) {
    for (int i = 0; i < count; ++i) law.emplace(h, first + days{i});
  };
  const sys_days new_year = *ToGregorian(LunarDate{.year = y, .month = 1, .leap = false, .day = 1});
  add(Holiday::NewYearsDay, Day(y, 1, 1), 1);
  add(Holiday::NationalDay, Day(y, 10, 1), 3);
  if (y < 2008) {
    add(Holiday::SpringFestival, new_year, 3);  // 初一 to 初三
    add(Holiday::LabourDay, Day(y, 5, 1), 3);
    return law;
  }
  if (y < 2014) {
    add(Holiday::SpringFestival, new_year - days{1}, 3);  // 除夕 to 初二
  } else if (y < 2025) {
    add(Holiday::SpringFestival, new_year, 3);
  } else {
    add(Holiday::SpringFestival, new_year - days{1}, 4);  // 除夕 to 初三
  }
  add(Holiday::LabourDay, Day(y, 5, 1), y < 2025 ? 1 : 2);
  add(Holiday::QingmingFestival, sys_days{*SolarTermDate(y, 7)}, 1);  // 清明, the 7th term
  add(Holiday::DragonBoatFestival,
      *ToGregorian(LunarDate{.year = y, .month = 5, .leap = false, .day = 5}), 1);
  add(Holiday::MidAutumnFestival,
      *ToGregorian(LunarDate{.year = y, .month = 8, .leap = false, .day = 15}), 1);
  if (y == 2015) add(Holiday::VictoryDay, Day(2015, 9, 3), 1);  // its own notice
  return law;
}

// The statutory days the data gives, by year.
std::set<std::pair<Holiday, sys_days>> DataStatutoryDays(int y) {
  std::set<std::pair<Holiday, sys_days>> found;
  for (const data::HolidayPeriodRecord& p : data::kHolidayPeriods) {
    const sys_days first{days{p.first}};
    for (unsigned i = 0; i < p.length; ++i) {
      const sys_days d = first + days{i};
      if (((p.statutory >> i) & 1U) != 0 && static_cast<int>(year_month_day{d}.year()) == y) {
        found.emplace(static_cast<Holiday>(p.holiday), d);
      }
    }
    const sys_days mid_autumn = first + days{p.mid_autumn};
    if (p.mid_autumn >= 0 && static_cast<int>(year_month_day{mid_autumn}.year()) == y) {
      found.emplace(Holiday::MidAutumnFestival, mid_autumn);
    }
  }
  return found;
}

TEST(HolidaysTest, EachYearsStatutoryDaysAreTheLaws) {
  const HolidayYearRange years = HolidayYears();
  for (int y = years.first; y <= years.last; ++y) {
    const auto law = LawStatutoryDays(y);
    const auto found = DataStatutoryDays(y);
    for (const auto& [h, d] : law) {
      EXPECT_EQ(found.count({h, d}), 1U) << Show(d) << ' ' << Name(h) << " is not statutory";
      // And the day is off, for that holiday (中秋 on one of 国庆's own days
      // in 2009 and 2020 answers 国庆).
      const auto info = HolidayOn(d);
      ASSERT_TRUE(info.has_value()) << Show(d);
      EXPECT_TRUE(info->statutory) << Show(d);
      EXPECT_TRUE(info->holiday == h ||
                  (h == Holiday::MidAutumnFestival && info->holiday == Holiday::NationalDay))
          << Show(d);
    }
    for (const auto& [h, d] : found) {
      EXPECT_EQ(law.count({h, d}), 1U) << Show(d) << ' ' << Name(h) << " is not statutory by law";
    }
    // The law's count of statutory days: 10 to 2007, 11 from 2008, 13 from
    // 2025, and 2015's day of victory.
    const std::size_t count = (y < 2008 ? 10U : y < 2025 ? 11U : 13U) + (y == 2015 ? 1U : 0U);
    EXPECT_EQ(found.size(), count) << y;
  }
}

TEST(HolidaysTest, EachStretchOfDaysOffHoldsItsHolidaysDay) {
  for (const data::HolidayPeriodRecord& p : data::kHolidayPeriods) {
    const sys_days first{days{p.first}};
    const sys_days last = first + days{p.length - 1};
    const auto holiday = static_cast<Holiday>(p.holiday);
    bool holds = false;
    for (const int y : {static_cast<int>(year_month_day{first}.year()),
                        static_cast<int>(year_month_day{last}.year())}) {
      for (const auto& [h, d] : LawStatutoryDays(y)) {
        holds = holds || (h == holiday && d >= first && d <= last);
      }
    }
    EXPECT_TRUE(holds) << Show(first) << ' ' << Name(holiday);
  }
}

// The notices bridge, they do not add: every weekday off that is not a
// statutory day is paid for by a weekend day worked, or stands for a
// statutory day that fell on a weekend (补休: 2015's 中秋节, a Sunday, has its
// day in 国庆节's week; 中秋节 on one of 国庆节's own days, 2009 and 2020, adds
// one), counted over each notice.  The one notice that gives days outright is
// the extension of 春节 2020 ("延长2020年春节假期至2月2日"): 1月31日, a Friday,
// and 2月1日, a Saturday that was to be worked.
TEST(HolidaysTest, EachNoticesWeekdaysOffAreBridgedByWeekendsWorked) {
  std::vector<int> balance(std::size(data::kHolidayNotices), 0);
  const auto weekend = [](sys_days d) {
    const std::chrono::weekday w{d};
    return w == std::chrono::Saturday || w == std::chrono::Sunday;
  };
  for (const data::HolidayPeriodRecord& p : data::kHolidayPeriods) {
    for (unsigned i = 0; i < p.length; ++i) {
      const sys_days d = sys_days{days{p.first}} + days{i};
      const bool statutory = ((p.statutory >> i) & 1U) != 0;
      const bool mid_autumn = p.mid_autumn == static_cast<int>(i);
      if (!statutory && !mid_autumn && !weekend(d)) ++balance[p.notice];  // a weekday given
      if (statutory && weekend(d)) --balance[p.notice];  // a statutory day to make up
      if (mid_autumn && (statutory || weekend(d))) --balance[p.notice];
    }
  }
  for (const data::WorkingWeekendRecord& w : data::kWorkingWeekends) --balance[w.notice];
  for (std::size_t n = 0; n < balance.size(); ++n) {
    const bool extension = data::kHolidayNotices[n].date == "2020-01-26";
    EXPECT_EQ(balance[n], extension ? 2 : 0) << data::kHolidayNotices[n].title;
  }
}

TEST(HolidaysTest, WorkedDaysAreWeekendsAndOthersFollowTheWeek) {
  for (const data::WorkingWeekendRecord& w : data::kWorkingWeekends) {
    const sys_days d{days{w.day}};
    const std::chrono::weekday wd{d};
    EXPECT_TRUE(wd == std::chrono::Saturday || wd == std::chrono::Sunday) << Show(d);
    EXPECT_EQ(IsWorkday(d), true) << Show(d);
    EXPECT_FALSE(HolidayOn(d).has_value()) << Show(d);
  }
  // An ordinary week: Monday to Friday worked, the weekend not.
  for (int i = 0; i < 7; ++i) {
    const sys_days d = Day(2025, 3, 10) + days{i};  // Monday 10 March 2025
    EXPECT_EQ(IsWorkday(d), i < 5) << Show(d);
  }
}

// Days as the notices give them (their words in the comments).
TEST(HolidaysTest, DaysOfTheNotices) {
  struct Case {
    int y = 0;
    unsigned m = 0, d = 0;
    std::optional<bool> work;
    std::optional<HolidayInfo> holiday;
  };
  const auto off = [](Holiday h, bool statutory) { return HolidayInfo{h, statutory}; };
  const Case cases[] = {
      // 2025: "1月28日（农历除夕、周二）至2月4日（农历正月初七、周二）放假调休，共8天。
      // 1月26日（周日）、2月8日（周六）上班。"
      {2025, 1, 26, true, std::nullopt},
      {2025, 1, 28, false, off(Holiday::SpringFestival, true)},
      {2025, 2, 3, false, off(Holiday::SpringFestival, false)},
      {2025, 2, 8, true, std::nullopt},
      // 2025: "劳动节：5月1日（周四）至5日（周一）放假调休" with 5月2日 statutory.
      {2025, 5, 2, false, off(Holiday::LabourDay, true)},
      // 2025: "10月1日（周三）至8日（周三）" holding 中秋 (10月6日).
      {2025, 10, 6, false, off(Holiday::MidAutumnFestival, true)},
      {2025, 10, 8, false, off(Holiday::NationalDay, false)},
      // 2024: "鼓励各单位……安排职工在除夕（2月9日）休息": not a day off.
      {2024, 2, 9, true, std::nullopt},
      // 2014: "元旦：1月1日放假1天。"
      {2014, 1, 2, true, std::nullopt},
      // 2003: "今年“五一”按法定假日休假，暂不实行长假制度……5月3日（星期六）的公休调至
      // 5月5日（星期一）休息": the long holiday and its worked weekend gone.
      {2003, 4, 26, false, std::nullopt},
      {2003, 5, 5, false, off(Holiday::LabourDay, false)},
      {2003, 5, 6, true, std::nullopt},
      // 2019, adjusted: "2019年5月1日至4日放假调休，共4天。4月28日（星期日）、5月5日
      // （星期日）上班。"
      {2019, 5, 2, false, off(Holiday::LabourDay, false)},
      {2019, 5, 5, true, std::nullopt},
      // 2020, extended: "延长2020年春节假期至2月2日……2月3日（星期一）起正常上班": the
      // worked Saturday of 2月1日 gone.
      {2020, 2, 1, false, off(Holiday::SpringFestival, false)},
      {2020, 2, 3, true, std::nullopt},
      // 2015: "9月3日至5日调休放假，共3天……9月6日（星期日）上班。"
      {2015, 9, 3, false, off(Holiday::VictoryDay, true)},
      {2015, 9, 4, false, off(Holiday::VictoryDay, false)},
      {2015, 9, 6, true, std::nullopt},
      // 2008: "12月29日（星期六）上班" for 元旦 2008, in 2007.
      {2007, 12, 29, true, std::nullopt},
      {2007, 12, 31, false, off(Holiday::NewYearsDay, false)},
  };
  for (const Case& c : cases) {
    const year_month_day date{year{c.y} / std::chrono::month{c.m} / std::chrono::day{c.d}};
    EXPECT_EQ(IsWorkday(date), c.work) << IsoDate(date);
    EXPECT_EQ(HolidayOn(date), c.holiday) << IsoDate(date);
  }
}

TEST(HolidaysTest, NothingBeyondTheDataUnlessAskedForWeekends) {
  const HolidayYearRange years = HolidayYears();
  const sys_days before = Day(years.first, 1, 1) - days{1};
  // 1月2日 after the data: no statutory day of any year's law.
  const sys_days after = Day(years.last + 1, 1, 2);
  for (const sys_days d : {before, after}) {
    EXPECT_EQ(IsWorkday(d), std::nullopt) << Show(d);
    const bool weekday = std::chrono::weekday{d}.iso_encoding() <= 5;
    EXPECT_EQ(IsWorkday(d, BeyondData::Weekends), weekday) << Show(d);
    EXPECT_EQ(HolidayOn(d), std::nullopt);
  }
  EXPECT_TRUE(IsWorkday(before + days{1}).has_value());
  EXPECT_TRUE(IsWorkday(Day(years.last, 12, 31)).has_value());
  EXPECT_FALSE(HolidayYearPublished(years.last + 1));
  EXPECT_TRUE(HolidayYearPublished(years.last));
  // A search or a count that reaches a day nothing tells says nothing.
  EXPECT_EQ(NextWorkday(after - days{1}), std::nullopt);
  EXPECT_EQ(WorkdaysBetween(after - days{1}, after + days{1}), std::nullopt);
  EXPECT_TRUE(NextWorkday(after - days{1}, BeyondData::Weekends).has_value());
  EXPECT_EQ(IsWorkday(year{2025} / 2 / 30), std::nullopt);  // no such date
}

// Beyond the last notice, to the calendar's last year: the law's statutory
// days are days off, by the law alone, and every other day stays unknown, or
// follows the week when asked.
TEST(HolidaysTest, BeyondTheNoticesTheLawsDaysAreOff) {
  for (int y = HolidayYears().last + 1; y <= kLastYear; ++y) {
    const auto law = LawStatutoryDays(y);
    std::set<sys_days> law_days;
    for (const auto& [h, d] : law) law_days.insert(d);
    for (const auto& [h, d] : law) {
      const auto info = HolidayOn(d);
      ASSERT_TRUE(info.has_value()) << Show(d);
      // 中秋 on one of 国庆's days (2028-10-03) answers 国庆.
      const bool national = law.count({Holiday::NationalDay, d}) != 0;
      EXPECT_EQ(*info, (HolidayInfo{national ? Holiday::NationalDay : h, true, true})) << Show(d);
      EXPECT_EQ(StatutoryHolidayByLaw(d), info->holiday) << Show(d);
      EXPECT_EQ(IsWorkday(d), false) << Show(d);
      EXPECT_EQ(IsWorkday(d, BeyondData::Weekends), false) << Show(d);
      EXPECT_EQ(HolidayPeriodOn(d), std::nullopt) << Show(d);
      EXPECT_EQ(HolidayNoticeOn(d), std::nullopt) << Show(d);
    }
    EXPECT_EQ(law.size(), 13U) << y;
    int weekdays = 0;
    int counted = 0;
    for (sys_days d = Day(y, 1, 1); d < Day(y + 1, 1, 1); d += days{1}) {
      const bool weekday = std::chrono::weekday{d}.iso_encoding() <= 5;
      const bool off = law_days.count(d) != 0;
      weekdays += weekday && !off ? 1 : 0;
      if (!off) {
        EXPECT_EQ(IsWorkday(d), std::nullopt) << Show(d);
        EXPECT_EQ(HolidayOn(d), std::nullopt) << Show(d);
        counted += *IsWorkday(d, BeyondData::Weekends) ? 1 : 0;
      }
    }
    EXPECT_EQ(counted, weekdays) << y;
    EXPECT_EQ(WorkdaysBetween(Day(y, 1, 1), Day(y + 1, 1, 1), BeyondData::Weekends), weekdays) << y;
    EXPECT_EQ(WorkdaysBetween(Day(y, 1, 1), Day(y + 1, 1, 1)), std::nullopt) << y;
  }
  // A span of the law's days alone is known: 国庆 2028, 10月1日 to 3日.
  EXPECT_EQ(WorkdaysBetween(Day(2028, 10, 1), Day(2028, 10, 4)), 0);
  EXPECT_EQ(NextWorkday(Day(2028, 9, 30)), std::nullopt);
  // After the calendar's last year, nothing of the law.
  EXPECT_EQ(HolidayOn(Day(kLastYear + 1, 1, 1)), std::nullopt);
  EXPECT_EQ(IsWorkday(Day(kLastYear + 1, 1, 1)), std::nullopt);
  EXPECT_EQ(IsWorkday(Day(kLastYear + 1, 1, 1), BeyondData::Weekends), true);  // a Tuesday
}

// 2027, "国务院办公厅关于2027年部分节假日安排的通知": "二、春节：2月5日至13日放假调
// 休，共9天。1月31日（周日）、2月14日（周日）上班。" ... 248 working days.
TEST(HolidaysTest, TheYear2027) {
  EXPECT_EQ(WorkdaysBetween(Day(2027, 1, 1), Day(2028, 1, 1)), 248);
  EXPECT_EQ(IsWorkday(Day(2027, 1, 31)), true);
  EXPECT_EQ(IsWorkday(Day(2027, 2, 14)), true);
  EXPECT_EQ(HolidayOn(Day(2027, 2, 5)), (HolidayInfo{Holiday::SpringFestival, true}));  // 除夕
  EXPECT_EQ(HolidayOn(Day(2027, 2, 13)), (HolidayInfo{Holiday::SpringFestival, false}));
  EXPECT_EQ(HolidayOn(Day(2027, 1, 3)), (HolidayInfo{Holiday::NewYearsDay, false}));
  EXPECT_EQ(IsWorkday(Day(2027, 5, 8)), true);
  EXPECT_EQ(IsWorkday(Day(2027, 9, 26)), true);
  EXPECT_EQ(IsWorkday(Day(2027, 10, 9)), true);
  EXPECT_EQ(HolidayOn(Day(2027, 9, 15)), (HolidayInfo{Holiday::MidAutumnFestival, true}));
  EXPECT_EQ(HolidayOn(Day(2027, 6, 9)), (HolidayInfo{Holiday::DragonBoatFestival, true}));
  EXPECT_EQ(HolidayNoticeOn(Day(2027, 10, 9))->date, "2026-11-05");
}

// Every sys_days has an answer, and no day far away aliases into the data.
TEST(HolidaysTest, TheEndsOfTheDays) {
  const sys_days max = sys_days::max();
  const sys_days min = sys_days::min();
  const sys_days int_max{days{std::numeric_limits<int>::max()}};
  const sys_days int_min{days{std::numeric_limits<int>::min()}};
  // 2^32 days after 国庆 2024's first day, which a 32-bit day count would take for it.
  const sys_days alias = Day(2024, 10, 1) + days{std::int64_t{1} << 32};
  for (const sys_days d : {max, min, int_max, int_min, alias, max - days{1}, min + days{1}}) {
    EXPECT_EQ(IsWorkday(d), std::nullopt) << d.time_since_epoch().count();
    EXPECT_EQ(HolidayOn(d), std::nullopt) << d.time_since_epoch().count();
    EXPECT_EQ(HolidayPeriodOn(d), std::nullopt);
    EXPECT_EQ(HolidayNoticeOn(d), std::nullopt);
    EXPECT_EQ(WorkingWeekendOn(d), std::nullopt);
    EXPECT_EQ(NextWorkday(d), std::nullopt);
    EXPECT_TRUE(IsWorkday(d, BeyondData::Weekends).has_value());
  }
  // The week goes on to the last day: 1970-01-01 was a Thursday.
  const auto weekday_of = [](sys_days d) {
    const std::int64_t n = d.time_since_epoch().count();
    return ((n % 7) + 11) % 7;  // 0 Sunday
  };
  for (const sys_days d : {max, min, int_max, int_min, alias}) {
    const auto w = weekday_of(d);
    EXPECT_EQ(IsWorkday(d, BeyondData::Weekends), w != 0 && w != 6);
  }
  EXPECT_EQ(NextWorkday(max, BeyondData::Weekends), std::nullopt);
  EXPECT_EQ(NextWorkday(max - days{3}, BeyondData::Weekends).has_value(),
            weekday_of(max - days{2}) % 6 != 0 || weekday_of(max - days{1}) % 6 != 0 ||
                weekday_of(max) % 6 != 0);
  EXPECT_EQ(NextWorkday(min, BeyondData::Weekends).has_value(), true);
  // 1970-01-01 to 3.1e9 days later: more working days than an int holds.
  const sys_days epoch{};
  EXPECT_EQ(WorkdaysBetween(epoch, epoch + days{3'100'000'000}, BeyondData::Weekends), std::nullopt);
  EXPECT_EQ(WorkdaysBetween(min, max, BeyondData::Weekends), std::nullopt);
  EXPECT_EQ(WorkdaysBetween(max, min, BeyondData::Weekends), std::nullopt);
  EXPECT_EQ(WorkdaysBetween(min, max), std::nullopt);
  // Past the law's years, whole weeks of five working days each: 306,783,378
  // weeks hold 1,533,916,890, within an int.
  const sys_days far = Day(2201, 1, 5);
  const auto long_count = WorkdaysBetween(far, far + days{7 * 306'783'378LL}, BeyondData::Weekends);
  EXPECT_EQ(long_count, 5 * 306'783'378);
  EXPECT_EQ(WorkdaysBetween(far + days{7 * 306'783'378LL}, far, BeyondData::Weekends),
            -5 * 306'783'378);
}

// The count over a span is the days' one by one, wherever the span lies.
TEST(HolidaysTest, CountsAreTheDaysOneByOne) {
  std::uint64_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::int64_t>(seed >> 33);
  };
  const sys_days from = Day(1999, 6, 1);
  for (int i = 0; i < 300; ++i) {
    const sys_days a = from + days{next() % (35 * 366)};
    const sys_days b = a + days{next() % (i % 3 == 0 ? 40 : 3000)};
    for (const BeyondData beyond : {BeyondData::Unknown, BeyondData::Weekends}) {
      std::optional<int> count = 0;
      for (sys_days d = a; d < b && count; d += days{1}) {
        const auto work = IsWorkday(d, beyond);
        count = work ? std::optional<int>{*count + (*work ? 1 : 0)} : std::nullopt;
      }
      EXPECT_EQ(WorkdaysBetween(a, b, beyond), count) << Show(a) << ' ' << Show(b);
      EXPECT_EQ(WorkdaysBetween(b, a, beyond), count ? std::optional<int>{-*count} : std::nullopt);
    }
  }
}

TEST(HolidaysTest, NextWorkdayAndCounts) {
  // After 春节 2025 (1月28日 to 2月4日 off): the next working day after
  // Monday 27 January is Wednesday 5 February.
  EXPECT_EQ(NextWorkday(Day(2025, 1, 27)), Day(2025, 2, 5));
  EXPECT_EQ(NextWorkday(Day(2025, 2, 7)), Day(2025, 2, 8));  // a Saturday worked
  // February 2025: 20 weekdays, 2月3日 and 4日 off, Saturday 2月8日 worked.
  EXPECT_EQ(WorkdaysBetween(Day(2025, 2, 1), Day(2025, 3, 1)), 19);
  EXPECT_EQ(WorkdaysBetween(Day(2025, 3, 1), Day(2025, 2, 1)), -19);
  EXPECT_EQ(WorkdaysBetween(Day(2025, 2, 1), Day(2025, 2, 1)), 0);
  // A year's count equals its days one by one.
  int count = 0;
  for (sys_days d = Day(2024, 1, 1); d < Day(2025, 1, 1); d += days{1}) count += *IsWorkday(d);
  EXPECT_EQ(WorkdaysBetween(Day(2024, 1, 1), Day(2025, 1, 1)), count);
}

TEST(HolidaysTest, TheThreeFormsOfADayAgree) {
  for (sys_days d = Day(2000, 12, 1); d <= Day(2001, 2, 28); d += days{1}) {
    const year_month_day ymd{d};
    const local_days local{d.time_since_epoch()};
    EXPECT_EQ(IsWorkday(ymd), IsWorkday(d));
    EXPECT_EQ(IsWorkday(local), IsWorkday(d));
    EXPECT_EQ(HolidayOn(ymd), HolidayOn(d));
    EXPECT_EQ(HolidayOn(local), HolidayOn(d));
    EXPECT_EQ(WorkingWeekendOn(ymd), WorkingWeekendOn(local));
    const auto next = NextWorkday(d, BeyondData::Weekends);
    EXPECT_EQ(NextWorkday(ymd, BeyondData::Weekends), year_month_day{*next});
    EXPECT_EQ(NextWorkday(local, BeyondData::Weekends), local_days{next->time_since_epoch()});
  }
}

TEST(HolidaysTest, NamesAndNotices) {
  EXPECT_EQ(Name(Holiday::SpringFestival), "春节");
  EXPECT_EQ(Name(Holiday::SpringFestival, Script::Traditional), "春節");
  EXPECT_EQ(Name(Holiday::LabourDay, Script::Traditional), "勞動節");
  EXPECT_EQ(Name(Holiday::NationalDay, Script::Traditional), "國慶節");
  EXPECT_EQ(Name(static_cast<Holiday>(kHolidays)), "");
  for (std::size_t i = 0; i < kHolidays; ++i) {
    EXPECT_FALSE(Name(static_cast<Holiday>(i)).empty());
    EXPECT_FALSE(Name(static_cast<Holiday>(i), Script::Traditional).empty());
  }
  const auto notice = HolidayNoticeOn(Day(2025, 1, 26));
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(notice->date, "2024-11-12");
  EXPECT_EQ(notice->title.substr(0, notice->title.find("（")),
            "国务院办公厅关于2025年部分节假日安排的通知");
  EXPECT_EQ(WorkingWeekendOn(Day(2025, 1, 26)), Holiday::SpringFestival);
  // 春节 2025 as one stretch: "1月28日……至2月4日……放假调休，共8天".
  const auto period = HolidayPeriodOn(year{2025} / 2 / 1);
  ASSERT_TRUE(period.has_value());
  EXPECT_EQ(period->holiday, Holiday::SpringFestival);
  EXPECT_EQ(period->first, Day(2025, 1, 28));
  EXPECT_EQ(period->last, Day(2025, 2, 4));
  EXPECT_EQ(period->notice.date, "2024-11-12");
  EXPECT_EQ(HolidayPeriodOn(Day(2025, 1, 26)), std::nullopt);
  EXPECT_EQ(HolidayPeriodOn(local_days{Day(2025, 10, 6).time_since_epoch()})->last,
            Day(2025, 10, 8));
  EXPECT_EQ(HolidayNoticeOn(Day(2025, 3, 10)), std::nullopt);
}

// Usable in constant expressions.
static_assert(*IsWorkday(std::chrono::year{2025} / 1 / 26));
static_assert(HolidayOn(std::chrono::year{2025} / 1 / 28) ==
              HolidayInfo{Holiday::SpringFestival, true});

}  // namespace
}  // namespace nongli
