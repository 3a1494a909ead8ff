// The calendar as the sky gives it, for checking the compiled tables: new
// moons and the Sun's passages through multiples of 15 degrees of apparent
// longitude, from libnova's VSOP87 (Sun) and ELP 2000-82B (Moon), and the
// Chinese lunar calendar built from them by its rules.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nongli::sky {

// An instant as a Julian day in Universal Time.
using JulianDay = double;

// ΔT = TT - UT in seconds (Espenak and Meeus's polynomials, 1900..2050).
double DeltaT(JulianDay jd);

// Apparent geocentric ecliptic longitude of date, in degrees, at a Julian
// day in Terrestrial Time: J2000 positions precessed to the date, with
// nutation, and for the Sun its annual aberration.
double SunLongitude(double jde);
double MoonLongitude(double jde);
// The same from the lunar series' terms down to `precision` only (0: all).
double MoonLongitude(double jde, double precision);

// The new moon nearest to `guess`, and the instant the Sun's apparent
// longitude reaches `longitude` nearest to `guess`.
JulianDay NewMoonNear(JulianDay guess);
JulianDay SunReachesNear(double longitude, JulianDay guess);

// The apparent longitude at which term 1..24 begins: 小寒 285° ... 冬至 270°.
double TermLongitude(int term);

// How the day of an instant is reckoned.
enum class Meridian {
  kChinaStandardTime,  // UTC+8, 120°E
  kBeijingMeanTime,    // UTC+7:45:40, Beijing's local mean time, before 1929
};
inline constexpr int kBeijingOffsetSeconds = 7 * 3600 + 45 * 60 + 40;
int OffsetSeconds(Meridian meridian);

// The civil day that holds the instant at the meridian, and the seconds from
// the nearest midnight (negative before it).
std::chrono::sys_days CivilDay(JulianDay jd, Meridian meridian);
double SecondsFromMidnight(JulianDay jd, Meridian meridian);

// "1989-08-02 00:05:32"
std::string ShowInstant(JulianDay jd, Meridian meridian);
std::string ShowDay(std::chrono::sys_days day);

struct Month {
  std::chrono::sys_days first;
  JulianDay new_moon = 0;
  int number = 0;  // 1..12; 0 outside the years numbered
  bool leap = false;
};

struct Term {
  int year;
  int term;  // 1..24
  JulianDay instant;
};

// Every new moon and term instant from late 1899 to early 2052.
struct Ephemeris {
  std::vector<JulianDay> new_moons;
  std::vector<Term> terms;
};
const Ephemeris& Compute();

// The lunar months from the 11th month of 1899 on, by the rules: a month
// begins on the day of its new moon; the month holding the winter solstice is
// the 11th; in a year from one 11th month to the next that holds 13 months,
// the first month without a major term (the terms at multiples of 30°) is the
// leap month.  Days are reckoned at `meridian`; before 1929 with
// `before_1929` instead.
std::vector<Month> LunarMonths(const Ephemeris& ephemeris, Meridian before_1929,
                               Meridian meridian = Meridian::kChinaStandardTime);

// The month that holds the day, if any.
const Month* MonthOf(const std::vector<Month>& months, std::chrono::sys_days day);

}  // namespace nongli::sky
