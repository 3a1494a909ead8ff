// The calendar of 1900..2200 from the sky and the published months: what the
// generated data holds, built and checked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "compiled_tables.h"
#include "ephemeris.h"

namespace nongli::generator {

// Instants are seconds since 1970-01-01 00:00:00 UTC, rounded to the second;
// days are days since 1970-01-01.
using Seconds = long long;

inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2200;
// The lunar years described: the one whose 12th month holds 1900-01-01 on.
inline constexpr int kFirstLunarYear = kFirstYear - 1;
inline constexpr int kLunarYears = kLastYear - kFirstLunarYear + 1;
// Gregorian years of the terms: the same.
inline constexpr int kFirstTermYear = kFirstLunarYear;
// The sky that is computed: one year more at each end, for the winter
// solstices that number the first and the last months.
inline constexpr int kFirstSkyYear = kFirstLunarYear - 1;
inline constexpr int kLastSkyYear = kLastYear + 1;
// Before this day (1929-01-01) the day was reckoned at Beijing's meridian.
inline constexpr std::int32_t kStandardTimeDay = -14975;
inline constexpr int kStandardTimeYear = 1929;
inline constexpr int kChinaOffset = 8 * 3600;
inline constexpr int kBeijingOffset = sky::kBeijingOffsetSeconds;

// The day that holds an instant at a zone `offset` seconds east of Greenwich.
std::int32_t DayAt(Seconds instant, int offset);
// The zone a term of the Gregorian year is reckoned in.
int TermOffset(int year);
// The zone of the day of a new moon: 120°E when that gives 1929 or later.
int NewMoonOffset(Seconds instant);

// The zone, seconds east of Greenwich, at which the day of an instant is
// reckoned.
using ZoneAt = std::function<int(Seconds)>;

struct CalendarMonth {
  std::int32_t first = 0;  // the first day
  int number = 0;          // 1..12
  bool leap = false;
  int year = 0;            // the lunar year
  Seconds new_moon = 0;    // the new moon that begins it
  bool published = false;  // the first day is the published one (months before 1929)
};

struct Calendar {
  // From the 12th month of 1899 to the month after the one holding
  // 2200-12-31.
  std::vector<CalendarMonth> months;
  // Per lunar year 1899..2200: where its 1st month stands in `months`
  // (negative before the first), and the month its leap month follows (0).
  std::vector<int> year_first_month;
  std::vector<int> year_leap_month;
  // The first days of lunar years 1899 and 2201 (from the sky's months), the
  // new years just outside `months`: the first and the last lunar year of the
  // calendar are whole with them.
  std::int32_t first_year_new_year = 0;
  std::int32_t after_last_year_new_year = 0;
  // Per Gregorian year 1899..2200 and term 1..24: the instant.
  std::vector<Seconds> terms;
  // The months the sky alone gives before 1929 (at Beijing's meridian), from
  // the 11th month of 1898 to the last one before 1929.
  std::vector<CalendarMonth> sky_before_1929;
  // The month estimate: the month holding day d (days since 1900-01-01) is
  // k or k - 1, k = (d * scale + offset) >> 32.
  std::uint64_t estimate_scale = 0;
  std::uint64_t estimate_offset = 0;

  // The term days kept as published where the instant falls on another
  // day (data/published_terms.h), checked against the compiled term table.
  std::vector<PublishedTermDay> published_term_days;

  Seconds Term(int year, int term) const {
    return terms[static_cast<std::size_t>((year - kFirstTermYear) * 24 + term - 1)];
  }
  // The term's day: the published one where it is kept, else the day of the
  // instant at the meridian of its time.
  std::int32_t TermDay(int year, int term) const;
  bool TermDayPublished(int year, int term) const;
};

// Builds the calendar from the ephemeris (computed for kFirstSkyYear ..
// kLastSkyYear) and checks it: the published and computed months join, every
// month lasts 29 or 30 days and follows its predecessor's number, every lunar
// year holds 12 or 13 months, the month estimate holds on every day.  Throws
// std::runtime_error on any failure.
// `what_if`: the ephemeris with another ΔT, for the reports; a published term
// day need not then be the day after its instant's.
Calendar BuildCalendar(const sky::Ephemeris& ephemeris, bool what_if = false);

// The calendar of the same sky by the same rules, its days reckoned at `zone`
// (another country's meridians), from the month holding 1900-01-01 (in lunar
// year 1899) to the month after the one holding 2200-12-31; the months that
// begin before `own_from` (a day) are `before`'s, which the sky's months must
// join as China's published months join the sky's.  Checked as
// BuildCalendar's.
Calendar BuildSkyCalendar(const sky::Ephemeris& ephemeris, const ZoneAt& zone,
                          const Calendar& before, std::int32_t own_from);

// "2057-09-29 00:00:12" at the zone, "2057-09-29".
std::string ShowInstant(Seconds instant, int offset);
std::string ShowDay(std::int32_t day);
// "3rd month of 1989", "leap 8th month of 1900"
std::string ShowMonth(const CalendarMonth& month);
// The name of term 1..24 (小寒 ... 冬至), as the library names it.
std::string TermName(int term);

}  // namespace nongli::generator
