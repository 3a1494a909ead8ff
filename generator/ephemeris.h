// The sky the calendar is computed from: new moons and the Sun's passages
// through multiples of 15 degrees of apparent longitude, from libnova's VSOP87
// (Sun) and ELP 2000-82B (Moon), and the Chinese lunar calendar built from
// them by its rules.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace nongli::sky {

// An instant as a Julian day in Universal Time.
using JulianDay = double;

// ΔT = TT - UT in seconds at a decimal Gregorian year, one continuous model:
// the observed values of 1 January 1898..2026 (data/delta_t.h), linear
// between them (the value of 1898 before it); after the last one the
// long-term model below, reached over kDeltaTBlendYears from the observed
// trend (the last value, and the slope of the last year) with the weight
// 3x² - 2x³, so that value and slope run on at both ends.
double DeltaTForYear(double year);
inline constexpr double kDeltaTBlendYears = 10;
int LastObservedDeltaTYear();
// The long-term model: the length of the day of Morrison, Stephenson,
// Hohenkerk and Zawilski (2021), 1.72 t - 3.5 sin(2 pi (t + 0.75) / 14) ms
// over 86400 s, t = (y - 1825) / 100, summed over the days from the last
// observed value on.
double LongTermDeltaT(double year);
// The standard error of ΔT at the year: 0 up to the last observation, then
// linear through the predicted errors of data/delta_t.h.
double DeltaTSigma(double year);
// The model the calendar was computed with before the observed values:
// Espenak and Meeus's polynomials up to 2050 (from 1860 on), then
// -20 + 32 u² - 0.5628 (2150 - y) up to 2150 and -20 + 32 u² after it,
// u = (y - 1820) / 100.  Kept to list what the observed values moved.
double PolynomialDeltaTForYear(double year);
// The same at an instant: the year is 2000 + (jd - J2000) / 365.2425.
double DeltaT(JulianDay jd);

// Apparent geocentric ecliptic longitude of date, in degrees, at a Julian
// day in Terrestrial Time: J2000 positions precessed to the date, with
// nutation, and for the Sun its annual aberration.
double SunLongitude(double jde);
double MoonLongitude(double jde);
// The same from the lunar series' terms down to `precision` only (0: all).
double MoonLongitude(double jde, double precision);

// The new moon nearest to `guess`, and the instant the Sun's apparent
// longitude reaches `longitude` nearest to `guess`.  `extra_delta_t` seconds
// are added to ΔT, to see what an error in it would move.
JulianDay NewMoonNear(JulianDay guess, double extra_delta_t = 0.0);
JulianDay SunReachesNear(double longitude, JulianDay guess, double extra_delta_t = 0.0);

// The apparent longitude at which term 1..24 begins: 小寒 285° ... 冬至 270°.
double TermLongitude(int term);

// Julian day of 00:00 UT of a day, and the instant as seconds since
// 1970-01-01 00:00 UTC rounded to the nearest second.
JulianDay JulianDayOf(std::chrono::sys_days day);
long long RoundedSeconds(JulianDay jd);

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

// Every term of the Gregorian years first_year..last_year, and every new moon
// from 1 November of first_year to 1 February after last_year, in order.
struct Ephemeris {
  std::vector<JulianDay> new_moons;
  std::vector<Term> terms;
};
Ephemeris Compute(int first_year, int last_year, double extra_delta_t = 0.0);

// The lunar months from the first one holding a winter solstice on, by the
// rules: a month begins on the day of its new moon; the month holding the
// winter solstice is the 11th; in a year from one 11th month to the next that
// holds 13 months, the first month without a major term (the terms at
// multiples of 30°) is the leap month.  Days are reckoned at `meridian`;
// before 1929 with `before_1929` instead.
std::vector<Month> LunarMonths(const Ephemeris& ephemeris, Meridian before_1929,
                               Meridian meridian = Meridian::kChinaStandardTime);

// The month that holds the day, if any.
const Month* MonthOf(const std::vector<Month>& months, std::chrono::sys_days day);

}  // namespace nongli::sky
