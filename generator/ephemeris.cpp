#include "ephemeris.h"

#include <libnova/lunar.h>
#include <libnova/nutation.h>
#include <libnova/solar.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "data/delta_t.h"
#include "lunar_rules.h"
#include "nongli/iso_date.h"

namespace nongli::sky {

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDegree = M_PI / 180.0;
constexpr double kArcSecond = kDegree / 3600.0;
constexpr double kUnixEpoch = 2440587.5;  // 1970-01-01 00:00 UT

double Normalize180(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  if (degrees > 180.0) degrees -= 360.0;
  if (degrees <= -180.0) degrees += 360.0;
  return degrees;
}

double Normalize360(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  return degrees < 0 ? degrees + 360.0 : degrees;
}

// Ecliptic coordinates referred to J2000 precessed to the ecliptic and
// equinox of date (Meeus, Astronomical Algorithms, 21.5 and 21.6).
void PrecessFromJ2000(double jde, double& longitude, double& latitude) {
  const double t = (jde - kJ2000) / 36525.0;
  const double eta = (47.0029 * t - 0.03302 * t * t + 0.000060 * t * t * t) * kArcSecond;
  const double pi = 174.876384 * kDegree + (-869.8089 * t + 0.03536 * t * t) * kArcSecond;
  const double p = (5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) * kArcSecond;
  const double l = longitude * kDegree;
  const double b = latitude * kDegree;
  const double a = std::cos(eta) * std::cos(b) * std::sin(pi - l) - std::sin(eta) * std::sin(b);
  const double bb = std::cos(b) * std::cos(pi - l);
  const double c = std::cos(eta) * std::sin(b) + std::sin(eta) * std::cos(b) * std::sin(pi - l);
  longitude = (p + pi - std::atan2(a, bb)) / kDegree;
  latitude = std::asin(c) / kDegree;
}

double NutationInLongitude(double jde) {
  ln_nutation nutation{};
  ln_get_nutation(jde, &nutation);
  return nutation.longitude;
}

constexpr double kYearDays = 365.2425;

}  // namespace

double PolynomialDeltaTForYear(double y) {
  // Espenak and Meeus, "Five Millennium Canon of Solar Eclipses" (2006).
  if (y < 1900) {
    const double t = y - 1860;
    return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t -
           0.0004473624 * t * t * t * t + t * t * t * t * t / 233174;
  }
  if (y < 1920) {
    const double t = y - 1900;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
           0.000197 * t * t * t * t;
  }
  if (y < 1941) {
    const double t = y - 1920;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
  }
  if (y < 1961) {
    const double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
  }
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
           0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  // The long-term parabola, bent between 2050 and 2150 to meet the polynomial
  // above: 93 s at 2050, 328 s at 2150.
  const double u = (y - 1820) / 100;
  if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
  return -20 + 32 * u * u;
}

namespace {

const observed::DeltaT& FirstObserved() { return observed::kDeltaT[0]; }
const observed::DeltaT& LastObserved() {
  return observed::kDeltaT[std::size(observed::kDeltaT) - 1];
}

// The observed trend at the last observation: the slope of the last year.
double LastObservedSlope() {
  return LastObserved().seconds - observed::kDeltaT[std::size(observed::kDeltaT) - 2].seconds;
}

// Morrison, Stephenson, Hohenkerk and Zawilski (2021): the length of the day
// exceeds 86400 s by 1.72 t - 3.5 sin(2 pi (t + 0.75) / 14) ms, t = (y - 1825)
// / 100.  Summed over the days (365.25 a year) it gives ΔT up to a constant:
// 31.4115 t² + (36.525 * 3.5 * 14 / (2 pi)) cos(2 pi (t + 0.75) / 14).
double IntegratedLengthOfDay(double y) {
  const double t = (y - 1825) / 100;
  constexpr double kTwoPi = 2 * M_PI;
  return 36.525 * 1.72 / 2 * t * t +
         36.525 * 3.5 * 14 / kTwoPi * std::cos(kTwoPi * (t + 0.75) / 14);
}

}  // namespace

int LastObservedDeltaTYear() { return LastObserved().year; }

double LongTermDeltaT(double y) {
  return IntegratedLengthOfDay(y) - IntegratedLengthOfDay(LastObserved().year) +
         LastObserved().seconds;
}

double DeltaTForYear(double y) {
  const double first = FirstObserved().year;
  const double last = LastObserved().year;
  if (y <= first) return FirstObserved().seconds;
  if (y < last) {
    const auto i = static_cast<std::size_t>(std::floor(y - first));
    const observed::DeltaT& a = observed::kDeltaT[i];
    const observed::DeltaT& b = observed::kDeltaT[i + 1];
    return a.seconds + (b.seconds - a.seconds) * (y - a.year);
  }
  if (y >= last + kDeltaTBlendYears) return LongTermDeltaT(y);
  // From the observed trend (the last value and the last year's slope) into
  // the long-term model: w = 3x² - 2x³ takes value and slope from the one to
  // the other.
  const double x = (y - last) / kDeltaTBlendYears;
  const double w = x * x * (3 - 2 * x);
  const double trend = LastObserved().seconds + LastObservedSlope() * (y - last);
  return (1 - w) * trend + w * LongTermDeltaT(y);
}

double DeltaTSigma(double y) {
  const double last = LastObserved().year;
  if (y <= last) return 0.0;
  double from_year = last;
  double from_sigma = 0.0;
  for (const observed::DeltaTError& e : observed::kPredictedDeltaTError) {
    if (y <= e.year) {
      return from_sigma + (e.sigma - from_sigma) * (y - from_year) / (e.year - from_year);
    }
    from_year = e.year;
    from_sigma = e.sigma;
  }
  return from_sigma;
}

double DeltaT(JulianDay jd) { return DeltaTForYear(2000.0 + (jd - kJ2000) / kYearDays); }

double SunLongitude(double jde) {
  // libnova gives the geometric position referred to J2000.
  ln_helio_posn sun{};
  ln_get_solar_geom_coords(jde, &sun);
  double longitude = sun.L;
  double latitude = sun.B;
  PrecessFromJ2000(jde, longitude, latitude);
  const double aberration = 20.4898 / 3600.0 / sun.R;
  return Normalize360(longitude + NutationInLongitude(jde) - aberration);
}

double MoonLongitude(double jde) { return MoonLongitude(jde, 0.0); }

double MoonLongitude(double jde, double precision) {
  // ELP 2000-82B, referred to J2000.
  ln_lnlat_posn moon{};
  ln_get_lunar_ecl_coords(jde, &moon, precision);
  double longitude = moon.lng;
  double latitude = moon.lat;
  PrecessFromJ2000(jde, longitude, latitude);
  return Normalize360(longitude + NutationInLongitude(jde));
}

namespace {

// Newton's method on f(jde) = 0 in Universal Time, f's slope given in degrees
// a day.
template <typename F>
JulianDay Solve(F f, double slope, JulianDay guess, double extra_delta_t) {
  JulianDay jd = guess;
  for (int i = 0; i < 30; ++i) {
    const double step = -f(jd + (DeltaT(jd) + extra_delta_t) / 86400.0) / slope;
    jd += step;
    if (std::fabs(step) < 1e-8) return jd;
  }
  throw std::runtime_error("no convergence");
}

}  // namespace

JulianDay NewMoonNear(JulianDay guess, double extra_delta_t) {
  // The full lunar series costs 2 ms an evaluation: converge on its terms down
  // to 1e-4 (within 90"), then take one Newton step with all of them.
  const auto elongation = [](double jde, double precision) {
    return Normalize180(MoonLongitude(jde, precision) - SunLongitude(jde));
  };
  constexpr double kMeanSlope = 12.19;  // degrees a day
  JulianDay jd =
      Solve([&](double jde) { return elongation(jde, 1e-4); }, kMeanSlope, guess, extra_delta_t);
  const double jde = jd + (DeltaT(jd) + extra_delta_t) / 86400.0;
  constexpr double kHour = 1.0 / 24.0;
  const double slope =
      Normalize180(elongation(jde + kHour, 1e-4) - elongation(jde - kHour, 1e-4)) / (2 * kHour);
  const double step = -elongation(jde, 0.0) / slope;
  if (std::fabs(step) > 0.01) throw std::runtime_error("the full lunar series disagrees");
  return jd + step;
}

JulianDay SunReachesNear(double longitude, JulianDay guess, double extra_delta_t) {
  return Solve([longitude](double jde) { return Normalize180(SunLongitude(jde) - longitude); },
               0.9856, guess, extra_delta_t);
}

double TermLongitude(int term) { return std::fmod(285.0 + 15.0 * (term - 1), 360.0); }

int OffsetSeconds(Meridian meridian) {
  return meridian == Meridian::kChinaStandardTime ? 8 * 3600 : kBeijingOffsetSeconds;
}

namespace {
double LocalDays(JulianDay jd, Meridian meridian) {
  return jd - kUnixEpoch + OffsetSeconds(meridian) / 86400.0;
}
}  // namespace

std::chrono::sys_days CivilDay(JulianDay jd, Meridian meridian) {
  return std::chrono::sys_days{
      std::chrono::days{static_cast<int>(std::floor(LocalDays(jd, meridian)))}};
}

double SecondsFromMidnight(JulianDay jd, Meridian meridian) {
  const double local = LocalDays(jd, meridian);
  return (local - std::round(local)) * 86400.0;
}

std::string ShowDay(std::chrono::sys_days day) { return IsoDate(std::chrono::year_month_day{day}); }

std::string ShowInstant(JulianDay jd, Meridian meridian) {
  const double local = LocalDays(jd, meridian);
  const std::chrono::sys_days day{std::chrono::days{static_cast<int>(std::floor(local))}};
  const auto seconds = static_cast<long>(std::floor((local - std::floor(local)) * 86400.0));
  std::array<char, 64> time{};
  static_cast<void>(std::snprintf(time.data(), time.size(), " %02ld:%02ld:%02ld", seconds / 3600,
                                  seconds / 60 % 60, seconds % 60));
  return ShowDay(day) + time.data();
}

JulianDay JulianDayOf(std::chrono::sys_days day) {
  return kUnixEpoch + static_cast<double>(day.time_since_epoch().count());
}

long long RoundedSeconds(JulianDay jd) { return std::llround((jd - kUnixEpoch) * 86400.0); }

Ephemeris Compute(int first_year, int last_year, double extra_delta_t) {
  using std::chrono::day;
  using std::chrono::month;
  using std::chrono::year;
  Ephemeris e;
  // Mean new moons (Meeus 49.1), each within a day of the true one.
  constexpr double kMeanNewMoon = 2451550.09766;
  constexpr double kMeanMonth = 29.530588861;
  const JulianDay from = JulianDayOf(year{first_year} / 11 / 1);
  const JulianDay to = JulianDayOf(year{last_year + 1} / 2 / 1);
  for (auto k = static_cast<int>(std::ceil((from - kMeanNewMoon) / kMeanMonth));
       kMeanNewMoon + kMeanMonth * k < to; ++k) {
    e.new_moons.push_back(NewMoonNear(kMeanNewMoon + kMeanMonth * k, extra_delta_t));
  }
  for (int y = first_year; y <= last_year; ++y) {
    for (int term = 1; term <= 24; ++term) {
      // Each term falls near the 6th or the 21st of its month.
      const auto m = static_cast<unsigned>(term + 1) / 2;
      const JulianDay guess = JulianDayOf(year{y} / month{m} / day{term % 2 == 1 ? 6U : 21U});
      e.terms.push_back({y, term, SunReachesNear(TermLongitude(term), guess, extra_delta_t)});
    }
  }
  return e;
}

namespace {

// The first month that begins after the day.
std::vector<Month>::const_iterator MonthsAfter(const std::vector<Month>& months,
                                               std::chrono::sys_days day) {
  return std::upper_bound(months.begin(), months.end(), day,
                          [](std::chrono::sys_days d, const Month& m) { return d < m.first; });
}

}  // namespace

std::vector<Month> LunarMonths(const Ephemeris& ephemeris, Meridian before_1929,
                               Meridian meridian) {
  const std::chrono::sys_days change{std::chrono::year{1929} / 1 / 1};
  const auto day_of = [&](JulianDay jd) {
    const std::chrono::sys_days day = CivilDay(jd, meridian);
    return day < change ? CivilDay(jd, before_1929) : day;
  };
  const auto number_of = [](std::chrono::sys_days day) {
    return static_cast<std::int32_t>(day.time_since_epoch().count());
  };
  std::vector<Month> months;
  std::vector<std::int32_t> first_days;
  for (const JulianDay new_moon : ephemeris.new_moons) {
    months.push_back({day_of(new_moon), new_moon, 0, false});
    first_days.push_back(number_of(months.back().first));
  }
  std::vector<std::int32_t> solstices;
  std::vector<std::int32_t> major_terms;
  for (const Term& t : ephemeris.terms) {
    if (t.term % 2 == 0) major_terms.push_back(number_of(day_of(t.instant)));
    if (t.term == 24) solstices.push_back(number_of(day_of(t.instant)));
  }
  const std::vector<MonthNumber> numbers = NumberMonths(first_days, major_terms, solstices);
  for (std::size_t i = 0; i < months.size(); ++i) {
    months[i].number = numbers[i].number;
    months[i].leap = numbers[i].leap;
  }
  return months;
}

const Month* MonthOf(const std::vector<Month>& months, std::chrono::sys_days day) {
  const auto after = MonthsAfter(months, day);
  if (after == months.begin() || after == months.end()) return nullptr;
  const Month& month = *(after - 1);
  return month.number != 0 ? &month : nullptr;
}

}  // namespace nongli::sky
