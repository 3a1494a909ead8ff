// The calendar core over its whole range, 1900 to 2200: every day both ways
// and in the order of time, the calendar's rules checked on every year from
// the library's own months and term instants, published instants and dates,
// the year queries, and the rule lists.

#include <gtest/gtest.h>

#include <chrono>
#include <iomanip>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "near_midnight.h"
#include "nongli/calendar.h"
#include "nongli/iso_date.h"
#include "published_instants.h"

namespace nongli {
namespace {

using namespace std::chrono;  // NOLINT(google-build-using-namespace): dates as <chrono> writes them

std::string Text(const LunarDate& d) {
  std::ostringstream out;
  out << d;
  return out.str();
}

std::string Show(year_month_day d) { return IsoDate(d); }
std::string Show(sys_days d) { return Show(year_month_day{d}); }

// A month of the calendar as its days show it.
struct Month {
  LunarMonth month;
  sys_days first;
  int length = 0;
};

// The months whose first day lies in the calendar, walked day by day.
const std::vector<Month>& EveryMonth() {
  static const std::vector<Month> months = [] {
    std::vector<Month> all;
    for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) {
      const LunarDate l = *ToLunar(d);
      if (l.day == 1) all.push_back({{l.year, l.month, l.leap}, d, 0});
      if (!all.empty()) all.back().length = l.day;
    }
    return all;
  }();
  return months;
}

TEST(CoreTest, EveryDayBothWaysInTheOrderOfTime) {
  std::optional<LunarDate> before;
  std::unordered_set<LunarDate> seen;
  int count = 0;
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) {
    const std::optional<LunarDate> lunar = ToLunar(d);
    ASSERT_TRUE(lunar) << Show(d);
    ASSERT_TRUE(lunar->ok()) << Show(d);
    ASSERT_EQ(ToGregorian(*lunar), d) << Text(*lunar);
    ASSERT_EQ(ToLunar(year_month_day{d}), lunar);
    if (before) {
      ASSERT_LT(*before, *lunar) << Show(d);
      // The next day of the month, or the first of the next month.
      if (lunar->day == 1) {
        ASSERT_TRUE(before->day == 29 || before->day == 30) << Show(d);
        const bool next_year = lunar->month == 1 && !lunar->leap;
        ASSERT_EQ(lunar->year, before->year + (next_year ? 1 : 0)) << Show(d);
      } else {
        ASSERT_EQ(*lunar, (LunarDate{before->year, before->month, before->leap, before->day + 1}));
      }
    }
    seen.insert(*lunar);
    before = lunar;
    ++count;
  }
  EXPECT_EQ(count, 109'938);  // 1900-01-01 .. 2200-12-31: 301 years, 73 of them leap
  EXPECT_EQ(seen.size(), 109'938U);
  EXPECT_FALSE(ToLunar(kFirstDay - days{1}));
  EXPECT_FALSE(ToLunar(kLastDay + days{1}));
  EXPECT_FALSE(ToLunar(1899y / 12 / 31));
  EXPECT_FALSE(ToLunar(9999y / 1 / 1));
  EXPECT_FALSE(ToLunar(-32767y / 1 / 1));
}

// Every lunar date of the years the calendar reaches, leap or not, day -1 to
// 31: exactly those that some day has get a Gregorian day, and whole months'
// lengths agree.
TEST(CoreTest, LunarDatesWithoutADayHaveNone) {
  std::set<std::tuple<int, int, bool, int>> existing;
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) {
    const LunarDate l = *ToLunar(d);
    existing.emplace(l.year, l.month, l.leap, l.day);
  }
  int with_day = 0;
  int missing_leap_months = 0;
  for (int year = 1898; year <= 2202; ++year) {
    for (int month = -1; month <= 13; ++month) {
      for (const bool leap : {false, true}) {
        for (int day = -1; day <= 31; ++day) {
          const LunarDate date{.year = year, .month = month, .leap = leap, .day = day};
          const bool exists = existing.contains({year, month, leap, day});
          ASSERT_EQ(ToGregorian(date).has_value(), exists) << Text(date);
          ASSERT_EQ(date.ok(), exists) << Text(date);
          with_day += exists ? 1 : 0;
          if (leap && day == 1 && !exists) ++missing_leap_months;
        }
      }
    }
  }
  EXPECT_EQ(with_day, 109'938);
  EXPECT_GT(missing_leap_months, 2000);
  const std::vector<Month>& months = EveryMonth();
  for (std::size_t i = 0; i + 1 < months.size(); ++i) {
    const Month& m = months[i];
    EXPECT_EQ(LunarMonthLength(m.month.year, m.month.month, m.month.leap), m.length)
        << Show(m.first);
  }
  EXPECT_EQ(LunarMonthLength(2020, 4, true), 29);
  EXPECT_FALSE(LunarMonthLength(2013, 4, true));
  EXPECT_FALSE(LunarMonthLength(2013, 13));
  EXPECT_FALSE(LunarMonthLength(2201, 1));
}

// The calendar's rules, checked on every year from what the library itself
// answers: the months' first days and lengths, and the terms' days.
//   - a month has 29 or 30 days;
//   - from 1929 on, a month begins on the day of its new moon at UTC+8;
//   - the month holding the winter solstice is the 11th;
//   - from one 11th month to the next there are 12 or 13 months; in a
//     13-month year the first month without a major term is leap, and there
//     is no other; a leap month never holds a major term.
TEST(CoreTest, TheCalendarFollowsItsRulesOnEveryYear) {
  const std::vector<Month>& months = EveryMonth();
  std::set<sys_days> major_term_days;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    for (int term = 2; term <= kSolarTerms; term += 2) {
      major_term_days.insert(sys_days{*SolarTermDate(year, term)});
    }
  }
  const auto holds_major_term = [&](const Month& m) {
    const auto next = major_term_days.lower_bound(m.first);
    return next != major_term_days.end() && *next < m.first + days{m.length};
  };
  const sys_days utc8_from{1929y / 1 / 1};
  int checked_years = 0;
  std::vector<std::size_t> elevenths;
  for (std::size_t i = 0; i < months.size(); ++i) {
    const Month& m = months[i];
    if (m.month.month == 11 && !m.month.leap) elevenths.push_back(i);
    if (i + 1 == months.size()) break;  // the last month is cut by the range
    ASSERT_TRUE(m.length == 29 || m.length == 30) << Show(m.first);
    const auto new_moon = NewMoonInstant(m.month.year, m.month.month, m.month.leap);
    ASSERT_TRUE(new_moon) << Show(m.first);
    if (m.first >= utc8_from) {
      ASSERT_EQ(floor<days>(*new_moon + 8h), m.first) << Show(m.first);
    } else {
      // Published months: at most a day from the new moon's day.
      ASSERT_LE(abs((floor<days>(*new_moon + 8h) - m.first).count()), 1) << Show(m.first);
    }
    if (m.month.leap) {
      EXPECT_FALSE(holds_major_term(m)) << Show(m.first);
    }
  }
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const sys_days solstice{*SolarTermDate(year, 24)};
    const std::optional<LunarDate> lunar = ToLunar(solstice);
    ASSERT_TRUE(lunar);
    EXPECT_EQ(lunar->month, 11) << year;
    EXPECT_FALSE(lunar->leap) << year;
  }
  for (std::size_t k = 0; k + 1 < elevenths.size(); ++k) {
    const std::size_t from = elevenths[k];
    const std::size_t to = elevenths[k + 1];
    const std::size_t count = to - from;
    ASSERT_TRUE(count == 12 || count == 13) << Show(months[from].first);
    std::vector<std::size_t> leaps;
    std::optional<std::size_t> first_without_major_term;
    for (std::size_t i = from + 1; i < to; ++i) {
      if (months[i].month.leap) leaps.push_back(i);
      if (!first_without_major_term && !holds_major_term(months[i])) first_without_major_term = i;
    }
    if (count == 12) {
      EXPECT_TRUE(leaps.empty()) << Show(months[from].first);
    } else {
      ASSERT_EQ(leaps.size(), 1U) << Show(months[from].first);
      EXPECT_EQ(leaps.front(), first_without_major_term) << Show(months[from].first);
    }
    ++checked_years;
  }
  EXPECT_EQ(checked_years, 300);
}

// Instants published to the minute (UT), and the days they decide.
TEST(CoreTest, PublishedInstantsWithinAMinute) {
  for (const testdata::PublishedInstant& p : testdata::kPublishedInstants) {
    const std::optional<sys_seconds> computed =
        p.term != 0 ? SolarTermInstant(p.year, p.term) : NewMoonInstant(p.year, p.month);
    ASSERT_TRUE(computed) << p.what;
    EXPECT_LT(abs(*computed - p.utc), testdata::kPublishedTolerance) << p.what;
  }
  EXPECT_FALSE(SolarTermInstant(1899, 24));
  EXPECT_FALSE(SolarTermInstant(2201, 1));
  EXPECT_FALSE(SolarTermInstant(2024, 0));
  EXPECT_FALSE(SolarTermInstant(2024, 25));
  EXPECT_FALSE(NewMoonInstant(2024, 4, true));
  EXPECT_FALSE(NewMoonInstant(2201, 1));
}

// Lunar dates of published calendars: first days of months the published
// tables give, new years, and the leap months.
TEST(CoreTest, KnownDates) {
  struct Case {
    year_month_day day{};
    LunarDate lunar;
  };
  const Case cases[] = {
      {1900y / 1 / 1, {1899, 12, false, 1}},    {1900y / 1 / 31, {1900, 1, false, 1}},
      {1900y / 9 / 24, {1900, 8, true, 1}},     {1901y / 1 / 20, {1900, 12, false, 1}},
      {1901y / 2 / 19, {1901, 1, false, 1}},    {1949y / 10 / 1, {1949, 8, false, 10}},
      {1989y / 8 / 2, {1989, 7, false, 1}},     {2000y / 2 / 5, {2000, 1, false, 1}},
      {2013y / 6 / 8, {2013, 5, false, 1}},     {2020y / 5 / 23, {2020, 4, true, 1}},
      {2023y / 3 / 22, {2023, 2, true, 1}},     {2024y / 2 / 10, {2024, 1, false, 1}},
      {2033y / 12 / 22, {2033, 11, true, 1}},   {2034y / 1 / 20, {2033, 12, false, 1}},
      {2051y / 1 / 1, {2050, 11, false, 19}},   {2052y / 9 / 23, {2052, 8, true, 1}},
      {2200y / 12 / 31, {2200, 11, false, 25}},
  };
  for (const Case& c : cases) EXPECT_EQ(ToLunar(c.day), c.lunar) << Show(c.day);
}

TEST(CoreTest, SolarTermsBothWaysAndInOrder) {
  int terms = 0;
  std::optional<sys_seconds> before;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const auto dates = SolarTermDates(year);
    ASSERT_TRUE(dates);
    for (int term = 1; term <= kSolarTerms; ++term) {
      const auto day = SolarTermDate(year, term);
      ASSERT_TRUE(day);
      ASSERT_EQ((*dates)[static_cast<std::size_t>(term - 1)], *day);
      ASSERT_EQ(static_cast<unsigned>(day->month()), static_cast<unsigned>((term + 1) / 2));
      ASSERT_EQ(SolarTermOn(*day), term) << Show(*day);
      // The Sun takes 14.7 to 15.8 days over 15°.
      const sys_seconds instant = *SolarTermInstant(year, term);
      if (before) {
        ASSERT_GT(instant - *before, 14 * 24h + 16h) << Show(*day);
        ASSERT_LT(instant - *before, 15 * 24h + 20h) << Show(*day);
      }
      before = instant;
      ++terms;
    }
  }
  EXPECT_EQ(terms, 301 * 24);
  int term_days = 0;
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) term_days += SolarTermOn(d) ? 1 : 0;
  EXPECT_EQ(term_days, 301 * 24);
  EXPECT_FALSE(SolarTermDate(1899, 24));
  EXPECT_FALSE(SolarTermDate(2013, 25));
  EXPECT_FALSE(SolarTermOn(2201y / 1 / 5));
  EXPECT_FALSE(SolarTermDates(2201));
  EXPECT_EQ(SolarTermOn(2024y / February / 4), 3);
}

// The seven term days the calendars of their years published otherwise than
// the instant computed today (1909 大寒 on 01-21, 1911 立夏 on 05-07, 1912 小寒
// on 01-07, 1912 寒露 on 10-09, 1912 小雪 on 11-23, 1913 秋分 on 09-24, 1979
// 大寒 on 01-21, as the Hong Kong Observatory's tables, the compiled tables of
// the time and the published almanacs give them): the day is the published
// one, the instant stays as computed, on the evening before at the meridian
// of its time, and SolarTermDayDepartsFromInstant says so for exactly these
// seven terms.
TEST(CoreTest, PublishedTermDaysAreKeptWithTheirInstants) {
  struct Case {
    int year;
    int term;
    year_month_day published;
    seconds before_midnight_at_least;  // of the instant, at the meridian of its time
    seconds before_midnight_at_most;
  };
  const Case cases[] = {
      {1909, 2, 1909y / 1 / 21, 3min, 4min},      // 大寒, 23:56:42 at Beijing's mean time
      {1911, 9, 1911y / 5 / 7, 13min, 14min},     // 立夏, 23:46
      {1912, 1, 1912y / 1 / 7, 6min, 7min},       // 小寒, 23:53
      {1912, 19, 1912y / 10 / 9, 7min, 8min},     // 寒露, 23:52
      {1912, 22, 1912y / 11 / 23, 20min, 30min},  // 小雪, 23:34
      {1913, 18, 1913y / 9 / 24, 20min, 25min},   // 秋分, 23:38
      {1979, 2, 1979y / 1 / 21, 1s, 10s},         // 大寒, 23:59:56 at UTC+8
  };
  const auto meridian = [](int year) { return year < 1929 ? 7h + 45min + 40s : seconds{8h}; };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " " + std::string(*SolarTermName(c.term)));
    EXPECT_EQ(SolarTermDate(c.year, c.term), c.published);
    EXPECT_TRUE(SolarTermDayDepartsFromInstant(c.year, c.term));
    EXPECT_EQ(SolarTermOn(c.published), c.term);
    EXPECT_EQ(SolarTermOn(year_month_day{sys_days{c.published} - days{1}}), std::nullopt);
    const sys_seconds local = *SolarTermInstant(c.year, c.term) + meridian(c.year);
    const seconds before = sys_days{c.published} - local;
    EXPECT_GE(before, c.before_midnight_at_least);
    EXPECT_LE(before, c.before_midnight_at_most);
    const auto dates = *SolarTermDates(c.year);
    EXPECT_EQ(dates[static_cast<std::size_t>(c.term - 1)], c.published);
  }
  // Every other term falls on the day of its instant.
  int departing = 0;
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    for (int term = 1; term <= kSolarTerms; ++term) {
      const year_month_day instant_day{floor<days>(*SolarTermInstant(y, term) + meridian(y))};
      const bool departs = SolarTermDayDepartsFromInstant(y, term);
      departing += departs ? 1 : 0;
      EXPECT_EQ(*SolarTermDate(y, term) != instant_day, departs) << y << " " << term;
    }
  }
  EXPECT_EQ(departing, 7);
  EXPECT_FALSE(SolarTermDayDepartsFromInstant(1899, 22));
  EXPECT_FALSE(SolarTermDayDepartsFromInstant(1912, 0));
  EXPECT_FALSE(SolarTermDayDepartsFromInstant(1912, 25));
}

// The month starts and term days whose instants lie within five minutes of
// midnight at the meridian of their time: exactly those of the list the
// README links (docs/near-midnight.md), each on the day the list gives and
// at the distance it gives.  The official Hong Kong tables put the 9th month
// of 2057 on 2057-09-28; its new moon comes 38 s after midnight, on 09-29.
TEST(CoreTest, NearMidnightDaysAreTheListedOnes) {
  constexpr seconds kNear = 5min;
  const auto meridian = [](int year) { return year < 1929 ? 7h + 45min + 40s : seconds{8h}; };
  const auto from_midnight = [](sys_seconds local) {
    const sys_seconds midnight = round<days>(local);
    return local - midnight;
  };
  std::vector<std::tuple<int, int, bool, std::string, long long>> listed_months;
  for (const auto& m : testdata::kNearMidnightMonths) {
    const sys_days first{year{m.first.year} / month{m.first.month} / day{m.first.day}};
    listed_months.emplace_back(m.lunar_year, m.number, m.leap, Show(first),
                               m.seconds_from_midnight);
  }
  std::vector<std::tuple<int, int, bool, std::string, long long>> near_months;
  for (const Month& m : EveryMonth()) {
    if (m.first < sys_days{1929y / 1 / 1}) continue;  // published months
    const sys_seconds local =
        *NewMoonInstant(m.month.year, m.month.month, m.month.leap) + meridian(m.month.year);
    const seconds distance = from_midnight(local);
    if (abs(distance) <= kNear) {
      near_months.emplace_back(m.month.year, m.month.month, m.month.leap, Show(m.first),
                               distance.count());
    }
  }
  EXPECT_EQ(near_months, listed_months);

  std::vector<std::tuple<int, int, std::string, long long>> listed_terms;
  for (const auto& t : testdata::kNearMidnightTerms) {
    listed_terms.emplace_back(t.year, t.term,
                              Show(year{t.day.year} / month{t.day.month} / day{t.day.day}),
                              t.seconds_from_midnight);
  }
  std::vector<std::tuple<int, int, std::string, long long>> near_terms;
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    for (int term = 1; term <= kSolarTerms; ++term) {
      const seconds distance = from_midnight(*SolarTermInstant(y, term) + meridian(y));
      if (abs(distance) <= kNear) {
        near_terms.emplace_back(y, term, Show(*SolarTermDate(y, term)), distance.count());
      }
    }
  }
  EXPECT_EQ(near_terms, listed_terms);

  EXPECT_EQ(ToLunar(2057y / 9 / 29), (LunarDate{2057, 9, false, 1}));
  EXPECT_EQ(ToLunar(2057y / 9 / 28)->month, 8);
}

// The year queries against the months walked day by day.  The first and the
// last lunar year, 1899 and 2200, lie partly outside the days: their answers
// hold what the days show (and icu_crosscheck_test the rest).
TEST(CoreTest, YearQueriesAgreeWithTheDays) {
  const std::vector<Month>& months = EveryMonth();
  std::map<int, std::vector<const Month*>> by_year;
  for (const Month& m : months) by_year[m.month.year].push_back(&m);
  EXPECT_EQ(by_year.begin()->first, kFirstLunarYear);
  EXPECT_EQ(by_year.rbegin()->first, kLastLunarYear);
  for (const auto& [year, of_year] : by_year) {
    const bool whole = of_year.front()->month.month == 1 && by_year.contains(year + 1) &&
                       by_year.at(year + 1).front()->month.month == 1;
    std::optional<int> leap;
    int days_in_year = 0;
    for (const Month* m : of_year) {
      if (m->month.leap) leap = m->month.month;
      days_in_year += m->length;
    }
    // (Neither 1899's first eleven months nor 2200's last has a leap month.)
    EXPECT_EQ(LeapMonth(year), leap) << year;
    ASSERT_TRUE(LunarNewYear(year) && MonthsInLunarYear(year) && DaysInLunarYear(year)) << year;
    if (of_year.front()->month.month == 1) {
      EXPECT_EQ(LunarNewYear(year), of_year.front()->first) << year;
    } else {
      EXPECT_LT(*LunarNewYear(year), kFirstDay) << year;
      EXPECT_EQ(*LunarNewYear(year) + days{*DaysInLunarYear(year)}, LunarNewYear(year + 1));
    }
    if (whole) {
      EXPECT_EQ(MonthsInLunarYear(year), static_cast<int>(of_year.size())) << year;
      EXPECT_EQ(DaysInLunarYear(year), days_in_year) << year;
    } else {
      EXPECT_GT(*MonthsInLunarYear(year), static_cast<int>(of_year.size())) << year;
      EXPECT_GT(*DaysInLunarYear(year), days_in_year) << year;
      EXPECT_GE(*DaysInLunarYear(year), 353) << year;
    }
    EXPECT_EQ(MonthsInLunarYear(year), leap ? 13 : 12) << year;
  }
  for (std::size_t i = 0; i < months.size(); ++i) {
    const LunarMonth& m = months[i].month;
    const bool whole = i + 1 < months.size();
    EXPECT_EQ(NextLunarMonth(m),
              whole && i + 1 < months.size() ? std::optional(months[i + 1].month) : std::nullopt);
    EXPECT_EQ(PreviousLunarMonth(m), i > 0 ? std::optional(months[i - 1].month) : std::nullopt);
  }
  EXPECT_FALSE(LeapMonth(2024));
  EXPECT_EQ(LeapMonth(2023), 2);
  EXPECT_FALSE(LeapMonth(1899));
  EXPECT_FALSE(LeapMonth(2201));
  for (const int outside : {kFirstLunarYear - 1, kLastLunarYear + 1}) {
    EXPECT_FALSE(LunarNewYear(outside) || MonthsInLunarYear(outside) || DaysInLunarYear(outside));
  }
  EXPECT_EQ(DaysInLunarYear(2023), 384);
  EXPECT_EQ(MonthsInLunarYear(2024), 12);
  EXPECT_FALSE(NextLunarMonth({2024, 4, true}));
}

TEST(CoreTest, LunarDatesCompareHashAndPrint) {
  const LunarDate eleventh{2033, 11, false, 29};
  const LunarDate leap_eleventh{2033, 11, true, 1};
  const LunarDate twelfth{2033, 12, false, 1};
  EXPECT_LT(eleventh, leap_eleventh);
  EXPECT_LT(leap_eleventh, twelfth);
  EXPECT_LT((LunarDate{2033, 12, false, 30}), (LunarDate{2034, 1, false, 1}));
  EXPECT_EQ(Text(leap_eleventh), "2033-闰11-01");
  EXPECT_EQ(Text({2024, 5, false, 5}), "2024-05-05");
  EXPECT_EQ(Text({-1, 1, false, 1}), "-0001-01-01");
  EXPECT_EQ(Text({std::numeric_limits<int>::min(), 1, false, 1}), "-2147483648-01-01");
  // The longest text there is: every field as long as an int can be.
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(Text({kMin, kMin, true, kMin}), "-2147483648-闰-2147483648--2147483648");
  const LunarDate none;
  EXPECT_EQ(none, (LunarDate{0, 0, false, 0}));
  EXPECT_FALSE(none.ok());
  std::ostringstream padded;
  padded << std::setw(12) << LunarDate{2024, 5, false, 5};
  EXPECT_EQ(padded.str(), "  2024-05-05");
}

// A number where the leap mark goes is refused at compile time; a bool and
// the fields by name are taken.
template <class... Fields>
concept LunarDateFrom = requires(Fields... fields) {
  LunarDate{fields...};
};
static_assert(!LunarDateFrom<int, int, int>, "LunarDate{2024, 8, 1} must not compile");
static_assert(!LunarDateFrom<int, int, int, int>);
static_assert(!LunarDateFrom<int, int, unsigned, int>);
static_assert(!LunarDateFrom<int, int, char, int>);
static_assert(LunarDateFrom<int, int, bool, int>);
static_assert(!std::is_convertible_v<int, LeapMark> && std::is_convertible_v<bool, LeapMark>);
static_assert(LunarDate{.year = 2024, .month = 8, .day = 1} ==
              LunarDate{.year = 2024, .month = 8, .leap = false, .day = 1});
static_assert(LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}.leap == true);
template <class... Fields>
concept LunarMonthFrom = requires(Fields... fields) {
  LunarMonth{fields...};
};
static_assert(!LunarMonthFrom<int, int, int> && LunarMonthFrom<int, int, bool>);

TEST(CoreTest, LeapMarkReadsAsABool) {
  const LunarDate leap{.year = 2023, .month = 2, .leap = true, .day = 1};
  const LunarDate plain{.year = 2023, .month = 2, .day = 1};
  EXPECT_TRUE(leap.leap);
  EXPECT_FALSE(plain.leap);
  EXPECT_EQ(static_cast<bool>(leap.leap), true);
  EXPECT_LT(plain, leap);
  EXPECT_EQ(ToGregorian(leap), sys_days{2023y / 3 / 22});
  EXPECT_EQ(ToGregorian(plain), sys_days{2023y / 2 / 20});
}

// The whole Chinese text of a lunar date in one call, checked on days whose
// names are known: 端午 2024 (2024-06-10), the first day of the leap 2nd month
// of 2023 (2023-03-22), the first day of the calendar (the 12th month of 己亥,
// 1899), and the last.
TEST(CoreTest, LunarDateText) {
  struct Case {
    sys_days day;
    std::string_view simplified, traditional;
  };
  const Case cases[] = {
      {2024y / 6 / 10, "甲辰年五月初五", "甲辰年五月初五"},
      {2023y / 3 / 22, "癸卯年闰二月初一", "癸卯年閏二月初一"},
      {1900y / 1 / 1, "己亥年腊月初一", "己亥年臘月初一"},
      {2024y / 2 / 9, "癸卯年腊月三十", "癸卯年臘月三十"},
      {2033y / 12 / 22, "癸丑年闰冬月初一", "癸丑年閏冬月初一"},
  };
  for (const Case& c : cases) {
    const auto lunar = ToLunar(c.day);
    ASSERT_TRUE(lunar) << Show(c.day);
    EXPECT_EQ(LunarDateText(*lunar)->view(), c.simplified) << Show(c.day);
    EXPECT_EQ(LunarDateText(*lunar, Script::Traditional)->view(), c.traditional) << Show(c.day);
  }
  static_assert(LunarDateText({.year = 2024, .month = 5, .day = 5})->view() == "甲辰年五月初五");
  // Dates that name no day have no text.
  EXPECT_FALSE(LunarDateText({.year = 2024, .month = 5, .leap = true, .day = 5}));
  EXPECT_FALSE(LunarDateText({.year = 2024, .month = 5, .day = 31}));
  EXPECT_FALSE(LunarDateText({}));
  EXPECT_FALSE(LunarDateText({.year = 2024, .month = 5, .day = 5}, static_cast<Script>(2)));
  // Every day of the calendar has one, made of a year name, 年, a month and
  // a day name.
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) {
    const auto text = LunarDateText(*ToLunar(d));
    ASSERT_TRUE(text) << Show(d);
    ASSERT_EQ(text->view().substr(6, 3), "年") << Show(d);
  }
}

// Every question about a day takes the day in any of <chrono>'s forms, and
// every day comes back as a sys_days (the forms of version 3 kept).
TEST(CoreTest, EveryDayQueryTakesEveryFormOfADay) {
  const sys_days day{2024y / 5 / 12};  // the second Sunday of May
  const year_month_weekday by_weekday = 2024y / May / Sunday[2];
  const local_days written{2024y / 5 / 12};
  EXPECT_EQ(ObservanceOn(by_weekday), Observance::MothersDay);
  EXPECT_EQ(ObservanceOn(written), Observance::MothersDay);
  EXPECT_EQ(ObservanceOn(day), Observance::MothersDay);
  EXPECT_EQ(ToLunar(written), ToLunar(day));
  EXPECT_EQ(StarSignOf(by_weekday), StarSign::Taurus);
  const local_days qingming{2024y / 4 / 4};
  EXPECT_EQ(SolarTermOn(qingming), 7);
  EXPECT_EQ(LunarFestivalOn(local_days{2024y / 2 / 10}), LunarFestival::SpringFestival);
  EXPECT_FALSE(ObservanceOn(2024y / February / Sunday[5]));  // there is no fifth
  for (int year : {1900, 2024, 2200}) {
    const auto days = SolarTermDays(year);
    const auto dates = SolarTermDates(year);
    ASSERT_TRUE(days && dates);
    for (int term = 1; term <= kSolarTerms; ++term) {
      const auto i = static_cast<std::size_t>(term - 1);
      EXPECT_EQ(SolarTermDay(year, term), (*days)[i]);
      EXPECT_EQ(sys_days{(*dates)[i]}, (*days)[i]);
      EXPECT_EQ(SolarTermOn((*days)[i]), term);
    }
  }
  EXPECT_EQ(SolarTermDay(2024, 7), sys_days{2024y / 4 / 4});
  EXPECT_FALSE(SolarTermDay(2201, 1));
}

TEST(CoreTest, YearCycles) {
  EXPECT_EQ(YearName(1984), "甲子");
  EXPECT_EQ(YearName(2013), "癸巳");
  EXPECT_EQ(YearName(1900), "庚子");
  EXPECT_EQ(YearName(2043), "癸亥");
  EXPECT_EQ(YearName(-3), "丁巳");  // 4 BC, going backwards through the cycle
  EXPECT_EQ(YearStem(1979), Stem::Ji);
  EXPECT_EQ(YearBranch(1979), Branch::Wei);
  EXPECT_EQ(ZodiacAnimal(YearBranch(2013)), "蛇");
  EXPECT_EQ(Name(YearBranch(1972)), "子");
  // The extremes of int: 2147483647 = 4 + 60 * 35791394 + 3 is 丁卯, and
  // -2147483648 = 4 + 60 * (-35791395) + 48 is 壬子.
  EXPECT_EQ(YearName(std::numeric_limits<int>::max()), "丁卯");
  EXPECT_EQ(YearName(std::numeric_limits<int>::min()), "壬子");
  EXPECT_EQ(YearStem(std::numeric_limits<int>::min()), Stem::Ren);
  EXPECT_EQ(YearBranch(std::numeric_limits<int>::min()), Branch::Zi);
  // The sixty names: stem and branch advance together, each name once.
  std::set<std::string_view> names;
  for (int year = 1984; year < 2044; ++year) {
    const std::string_view name = YearName(year);
    EXPECT_EQ(name, std::string(Name(YearStem(year))) + std::string(Name(YearBranch(year))));
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 60U);
}

// Every name of every list, as the calendar writes it.
TEST(CoreTest, EveryName) {
  const char* const months[] = {"正月", "二月", "三月", "四月", "五月", "六月",
                                "七月", "八月", "九月", "十月", "冬月", "腊月"};
  const char* const days[] = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八",
                              "初九", "初十", "十一", "十二", "十三", "十四", "十五", "十六",
                              "十七", "十八", "十九", "二十", "廿一", "廿二", "廿三", "廿四",
                              "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
  const char* const terms[] = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                               "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                               "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
  const char* const stems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
  const char* const branches[] = {"子", "丑", "寅", "卯", "辰", "巳",
                                  "午", "未", "申", "酉", "戌", "亥"};
  const char* const animals[] = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                 "马", "羊", "猴", "鸡", "狗", "猪"};
  const char* const festivals[] = {"春节",   "元宵节", "端午节", "七夕节",
                                   "中秋节", "重阳节", "腊八节", "除夕"};
  const char* const signs[] = {"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",
                               "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座"};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(LunarMonthName(m), months[m - 1]);
    EXPECT_EQ(LunarMonthName(m, true), std::string("闰") + months[m - 1]);
  }
  for (int d = 1; d <= 30; ++d) EXPECT_EQ(LunarDayName(d), days[d - 1]);
  for (int t = 1; t <= 24; ++t) EXPECT_EQ(SolarTermName(t), terms[t - 1]);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Name(static_cast<Stem>(i)), stems[i]);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(Name(static_cast<Branch>(i)), branches[i]);
    EXPECT_EQ(ZodiacAnimal(static_cast<Branch>(i)), animals[i]);
    EXPECT_EQ(Name(static_cast<StarSign>(i)), signs[i]);
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Name(static_cast<LunarFestival>(i)), festivals[i]);
}

TEST(CoreTest, NamesInUtf8) {
  EXPECT_EQ(LunarMonthName(1), "正月");
  EXPECT_EQ(LunarMonthName(4, true), "闰四月");
  EXPECT_EQ(LunarMonthName(11), "冬月");
  EXPECT_EQ(LunarMonthName(12), "腊月");
  EXPECT_FALSE(LunarMonthName(0));
  EXPECT_FALSE(LunarMonthName(13, true));
  EXPECT_EQ(LunarDayName(1), "初一");
  EXPECT_EQ(LunarDayName(20), "二十");
  EXPECT_EQ(LunarDayName(25), "廿五");
  EXPECT_EQ(LunarDayName(30), "三十");
  EXPECT_FALSE(LunarDayName(31));
  EXPECT_EQ(SolarTermName(10), "小满");
  EXPECT_FALSE(SolarTermName(0));
  EXPECT_EQ(Name(LunarFestival::DragonBoatFestival), "端午节");
  EXPECT_EQ(Name(Observance::MothersDay), "母亲节");
  EXPECT_EQ(Name(StarSign::Gemini), "双子座");
}

// The festivals of two years as published calendars give them, and the rules
// that hold in every year: each festival once a lunar year, none in a leap
// month (1995's leap 8th month has no Mid-Autumn), New Year's Eve the day
// before the new year.
TEST(CoreTest, LunarFestivalsOnTheirDays) {
  const std::pair<year_month_day, LunarFestival> published[] = {
      {2024y / 2 / 9, LunarFestival::NewYearsEve},
      {2024y / 2 / 10, LunarFestival::SpringFestival},
      {2024y / 2 / 24, LunarFestival::LanternFestival},
      {2024y / 6 / 10, LunarFestival::DragonBoatFestival},
      {2024y / 8 / 10, LunarFestival::QixiFestival},
      {2024y / 9 / 17, LunarFestival::MidAutumnFestival},
      {2024y / 10 / 11, LunarFestival::DoubleNinthFestival},
      {2025y / 1 / 7, LunarFestival::LabaFestival},
      {1995y / 9 / 9, LunarFestival::MidAutumnFestival},
      {2014y / 1 / 30, LunarFestival::NewYearsEve},
  };
  for (const auto& [day, festival] : published)
    EXPECT_EQ(LunarFestivalOn(day), festival) << Show(day);
  EXPECT_FALSE(LunarFestivalOn(1995y / 10 / 9));  // 15th of the leap 8th month
  EXPECT_FALSE(LunarFestivalOn(2013y / 2 / 30));
  EXPECT_EQ(LunarFestivalOn(2024y / February / last), std::nullopt);
  EXPECT_EQ(LunarFestivalOn(2024y / June / Monday[2]), LunarFestival::DragonBoatFestival);

  std::map<std::pair<int, LunarFestival>, int> per_year;
  for (sys_days d = kFirstDay; d < kLastDay; d += days{1}) {
    const std::optional<LunarFestival> festival = LunarFestivalOn(d);
    if (!festival) continue;
    const LunarDate lunar = *ToLunar(d);
    EXPECT_FALSE(lunar.leap) << Show(d);
    const bool eve = *festival == LunarFestival::NewYearsEve;
    EXPECT_EQ(eve, LunarNewYear(lunar.year + 1) == d + days{1}) << Show(d);
    ++per_year[{lunar.year, *festival}];
  }
  for (int year = kFirstYear; year < kLastYear; ++year) {
    for (std::size_t f = 0; f < kLunarFestivals; ++f) {
      EXPECT_EQ((per_year[{year, static_cast<LunarFestival>(f)}]), 1) << year << " " << f;
    }
  }
}

TEST(CoreTest, ObservancesOfAYearDayByDay) {
  // 2014: Mother's Day 11 May, Father's Day 15 June, Thanksgiving 27 November.
  const std::map<std::pair<unsigned, unsigned>, std::string_view> names = {
      {{1, 1}, "元旦节"},   {{2, 2}, "湿地日"},   {{2, 10}, "气象节"}, {{2, 14}, "情人节"},
      {{3, 3}, "爱耳日"},   {{3, 8}, "妇女节"},   {{3, 12}, "植树节"}, {{3, 14}, "警察日"},
      {{3, 15}, "消费节"},  {{3, 21}, "森林日"},  {{3, 22}, "水日"},   {{3, 23}, "气象日"},
      {{4, 1}, "愚人节"},   {{4, 7}, "卫生日"},   {{4, 22}, "地球日"}, {{5, 1}, "劳动节"},
      {{5, 4}, "青年节"},   {{5, 8}, "红十字"},   {{5, 11}, "母亲节"}, {{5, 12}, "护士节"},
      {{5, 15}, "家庭日"},  {{5, 17}, "电信日"},  {{5, 18}, "博物馆"}, {{5, 19}, "助残日"},
      {{5, 23}, "牛奶日"},  {{5, 31}, "无烟日"},  {{6, 1}, "儿童节"},  {{6, 5}, "环境日"},
      {{6, 6}, "爱眼日"},   {{6, 15}, "父亲节"},  {{6, 23}, "体育日"}, {{6, 25}, "土地日"},
      {{6, 26}, "反毒品"},  {{7, 1}, "建党节"},   {{7, 11}, "人口日"}, {{8, 1}, "建军节"},
      {{9, 8}, "扫盲日"},   {{9, 10}, "教师节"},  {{9, 17}, "和平日"}, {{9, 20}, "爱牙日"},
      {{9, 22}, "聋人节"},  {{9, 27}, "旅游日"},  {{10, 1}, "国庆节"}, {{10, 4}, "动物日"},
      {{10, 6}, "老人节"},  {{10, 7}, "住房日"},  {{10, 9}, "邮政日"}, {{10, 15}, "盲人节"},
      {{10, 16}, "粮食日"}, {{10, 31}, "万圣节"}, {{11, 8}, "记者日"}, {{11, 9}, "消防日"},
      {{11, 17}, "大学生"}, {{11, 27}, "感恩节"}, {{12, 9}, "足球日"}, {{12, 24}, "平安夜"},
      {{12, 25}, "圣诞节"},
  };
  for (sys_days d = sys_days{2014y / 1 / 1}; d <= sys_days{2014y / 12 / 31}; d += days{1}) {
    const year_month_day ymd{d};
    const auto found =
        names.find({static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day())});
    const std::optional<Observance> observance = ObservanceOn(ymd);
    if (found == names.end()) {
      EXPECT_FALSE(observance) << Show(ymd);
    } else {
      ASSERT_TRUE(observance) << Show(ymd);
      EXPECT_EQ(Name(*observance), found->second) << Show(ymd);
    }
  }
  // A movable day takes the place of a fixed one: the second Sunday of May
  // 2013 is 12 May.
  EXPECT_EQ(ObservanceOn(2013y / 5 / 12), Observance::MothersDay);
  EXPECT_EQ(ObservanceOn(2012y / 11 / 22), Observance::Thanksgiving);
  EXPECT_FALSE(ObservanceOn(2012y / 11 / 29));
  EXPECT_FALSE(ObservanceOn(2013y / 2 / 30));
}

// Each observance from the year it was first kept (docs/observances.md gives
// the source of each year): ObservanceOn names it on its day of that year and
// not on its day of the year before; ObservanceRuleOn names it in both.
TEST(CoreTest, ObservancesFromTheYearFirstKept) {
  const std::pair<Observance, int> first_kept[] = {
      {Observance::NewYearsDay, 1912},
      {Observance::WetlandsDay, 1997},
      {Observance::MeteorologyFestival, 1991},
      {Observance::ValentinesDay, 496},
      {Observance::EarCareDay, 2000},
      {Observance::WomensDay, 1914},
      {Observance::ArborDay, 1928},
      {Observance::PoliceDay, 2004},
      {Observance::ConsumerRightsDay, 1983},
      {Observance::ForestDay, 1972},
      {Observance::WaterDay, 1993},
      {Observance::MeteorologicalDay, 1961},
      {Observance::AprilFoolsDay, 1561},
      {Observance::HealthDay, 1950},
      {Observance::EarthDay, 1970},
      {Observance::LabourDay, 1890},
      {Observance::YouthDay, 1939},
      {Observance::RedCrossDay, 1948},
      {Observance::NursesDay, 1974},
      {Observance::FamilyDay, 1994},
      {Observance::TelecommunicationDay, 1969},
      {Observance::MuseumDay, 1977},
      {Observance::DisabilityAssistanceDay, 1991},
      {Observance::MilkDay, 1961},
      {Observance::NoTobaccoDay, 1989},
      {Observance::ChildrensDay, 1950},
      {Observance::EnvironmentDay, 1973},
      {Observance::EyeCareDay, 1996},
      {Observance::OlympicDay, 1948},
      {Observance::LandDay, 1991},
      {Observance::AntiDrugDay, 1988},
      {Observance::PartyFoundingDay, 1941},
      {Observance::PopulationDay, 1990},
      {Observance::ArmyDay, 1933},
      {Observance::LiteracyDay, 1967},
      {Observance::TeachersDay, 1985},
      {Observance::PeaceDay, 1982},
      {Observance::DentalCareDay, 1989},
      {Observance::DeafDay, 1958},
      {Observance::TourismDay, 1980},
      {Observance::NationalDay, 1950},
      {Observance::AnimalDay, 1929},
      {Observance::SeniorsDay, 1991},
      {Observance::HabitatDay, 1986},
      {Observance::PostDay, 1969},
      {Observance::WhiteCaneDay, 1964},
      {Observance::FoodDay, 1981},
      {Observance::Halloween, 835},
      {Observance::JournalistsDay, 2000},
      {Observance::FireSafetyDay, 1992},
      {Observance::StudentsDay, 1941},
      {Observance::FootballDay, 1978},
      {Observance::ChristmasEve, 336},
      {Observance::ChristmasDay, 336},
      {Observance::MothersDay, 1908},
      {Observance::FathersDay, 1910},
      {Observance::Thanksgiving, 1942},
  };
  ASSERT_EQ(std::size(first_kept), kObservances);
  // The days of a year on which an observance is named, by ObservanceOn and
  // by its rule alone.  (A movable day may take a fixed one's place: 护士节's
  // 12 May was Mother's Day in 1974.)
  const auto named = [](Observance o, int y) {
    std::pair<int, int> count{0, 0};
    for (sys_days d{year{y} / 1 / 1}; d <= sys_days{year{y} / 12 / 31}; d += days{1}) {
      count.first += ObservanceOn(d) == o ? 1 : 0;
      count.second += ObservanceRuleOn(d) == o ? 1 : 0;
    }
    return count;
  };
  for (const auto& [observance, first] : first_kept) {
    EXPECT_EQ(ObservanceFirstYear(observance), first) << Name(observance);
    const auto earlier = named(observance, first - 2);
    const auto before = named(observance, first - 1);
    const auto kept = named(observance, first);
    const auto after = named(observance, first + 1);
    // None in the two years before, though the rule names it there.
    EXPECT_EQ(earlier.first + before.first, 0) << Name(observance) << " " << first - 1;
    EXPECT_GE(earlier.second + before.second, 1) << Name(observance);
    // From the first year, wherever the rule names it.
    EXPECT_EQ(kept.first, kept.second) << Name(observance) << " " << first;
    EXPECT_EQ(after.first, after.second) << Name(observance) << " " << first + 1;
    EXPECT_GE(kept.first + after.first, 1) << Name(observance);
  }
  // Days users met before their observances existed.
  const year_month_day too_early[] = {1900y / 10 / 1, 1900y / 7 / 1, 1900y / 8 / 1,  24y / 6 / 1,
                                      1949y / 10 / 1, 1932y / 8 / 1, 1941y / 11 / 27};
  for (const year_month_day d : too_early) {
    EXPECT_FALSE(ObservanceOn(d)) << Show(d);
    EXPECT_TRUE(ObservanceRuleOn(d)) << Show(d);
  }
  EXPECT_EQ(ObservanceOn(1950y / 10 / 1), Observance::NationalDay);
  EXPECT_EQ(ObservanceOn(1933y / 8 / 1), Observance::ArmyDay);
  EXPECT_EQ(ObservanceOn(1942y / 11 / 26), Observance::Thanksgiving);
  EXPECT_EQ(ObservanceRuleOn(1y / 11 / 22), Observance::Thanksgiving);
  EXPECT_FALSE(ObservanceFirstYear(static_cast<Observance>(kObservances)));
}

// Which day: a civil date as written (local_days), and China's date of an
// instant.  At 00:30 on 2024-02-10 in China (16:30 UTC the day before) it is
// already the lunar new year; the UTC day is still New Year's Eve.
TEST(CoreTest, ChinasCivilDateOfAnInstant) {
  const sys_time<nanoseconds> after_midnight = sys_days{2024y / 2 / 9} + 16h + 30min;
  EXPECT_EQ(ChinaCivilDay(after_midnight), local_days{2024y / 2 / 10});
  EXPECT_EQ(ToLunar(ChinaCivilDay(after_midnight)),
            (LunarDate{.year = 2024, .month = 1, .leap = false, .day = 1}));
  EXPECT_EQ(ToLunar(floor<days>(after_midnight)),
            (LunarDate{.year = 2023, .month = 12, .leap = false, .day = 30}));
  // The date turns at 16:00 UTC, whatever the clock's resolution.
  const sys_days day{2024y / 6 / 10};
  EXPECT_EQ(ChinaCivilDay(day + 16h - 1ns), local_days{2024y / 6 / 10});
  EXPECT_EQ(ChinaCivilDay(day + 16h), local_days{2024y / 6 / 11});
  EXPECT_EQ(ChinaCivilDay(sys_time<microseconds>{day - 1us}), local_days{2024y / 6 / 10});
  EXPECT_EQ(ChinaCivilDay(sys_time<minutes>{day - 8h - 1min}), local_days{2024y / 6 / 9});
  EXPECT_EQ(ChinaCivilDay(sys_time<hours>{day - 8h}), local_days{2024y / 6 / 10});
  // Before 1970 too.
  EXPECT_EQ(ChinaCivilDay(sys_days{1949y / 9 / 30} + 16h), local_days{1949y / 10 / 1});
  // local_days names the same date as sys_days, every day of the calendar.
  for (sys_days d = kFirstDay - days{1}; d <= kLastDay + days{1}; d += days{1}) {
    ASSERT_EQ(ToLunar(local_days{d.time_since_epoch()}), ToLunar(d)) << Show(d);
  }
}

TEST(CoreTest, StarSignsThroughALeapYear) {
  // The first day of each sign.
  const std::pair<year_month_day, StarSign> firsts[] = {
      {2012y / 1 / 20, StarSign::Aquarius},     {2012y / 2 / 19, StarSign::Pisces},
      {2012y / 3 / 21, StarSign::Aries},        {2012y / 4 / 20, StarSign::Taurus},
      {2012y / 5 / 21, StarSign::Gemini},       {2012y / 6 / 22, StarSign::Cancer},
      {2012y / 7 / 23, StarSign::Leo},          {2012y / 8 / 23, StarSign::Virgo},
      {2012y / 9 / 23, StarSign::Libra},        {2012y / 10 / 24, StarSign::Scorpio},
      {2012y / 11 / 22, StarSign::Sagittarius}, {2012y / 12 / 22, StarSign::Capricorn},
  };
  StarSign sign = StarSign::Capricorn;
  std::size_t next = 0;
  for (sys_days d = sys_days{2012y / 1 / 1}; d <= sys_days{2012y / 12 / 31}; d += days{1}) {
    if (next < std::size(firsts) && sys_days{firsts[next].first} == d) sign = firsts[next++].second;
    ASSERT_EQ(StarSignOf(year_month_day{d}), sign) << Show(d);
  }
  EXPECT_EQ(StarSignOf(May / 1), StarSign::Taurus);
  EXPECT_FALSE(StarSignOf(February / 30));
}

}  // namespace
}  // namespace nongli
