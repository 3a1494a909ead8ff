// The generator's pieces against published values: ΔT, the ephemeris's
// instants and the same instants in the generated data, the rules that number
// the months, and the months published for 1900.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ephemeris.h"
#include "lunar_rules.h"
#include "near_midnight.h"
#include "nongli/calendar_data.h"
#include "nongli/instant_data.h"
#include "published_instants.h"

namespace nongli {
namespace {

using std::chrono::sys_days;

// The polynomial ΔT the calendar was computed with before the observed values
// (kept to list what they moved), as tabulated by Espenak and Meeus (NASA's
// eclipse pages): observed to 2000, predicted after.  The model must meet them
// within a second, and its pieces must meet each other: a sign slip in the
// middle term of the 2050..2150 formula gives 205 s at 2050.
TEST(GeneratorTest, DeltaTMeetsTheTabulatedValues) {
  struct Case {
    double year;
    double seconds;
  };
  const Case cases[] = {{1900, -2.8}, {1950, 29.1}, {2000, 63.8},
                        {2050, 93.0}, {2100, 203},  {2150, 328}};
  for (const Case& c : cases) {
    EXPECT_NEAR(sky::PolynomialDeltaTForYear(c.year), c.seconds, 1.0) << c.year;
  }
  for (const double boundary : {1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
    EXPECT_NEAR(sky::PolynomialDeltaTForYear(boundary - 1e-9),
                sky::PolynomialDeltaTForYear(boundary), 0.2)
        << "ΔT jumps at " << boundary;
  }
}

// The observed ΔT (data/delta_t.h, the IERS's values as the U.S. Naval
// Observatory publishes them) against a second reduction of the same
// observations: the knots of the spline of Stephenson, Morrison and Hohenkerk
// (Proc. R. Soc. A 472, 2016; Table S15 as HM Nautical Almanac Office updated
// it in 2020).  The two differ by up to a second before the atomic clocks
// (1955), by tenths to the 1980s, by hundredths since.  Between the years
// ΔT changes smoothly: no year's value leaves the line of its neighbours by
// more than a quarter of a second.
TEST(GeneratorTest, DeltaTIsTheObservedOne) {
  struct Case {
    int year;
    double seconds;
  };
  const Case knots[] = {
      {1900, -1.977}, {1905, 4.923},  {1910, 11.142}, {1915, 17.479}, {1920, 21.617},
      {1925, 23.789}, {1930, 24.418}, {1935, 24.164}, {1940, 24.426}, {1945, 27.05},
      {1950, 28.932}, {1953, 30.002}, {1956, 30.76},  {1959, 32.652}, {1962, 33.621},
      {1965, 35.093}, {1968, 37.956}, {1971, 40.951}, {1974, 44.244}, {1977, 47.291},
      {1980, 50.361}, {1983, 52.936}, {1986, 54.984}, {1989, 56.373}, {1992, 58.453},
      {1995, 60.678}, {1998, 62.898}, {2001, 64.083}, {2004, 64.553}, {2007, 65.197},
      {2010, 66.061}, {2013, 66.919}, {2016, 68.128}, {2019, 69.248}};
  for (const Case& k : knots) {
    const double tolerance = k.year < 1955 ? 1.1 : k.year < 1986 ? 0.7 : 0.2;
    EXPECT_NEAR(sky::DeltaTForYear(k.year), k.seconds, tolerance) << k.year;
  }
  // Observation gives about 69.1 s for 2025 (the polynomial 74.8 s).
  EXPECT_NEAR(sky::DeltaTForYear(2025), 69.1, 0.1);
  EXPECT_EQ(sky::LastObservedDeltaTYear(), 2026);
  for (int year = 1899; year < sky::LastObservedDeltaTYear(); ++year) {
    const double bend =
        sky::DeltaTForYear(year - 1) - 2 * sky::DeltaTForYear(year) + sky::DeltaTForYear(year + 1);
    EXPECT_LT(std::fabs(bend), 0.5) << year;
  }
}

// After the last observation ΔT runs on from its value and slope into the
// long-term model, without a jump or a kink, and from the end of the join on
// it grows as the model's length of day says: the day is longer than
// 86400 s by 1.72 t - 3.5 sin(2 pi (t + 0.75) / 14) ms, t = (y - 1825) / 100,
// so ΔT grows by 365.25 times that a year.
TEST(GeneratorTest, DeltaTJoinsTheLongTermModelSmoothly) {
  const double last = sky::LastObservedDeltaTYear();
  const auto slope = [](double y, double h) {
    return (sky::DeltaTForYear(y + h) - sky::DeltaTForYear(y - h)) / (2 * h);
  };
  const double observed_slope = sky::DeltaTForYear(last) - sky::DeltaTForYear(last - 1);
  EXPECT_NEAR(sky::DeltaTForYear(last), 69.11, 0.01);
  EXPECT_NEAR(observed_slope, -0.028, 0.001);
  for (const double joint : {last, last + sky::kDeltaTBlendYears}) {
    EXPECT_NEAR(sky::DeltaTForYear(joint - 1e-6), sky::DeltaTForYear(joint + 1e-6), 1e-4) << joint;
    const double before = (sky::DeltaTForYear(joint) - sky::DeltaTForYear(joint - 0.01)) / 0.01;
    const double after = (sky::DeltaTForYear(joint + 0.01) - sky::DeltaTForYear(joint)) / 0.01;
    EXPECT_NEAR(before, after, 0.002) << "ΔT bends at " << joint;
  }
  EXPECT_NEAR(slope(last + 0.01, 0.005), observed_slope, 0.002);
  for (const double year : {2040.0, 2100.0, 2150.0, 2200.0}) {
    const double t = (year - 1825) / 100;
    const double lod = 1.72 * t - 3.5 * std::sin(2 * M_PI * (t + 0.75) / 14);  // ms
    EXPECT_NEAR(slope(year, 0.5), 365.25 * lod / 1000, 0.001) << year;
  }
  // The stated uncertainty: nothing while observed, then growing.
  EXPECT_EQ(sky::DeltaTSigma(2020), 0.0);
  EXPECT_NEAR(sky::DeltaTSigma(2050), 6.0, 1e-9);
  EXPECT_NEAR(sky::DeltaTSigma(2200), 20.0, 1e-9);
  for (int year = 2027; year <= 2200; ++year) {
    EXPECT_GT(sky::DeltaTSigma(year), sky::DeltaTSigma(year - 1)) << year;
  }
}

using testdata::kPublishedInstants;
using testdata::PublishedInstant;

// A published instant as a Julian day.
double Published(const PublishedInstant& p) {
  return 2440587.5 + static_cast<double>(p.utc.time_since_epoch().count()) / 86400.0;
}

constexpr double kMinute = static_cast<double>(testdata::kPublishedTolerance.count());

TEST(GeneratorTest, EphemerisReproducesPublishedInstants) {
  for (const PublishedInstant& p : kPublishedInstants) {
    const double published = Published(p);
    const double computed = p.term != 0 ? sky::SunReachesNear(sky::TermLongitude(p.term), published)
                                        : sky::NewMoonNear(published);
    EXPECT_LT(std::fabs(computed - published) * 86400.0, kMinute)
        << p.what << ": computed " << sky::ShowInstant(computed, sky::Meridian::kChinaStandardTime)
        << " UTC+8";
  }
}

// A month of the generated data.
struct DataMonth {
  std::int32_t first;  // days since 1970-01-01
  int number;
  bool leap;
  int year;
  long long new_moon;  // seconds since 1970-01-01 00:00 UTC
};

// A number of the data: `count` bytes, least significant first.
long long Number(const unsigned char* bytes, std::size_t count) {
  long long value = 0;
  for (std::size_t i = count; i > 0; --i) value = value << 8U | bytes[i - 1];
  return value;
}

DataMonth MonthAt(std::size_t i) {
  const unsigned char* m = &data::kMonths[i * data::kMonthBytes];
  const std::int32_t first = data::kMonthBase + static_cast<std::int32_t>(Number(m, 4));
  return {first, m[6], m[7] != 0, static_cast<int>(Number(m + 4, 2)),
          first * 86400LL - 8LL * 3600 +
              Number(&data::kNewMoons[i * data::kInstantBytes], data::kInstantBytes)};
}

// A term's instant in the data, seconds since 1970-01-01 00:00 UTC.
long long TermInstant(int year, int term) {
  const sys_days new_year{std::chrono::year{year} / 1 / 1};
  const auto i = static_cast<std::size_t>((year - 1899) * 24 + term - 1);
  return new_year.time_since_epoch().count() * 86400LL + (term - 1) * data::kTermStep +
         Number(&data::kTerms[i * data::kInstantBytes], data::kInstantBytes);
}

TEST(GeneratorTest, DataHoldsThePublishedInstants) {
  for (const PublishedInstant& p : kPublishedInstants) {
    const long long published = p.utc.time_since_epoch().count();
    long long instant = 0;
    if (p.term != 0) {
      instant = TermInstant(p.year, p.term);
    } else {
      for (std::size_t i = 0; i < data::kMonthCount; ++i) {
        const DataMonth m = MonthAt(i);
        if (m.year == p.year && m.number == p.month && !m.leap) instant = m.new_moon;
      }
    }
    EXPECT_LT(std::llabs(instant - published), static_cast<long long>(kMinute)) << p.what;
  }
}

// The months of 1900 as published, and the leap months the calendars of our
// time publish (2033's is the 11th: the 8th month holds no major term either,
// but it is not in a year of 13 months).
TEST(GeneratorTest, DataHoldsThePublishedMonths) {
  struct Case {
    const char* first;
    int number;
    bool leap;
  };
  const Case months_1900[] = {
      {"1900-01-01", 12, false}, {"1900-01-31", 1, false}, {"1900-03-01", 2, false},
      {"1900-03-31", 3, false},  {"1900-04-29", 4, false}, {"1900-05-28", 5, false},
      {"1900-06-27", 6, false},  {"1900-07-26", 7, false}, {"1900-08-25", 8, false},
      {"1900-09-24", 8, true},   {"1900-10-23", 9, false}, {"1900-11-22", 10, false},
      {"1900-12-22", 11, false}, {"1901-01-20", 12, false}};
  for (std::size_t i = 0; i < std::size(months_1900); ++i) {
    const DataMonth m = MonthAt(i);
    EXPECT_EQ(sky::ShowDay(sys_days{std::chrono::days{m.first}}), months_1900[i].first);
    EXPECT_EQ(m.number, months_1900[i].number) << months_1900[i].first;
    EXPECT_EQ(m.leap, months_1900[i].leap) << months_1900[i].first;
    EXPECT_EQ(m.year, i == 0 ? 1899 : 1900) << months_1900[i].first;
  }
  struct Leap {
    int year;
    int month;
  };
  const Leap leaps[] = {{2012, 4}, {2014, 9}, {2017, 6}, {2020, 4}, {2023, 2},
                        {2025, 6}, {2028, 5}, {2031, 3}, {2033, 11}};
  int leap_years = 0;
  for (int year = 2012; year <= 2033; ++year) {
    if (data::kYearLeapMonth[year - 1899] != 0) ++leap_years;
  }
  EXPECT_EQ(leap_years, static_cast<int>(std::size(leaps)));
  for (const Leap& l : leaps) {
    EXPECT_EQ(data::kYearLeapMonth[l.year - 1899], l.month) << l.year;
  }
}

std::string DayOf(long long instant, int offset) {
  const long long local = instant + offset;
  const long long day = local / 86400 - (local % 86400 < 0 ? 1 : 0);
  return sky::ShowDay(sys_days{std::chrono::days{day}});
}

// The days the observed ΔT moved, 1900..2200: each instant of the data taken
// back to the polynomial ΔT (the same instant in TT, so in UT it moves by the
// difference of the two ΔT), and its day compared.  Exactly these moved, as
// the calendar before the observed ΔT had them (its near-midnight list):
// where the polynomial's ΔT of 2084..2199 (190..440 s) is larger than the
// model's (80..170 s), instants come later and nine days move to the next.
TEST(GeneratorTest, ObservedDeltaTMovedExactlyTheseDays) {
  const char* const expected[] = {
      "7th month of 2097: 2097-08-07 -> 2097-08-08",  "9th month of 2133: 2133-09-28 -> 2133-09-29",
      "11th month of 2165: 2165-12-03 -> 2165-12-04", "9th month of 2172: 2172-10-17 -> 2172-10-18",
      "2084 term 6: 2084-03-19 -> 2084-03-20",        "2142 term 17: 2142-09-07 -> 2142-09-08",
      "2186 term 3: 2186-02-03 -> 2186-02-04",        "2191 term 14: 2191-07-22 -> 2191-07-23",
      "2199 term 7: 2199-04-04 -> 2199-04-05",
  };
  const auto polynomial = [](long long instant) {
    const double year = 1970.0 + static_cast<double>(instant) / 86400.0 / 365.2425;
    return instant + std::llround(sky::DeltaTForYear(year) - sky::PolynomialDeltaTForYear(year));
  };
  constexpr int kChina = 8 * 3600;
  constexpr int kBeijing = 7 * 3600 + 45 * 60 + 40;
  const sys_days first_standard{std::chrono::year{1929} / 1 / 1};
  const sys_days last_day{std::chrono::year{2200} / 12 / 31};
  std::vector<std::string> moved;
  static const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th",  "5th",  "6th",
                                          "7th", "8th", "9th", "10th", "11th", "12th"};
  for (std::size_t i = 0; i < data::kMonthCount; ++i) {
    const DataMonth m = MonthAt(i);
    // Months before 1929 are the published ones: no ΔT moves them.
    if (m.first < first_standard.time_since_epoch().count() ||
        m.first > last_day.time_since_epoch().count()) {
      continue;
    }
    const std::string now = DayOf(m.new_moon, kChina);
    const std::string before = DayOf(polynomial(m.new_moon), kChina);
    if (now != before) {
      moved.push_back(std::string(m.leap ? "leap " : "") + kOrdinals[m.number - 1] + " month of " +
                      std::to_string(m.year) + ": " + before + " -> " + now);
    }
  }
  for (int year = 1900; year <= 2200; ++year) {
    for (int term = 1; term <= 24; ++term) {
      const int offset = year < 1929 ? kBeijing : kChina;
      const long long instant = TermInstant(year, term);
      const std::string now = DayOf(instant, offset);
      const std::string before = DayOf(polynomial(instant), offset);
      if (now != before) {
        moved.push_back(std::to_string(year) + " term " + std::to_string(term) + ": " + before +
                        " -> " + now);
      }
    }
  }
  EXPECT_EQ(moved, std::vector<std::string>(std::begin(expected), std::end(expected)));
}

// The days ΔT's uncertainty could move (tests/near_midnight.h, written by the
// generator from its own calendar) found again from the library's data and
// the stated standard error: every month start and term day from 1 January of
// the last observed year to 2200 whose instant lies within 2σ of midnight at
// UTC+8, and whether within 1σ.
TEST(GeneratorTest, UncertainDaysAreThoseWithinTwoSigmaOfMidnight) {
  struct Found {
    std::string day;
    int year;
    int month_or_term;
    bool is_month;
    long long from_midnight;
    int sigmas;
    bool operator==(const Found&) const = default;
  };
  constexpr int kChina = 8 * 3600;
  const long long first =
      sys_days{std::chrono::year{sky::LastObservedDeltaTYear()} / 1 / 1}.time_since_epoch().count();
  const long long last = sys_days{std::chrono::year{2200} / 12 / 31}.time_since_epoch().count();
  std::vector<std::pair<long long, Found>> found;
  const auto consider = [&](long long instant, int year, int number, bool is_month) {
    const long long local = instant + kChina;
    const long long day = local / 86400 - (local % 86400 < 0 ? 1 : 0);
    if (day < first || day > last) return;
    long long from_midnight = local - day * 86400;
    if (from_midnight >= 43200) from_midnight -= 86400;
    const double sigma =
        sky::DeltaTSigma(1970.0 + static_cast<double>(instant) / 86400.0 / 365.2425);
    const double distance = std::fabs(static_cast<double>(from_midnight));
    if (distance > 2 * sigma) return;
    found.push_back({instant,
                     {sky::ShowDay(sys_days{std::chrono::days{day}}), year, number, is_month,
                      from_midnight, distance <= sigma ? 1 : 2}});
  };
  for (std::size_t i = 0; i < data::kMonthCount; ++i) {
    const DataMonth m = MonthAt(i);
    consider(m.new_moon, m.year, m.number, true);
  }
  for (int year = sky::LastObservedDeltaTYear(); year <= 2200; ++year) {
    for (int term = 1; term <= 24; ++term) consider(TermInstant(year, term), year, term, false);
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Found> expected;
  for (const testdata::UncertainDay& u : testdata::kUncertainDays) {
    expected.push_back(
        {sky::ShowDay(sys_days{std::chrono::year{u.day.year} / std::chrono::month{u.day.month} /
                               std::chrono::day{u.day.day}}),
         u.year, u.month_or_term, u.is_month, u.seconds_from_midnight, u.sigmas});
  }
  std::vector<Found> computed;
  for (const auto& f : found) computed.push_back(f.second);
  EXPECT_EQ(computed, expected);
  EXPECT_FALSE(expected.empty());
}

// The rules on days: months of 29 and 30 days from day 0, major terms where a
// case puts them.
std::vector<std::int32_t> MonthStarts(int count) {
  std::vector<std::int32_t> firsts;
  firsts.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) firsts.push_back(i * 59 / 2);
  return firsts;
}

TEST(GeneratorTest, RulesNumberTheMonths) {
  const std::vector<std::int32_t> firsts = MonthStarts(28);
  // The solstices in months 0, 13 and 25; a major term in every other month
  // but months 3, 5 (the year of 13 months) and 17 (a year of 12).
  std::vector<std::int32_t> majors;
  for (std::size_t i = 0; i + 1 < firsts.size(); ++i) {
    if (i != 3 && i != 5 && i != 17) majors.push_back(firsts[i] + 10);
  }
  const std::vector<std::int32_t> solstices = {firsts[0] + 10, firsts[13] + 10, firsts[25] + 10};
  const std::vector<sky::MonthNumber> numbers = sky::NumberMonths(firsts, majors, solstices);
  std::string shown;
  for (const sky::MonthNumber& n : numbers) {
    shown += std::to_string(n.number) + (n.leap ? "L " : " ");
  }
  EXPECT_EQ(shown, "11 12 1 1L 2 3 4 5 6 7 8 9 10 11 12 1 2 3 4 5 6 7 8 9 10 0 0 0 ");

  // 13 months, each with a major term: no leap month to be found.
  std::vector<std::int32_t> every;
  for (std::size_t i = 0; i + 1 < firsts.size(); ++i) every.push_back(firsts[i] + 10);
  EXPECT_THROW(sky::NumberMonths(firsts, every, {firsts[0] + 10, firsts[13] + 10}),
               std::runtime_error);
  // A year of 14 months.
  EXPECT_THROW(sky::NumberMonths(firsts, majors, {firsts[0] + 10, firsts[14] + 10}),
               std::runtime_error);
}

}  // namespace
}  // namespace nongli
