// Both compiled tables against the sky: every day's lunar month and day and
// every solar term day of 1901..2050, compared with the calendar computed
// from an ephemeris by the calendar's rules.  The departures are asserted
// exactly, each with its instant and its distance from midnight.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogue/report/dialogue_calendar.h"
#include "ephemeris.h"
#include "published_instants.h"

namespace dialogue::tables {
namespace {

using sky::Meridian;
using std::chrono::days;
using std::chrono::sys_days;

// How far from midnight an instant must lie for its day to be certain: the
// ephemeris reproduces published instants to within a minute (see
// ReproducesPublishedInstants), and ΔT after 2024 is a prediction.
constexpr double kMarginSeconds = 180.0;

// The sky of the tables' years, once a process.
const sky::Ephemeris& Sky() {
  static const sky::Ephemeris ephemeris = sky::Compute(1899, 2051);
  return ephemeris;
}

std::string Distance(double seconds) {
  const double minutes = std::fabs(seconds) / 60.0;
  std::array<char, 48> text{};
  if (minutes < 60) {
    static_cast<void>(std::snprintf(text.data(), text.size(), "%.1f min %s midnight", minutes,
                                    seconds < 0 ? "before" : "after"));
  } else {
    static_cast<void>(std::snprintf(text.data(), text.size(), "%.1f h %s midnight", minutes / 60,
                                    seconds < 0 ? "before" : "after"));
  }
  std::string result = text.data();
  if (std::fabs(seconds) < kMarginSeconds) result += ", too close to call";
  return result;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  \"" + line + "\",";
  return text;
}

TEST(SkyTest, ReproducesPublishedInstants) {
  const sky::Ephemeris& e = Sky();
  for (const testdata::PublishedInstant& p : testdata::kPublishedInstants) {
    const double published =
        2440587.5 + static_cast<double>(p.utc.time_since_epoch().count()) / 86400.0;
    sky::JulianDay computed = 0.0;
    if (p.term != 0) {
      for (const sky::Term& t : e.terms) {
        if (t.year == p.year && t.term == p.term) computed = t.instant;
      }
    } else {
      for (const sky::JulianDay jd : e.new_moons) {
        if (std::fabs(jd - published) < std::fabs(computed - published)) computed = jd;
      }
    }
    EXPECT_LT(std::fabs(computed - published) * 86400.0,
              static_cast<double>(testdata::kPublishedTolerance.count()))
        << p.what << ": computed " << sky::ShowInstant(computed, Meridian::kChinaStandardTime)
        << " CST";
  }
}

// Where the table's month starts and the sky's differ, or the months are
// numbered differently.
// Instants are shown at the meridian the months were reckoned at.
std::vector<std::string> MonthDepartures(const std::vector<sky::Month>& months,
                                         Meridian before_1929) {
  std::vector<std::string> departures;
  for (std::size_t i = 0; i + 1 < months.size(); ++i) {
    const sky::Month& m = months[i];
    if (m.number == 0 || m.first < kFirstDay || m.first > kLastDay) continue;
    // The table's first day of the month nearest the sky's.
    sys_days table_first = m.first;
    for (int shift : {0, -1, 1, -2, 2}) {
      const auto lunar = ToLunar(m.first + days{shift});
      if (lunar && lunar->day == 1) {
        table_first = m.first + days{shift};
        break;
      }
    }
    const auto table = ToLunar(table_first);
    const bool same_start = table_first == m.first;
    const bool same_number = table && table->month == m.number && table->leap == m.leap;
    if (same_start && same_number) continue;
    const Meridian meridian = m.first < sys_days{std::chrono::year{1929} / 1 / 1}
                                  ? before_1929
                                  : Meridian::kChinaStandardTime;
    std::string line = "month " + std::string(m.leap ? "leap " : "") + std::to_string(m.number) +
                       ": table " + sky::ShowDay(table_first);
    if (!same_number && table) {
      line += " (" + std::string(table->leap ? "leap " : "") + std::to_string(table->month) + ")";
    }
    line +=
        ", sky " + sky::ShowDay(m.first) + ", new moon " + sky::ShowInstant(m.new_moon, meridian);
    line += meridian == Meridian::kChinaStandardTime ? " CST, " : " Beijing mean time, ";
    line += Distance(sky::SecondsFromMidnight(m.new_moon, meridian));
    departures.push_back(line);
  }
  return departures;
}

// The expected lists hold long lines, which the formatter splits.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)

TEST(SkyTest, LunarTableDepartsFromTheSkyOnlyHere) {
  const sky::Ephemeris& e = Sky();
  const std::vector<sky::Month> cst = sky::LunarMonths(e, Meridian::kChinaStandardTime);
  const std::vector<sky::Month> lmt = sky::LunarMonths(e, Meridian::kBeijingMeanTime);
  // Every day: the sky's month and day (Beijing mean time before 1929) against the table.
  int differing_days = 0;
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) {
    const sky::Month* m = sky::MonthOf(lmt, d);
    ASSERT_NE(m, nullptr);
    const LunarDate sky_date{0, m->number, m->leap, static_cast<int>((d - m->first).count()) + 1};
    const LunarDate table = *ToLunar(d);
    if (table.month != sky_date.month || table.leap != sky_date.leap || table.day != sky_date.day) {
      ++differing_days;
    }
  }
  const std::vector<std::string> expected_lmt = {
      "month 4: table 1906-04-24, sky 1906-04-23, new moon 1906-04-23 23:52:03 Beijing mean time, "
      "7.9 min before midnight",
      "month 7: table 1989-08-01, sky 1989-08-02, new moon 1989-08-02 00:05:33 CST, 5.6 min after "
      "midnight",
      "month 5: table 2013-06-09, sky 2013-06-08, new moon 2013-06-08 23:56:18 CST, 3.7 min before "
      "midnight",
  };
  const std::vector<std::string> expected_cst = {
      "month 10: table 1914-11-17, sky 1914-11-18, new moon 1914-11-18 00:01:39 CST, 1.7 min after "
      "midnight, too close to call",
      "month 1: table 1916-02-03, sky 1916-02-04, new moon 1916-02-04 00:05:12 CST, 5.2 min after "
      "midnight",
      "month 10: table 1920-11-10, sky 1920-11-11, new moon 1920-11-11 00:04:46 CST, 4.8 min after "
      "midnight",
      "month 7: table 1989-08-01, sky 1989-08-02, new moon 1989-08-02 00:05:33 CST, 5.6 min after "
      "midnight",
      "month 5: table 2013-06-09, sky 2013-06-08, new moon 2013-06-08 23:56:18 CST, 3.7 min before "
      "midnight",
  };
  EXPECT_EQ(MonthDepartures(lmt, Meridian::kBeijingMeanTime), expected_lmt)
      << Join(MonthDepartures(lmt, Meridian::kBeijingMeanTime));
  EXPECT_EQ(MonthDepartures(cst, Meridian::kChinaStandardTime), expected_cst)
      << Join(MonthDepartures(cst, Meridian::kChinaStandardTime));
  EXPECT_EQ(differing_days, 90);  // the three months of the first list
}

std::vector<std::string> TermDepartures(Meridian before_1929) {
  std::vector<std::string> departures;
  for (const sky::Term& t : Sky().terms) {
    if (t.year < kFirstYear || t.year > kLastYear) continue;
    const Meridian meridian = t.year < 1929 ? before_1929 : Meridian::kChinaStandardTime;
    const sys_days sky_day = sky::CivilDay(t.instant, meridian);
    const sys_days table_day{*SolarTermDate(t.year, t.term)};
    if (sky_day == table_day) continue;
    departures.push_back(
        std::to_string(t.year) + " " + std::string(*SolarTermName(t.term)) + ": table " +
        sky::ShowDay(table_day) + ", sky " + sky::ShowInstant(t.instant, meridian) +
        (meridian == Meridian::kChinaStandardTime ? " CST, " : " Beijing mean time, ") +
        Distance(sky::SecondsFromMidnight(t.instant, meridian)));
  }
  return departures;
}

// Terms from 1929 on are reckoned at 120°E alone; before, at both meridians.
std::vector<std::string> TermDepartures(Meridian before_1929, bool before) {
  std::vector<std::string> all = TermDepartures(before_1929);
  std::erase_if(all, [&](const std::string& line) { return (std::stoi(line) < 1929) != before; });
  return all;
}

TEST(SkyTest, SolarTermTableDepartsFromTheSkyOnlyHere) {
  const std::vector<std::string> before_1929_beijing = {
      "1904 寒露: table 1904-10-08, sky 1904-10-09 01:21:20 Beijing mean time, 1.4 h after "
      "midnight",
      "1909 大寒: table 1909-01-21, sky 1909-01-20 23:56:41 Beijing mean time, 3.3 min before "
      "midnight",
      "1911 立夏: table 1911-05-07, sky 1911-05-06 23:46:03 Beijing mean time, 13.9 min before "
      "midnight",
      "1912 小寒: table 1912-01-07, sky 1912-01-06 23:53:14 Beijing mean time, 6.8 min before "
      "midnight",
      "1912 寒露: table 1912-10-09, sky 1912-10-08 23:52:28 Beijing mean time, 7.5 min before "
      "midnight",
      "1912 小雪: table 1912-11-23, sky 1912-11-22 23:33:53 Beijing mean time, 26.1 min before "
      "midnight",
      "1913 秋分: table 1913-09-24, sky 1913-09-23 23:38:28 Beijing mean time, 21.5 min before "
      "midnight",
  };
  const std::vector<std::string> before_1929_120e = {
      "1904 寒露: table 1904-10-08, sky 1904-10-09 01:35:40 CST, 1.6 h after midnight",
      "1912 小雪: table 1912-11-23, sky 1912-11-22 23:48:13 CST, 11.8 min before midnight",
      "1913 秋分: table 1913-09-24, sky 1913-09-23 23:52:48 CST, 7.2 min before midnight",
      "1917 大雪: table 1917-12-07, sky 1917-12-08 00:01:05 CST, 1.1 min after midnight, too close "
      "to call",
      "1927 白露: table 1927-09-08, sky 1927-09-09 00:05:30 CST, 5.5 min after midnight",
      "1928 夏至: table 1928-06-21, sky 1928-06-22 00:06:27 CST, 6.5 min after midnight",
  };
  const std::vector<std::string> from_1929 = {
      "1929 寒露: table 1929-10-08, sky 1929-10-09 02:47:06 CST, 2.8 h after midnight",
      "1929 小雪: table 1929-11-22, sky 1929-11-23 02:48:07 CST, 2.8 h after midnight",
      "1949 处暑: table 1949-08-24, sky 1949-08-23 19:48:15 CST, 4.2 h before midnight",
      "1954 霜降: table 1954-10-23, sky 1954-10-24 06:56:21 CST, 6.9 h after midnight",
      "1962 大寒: table 1962-01-21, sky 1962-01-20 20:57:56 CST, 3.0 h before midnight",
      "1973 雨水: table 1973-02-20, sky 1973-02-19 03:01:10 CST, 3.0 h after midnight",
      "1976 处暑: table 1976-08-24, sky 1976-08-23 08:18:16 CST, 8.3 h after midnight",
      "1977 立夏: table 1977-05-06, sky 1977-05-05 23:16:01 CST, 44.0 min before midnight",
      "1979 大寒: table 1979-01-21, sky 1979-01-20 23:59:56 CST, 0.1 min before midnight, too "
      "close to call",
      "1981 立冬: table 1981-11-08, sky 1981-11-07 20:08:31 CST, 3.9 h before midnight",
      "1991 立夏: table 1991-05-07, sky 1991-05-06 08:26:54 CST, 8.4 h after midnight",
      "1995 处暑: table 1995-08-21, sky 1995-08-23 22:34:49 CST, 1.4 h before midnight",
      "2033 大暑: table 2033-07-23, sky 2033-07-22 19:52:46 CST, 4.1 h before midnight",
      "2034 立秋: table 2034-08-08, sky 2034-08-07 18:09:04 CST, 5.8 h before midnight",
      "2049 清明: table 2049-04-05, sky 2049-04-04 16:14:26 CST, 7.8 h before midnight",
      "2049 谷雨: table 2049-04-20, sky 2049-04-19 23:13:31 CST, 46.5 min before midnight",
      "2050 白露: table 2050-09-08, sky 2050-09-07 18:00:43 CST, 6.0 h before midnight",
  };
  EXPECT_EQ(TermDepartures(Meridian::kBeijingMeanTime, true), before_1929_beijing)
      << Join(TermDepartures(Meridian::kBeijingMeanTime, true));
  EXPECT_EQ(TermDepartures(Meridian::kChinaStandardTime, true), before_1929_120e)
      << Join(TermDepartures(Meridian::kChinaStandardTime, true));
  EXPECT_EQ(TermDepartures(Meridian::kChinaStandardTime, false), from_1929)
      << Join(TermDepartures(Meridian::kChinaStandardTime, false));
  EXPECT_EQ(TermDepartures(Meridian::kBeijingMeanTime, false), from_1929);
}

// Before 1929 the day of an instant was reckoned at Beijing's meridian (local
// mean time, 14 min 20 s behind 120°E).  Where the two reckonings give
// different days, which one the tables follow.
TEST(SkyTest, WhichMeridianTheTablesFollowBefore1929) {
  const sky::Ephemeris& e = Sky();
  const sys_days change{std::chrono::year{1929} / 1 / 1};
  const auto follows = [](sys_days table, sys_days cst, sys_days lmt) -> std::string {
    if (table == cst) return "120°E";
    if (table == lmt) return "Beijing mean time";
    return "neither";
  };
  std::vector<std::string> months;
  for (const sky::JulianDay jd : e.new_moons) {
    const sys_days cst = sky::CivilDay(jd, Meridian::kChinaStandardTime);
    const sys_days lmt = sky::CivilDay(jd, Meridian::kBeijingMeanTime);
    if (cst == lmt || lmt < kFirstDay || lmt >= change) continue;
    const sys_days table = ToLunar(lmt)->day == 1 ? lmt : cst;
    months.push_back("month from " + sky::ShowInstant(jd, Meridian::kChinaStandardTime) +
                     " CST: " + follows(table, cst, lmt));
  }
  std::vector<std::string> terms;
  for (const sky::Term& t : e.terms) {
    const sys_days cst = sky::CivilDay(t.instant, Meridian::kChinaStandardTime);
    const sys_days lmt = sky::CivilDay(t.instant, Meridian::kBeijingMeanTime);
    if (cst == lmt || t.year < kFirstYear || lmt >= change) continue;
    terms.push_back("term " + std::to_string(t.term) + " of " + std::to_string(t.year) + " at " +
                    sky::ShowInstant(t.instant, Meridian::kChinaStandardTime) +
                    " CST: " + follows(sys_days{*SolarTermDate(t.year, t.term)}, cst, lmt));
  }
  const std::vector<std::string> expected_months = {
      "month from 1906-04-24 00:06:23 CST: 120°E",
      "month from 1914-11-18 00:01:39 CST: Beijing mean time",
      "month from 1916-02-04 00:05:12 CST: Beijing mean time",
      "month from 1920-11-11 00:04:46 CST: Beijing mean time",
  };
  const std::vector<std::string> expected_terms = {
      "term 2 of 1909 at 1909-01-21 00:11:01 CST: 120°E",
      "term 9 of 1911 at 1911-05-07 00:00:23 CST: 120°E",
      "term 1 of 1912 at 1912-01-07 00:07:34 CST: 120°E",
      "term 19 of 1912 at 1912-10-09 00:06:48 CST: 120°E",
      "term 23 of 1917 at 1917-12-08 00:01:05 CST: Beijing mean time",
      "term 17 of 1927 at 1927-09-09 00:05:30 CST: Beijing mean time",
      "term 12 of 1928 at 1928-06-22 00:06:27 CST: Beijing mean time",
  };
  EXPECT_EQ(months, expected_months) << Join(months);
  EXPECT_EQ(terms, expected_terms) << Join(terms);
}

// NOLINTEND(bugprone-suspicious-missing-comma)

}  // namespace
}  // namespace dialogue::tables
