// The compiled lunar table against ICU's astronomical Chinese calendar, day by
// day from 1901 to 2050; the library's first and last lunar years, whose
// months reach outside its days, and China's civil date, against ICU.

#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dates.h"
#include "dialogue/report/operations.h"
#include "nongli/calendar.h"

namespace dialogue {
namespace {

using test::D;

// Milliseconds since 1970 of noon in China (04:00 UTC) on the day.
UDate NoonInChina(TDateValue date) {
  const double days_since_1970 = date - D(1970, 1, 1);
  return (days_since_1970 * 86'400.0 + 4 * 3'600.0) * 1000.0;
}

// "1989-08-01..1989-08-30 ..." for a failure message.
std::string Ranges(const std::vector<TDateValue>& days) {
  std::string text;
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (i > 0 && days[i] == days[i - 1] + 1.0 && i + 1 < days.size() &&
        days[i + 1] == days[i] + 1.0) {
      continue;
    }
    const CivilDate d = DecodeDate(days[i]);
    const bool closes = i > 0 && days[i] == days[i - 1] + 1.0;
    text += (closes ? ".." : " ") + std::to_string(d.year) + "-" + std::to_string(d.month) + "-" +
            std::to_string(d.day);
  }
  return text;
}

TEST(IcuCrossCheckTest, TableDiffersOnlyOnKnownMonthBoundaries) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("Asia/Shanghai"));
  std::unique_ptr<icu::Calendar> chinese(
      icu::Calendar::createInstance(zone.release(), icu::Locale("zh_CN@calendar=chinese"), status));
  ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  ASSERT_STREQ(chinese->getType(), "chinese");

  std::vector<TDateValue> differing;
  for (TDateValue v = D(1901, 1, 1); v <= D(2050, 12, 31); v += 1.0) {
    chinese->setTime(NoonInChina(v), status);
    const int month = chinese->get(UCAL_MONTH, status) + 1;
    const bool leap = chinese->get(UCAL_IS_LEAP_MONTH, status) != 0;
    const int day = chinese->get(UCAL_DATE, status);
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    const std::int32_t icu_code = (leap ? -1 : 1) * (month * 100 + day);
    if (icu_code != GetLunarDateCode(v)) differing.push_back(v);
  }

  // Month boundaries on which the table and ICU put the first day of a month a
  // day apart (so that the months on either side differ in their days): new
  // moons close to midnight in China, and before 1929 the older meridian.
  struct Stretch {
    TDateValue first, last;
  };
  const Stretch stretches[] = {
      {D(1917, 3, 23), D(1917, 5, 20)}, {D(1922, 6, 25), D(1922, 8, 22)},
      {D(1954, 2, 3), D(1954, 3, 4)},   {D(1955, 2, 22), D(1955, 3, 23)},
      {D(1987, 7, 26), D(1987, 9, 22)}, {D(1989, 8, 1), D(1989, 8, 30)},
      {D(1999, 1, 17), D(1999, 2, 15)}, {D(2012, 8, 17), D(2012, 9, 15)},
      {D(2013, 6, 8), D(2013, 7, 7)},   {D(2018, 11, 7), D(2018, 12, 6)},
      {D(2027, 2, 6), D(2027, 3, 7)},   {D(2030, 2, 2), D(2030, 3, 3)},
  };
  std::vector<TDateValue> expected;
  for (const Stretch& s : stretches) {
    for (TDateValue v = s.first; v <= s.last; v += 1.0) expected.push_back(v);
  }
  EXPECT_EQ(differing, expected) << Ranges(differing);
}

std::unique_ptr<icu::Calendar> IcuCalendar(const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("Asia/Shanghai"));
  std::unique_ptr<icu::Calendar> calendar(
      icu::Calendar::createInstance(zone.release(), icu::Locale(locale), status));
  EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  return calendar;
}

// Noon in China (04:00 UTC) of a day, in ICU's milliseconds.
UDate NoonInChina(std::chrono::sys_days day) {
  return (static_cast<double>(day.time_since_epoch().count()) * 86'400.0 + 4 * 3'600.0) * 1000.0;
}

// The lunar years at both ends, walked day by day with ICU from the library's
// new year to the next: the first day is ICU's 1st of the 1st month, and the
// year's days, months and leap month are ICU's.  ICU's extended year counts
// from 2637 BC.  (Not 2199: ICU's approximate sky puts its leap month after
// the 5th, the ephemerides of the sky tests after the 6th.)
TEST(IcuCrossCheckTest, FirstAndLastLunarYearsWhole) {
  std::unique_ptr<icu::Calendar> chinese = IcuCalendar("zh_CN@calendar=chinese");
  UErrorCode status = U_ZERO_ERROR;
  for (const int year : {kFirstLunarYear, kFirstLunarYear + 1, kLastLunarYear}) {
    const std::optional<std::chrono::sys_days> first = LunarNewYear(year);
    ASSERT_TRUE(first) << year;
    int days = 0;
    int months = 0;
    std::optional<int> leap;
    for (std::chrono::sys_days d = *first;; d += std::chrono::days{1}) {
      chinese->setTime(NoonInChina(d), status);
      const int icu_year = chinese->get(UCAL_EXTENDED_YEAR, status) - 2637;
      const int month = chinese->get(UCAL_MONTH, status) + 1;
      const bool is_leap = chinese->get(UCAL_IS_LEAP_MONTH, status) != 0;
      const int date = chinese->get(UCAL_DATE, status);
      ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
      if (d == *first) {
        ASSERT_EQ(icu_year, year);
        ASSERT_TRUE(month == 1 && !is_leap && date == 1) << year;
      }
      if (icu_year != year) break;
      ++days;
      if (date == 1) {
        ++months;
        if (is_leap) leap = month;
      }
    }
    EXPECT_EQ(DaysInLunarYear(year), days) << year;
    EXPECT_EQ(MonthsInLunarYear(year), months) << year;
    EXPECT_EQ(LeapMonth(year), leap) << year;
  }
}

// China's civil date of an instant is ICU's date in Asia/Shanghai, where the
// clocks have kept UTC+8 all year since 1992: random instants to 2200 and the
// seconds around each day's turn (16:00 UTC).
TEST(IcuCrossCheckTest, ChinaCivilDayIsShanghaisDate) {
  std::unique_ptr<icu::Calendar> gregorian = IcuCalendar("en_US@calendar=gregorian");
  UErrorCode status = U_ZERO_ERROR;
  std::mt19937_64 random(20240610);
  const std::int64_t from =
      std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{1992} / 1 / 1}}
          .time_since_epoch()
          .count();
  const std::int64_t to = std::chrono::sys_seconds{kLastDay}.time_since_epoch().count();
  std::uniform_int_distribution<std::int64_t> seconds(from, to);
  for (int i = 0; i < 20'000; ++i) {
    std::chrono::sys_seconds t{std::chrono::seconds{seconds(random)}};
    // Every fourth, a second around 16:00 UTC.
    if (i % 4 == 0)
      t = std::chrono::floor<std::chrono::days>(t) + std::chrono::hours{16} +
          std::chrono::seconds{i % 8 == 0 ? 0 : -1};
    gregorian->setTime(static_cast<double>(t.time_since_epoch().count()) * 1000.0, status);
    const std::chrono::year_month_day icu{
        std::chrono::year{gregorian->get(UCAL_YEAR, status)},
        std::chrono::month{static_cast<unsigned>(gregorian->get(UCAL_MONTH, status) + 1)},
        std::chrono::day{static_cast<unsigned>(gregorian->get(UCAL_DATE, status))}};
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    ASSERT_EQ(std::chrono::local_days{icu}, ChinaCivilDay(t)) << t.time_since_epoch().count();
    // And the lunar date of that day, as written.
    ASSERT_EQ(ToLunar(ChinaCivilDay(t)), ToLunar(icu));
  }
}

}  // namespace
}  // namespace dialogue
