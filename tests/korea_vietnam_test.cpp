// Korea's and Vietnam's calendars (nongli/korea.h, nongli/vietnam.h): dates
// their countries publish, the year and month queries against the day-by-day
// conversion, the names, and (with ICU) ICU's Korean calendar, dangi, on
// every day.  Every day is also compared with the Korea Astronomy and Space
// Science Institute's tables and with Hồ Ngọc Đức's method by
// tests/regional_crosscheck.js.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "nongli/korea.h"
#include "nongli/lunar.h"
#include "nongli/months.h"
#include "nongli/vietnam.h"

#ifdef NONGLI_WITH_ICU
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>
#endif

namespace nongli {
namespace {

using namespace std::chrono;  // NOLINT(google-build-using-namespace): dates as <chrono> writes them

struct Known {
  const char* what = "";
  sys_days day;
  LunarDate lunar;
};

// Days the countries' calendars give, from their own publications and
// holidays (not from the library): Korea's public holidays (설날, 추석),
// the leap months of 2012 and 2017 that Korea's calendar puts a month before
// China's, Tết as Vietnam kept it.
TEST(KoreaTest, PublishedDays) {
  const Known known[] = {
      {"설날 2024", sys_days{2024y / February / 10}, {.year = 2024, .month = 1, .day = 1}},
      {"설날 2025", sys_days{2025y / January / 29}, {.year = 2025, .month = 1, .day = 1}},
      {"추석 2024", sys_days{2024y / September / 17}, {.year = 2024, .month = 8, .day = 15}},
      {"추석 2023", sys_days{2023y / September / 29}, {.year = 2023, .month = 8, .day = 15}},
      {"부처님오신날 2024", sys_days{2024y / May / 15}, {.year = 2024, .month = 4, .day = 8}},
      {"윤3월 2012",
       sys_days{2012y / April / 21},
       {.year = 2012, .month = 3, .leap = true, .day = 1}},
      {"윤5월 2017",
       sys_days{2017y / June / 24},
       {.year = 2017, .month = 5, .leap = true, .day = 1}},
  };
  for (const Known& k : known) {
    EXPECT_EQ(korea::ToLunar(k.day), k.lunar) << k.what;
    EXPECT_EQ(korea::ToGregorian(k.lunar), k.day) << k.what;
  }
  // China's leap months of those years.
  EXPECT_EQ(LeapMonth(2012), 4);
  EXPECT_EQ(korea::LeapMonth(2012), 3);
  EXPECT_EQ(LeapMonth(2017), 6);
  EXPECT_EQ(korea::LeapMonth(2017), 5);
  EXPECT_FALSE(korea::ToGregorian({.year = 2012, .month = 4, .leap = true, .day = 1}));
}

TEST(VietnamTest, PublishedDays) {
  const Known known[] = {
      // Tết Mậu Thân in the North, the first new year at UTC+7 (the South, at
      // UTC+8, kept it on 01-30 with China).
      {"Tết 1968", sys_days{1968y / January / 29}, {.year = 1968, .month = 1, .day = 1}},
      // Tết Ất Sửu, a month before China's new year.
      {"Tết 1985", sys_days{1985y / January / 21}, {.year = 1985, .month = 1, .day = 1}},
      {"Tết 2023", sys_days{2023y / January / 22}, {.year = 2023, .month = 1, .day = 1}},
      {"Tết 2024", sys_days{2024y / February / 10}, {.year = 2024, .month = 1, .day = 1}},
      {"Trung Thu 2024", sys_days{2024y / September / 17}, {.year = 2024, .month = 8, .day = 15}},
  };
  for (const Known& k : known) {
    EXPECT_EQ(vietnam::ToLunar(k.day), k.lunar) << k.what;
    EXPECT_EQ(vietnam::ToGregorian(k.lunar), k.day) << k.what;
  }
  EXPECT_EQ(LunarNewYear(1968), sys_days{1968y / January / 30});
  EXPECT_EQ(LunarNewYear(1985), sys_days{1985y / February / 20});
}

// The figures stated for the two calendars: the lunar years 1929..2200 whose
// leap month Korea puts elsewhere than China, and the years 1968..2200 whose
// Tết falls a month from China's new year.
TEST(KoreaVietnamTest, LeapMonthsAndNewYearsApartFromChina) {
  std::set<int> korea_leap;
  std::set<int> tet_month_apart;
  for (int year = 1929; year <= 2200; ++year) {
    if (korea::LeapMonth(year) != LeapMonth(year)) korea_leap.insert(year);
    if (year < 1968) continue;
    const auto days = (*vietnam::LunarNewYear(year) - *LunarNewYear(year)).count();
    if (days > 1 || days < -1) tet_month_apart.insert(year);
  }
  EXPECT_EQ(korea_leap, (std::set<int>{2012, 2017, 2099, 2128, 2172, 2188}));
  EXPECT_EQ(tet_month_apart, (std::set<int>{1985, 2148}));
}

// Each calendar's queries against its own days, walked one by one: every day
// goes back to itself, the months' lengths, the years' new years, months,
// leap months and lengths are what the walk finds.
template <class Calendar>
void CheckQueriesAgainstDays(const Calendar& c) {
  std::optional<LunarDate> previous;
  int months = 0;
  int days_in_year = 0;
  std::optional<int> leap;
  sys_days new_year{};
  int checked_years = 0;
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) {
    const std::optional<LunarDate> l = c.to_lunar(d);
    ASSERT_TRUE(l);
    ASSERT_EQ(c.to_gregorian(*l), d);
    if (l->day == 1 && previous) {
      // The month just ended.
      ASSERT_EQ(c.month_length(previous->year, previous->month, previous->leap), previous->day);
      const std::optional<LunarMonth> next =
          c.next_month({.year = previous->year, .month = previous->month, .leap = previous->leap});
      ASSERT_EQ(next, (LunarMonth{.year = l->year, .month = l->month, .leap = l->leap}));
      ASSERT_EQ(
          c.previous_month(*next),
          (LunarMonth{.year = previous->year, .month = previous->month, .leap = previous->leap}));
    }
    if (l->day == 1 && l->month == 1 && !l->leap) {
      if (previous && new_year != sys_days{}) {
        ASSERT_EQ(c.months_in_year(previous->year), months) << previous->year;
        ASSERT_EQ(c.days_in_year(previous->year), days_in_year) << previous->year;
        ASSERT_EQ(c.leap_month(previous->year), leap) << previous->year;
        ++checked_years;
      }
      ASSERT_EQ(c.new_year(l->year), d);
      new_year = d;
      months = 0;
      days_in_year = 0;
      leap.reset();
    }
    if (l->day == 1) ++months;
    if (l->leap) leap = l->month;
    ++days_in_year;
    previous = l;
  }
  EXPECT_EQ(checked_years, 2200 - 1900);
}

TEST(KoreaTest, QueriesAgreeWithTheDays) {
  struct {
    static std::optional<LunarDate> to_lunar(sys_days d) { return korea::ToLunar(d); }
    static std::optional<sys_days> to_gregorian(const LunarDate& l) {
      return korea::ToGregorian(l);
    }
    static std::optional<int> month_length(int y, int m, bool leap) {
      return korea::LunarMonthLength(y, m, leap);
    }
    static std::optional<LunarMonth> next_month(const LunarMonth& m) {
      return korea::NextLunarMonth(m);
    }
    static std::optional<LunarMonth> previous_month(const LunarMonth& m) {
      return korea::PreviousLunarMonth(m);
    }
    static std::optional<int> months_in_year(int y) { return korea::MonthsInLunarYear(y); }
    static std::optional<int> days_in_year(int y) { return korea::DaysInLunarYear(y); }
    static std::optional<int> leap_month(int y) { return korea::LeapMonth(y); }
    static std::optional<sys_days> new_year(int y) { return korea::LunarNewYear(y); }
  } calendar;
  CheckQueriesAgainstDays(calendar);
}

TEST(VietnamTest, QueriesAgreeWithTheDays) {
  struct {
    static std::optional<LunarDate> to_lunar(sys_days d) { return vietnam::ToLunar(d); }
    static std::optional<sys_days> to_gregorian(const LunarDate& l) {
      return vietnam::ToGregorian(l);
    }
    static std::optional<int> month_length(int y, int m, bool leap) {
      return vietnam::LunarMonthLength(y, m, leap);
    }
    static std::optional<LunarMonth> next_month(const LunarMonth& m) {
      return vietnam::NextLunarMonth(m);
    }
    static std::optional<LunarMonth> previous_month(const LunarMonth& m) {
      return vietnam::PreviousLunarMonth(m);
    }
    static std::optional<int> months_in_year(int y) { return vietnam::MonthsInLunarYear(y); }
    static std::optional<int> days_in_year(int y) { return vietnam::DaysInLunarYear(y); }
    static std::optional<int> leap_month(int y) { return vietnam::LeapMonth(y); }
    static std::optional<sys_days> new_year(int y) { return vietnam::LunarNewYear(y); }
  } calendar;
  CheckQueriesAgainstDays(calendar);
}

// Outside the calendar and for dates it lacks: nothing, as China's.
TEST(KoreaVietnamTest, NothingOutsideTheCalendar) {
  for (const sys_days d : {kFirstDay - days{1}, kLastDay + days{1}}) {
    EXPECT_FALSE(korea::ToLunar(d));
    EXPECT_FALSE(vietnam::ToLunar(d));
  }
  EXPECT_FALSE(korea::ToLunar(year_month_day{2024y / February / 30}));
  EXPECT_FALSE(vietnam::ToGregorian({.year = 2024, .month = 13, .day = 1}));
  EXPECT_FALSE(vietnam::ToGregorian({.year = 1985, .month = 1, .day = 31}));
  EXPECT_FALSE(korea::LeapMonth(1898));
  EXPECT_FALSE(vietnam::MonthsInLunarYear(2201));
  EXPECT_EQ(korea::ToLunar(local_days{2024y / September / 17}),
            korea::ToLunar(sys_days{2024y / September / 17}));
  EXPECT_EQ(vietnam::ToLunar(2024y / September / Tuesday[3]),
            vietnam::ToLunar(sys_days{2024y / September / 17}));
}

// The day of an instant in each calendar, at its zones' changes: the last
// second before a change and the first after (zones from data/meridians.h),
// and the solar terms' names.
TEST(KoreaVietnamTest, CalendarDayAtTheZonesChanges) {
  struct Case {
    local_days (*day)(sys_seconds) = nullptr;
    sys_seconds instant;
    local_days expected;
  };
  const auto utc = [](sys_days d, int h, int m, int s) {
    return sys_seconds{d} + hours{h} + minutes{m} + seconds{s};
  };
  const Case cases[] = {
      // Before 1912 at Beijing's mean time, UTC+7:45:40, then UTC+9.
      {korea::CalendarDay, utc(sys_days{1911y / December / 31}, 14, 59, 59),
       local_days{1911y / December / 31}},
      {korea::CalendarDay, utc(sys_days{1911y / December / 31}, 16, 14, 19),
       local_days{1911y / December / 31}},
      {korea::CalendarDay, utc(sys_days{1911y / December / 31}, 16, 14, 20),
       local_days{1912y / January / 1}},
      {korea::CalendarDay, utc(sys_days{1954y / March / 20}, 14, 59, 59),
       local_days{1954y / March / 20}},
      // UTC+8:30 from 1954-03-21 00:00 (UTC+9) to 1961-08-10 00:00 (UTC+8:30).
      {korea::CalendarDay, utc(sys_days{1954y / March / 20}, 15, 29, 59),
       local_days{1954y / March / 20}},
      {korea::CalendarDay, utc(sys_days{1954y / March / 20}, 15, 30, 0),
       local_days{1954y / March / 21}},
      {korea::CalendarDay, utc(sys_days{1961y / August / 9}, 15, 29, 59),
       local_days{1961y / August / 9}},
      {korea::CalendarDay, utc(sys_days{1961y / August / 9}, 15, 30, 0),
       local_days{1961y / August / 10}},
      {korea::CalendarDay, utc(sys_days{2024y / February / 9}, 14, 59, 59),
       local_days{2024y / February / 9}},
      {korea::CalendarDay, utc(sys_days{2024y / February / 9}, 15, 0, 0),
       local_days{2024y / February / 10}},
      // UTC+8 before 1968, UTC+7 from 1968-01-01 00:00 (UTC+8).
      {vietnam::CalendarDay, utc(sys_days{1967y / December / 31}, 15, 59, 59),
       local_days{1967y / December / 31}},
      {vietnam::CalendarDay, utc(sys_days{1968y / January / 1}, 16, 59, 59),
       local_days{1968y / January / 1}},
      {vietnam::CalendarDay, utc(sys_days{1968y / January / 1}, 17, 0, 0),
       local_days{1968y / January / 2}},
      {vietnam::CalendarDay, sys_seconds{seconds{-1}}, local_days{1970y / January / 1}},
      {vietnam::CalendarDay, sys_seconds::min(), local_days{days{-106751991167301}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.day(c.instant), c.expected) << c.instant.time_since_epoch().count();
  }
  EXPECT_EQ(korea::SolarTermName(3), "입춘");
  EXPECT_EQ(korea::SolarTermName(24), "동지");
  EXPECT_EQ(vietnam::SolarTermName(3), "Lập Xuân");
  EXPECT_EQ(vietnam::SolarTermName(24), "Đông Chí");
  EXPECT_EQ(vietnam::SolarTermName(0), std::nullopt);
}

TEST(KoreaTest, Names) {
  EXPECT_EQ(korea::FestivalOn(sys_days{2024y / September / 17}), korea::Festival::kChuseok);
  EXPECT_EQ(korea::FestivalName(korea::Festival::kChuseok), "추석");
  EXPECT_EQ(korea::FestivalHanja(korea::Festival::kChuseok), "秋夕");
  EXPECT_EQ(korea::FestivalOn(sys_days{2024y / February / 10}), korea::Festival::kSeollal);
  EXPECT_EQ(korea::FestivalHanja(korea::Festival::kSeollal), std::nullopt);
  // 섣달그믐, the eve of 설날, on the last day of a 29- and of a 30-day 12th month.
  EXPECT_EQ(korea::FestivalOn(sys_days{2024y / February / 9}), korea::Festival::kSeotdalGeumeum);
  EXPECT_EQ(korea::FestivalOn(sys_days{2025y / January / 28}), korea::Festival::kSeotdalGeumeum);
  EXPECT_EQ(korea::FestivalOf({.year = 2023, .month = 8, .leap = true, .day = 15}), std::nullopt);
  EXPECT_EQ(korea::LunarMonthName(1), "정월");
  EXPECT_EQ(korea::LunarMonthName(6), "유월");
  EXPECT_EQ(korea::LunarMonthName(10), "시월");
  EXPECT_EQ(korea::LunarMonthName(12), "섣달");
  EXPECT_EQ(korea::LunarMonthName(3, true), "윤삼월");
  EXPECT_EQ(korea::LunarMonthName(13), std::nullopt);
  EXPECT_EQ(korea::LunarMonthHanja(11), "十一月");
  // 2024 갑진년 the dragon's, 1984 갑자년 the rat's, 2023 계묘년 the rabbit's.
  EXPECT_EQ(korea::YearName(2024), "갑진");
  EXPECT_EQ(korea::ZodiacAnimal(2024), "용");
  EXPECT_EQ(korea::YearName(1984), "갑자");
  EXPECT_EQ(korea::YearName(2023), "계묘");
  EXPECT_EQ(korea::ZodiacAnimal(2023), "토끼");
  EXPECT_EQ(korea::YearName(1984 - 600), "갑자");
}

TEST(VietnamTest, Names) {
  EXPECT_EQ(vietnam::FestivalOn(sys_days{2024y / September / 17}), vietnam::Festival::kTetTrungThu);
  EXPECT_EQ(vietnam::FestivalName(vietnam::Festival::kTetTrungThu), "Tết Trung Thu");
  EXPECT_EQ(vietnam::FestivalOn(sys_days{1985y / January / 21}), vietnam::Festival::kTetNguyenDan);
  EXPECT_EQ(vietnam::FestivalName(vietnam::Festival::kTetNguyenDan), "Tết Nguyên Đán");
  // Giỗ Tổ Hùng Vương 2024, a public holiday: 18 April.
  EXPECT_EQ(vietnam::FestivalOn(sys_days{2024y / April / 18}), vietnam::Festival::kGioToHungVuong);
  EXPECT_EQ(vietnam::LunarMonthName(1), "Tháng Giêng");
  EXPECT_EQ(vietnam::LunarMonthName(12), "Tháng Chạp");
  EXPECT_EQ(vietnam::LunarMonthName(4, true), "Tháng Tư nhuận");
  // The cat for Mão (2023, Quý Mão), the buffalo for Sửu (2021, Tân Sửu).
  EXPECT_EQ(vietnam::ZodiacAnimal(2023), "Mèo");
  EXPECT_EQ(vietnam::YearBranch(2023), "Mão");
  EXPECT_EQ(vietnam::YearStem(2023), "Quý");
  EXPECT_EQ(vietnam::ZodiacAnimal(2021), "Trâu");
  EXPECT_EQ(vietnam::YearBranch(2021), "Sửu");
  EXPECT_EQ(vietnam::YearStem(2024), "Giáp");
  EXPECT_EQ(vietnam::YearBranch(2024), "Thìn");
  EXPECT_EQ(vietnam::YearStem(1968), "Mậu");
  EXPECT_EQ(vietnam::YearBranch(1968), "Thân");
  EXPECT_EQ(vietnam::YearBranch(-2147483647 - 1), vietnam::YearBranch(-2147483647 - 1 + 60));
}

#ifdef NONGLI_WITH_ICU
// ICU's Korean calendar (dangi) on every day 1900..2200, at noon in Seoul.
// ICU computes its own coarse sky, and reckons Korea's days at its own zones
// before 1912; the stretches where it differs are listed in
// docs/korea-vietnam.md.
TEST(KoreaTest, IcuDangiDiffersOnlyOnKnownMonths) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("Asia/Seoul"));
  std::unique_ptr<icu::Calendar> dangi(
      icu::Calendar::createInstance(zone.release(), icu::Locale("ko_KR@calendar=dangi"), status));
  ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  ASSERT_STREQ(dangi->getType(), "dangi");
  std::vector<std::string> found;
  bool in_stretch = false;
  std::string first;
  std::string last;
  std::string detail;  // the first day of each stretch, here and in ICU
  const auto text = [](sys_days d) {
    const year_month_day ymd{d};
    char buffer[16];
    static_cast<void>(
        std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                      static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day())));
    return std::string(buffer);
  };
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) {
    // Noon in Seoul: 03:00 UTC.
    dangi->setTime(
        (static_cast<double>(d.time_since_epoch().count()) * 86'400.0 + 3 * 3'600.0) * 1000.0,
        status);
    const int month = dangi->get(UCAL_MONTH, status) + 1;
    const bool leap = dangi->get(UCAL_IS_LEAP_MONTH, status) != 0;
    const int day = dangi->get(UCAL_DATE, status);
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    const std::optional<LunarDate> ours = korea::ToLunar(d);
    const bool same = ours->month == month && ours->leap == leap && ours->day == day;
    if (!same && !in_stretch) {
      first = text(d);
      detail += first + ": here " + std::to_string(ours->month) + (ours->leap ? "L" : "") + "-" +
                std::to_string(ours->day) + ", ICU " + std::to_string(month) + (leap ? "L" : "") +
                "-" + std::to_string(day) + "\n";
    }
    if (!same) last = text(d);
    if (same && in_stretch) found.push_back(first + ".." + last);
    in_stretch = !same;
  }
  if (in_stretch) found.push_back(first + ".." + last);
  // Each a month (or two, or three where the leap month moves) whose first
  // day ICU puts a day apart: the new moon within 13 minutes of midnight at
  // UTC+9, or (2128, 2147, 2199) a leap month that ICU's sky places
  // otherwise.
  const std::vector<std::string> expected = {
      "2017-02-26..2017-03-27", "2051-08-06..2051-09-04", "2051-11-03..2051-12-02",
      "2074-08-22..2074-09-20", "2120-12-20..2121-01-18", "2128-10-24..2129-01-19",
      "2147-12-23..2148-03-19", "2160-12-27..2161-01-25", "2167-07-16..2167-08-14",
      "2169-08-22..2169-09-20", "2184-01-13..2184-02-11", "2186-04-19..2186-05-18",
      "2186-07-16..2186-08-14", "2194-06-18..2194-07-17", "2199-06-23..2199-08-21",
  };
  std::string all;
  for (const std::string& s : found) all += "\"" + s + "\",\n";
  EXPECT_EQ(found, expected) << all << detail;
}
#endif

}  // namespace
}  // namespace nongli
