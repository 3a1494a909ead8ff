// Every term day of 1901..2100 against the Hong Kong Observatory's
// Gregorian-Lunar Calendar Conversion Tables (data/hko_term_days.txt, read at
// run time): the library gives the tables' day for every term, the days the
// calendars of 1909 to 1913 and 1979 published and the days of 1914 to 1928
// reckoned at Beijing's meridian among them.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "nongli/solar_terms.h"
#include "nongli/term_names.h"

namespace nongli {
namespace {

using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

struct HkoYear {
  int year;
  std::array<sys_days, kSolarTerms> days;
};

sys_days Day(int y, unsigned m, unsigned d) {
  return sys_days{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
}

// The data file's years; an empty list (and a failure) where a line is not a
// year followed by 24 days in the order of the terms.
std::vector<HkoYear> ReadTable() {
  std::ifstream in(NONGLI_HKO_TERM_DAYS);
  std::vector<HkoYear> years;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    HkoYear y{};
    fields >> y.year;
    for (int t = 0; t < kSolarTerms; ++t) {
      unsigned mmdd = 0;
      if (!(fields >> mmdd)) {
        ADD_FAILURE() << "short line: " << line;
        return {};
      }
      const auto ymd =
          std::chrono::year{y.year} / std::chrono::month{mmdd / 100} / std::chrono::day{mmdd % 100};
      if (!ymd.ok() || (t > 0 && sys_days{ymd} <= y.days[static_cast<std::size_t>(t - 1)])) {
        ADD_FAILURE() << "bad day " << mmdd << ": " << line;
        return {};
      }
      y.days[static_cast<std::size_t>(t)] = sys_days{ymd};
    }
    std::string extra;
    if (fields >> extra) {
      ADD_FAILURE() << "long line: " << line;
      return {};
    }
    years.push_back(y);
  }
  return years;
}

std::string Text(sys_days d) {
  const std::chrono::year_month_day ymd{d};
  const auto two = [](unsigned n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(static_cast<int>(ymd.year())) + "-" +
         two(static_cast<unsigned>(ymd.month())) + "-" + two(static_cast<unsigned>(ymd.day()));
}

sys_days CivilDay(sys_seconds instant, std::int64_t offset) {
  return std::chrono::floor<days>(instant + seconds{offset});
}

constexpr int kFirstYear = 1901;
constexpr int kLastYear = 2100;
constexpr int kYears = kLastYear - kFirstYear + 1;

TEST(HkoTermsTest, TheTableCoversEveryTermOf1901To2100) {
  const std::vector<HkoYear> table = ReadTable();
  ASSERT_EQ(table.size(), static_cast<std::size_t>(kYears));
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].year, kFirstYear + static_cast<int>(i));
  }
}

constexpr std::int64_t kBeijing = 7 * 3600 + 45 * 60 + 40;  // UTC+7:45:40
constexpr std::int64_t kChina = std::int64_t{8} * 3600;     // 120°E

// The one term whose day the tables give otherwise: 2084 春分, whose instant
// here, 2084-03-19 16:00:31 UTC, is 31 s after midnight at 120°E, so that its
// day is 03-20; the tables' instant falls before that midnight and their day
// is 03-19, a day the Observatory footnotes as possibly a day off
// (docs/near-midnight.md).  Seconds apart, eighty years ahead: no difference
// of rule, but of the reckonings (of ΔT above all) that far from today.  Any
// other difference fails.
struct KnownDifference {
  int year;
  int term;
  sys_days ours;
  sys_days tables;
};

std::vector<KnownDifference> KnownDifferences() {
  return {{2084, 6, Day(2084, 3, 20), Day(2084, 3, 19)}};  // 春分
}

TEST(HkoTermsTest, EveryTermDayIsTheTables) {
  const std::vector<HkoYear> table = ReadTable();
  ASSERT_FALSE(table.empty());
  const std::vector<KnownDifference> known = KnownDifferences();
  int compared = 0;
  int agreeing = 0;
  std::vector<bool> met(known.size(), false);
  for (const HkoYear& y : table) {
    for (int term = 1; term <= kSolarTerms; ++term) {
      const sys_days hko = y.days[static_cast<std::size_t>(term - 1)];
      const std::optional<sys_days> ours = SolarTermDay(y.year, term);
      ASSERT_TRUE(ours.has_value());
      ++compared;
      std::size_t k = 0;
      while (k < known.size() && (known[k].year != y.year || known[k].term != term)) ++k;
      if (k < known.size()) {
        met[k] = true;
        EXPECT_EQ(*ours, known[k].ours) << y.year << " term " << term;
        EXPECT_EQ(hko, known[k].tables) << y.year << " term " << term;
        continue;
      }
      EXPECT_EQ(*ours, hko) << y.year << " term " << term << ": " << Text(*ours) << " here, "
                            << Text(hko) << " in the tables";
      if (*ours == hko) ++agreeing;
    }
  }
  EXPECT_EQ(compared, kYears * kSolarTerms);
  EXPECT_EQ(agreeing, kYears * kSolarTerms - static_cast<int>(known.size()));
  for (std::size_t k = 0; k < known.size(); ++k) {
    EXPECT_TRUE(met[k]) << known[k].year << " term " << known[k].term;
  }
}

// Each known difference is an instant within a minute after midnight at
// 120°E, the tables' day the day before.
TEST(HkoTermsTest, TheTablesDifferOnlyWithinAMinuteOfMidnight) {
  for (const KnownDifference& k : KnownDifferences()) {
    const sys_seconds instant = *SolarTermInstant(k.year, k.term);
    const sys_seconds midnight = sys_seconds{k.ours} - seconds{kChina};
    EXPECT_EQ(CivilDay(instant, kChina), k.ours) << k.year << " term " << k.term;
    EXPECT_GE(instant, midnight) << k.year << " term " << k.term;
    EXPECT_LT(instant - midnight, seconds{60}) << k.year << " term " << k.term;
    EXPECT_EQ(k.tables + days{1}, k.ours) << k.year << " term " << k.term;
  }
}

// Where an instant before 1929 falls between midnight at Beijing's meridian
// and midnight at 120°E, the tables give the day at Beijing's meridian, as
// the library does (the calendars of those years reckoned there): 1917 大雪,
// 1927 白露 and 1928 夏至, whose days at 120°E would be a day later.
TEST(HkoTermsTest, BeforeTheYear1929TheTablesReckonAtBeijingsMeridian) {
  const std::vector<HkoYear> table = ReadTable();
  ASSERT_FALSE(table.empty());
  std::vector<std::string> between;
  for (const HkoYear& y : table) {
    if (y.year >= 1929) break;
    for (int term = 1; term <= kSolarTerms; ++term) {
      const sys_seconds instant = *SolarTermInstant(y.year, term);
      const sys_days beijing = CivilDay(instant, kBeijing);
      if (beijing == CivilDay(instant, kChina) || SolarTermDayDepartsFromInstant(y.year, term)) {
        continue;
      }
      between.push_back(std::to_string(y.year) + " " + std::string{*SolarTermName(term)});
      EXPECT_EQ(y.days[static_cast<std::size_t>(term - 1)], beijing) << between.back();
    }
  }
  const std::vector<std::string> expected = {"1917 大雪", "1927 白露", "1928 夏至"};
  EXPECT_EQ(between, expected);
}

// The days the calendars of their years published where today's instant falls
// the evening before (data/published_terms.h): the tables give every one of
// them, and so does the library.  Among them 1909 大寒 01-21, 1911 立夏 05-07,
// 1912 小寒 01-07 and 寒露 10-09, once only reported to be the tables' days:
// the tables confirm them, and 1979 大寒 01-21, whose instant is 4 s before
// midnight at 120°E.
TEST(HkoTermsTest, ThePublishedDaysAreTheTables) {
  const std::vector<HkoYear> table = ReadTable();
  ASSERT_FALSE(table.empty());
  int published = 0;
  for (const HkoYear& y : table) {
    for (int term = 1; term <= kSolarTerms; ++term) {
      if (!SolarTermDayDepartsFromInstant(y.year, term)) continue;
      ++published;
      const sys_days hko = y.days[static_cast<std::size_t>(term - 1)];
      EXPECT_EQ(SolarTermDay(y.year, term), hko) << y.year << " term " << term;
      // Today's instant: the evening before, at Beijing's meridian.
      EXPECT_EQ(CivilDay(*SolarTermInstant(y.year, term), kBeijing) + days{1}, hko)
          << y.year << " term " << term;
    }
  }
  // 1909 大寒, 1911 立夏, 1912 小寒, 寒露 and 小雪, 1913 秋分, 1979 大寒.
  EXPECT_EQ(published, 7);
  const auto tables = [&table](int year, int term) {
    return table[static_cast<std::size_t>(year - kFirstYear)]
        .days[static_cast<std::size_t>(term - 1)];
  };
  EXPECT_EQ(tables(1909, 2), Day(1909, 1, 21));
  EXPECT_EQ(tables(1911, 9), Day(1911, 5, 7));
  EXPECT_EQ(tables(1912, 1), Day(1912, 1, 7));
  EXPECT_EQ(tables(1912, 19), Day(1912, 10, 9));
  EXPECT_EQ(tables(1979, 2), Day(1979, 1, 21));
}

}  // namespace
}  // namespace nongli
