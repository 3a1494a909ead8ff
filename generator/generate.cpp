// nongli_generate: the calendar of 1900..2200 from the sky.
//
//   nongli_generate DIR                  writes DIR/include/nongli/calendar_data.h,
//                                        DIR/include/nongli/instant_data.h,
//                                        DIR/include/nongli/korea_data.h,
//                                        DIR/include/nongli/vietnam_data.h,
//                                        DIR/docs/near-midnight.md,
//                                        DIR/tests/near_midnight.h and
//                                        DIR/dialogue/report/compiled_departures.h
//   nongli_generate --delta-t SECONDS    lists the month starts and term days that
//                                        move when ΔT is SECONDS larger
//   nongli_generate --observed-delta-t   lists the month starts and term days
//                                        that the observed ΔT moved from where
//                                        the polynomial ΔT put them
//   nongli_generate --delta-t-table      prints ΔT (s) every tenth of a year
//   nongli_generate --regional           lists the months of Korea and Vietnam
//                                        that differ from China's
//   nongli_generate --holidays DIR       writes DIR/include/nongli/holiday_data.h
//                                        alone, from data/holidays.txt (which the
//                                        first form writes too)
//   nongli_generate --compiled-terms     lists the term days of 1901..1928 that
//                                        differ from the compiled term table, and
//                                        the months before 1929 where the
//                                        published day differs from the sky's
//
// Timings go to standard error.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calendar_build.h"
#include "compiled_tables.h"
#include "departures.h"
#include "ephemeris.h"
#include "holidays.h"
#include "regional.h"

namespace nongli::generator {
namespace {

constexpr Seconds kDay = 86400;
constexpr int kNearMidnight = 5 * 60;        // seconds
constexpr std::int32_t kFirstDay = -25567;   // 1900-01-01, days since 1970-01-01
constexpr std::int32_t kVietnam1968 = -731;  // 1968-01-01

class Timer {
 public:
  void Lap(const char* what) {
    const auto now = std::chrono::steady_clock::now();
    std::cerr << what << ": "
              << std::chrono::duration_cast<std::chrono::milliseconds>(now - start_).count()
              << " ms\n";
    start_ = now;
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A number as the data headers write it: `count` bytes, least significant
// first, each a string escape ("\x1f").
void WriteBytes(std::ostream& out, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) {
    std::array<char, 8> text{};
    static_cast<void>(std::snprintf(text.data(), text.size(), "\\x%02x",
                                    (value >> (8U * static_cast<unsigned>(i))) & 0xFFU));
    out << text.data();
  }
}

// The months' bytes as lines of a string of the data, `per_line` months a
// line, each line commented with the first day of its first month; the last
// line ends the declaration.
template <class WriteMonth>
void WriteMonthLines(std::ostream& out, const Calendar& c, std::size_t per_line,
                     const WriteMonth& write) {
  for (std::size_t i = 0; i < c.months.size(); i += per_line) {
    out << "    \"";
    for (std::size_t j = i; j < i + per_line && j < c.months.size(); ++j) write(c.months[j]);
    out << '"' << (i + per_line >= c.months.size() ? ";" : "") << "  // "
        << ShowDay(c.months[i].first) << '\n';
  }
}

std::int32_t LastDay() {
  return static_cast<std::int32_t>(
      std::chrono::sys_days{std::chrono::year{kLastYear} / 12 / 31}.time_since_epoch().count());
}

int ZoneOfMonth(const CalendarMonth& m) {
  return m.first < kStandardTimeDay ? kBeijingOffset : kChinaOffset;
}

const char* ZoneName(int offset) { return offset == kChinaOffset ? "UTC+8" : "UTC+7:45:40"; }

// Seconds from the nearest midnight at the zone, negative before it.
Seconds FromMidnight(Seconds instant, int offset) {
  const Seconds local = instant + offset - static_cast<Seconds>(DayAt(instant, offset)) * kDay;
  return local < kDay / 2 ? local : local - kDay;
}

std::string ShowDistance(Seconds seconds) {
  const Seconds a = seconds < 0 ? -seconds : seconds;
  std::string text = a >= 60 ? std::to_string(a / 60) + " min " + std::to_string(a % 60) + " s"
                             : std::to_string(a) + " s";
  return text + (seconds < 0 ? " before" : " after");
}

// Each header of the library stops a compilation before C++20 with one error
// and nothing else: the rest of the file is in the #else.
constexpr const char* kRequiresCxx20 = R"guard(#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else
)guard";

// What a header of months says of itself: its opening comment and namespace.
struct MonthsHeader {
  const char* about;
  const char* name_space;
};

constexpr MonthsHeader kChinaMonths{
    R"(// The lunar months of 1900..2200, generated by generator/ (nongli_generate) from
// the ephemeris and the months published before 1929.  Do not edit: the test
// command regenerates it and fails on any difference.
)",
    "nongli::data"};

std::string CalendarData(const Calendar& c, const MonthsHeader& header) {
  const std::int32_t base = c.months.front().first;
  const CalendarMonth& first = c.months.front();
  std::ostringstream out;
  out << header.about << R"(#pragma once

)" << kRequiresCxx20
      << R"(
#include <cstddef>
#include <cstdint>

// clang-format off
namespace )"
      << header.name_space << R"( {

inline constexpr int kFirstYear = 1900;  // Gregorian years the calendar covers
inline constexpr int kLastYear = 2200;
inline constexpr std::int32_t kMonthBase = )"
      << base << R"(;  // )" << ShowDay(base)
      << R"(, days since 1970-01-01: day 0 of the months' first days
inline constexpr std::size_t kMonthCount = )"
      << c.months.size() << R"(;

// The lunar months in order, from the )"
      << (first.number == 12 && !first.leap ? "12th month" : ShowMonth(first).substr(0, 9))
      << R"( of lunar year 1899 (first day
// )" << ShowDay(base)
      << R"() to the month after the one holding 2200-12-31, kMonthBytes bytes
// each: the first day (days since kMonthBase, four bytes), the lunar year (two
// bytes), the number 1..12 and the leap mark (1 for a leap month, which
// carries the number of the month it follows), numbers least significant byte
// first.  Each field has bytes of its own, so that a day's lunar date is read
// with one load a field; a string holds them because a compiler reads and
// writes a string faster than a list of numbers.  Each line holds two months,
// from the one whose first day is in its comment.
inline constexpr std::size_t kMonthBytes = 8;
inline constexpr unsigned char kMonths[kMonthCount * kMonthBytes + 1] =  // + 1: the string's 0
)";
  WriteMonthLines(out, c, 2, [&](const CalendarMonth& m) {
    WriteBytes(out, static_cast<std::uint32_t>(m.first - base), 4);
    WriteBytes(out, static_cast<std::uint32_t>(m.year), 2);
    WriteBytes(out, static_cast<std::uint32_t>(m.number), 1);
    WriteBytes(out, m.leap ? 1U : 0U, 1);
  });
  out << R"(
// The month holding day d (days since kMonthBase, 0 <= d <= last day
// 2200-12-31) is k or k - 1, where k = (d * kMonthEstimateScale +
// kMonthEstimateOffset) >> 32 (k - 1 only when d is before month k's first
// day, so k >= 1 whenever that happens; k < kMonthCount always).
inline constexpr std::uint64_t kMonthEstimateScale = )"
      << c.estimate_scale << R"(;  // round(2^32 / 29.530588853)
inline constexpr std::uint64_t kMonthEstimateOffset = )"
      << c.estimate_offset << R"(;  // checked by the generator on every day

// The first days of lunar years 1899 and 2201, just outside the months above
// (days since kMonthBase), so that the first and the last lunar year of the
// calendar have their lengths.
inline constexpr std::int32_t kFirstYearNewYear = )"
      << c.first_year_new_year - base << R"(;  // )" << ShowDay(c.first_year_new_year) << R"(
inline constexpr std::int32_t kAfterLastYearNewYear = )"
      << c.after_last_year_new_year - base << R"(;  // )" << ShowDay(c.after_last_year_new_year)
      << R"(

// Lunar years 1899..2200, index y - 1899: where the year's 1st month stands in
// kMonths (as if the months before kMonths[0] were there, so negative for
// 1899), and its leap month (the number of the month it follows, 0 for none).
inline constexpr std::int16_t kYearFirstMonth[)"
      << c.year_first_month.size() << "] = {\n";
  for (std::size_t i = 0; i < c.year_first_month.size(); i += 10) {
    out << "   ";
    for (std::size_t j = i; j < i + 10 && j < c.year_first_month.size(); ++j) {
      out << ' ' << c.year_first_month[j] << ',';
    }
    out << "  // " << kFirstLunarYear + static_cast<int>(i) << '\n';
  }
  out << "};\ninline constexpr std::uint8_t kYearLeapMonth[" << c.year_leap_month.size()
      << "] = {\n";
  for (std::size_t i = 0; i < c.year_leap_month.size(); i += 10) {
    out << "   ";
    for (std::size_t j = i; j < i + 10 && j < c.year_leap_month.size(); ++j) {
      out << ' ' << c.year_leap_month[j] << ',';
    }
    out << "  // " << kFirstLunarYear + static_cast<int>(i) << '\n';
  }
  out << R"(};

}  // namespace )"
      << header.name_space << R"(
// clang-format on

#endif  // C++20
)";
  return out.str();
}

// Each instant in three bytes, little-endian: the new moons need 17 bits, the
// terms 20 (seconds after the 15-day mark of their place in the year).
constexpr int kInstantBytes = 3;
constexpr Seconds kTermStep = 15 * kDay;

std::string InstantData(const Calendar& c) {
  std::ostringstream out;
  out << R"(// The new moons and solar terms of 1899..2200 to the second, generated by
// generator/ (nongli_generate) from the ephemeris.  Do not edit: the test
// command regenerates it and fails on any difference.
#pragma once

)" << kRequiresCxx20
      << R"(
#include <cstddef>
#include <cstdint>

#include "calendar_data.h"

// clang-format off
namespace nongli::data {

// Each instant is kInstantBytes bytes, least significant first, in a string
// (a compiler reads and writes a string faster than a list of numbers).
inline constexpr std::size_t kInstantBytes = )"
      << kInstantBytes << R"(;

// The new moon that begins each month of kMonths: seconds from 00:00 at UTC+8
// of the month's first day (past 86399 only before 1929, where the published
// first day is not always the new moon's).  Each line holds four months, from
// the one whose first day is in its comment.
inline constexpr unsigned char kNewMoons[kMonthCount * kInstantBytes + 1] =  // + 1: the string's 0
)";
  WriteMonthLines(out, c, 4, [&](const CalendarMonth& m) {
    const Seconds since = m.new_moon + kChinaOffset - static_cast<Seconds>(m.first) * kDay;
    if (since < 0 || since >= Seconds{1} << (8 * kInstantBytes)) {
      throw std::runtime_error("a new moon does not fit its bytes: " + ShowMonth(m));
    }
    WriteBytes(out, static_cast<std::uint32_t>(since), kInstantBytes);
  });
  out << R"(

// The 24 solar terms of each Gregorian year 1899..2200: term t (1 = 小寒 285°
// ... 24 = 冬至 270°) of year Y at [((Y - 1899) * 24 + t - 1) * kInstantBytes],
// in seconds after Y-01-01 00:00:00 UTC + (t - 1) * kTermStep.
inline constexpr std::int64_t kTermStep = )"
      << kTermStep << R"(;  // 15 days, in seconds
inline constexpr std::size_t kTermCount = std::size_t{)"
      << (kLastYear - kFirstTermYear + 1) << R"(} * 24;
inline constexpr unsigned char kTerms[kTermCount * kInstantBytes + 1] =  // + 1: the string's 0
)";
  for (int year = kFirstTermYear; year <= kLastYear; ++year) {
    const Seconds start =
        static_cast<Seconds>(
            std::chrono::sys_days{std::chrono::year{year} / 1 / 1}.time_since_epoch().count()) *
        kDay;
    for (int line = 0; line < 6; ++line) {
      out << "    \"";
      for (int term = line * 4 + 1; term <= line * 4 + 4; ++term) {
        const Seconds since = c.Term(year, term) - start - (term - 1) * kTermStep;
        if (since < 0 || since >= Seconds{1} << (8 * kInstantBytes)) {
          throw std::runtime_error("a term does not fit its bytes: " + std::to_string(year) + " " +
                                   TermName(term));
        }
        WriteBytes(out, static_cast<std::uint32_t>(since), kInstantBytes);
      }
      out << '"' << (year == kLastYear && line == 5 ? ";" : "") << "  // " << year << ' '
          << TermName(line * 4 + 1) << '\n';
    }
  }
  out << R"(

// The term days kept as the calendars of their years published them, where
// the day of the instant above (at the meridian of its time) is the day
// before: the Gregorian year, the term 1..24 and the published day (days
// since 1970-01-01).  From data/published_terms.h.
struct PublishedTermDay {
  std::int16_t year;
  std::int8_t term;
  std::int32_t day;
};
inline constexpr PublishedTermDay kPublishedTermDays[] = {
)";
  for (const PublishedTermDay& p : c.published_term_days) {
    out << "    {" << p.year << ", " << p.term << ", " << p.day << "},  // " << ShowDay(p.day)
        << ' ' << TermName(p.term) << '\n';
  }
  out << R"(};

}  // namespace nongli::data
// clang-format on

#endif  // C++20
)";
  return out.str();
}

// The pentads (候) of 1899..2200: each term's second and third begin when the
// Sun's apparent longitude has gone 5° and 10° past the term's, found as the
// terms are (the first begins at the term's instant).
std::string PentadData(const Calendar& c) {
  std::ostringstream out;
  out << R"(// The instants of the 72 pentads (七十二候) of 1899..2200 to the second,
// generated by generator/ (nongli_generate) from the ephemeris, as the solar
// terms are.  Do not edit: the test command regenerates it and fails on any
// difference.
#pragma once

)" << kRequiresCxx20
      << R"(
#include <cstddef>

#include "instant_data.h"

// clang-format off
namespace nongli::data {

// The second and third pentads of term t (1 = 小寒 ... 24 = 冬至) of year Y,
// when the Sun is 5° and 10° past the term's longitude: two instants at
// [(((Y - 1899) * 24 + t - 1) * 2 + p) * kInstantBytes], p = 0 and 1, in
// seconds after the term's instant (kTerms).  Each line holds the pairs of
// four terms, from the one in its comment.
inline constexpr std::size_t kPentadCount = kTermCount * 2;
inline constexpr unsigned char kPentads[kPentadCount * kInstantBytes + 1] =  // + 1: the string's 0
)";
  const sky::JulianDay epoch = sky::JulianDayOf(std::chrono::sys_days{});
  for (int year = kFirstTermYear; year <= kLastYear; ++year) {
    for (int line = 0; line < 6; ++line) {
      out << "    \"";
      for (int term = line * 4 + 1; term <= line * 4 + 4; ++term) {
        const Seconds start = c.Term(year, term);
        for (int step = 1; step <= 2; ++step) {
          const sky::JulianDay guess = epoch + static_cast<double>(start) / kDay + 5.07 * step;
          const double longitude = std::fmod(sky::TermLongitude(term) + 5.0 * step, 360.0);
          const Seconds since = sky::RoundedSeconds(sky::SunReachesNear(longitude, guess)) - start;
          if (since <= 0 || since >= 12 * kDay) {
            throw std::runtime_error("a pentad does not fit its bytes: " + std::to_string(year) +
                                     " " + TermName(term));
          }
          WriteBytes(out, static_cast<std::uint32_t>(since), kInstantBytes);
        }
      }
      out << '"' << (year == kLastYear && line == 5 ? ";" : "") << "  // " << year << ' '
          << TermName(line * 4 + 1) << '\n';
    }
  }
  out << R"(
}  // namespace nongli::data
// clang-format on

#endif  // C++20
)";
  return out.str();
}

struct NearMonth {
  const CalendarMonth* month;
  Seconds distance;
};
struct NearTerm {
  int year;
  int term;
  Seconds instant;
  Seconds distance;
};

std::vector<NearMonth> NearMidnightMonths(const Calendar& c) {
  std::vector<NearMonth> near;
  for (const CalendarMonth& m : c.months) {
    if (m.first > LastDay()) continue;
    const Seconds distance = FromMidnight(m.new_moon, ZoneOfMonth(m));
    if (distance >= -kNearMidnight && distance <= kNearMidnight) near.push_back({&m, distance});
  }
  return near;
}

std::vector<NearTerm> NearMidnightTerms(const Calendar& c) {
  std::vector<NearTerm> near;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    for (int term = 1; term <= 24; ++term) {
      const Seconds instant = c.Term(year, term);
      const Seconds distance = FromMidnight(instant, TermOffset(year));
      if (distance >= -kNearMidnight && distance <= kNearMidnight) {
        near.push_back({year, term, instant, distance});
      }
    }
  }
  return near;
}

// The month starts and term days after the last observation of ΔT (from
// 1 January of its year) to 2200 that an error of ΔT within two standard
// deviations of the model's could move to another day: those whose instant
// lies that close to midnight.  A larger ΔT puts an instant earlier in UT.
struct Uncertain {
  const CalendarMonth* month;  // or a term:
  int year;
  int term;
  Seconds instant;
  Seconds distance;
  double sigma;
  int sigmas;  // 1 or 2: within how many standard deviations it could move
};

double DecimalYear(Seconds instant) {
  return 1970.0 + static_cast<double>(instant) / 86400.0 / 365.2425;
}

std::int32_t FirstUncertainDay() {
  return static_cast<std::int32_t>(
      std::chrono::sys_days{std::chrono::year{sky::LastObservedDeltaTYear()} / 1 / 1}
          .time_since_epoch()
          .count());
}

std::vector<Uncertain> UncertainDays(const Calendar& c) {
  std::vector<Uncertain> list;
  const auto add = [&](const CalendarMonth* month, int year, int term, Seconds instant,
                       int offset) {
    const std::int32_t day = DayAt(instant, offset);
    if (day < FirstUncertainDay() || day > LastDay()) return;
    const Seconds distance = FromMidnight(instant, offset);
    const double sigma = sky::DeltaTSigma(DecimalYear(instant));
    const auto a = static_cast<double>(distance < 0 ? -distance : distance);
    if (a <= 2 * sigma) {
      list.push_back({month, year, term, instant, distance, sigma, a <= sigma ? 1 : 2});
    }
  };
  for (const CalendarMonth& m : c.months) add(&m, m.year, 0, m.new_moon, kChinaOffset);
  for (int year = sky::LastObservedDeltaTYear(); year <= kLastYear; ++year) {
    for (int term = 1; term <= 24; ++term)
      add(nullptr, year, term, c.Term(year, term), kChinaOffset);
  }
  std::sort(list.begin(), list.end(),
            [](const Uncertain& a, const Uncertain& b) { return a.instant < b.instant; });
  return list;
}

std::string ShowSigma(double sigma) {
  std::array<char, 32> text{};
  static_cast<void>(std::snprintf(text.data(), text.size(), "%.1f s", sigma));
  return text.data();
}

// What the calendar holds on a footnoted day: the month or term nearest it.
std::string AroundDay(const Calendar& c, int year, unsigned month, unsigned day) {
  const auto target = static_cast<std::int32_t>(std::chrono::sys_days{
      std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}}
                                                    .time_since_epoch()
                                                    .count());
  std::string text;
  for (const CalendarMonth& m : c.months) {
    if (m.first < target - 1 || m.first > target + 1) continue;
    text += "the " + ShowMonth(m) + " begins on " + ShowDay(m.first) + ", its new moon at " +
            ShowInstant(m.new_moon, kChinaOffset) + " UTC+8, " +
            ShowDistance(FromMidnight(m.new_moon, kChinaOffset)) + " midnight";
  }
  for (int term = 1; term <= 24; ++term) {
    const Seconds instant = c.Term(year, term);
    const std::int32_t d = DayAt(instant, kChinaOffset);
    const Seconds distance = FromMidnight(instant, kChinaOffset);
    if (d < target - 1 || d > target + 1 || distance < -kNearMidnight || distance > kNearMidnight) {
      continue;
    }
    if (!text.empty()) text += "; ";
    text += TermName(term) + " falls on " + ShowDay(d) + ", at " +
            ShowInstant(instant, kChinaOffset) + " UTC+8, " +
            ShowDistance(FromMidnight(instant, kChinaOffset)) + " midnight";
  }
  return text.empty() ? "no month begins and no term falls within a day of it" : text;
}

// The last year whose calendar is published: the near-midnight days up to it
// are checked against the published calendars.
constexpr int kLastPublishedYear = 2026;

// The compiled lunar table's first day of the month, where it holds one of
// the same number within two days.
std::string CompiledFirstDay(const CalendarMonth& m) {
  const std::vector<PublishedMonth> table = CompiledMonths();
  if (m.first < table.front().first || m.first > table.back().first) return "—";
  for (const PublishedMonth& p : table) {
    if (p.number == m.number && p.leap == m.leap && p.first >= m.first - 2 &&
        p.first <= m.first + 2) {
      return ShowDay(p.first);
    }
  }
  return "none";
}

std::string CompiledTermDayText(int year, int term) {
  const std::optional<std::int32_t> day = CompiledTermDay(year, term);
  return day ? ShowDay(*day) : "—";
}

// Which day the calendar gives a near-midnight day, and why.
std::string Decision(int year, bool published_day, bool table_agrees, bool has_table) {
  if (published_day) return "the published day, kept as a fact; the instant as computed";
  if (year > kLastPublishedYear) return "the instant's day (no calendar published yet)";
  if (!has_table) return "the instant's day";
  if (table_agrees) return "the instant's day, as published";
  if (year < kStandardTimeYear) {
    return "the instant's day at Beijing's meridian, the reckoning of the time (the table "
           "has 120°E's)";
  }
  return "the instant's day; the table departs from the sky (docs/calendar-data.md)";
}

std::string NearMidnightDoc(const Calendar& c) {
  std::ostringstream out;
  const std::vector<NearMonth> months = NearMidnightMonths(c);
  const std::vector<NearTerm> terms = NearMidnightTerms(c);
  out << R"(# New moons and solar terms near midnight

Generated by `generator/` (`nongli_generate`) with `include/nongli/calendar_data.h`
and `tests/near_midnight.h`: do not edit.

A month begins on the day that holds its new moon, and a solar term falls on
the day that holds the instant the Sun reaches its longitude, each day reckoned
at the meridian of its time: Beijing's local mean time (UTC+7:45:40) before
1929 (months beginning, terms of Gregorian years before 1929; those months are
the published ones), UTC+8 from 1929 on. Listed here are the month starts and
term days of 1900..2200 whose instant lies within 5 minutes of midnight: )"
      << months.size() << " month starts and " << terms.size() << R"( term days.
The ephemeris reproduces published instants to within a minute, and ΔT beyond
the present is a prediction (see `generator/README.md`): a published calendar
may put any of these on the other day.

Each day up to )"
      << kLastPublishedYear << R"( is checked against the published calendars the project holds:
the compiled tables of the dialogue (`data/compiled_tables.h`, 1901..2050;
their rows up to the present are the calendars as published, the later ones
were computed in advance). Where the published day is not the day of the
instant computed today, the calendar keeps the published day and the instant
as computed (`data/published_terms.h`; `SolarTermDayDepartsFromInstant`
says so): 1912 小雪, 1913 秋分 and 1979 大寒, the last within this list. The
Hong Kong Observatory's tables and notes are checked where the project can
cite them (the days at the end of this page); the examples of the national
standard (GB/T 33661-2017) are not held here, and no day is checked against
them. The days after )"
      << kLastPublishedYear << R"( follow the instant computed today.

## Month starts

| month | new moon | zone | from midnight | first day | compiled tables | the calendar gives |
|---|---|---|---|---|---|---|
)";
  for (const NearMonth& n : months) {
    const int zone = ZoneOfMonth(*n.month);
    const bool other = DayAt(n.month->new_moon, zone) != n.month->first;
    const std::string table = CompiledFirstDay(*n.month);
    out << "| " << ShowMonth(*n.month) << " | " << ShowInstant(n.month->new_moon, zone) << " | "
        << ZoneName(zone) << " | " << ShowDistance(n.distance) << " | " << ShowDay(n.month->first)
        << (other ? " (published)" : "") << " | " << table << " | "
        << (n.month->published
                ? std::string("the published month")
                : Decision(n.month->year, false, table == ShowDay(n.month->first), table != "—"))
        << " |\n";
  }
  out << R"(
## Solar terms

| year | term | instant | zone | from midnight | day | compiled tables | the calendar gives |
|---|---|---|---|---|---|---|---|
)";
  for (const NearTerm& n : terms) {
    const int zone = TermOffset(n.year);
    const std::string table = CompiledTermDayText(n.year, n.term);
    const std::string day = ShowDay(c.TermDay(n.year, n.term));
    const bool published = c.TermDayPublished(n.year, n.term);
    out << "| " << n.year << " | " << TermName(n.term) << " | " << ShowInstant(n.instant, zone)
        << " | " << ZoneName(zone) << " | " << ShowDistance(n.distance) << " | " << day
        << (published ? " (published)" : "") << " | " << table << " | "
        << Decision(n.year, published, table == day, table != "—") << " |\n";
  }
  const std::vector<Uncertain> uncertain = UncertainDays(c);
  const auto count = [&](bool months_wanted, int sigmas) {
    int n = 0;
    for (const Uncertain& u : uncertain) {
      if ((u.month != nullptr) == months_wanted && u.sigmas <= sigmas) ++n;
    }
    return n;
  };
  out << R"(
## What ΔT's uncertainty could move

ΔT is observed up to 1 January )"
      << sky::LastObservedDeltaTYear() << R"( and predicted after it, with a standard
error (σ) that grows from 0 to 2 s at 2030, 4 s at 2040, 6 s at 2050, 10 s
at 2100 and 20 s at 2200 (HM Nautical Almanac Office; see
`generator/README.md`). An instant as close to midnight as ΔT's error could
move to the other day: a larger ΔT puts it earlier.
From )"
      << ShowDay(FirstUncertainDay()) << R"( to 2200, within 1σ: )" << count(true, 1)
      << " month starts and " << count(false, 1) << R"( term days; within 2σ: )" << count(true, 2)
      << " month starts and " << count(false, 2) << R"( term days.
Every other month start and term day of those years stays on its day unless
ΔT errs by more than twice its stated σ.

| day | what | instant, UTC+8 | from midnight | σ there | could move within | to |
|---|---|---|---|---|---|---|
)";
  for (const Uncertain& u : uncertain) {
    const std::int32_t day = DayAt(u.instant, kChinaOffset);
    out << "| " << ShowDay(day) << " | "
        << (u.month != nullptr ? "the " + ShowMonth(*u.month) + " begins"
                               : std::to_string(u.year) + " " + TermName(u.term))
        << " | " << ShowInstant(u.instant, kChinaOffset) << " | " << ShowDistance(u.distance)
        << " | " << ShowSigma(u.sigma) << " | " << u.sigmas << "σ | "
        << ShowDay(u.distance < 0 ? day + 1 : day - 1) << " |\n";
  }
  out << R"(
## Hong Kong's tables

The Hong Kong Observatory's conversion tables (1901..2100,
https://www.hko.gov.hk/en/gts/time/conversion.htm) put the first day of the
9th month of 2057 on 2057-09-28, and footnote as possibly a day off the new
moons of 2057-09-28, 2089-09-04 and 2097-08-07 and the terms 冬至 2021, 春分
2051, 立春 2083 and 春分 2084. Here:

)";
  struct Footnoted {
    int year;
    unsigned month;
    unsigned day;
  };
  for (const Footnoted f : {Footnoted{2057, 9, 28}, Footnoted{2089, 9, 4}, Footnoted{2097, 8, 7},
                            Footnoted{2021, 12, 21}, Footnoted{2051, 3, 20}, Footnoted{2083, 2, 3},
                            Footnoted{2084, 3, 20}}) {
    out << "- " << f.year << '-' << (f.month < 10 ? "0" : "") << f.month << '-'
        << (f.day < 10 ? "0" : "") << f.day << ": " << AroundDay(c, f.year, f.month, f.day)
        << ".\n";
  }
  out << R"(
The Observatory's note "Which day is the Tuen Ng Festival for this year
(2013)?" (3 May 2013) puts the first day of the 5th month of 2013 on
2013-06-08, as its almanac and the official almanac of mainland China do,
where folk calendars (and the compiled tables) have 2013-06-09. Here: )"
      << AroundDay(c, 2013, 6, 8) << ".\n";
  return out.str();
}

std::string NearMidnightHeader(const Calendar& c) {
  std::ostringstream out;
  const auto ymd = [](std::int32_t day) {
    const std::chrono::year_month_day d{std::chrono::sys_days{std::chrono::days{day}}};
    return "{" + std::to_string(static_cast<int>(d.year())) + ", " +
           std::to_string(static_cast<unsigned>(d.month())) + ", " +
           std::to_string(static_cast<unsigned>(d.day())) + "}";
  };
  out << R"(// Generated by generator/ (nongli_generate) with include/nongli/calendar_data.h:
// do not edit.  The month starts and term days of 1900..2200 whose instant
// lies within 5 minutes of midnight at the meridian of its time (UTC+7:45:40
// before 1929, UTC+8 from 1929 on), with the day the calendar gives them; see
// docs/near-midnight.md.
#pragma once

// clang-format off
namespace nongli::testdata {

struct NearMidnightDay {
  int year;
  unsigned month;
  unsigned day;
};

// A lunar month and its first day.
struct NearMidnightMonth {
  int lunar_year;
  int number;
  bool leap;
  NearMidnightDay first;
  int seconds_from_midnight;  // of the new moon, negative before midnight
};

// Term 1..24 (小寒 ... 冬至) of a Gregorian year and its day.
struct NearMidnightTerm {
  int year;
  int term;
  NearMidnightDay day;
  int seconds_from_midnight;
};

inline constexpr NearMidnightMonth kNearMidnightMonths[] = {
)";
  for (const NearMonth& n : NearMidnightMonths(c)) {
    out << "    {" << n.month->year << ", " << n.month->number << ", "
        << (n.month->leap ? "true" : "false") << ", " << ymd(n.month->first) << ", " << n.distance
        << "},\n";
  }
  out << R"(};

inline constexpr NearMidnightTerm kNearMidnightTerms[] = {
)";
  for (const NearTerm& n : NearMidnightTerms(c)) {
    out << "    {" << n.year << ", " << n.term << ", " << ymd(c.TermDay(n.year, n.term)) << ", "
        << n.distance << "},\n";
  }
  out << R"(};

// The month starts and term days from 1 January of the last year of observed
// ΔT to 2200 whose day an error of ΔT within `sigmas` (1 or 2) standard
// deviations could move: the new moon's or the term's day (UTC+8), which
// month or term (term 0 for a month start), and the seconds from midnight.
struct UncertainDay {
  NearMidnightDay day;
  int year;  // the lunar year of the month, or the term's Gregorian year
  int month_or_term;
  bool is_month;
  int seconds_from_midnight;
  int sigmas;
};

inline constexpr UncertainDay kUncertainDays[] = {
)";
  for (const Uncertain& u : UncertainDays(c)) {
    out << "    {" << ymd(DayAt(u.instant, kChinaOffset)) << ", " << u.year << ", "
        << (u.month != nullptr ? u.month->number : u.term) << ", "
        << (u.month != nullptr ? "true" : "false") << ", " << u.distance << ", " << u.sigmas
        << "},\n";
  }
  out << R"(};

}  // namespace nongli::testdata
// clang-format on
)";
  return out.str();
}

void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

Calendar Generate(Timer& timer) {
  const sky::Ephemeris ephemeris = sky::Compute(kFirstSkyYear, kLastSkyYear);
  timer.Lap("ephemeris");
  Calendar calendar = BuildCalendar(ephemeris);
  timer.Lap("calendar");
  return calendar;
}

// China's calendar and, from the same instants, Korea's and Vietnam's.
struct Calendars {
  Calendar china;
  Calendar korea;
  Calendar vietnam;
};

Calendars GenerateAll(Timer& timer) {
  const sky::Ephemeris ephemeris = sky::Compute(kFirstSkyYear, kLastSkyYear);
  timer.Lap("ephemeris");
  Calendar china = BuildCalendar(ephemeris);
  // Korea kept China's months before 1912; Vietnam's are the sky's throughout.
  Calendar korea = BuildSkyCalendar(ephemeris, KoreaZone, china, KoreaOwnMonthsFrom());
  Calendar vietnam = BuildSkyCalendar(ephemeris, VietnamZone, china, kFirstDay);
  Calendars c{std::move(china), std::move(korea), std::move(vietnam)};
  timer.Lap("calendars");
  return c;
}

constexpr MonthsHeader kKoreaMonths{
    R"(// Korea's lunar months of 1900..2200, generated by generator/ (nongli_generate)
// from the same new moons and terms as China's (instant_data.h), the days
// reckoned at Korea's meridians (data/meridians.h: UTC+9 from 1912, UTC+8:30
// from 1954-03-21 to 1961-08-09); the months beginning before 1912 are China's
// as published, which Korea kept.  Do not edit: the test command regenerates
// it and fails on any difference.
)",
    "nongli::data::korea"};

constexpr MonthsHeader kVietnamMonths{
    R"(// Vietnam's lunar months of 1900..2200, generated by generator/ (nongli_generate)
// from the same new moons and terms as China's (instant_data.h), the days
// reckoned at Vietnam's meridians (data/meridians.h: UTC+8 before 1968-01-01,
// UTC+7 from then on).  Do not edit: the test command regenerates it and
// fails on any difference.
)",
    "nongli::data::vietnam"};

// Where another country's months differ from China's: the months of its
// calendar from `from` to `last_day` (days) whose first day, number or leap mark is not
// China's for the same new moon, and the new years that differ.
void CompareWithChina(const Calendar& china, const Calendar& other, std::int32_t from,
                      std::int32_t last_day, const ZoneAt& zone) {
  int months = 0;
  int other_day = 0;
  int other_number = 0;
  for (const CalendarMonth& m : other.months) {
    if (m.first < from || m.first > last_day) continue;
    ++months;
    const CalendarMonth* c = nullptr;
    for (const CalendarMonth& x : china.months) {
      if (x.new_moon == m.new_moon) c = &x;
    }
    if (c == nullptr) throw std::runtime_error("no Chinese month for " + ShowMonth(m));
    const bool day = c->first != m.first;
    const bool number = c->number != m.number || c->leap != m.leap || c->year != m.year;
    other_day += day ? 1 : 0;
    other_number += number ? 1 : 0;
    if (day || number) {
      std::cout << (day ? "day " : "    ") << (number ? "number " : "       ") << ShowMonth(m)
                << " from " << ShowDay(m.first) << "; China: " << ShowMonth(*c) << " from "
                << ShowDay(c->first) << "; new moon " << ShowInstant(m.new_moon, zone(m.new_moon))
                << ' ' << ShowZone(zone(m.new_moon)) << '\n';
    }
  }
  std::cout << months << " months, " << other_day << " begin on another day, " << other_number
            << " numbered otherwise\n";
  for (std::size_t y = 0; y < other.year_leap_month.size(); ++y) {
    const int year = kFirstLunarYear + static_cast<int>(y);
    if (other.year_leap_month[y] != china.year_leap_month[y]) {
      std::cout << "leap month of " << year << ": " << other.year_leap_month[y] << ", China "
                << china.year_leap_month[y] << '\n';
    }
  }
}

// The month starts and term days of 1900..2200 that differ between two
// calendars.
void CompareCalendars(const Calendar& a, const Calendar& b) {
  const std::int32_t last_day = LastDay();
  int moved = 0;
  for (std::size_t i = 0; i < a.months.size() && i < b.months.size(); ++i) {
    const CalendarMonth& x = a.months[i];
    const CalendarMonth& y = b.months[i];
    if (x.first > last_day) break;
    if (x.first == y.first && x.number == y.number && x.leap == y.leap) continue;
    ++moved;
    std::cout << "month: " << ShowMonth(x) << " from " << ShowDay(x.first) << " becomes "
              << ShowMonth(y) << " from " << ShowDay(y.first) << " (new moon "
              << ShowInstant(x.new_moon, ZoneOfMonth(x)) << ' ' << ZoneName(ZoneOfMonth(x))
              << ", then " << ShowInstant(y.new_moon, ZoneOfMonth(y)) << ")\n";
  }
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    for (int term = 1; term <= 24; ++term) {
      const int zone = TermOffset(year);
      const Seconds x = a.Term(year, term);
      const Seconds y = b.Term(year, term);
      if (a.TermDay(year, term) == b.TermDay(year, term)) continue;
      ++moved;
      std::cout << "term: " << year << ' ' << TermName(term) << " on "
                << ShowDay(a.TermDay(year, term)) << " becomes " << ShowDay(b.TermDay(year, term))
                << " (" << ShowInstant(x, zone) << ' ' << ZoneName(zone) << ", then "
                << ShowInstant(y, zone) << ")\n";
    }
  }
  std::cout << moved << " moved\n";
}

// The ephemeris with another ΔT: each instant in UT is the same instant in
// TT less ΔT, so it comes earlier by what ΔT grows, `more(year)` seconds.
template <class More>
sky::Ephemeris WithMoreDeltaT(sky::Ephemeris e, const More& more) {
  const auto shift = [&](sky::JulianDay jd) {
    return jd - more(2000.0 + (jd - 2451545.0) / 365.2425) / 86400.0;
  };
  for (sky::JulianDay& jd : e.new_moons) jd = shift(jd);
  for (sky::Term& t : e.terms) t.instant = shift(t.instant);
  return e;
}

// Term days of 1901..1928 at Beijing's meridian against the compiled table,
// and the months before 1929 whose published first day is not the sky's.
void CompareCompiled(const Calendar& c) {
  for (int year = 1901; year < kStandardTimeYear; ++year) {
    for (int term = 1; term <= 24; ++term) {
      const Seconds instant = c.Term(year, term);
      const std::int32_t day = DayAt(instant, kBeijingOffset);
      const std::int32_t table = *CompiledTermDay(year, term);
      if (day == table) continue;
      std::cout << "term: " << year << ' ' << TermName(term) << ": table " << ShowDay(table)
                << ", here " << ShowDay(day) << " (" << ShowInstant(instant, kBeijingOffset)
                << " UTC+7:45:40, " << ShowDistance(FromMidnight(instant, kBeijingOffset))
                << " midnight; " << ShowInstant(instant, kChinaOffset) << " UTC+8)\n";
    }
  }
  for (const CalendarMonth& m : c.months) {
    if (!m.published) break;
    const std::int32_t sky_day = DayAt(m.new_moon, kBeijingOffset);
    if (sky_day == m.first) continue;
    std::cout << "month: " << ShowMonth(m) << " published from " << ShowDay(m.first)
              << ", new moon " << ShowInstant(m.new_moon, kBeijingOffset) << " UTC+7:45:40 ("
              << ShowInstant(m.new_moon, kChinaOffset) << " UTC+8)\n";
  }
  for (const CalendarMonth& s : c.sky_before_1929) {
    for (const CalendarMonth& m : c.months) {
      if (m.new_moon == s.new_moon && (m.number != s.number || m.leap != s.leap)) {
        std::cout << "numbering: published " << ShowMonth(m) << ", the sky's " << ShowMonth(s)
                  << '\n';
      }
    }
  }
}

std::filesystem::path HolidaysFile() {
  return std::filesystem::path(NONGLI_SOURCE_DIR) / "data/holidays.txt";
}
const char* const kHolidaysHeader = "include/nongli/holiday_data.h";

int Run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  Timer timer;
  if (args.size() == 2 && args[0] == "--holidays") {
    Write(std::filesystem::path(args[1]) / kHolidaysHeader,
          HolidayDataHeader(ReadHolidays(HolidaysFile())));
    return 0;
  }
  if (args.size() == 2 && args[0] == "--delta-t") {
    const double extra = std::stod(args[1]);
    const sky::Ephemeris ephemeris = sky::Compute(kFirstSkyYear, kLastSkyYear);
    timer.Lap("ephemeris");
    std::cout << "ΔT + " << args[1] << " s:\n";
    CompareCalendars(BuildCalendar(ephemeris),
                     BuildCalendar(WithMoreDeltaT(ephemeris, [&](double) { return extra; }),
                                   /*what_if=*/true));
    return 0;
  }
  if (args.size() == 1 && args[0] == "--observed-delta-t") {
    const sky::Ephemeris ephemeris = sky::Compute(kFirstSkyYear, kLastSkyYear);
    timer.Lap("ephemeris");
    std::cout << "polynomial ΔT, then observed ΔT:\n";
    const auto polynomial = [](double year) {
      return sky::PolynomialDeltaTForYear(year) - sky::DeltaTForYear(year);
    };
    CompareCalendars(BuildCalendar(WithMoreDeltaT(ephemeris, polynomial), /*what_if=*/true),
                     BuildCalendar(ephemeris));
    return 0;
  }
  if (args.size() == 1 && args[0] == "--delta-t-table") {
    // ΔT every tenth of a year over the sky's years, for another ephemeris to
    // be given the same Earth rotation.
    for (int tenth = kFirstSkyYear * 10; tenth <= (kLastSkyYear + 1) * 10; ++tenth) {
      const double year = tenth / 10.0;
      std::cout << year << ' ' << sky::DeltaTForYear(year) << '\n';
    }
    return 0;
  }
  if (args.size() == 1 && args[0] == "--regional") {
    const Calendars c = GenerateAll(timer);
    std::cout << "Korea from 1929:\n";
    CompareWithChina(c.china, c.korea, kStandardTimeDay, LastDay(), KoreaZone);
    std::cout << "Korea 1900..1928:\n";
    CompareWithChina(c.china, c.korea, kFirstDay, kStandardTimeDay - 1, KoreaZone);
    std::cout << "Vietnam from 1968:\n";
    CompareWithChina(c.china, c.vietnam, kVietnam1968, LastDay(), VietnamZone);
    std::cout << "Vietnam 1900..1967:\n";
    CompareWithChina(c.china, c.vietnam, kFirstDay, kVietnam1968 - 1, VietnamZone);
    return 0;
  }
  if (args.size() == 1 && args[0] == "--compiled-terms") {
    CompareCompiled(Generate(timer));
    return 0;
  }
  if (args.size() != 1 || args[0].empty() || args[0][0] == '-') {
    std::cerr << "usage: nongli_generate DIR | --holidays DIR | --delta-t SECONDS | "
                 "--observed-delta-t | --compiled-terms | --regional | --delta-t-table\n";
    return 2;
  }
  // The holidays first: a fault in their file stops the run before the sky.
  const std::string holidays = HolidayDataHeader(ReadHolidays(HolidaysFile()));
  const Calendars calendars = GenerateAll(timer);
  const Calendar& calendar = calendars.china;
  const std::filesystem::path dir = args[0];
  Write(dir / kHolidaysHeader, holidays);
  Write(dir / "include/nongli/calendar_data.h", CalendarData(calendar, kChinaMonths));
  Write(dir / "include/nongli/korea_data.h", CalendarData(calendars.korea, kKoreaMonths));
  Write(dir / "include/nongli/vietnam_data.h", CalendarData(calendars.vietnam, kVietnamMonths));
  Write(dir / "include/nongli/instant_data.h", InstantData(calendar));
  Write(dir / "include/nongli/pentad_data.h", PentadData(calendar));
  Write(dir / "docs/near-midnight.md", NearMidnightDoc(calendar));
  Write(dir / "tests/near_midnight.h", NearMidnightHeader(calendar));
  Write(dir / "dialogue/report/compiled_departures.h", CompiledDeparturesHeader(calendar));
  timer.Lap("output");
  return 0;
}

}  // namespace
}  // namespace nongli::generator

int main(int argc, char** argv) {
  try {
    return nongli::generator::Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "nongli_generate: " << e.what() << '\n';
    return 1;
  }
}
