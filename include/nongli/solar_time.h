// The four pillars of a place: its apparent solar time (真太阳时), the mean
// solar time of its longitude plus the equation of time, for the day and hour
// pillars.  Not part of nongli/calendar.h: it reads the pentads' instants
// (nongli/almanac.h), from which the Sun's apparent longitude is
// interpolated.
//
//   using namespace std::chrono;
//   // 2024-02-04 08:28 UTC+8 at Kashgar (76.0° E): 05:16 local apparent time.
//   auto p = nongli::FourPillars(sys_days{2024y / February / 4} + 28min, 76.0);
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <chrono>
#include <cstdint>
#include <optional>

#include "almanac.h"
#include "sexagenary.h"

namespace nongli {

namespace detail {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDegree = kPi / 180.0;

constexpr double Reduce(double x, double period) noexcept {
  const auto whole = static_cast<std::int64_t>(x / period);
  double r = x - static_cast<double>(whole) * period;
  if (r < 0) r += period;
  return r;
}

// sin and cos by their series after reducing to [-π, π]: constexpr, and far
// inside the accuracy needed (1e-12).
constexpr double Sin(double x) noexcept {
  x = Reduce(x + kPi, 2 * kPi) - kPi;
  double term = x;
  double sum = x;
  for (int n = 1; n < 14; ++n) {
    term *= -x * x / static_cast<double>((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}
constexpr double Cos(double x) noexcept { return Sin(x + kPi / 2); }

// atan by halving the argument and a series; atan2 from it.
constexpr double Atan(double x) noexcept {
  if (x < 0) return -Atan(-x);
  if (x > 1) return kPi / 2 - Atan(1 / x);
  // atan x = 2 atan(x / (1 + sqrt(1 + x²))), twice, then the series.
  double scale = 1;
  for (int i = 0; i < 2; ++i) {
    double s = 1 + x * x;  // sqrt by Newton's steps
    double root = s;
    for (int k = 0; k < 30; ++k) root = 0.5 * (root + s / root);
    x = x / (1 + root);
    scale *= 2;
  }
  double term = x;
  double sum = x;
  for (int n = 1; n < 20; ++n) {
    term *= -x * x;
    sum += term / static_cast<double>(2 * n + 1);
  }
  return scale * sum;
}
constexpr double Atan2(double y, double x) noexcept {
  if (x > 0) return Atan(y / x);
  if (x < 0) return y >= 0 ? Atan(y / x) + kPi : Atan(y / x) - kPi;
  return y >= 0 ? kPi / 2 : -kPi / 2;
}

// The pentads numbered through the data from 1899's 小寒 (0) on.
inline constexpr std::int64_t kPentadsPerYear = std::int64_t{kSolarTerms} * 3;
inline constexpr std::int64_t kPentadsInData = (kLastYear - kYearBase + 1) * kPentadsPerYear;
constexpr std::chrono::sys_seconds PentadByIndex(std::int64_t g) noexcept {
  const auto year = static_cast<int>(g / kPentadsPerYear) + kYearBase;
  const auto rest = static_cast<int>(g % kPentadsPerYear);
  return PentadInstantAt(year, rest / 3 + 1, rest % 3 + 1);
}

// The Sun's apparent longitude at a moment of 1899..2200, in degrees, not
// reduced: a cubic through the four pentads around it (5° apart).
constexpr double ApparentSunLongitude(std::chrono::sys_seconds utc) noexcept {
  // The pentad begun last: the year's terms, then the places.
  const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(utc);
  int year = static_cast<int>(std::chrono::year_month_day{day}.year());
  if (year > kLastYear) year = kLastYear;
  std::int64_t g =
      (static_cast<std::int64_t>(year - kYearBase) * kSolarTerms + kSolarTerms) * 3 - 1;
  const std::int64_t floor_index =
      static_cast<std::int64_t>(year - kYearBase) * kSolarTerms * 3 - 3;
  while (g > 0 && g > floor_index && PentadByIndex(g) > utc) --g;
  // The four points g - 1 .. g + 2, kept inside the data.
  std::int64_t first = g - 1;
  if (first < 0) first = 0;
  if (first + 3 >= kPentadsInData) first = kPentadsInData - 4;
  double t[4]{};
  double x = 0;
  const std::chrono::sys_seconds origin = PentadByIndex(first);
  for (int k = 0; k < 4; ++k) {
    t[k] = static_cast<double>((PentadByIndex(first + k) - origin).count());
  }
  x = static_cast<double>((utc - origin).count());
  double longitude = 0;
  for (int k = 0; k < 4; ++k) {
    double weight = 1;
    for (int j = 0; j < 4; ++j) {
      if (j != k) weight *= (x - t[j]) / (t[k] - t[j]);
    }
    longitude += weight * 5.0 * k;
  }
  // Pentad 0 (小寒's first) is at 285°.
  return 285.0 + 5.0 * static_cast<double>(first) + longitude;
}

}  // namespace detail

// The equation of time at a moment of 1900..2200: apparent solar time less
// mean solar time, from −14 min 15 s (February) to +16 min 25 s (November).
// From the Sun's apparent longitude (interpolated from the pentads' instants,
// the ephemeris's), the mean longitude of the Sun, the obliquity of the
// ecliptic and the main terms of nutation (Meeus, Astronomical Algorithms,
// ch. 22 and 28); within a second of an ephemeris.
[[nodiscard]] constexpr std::optional<std::chrono::duration<double>> EquationOfTime(
    std::chrono::sys_seconds utc) noexcept {
  if (utc < kFirstPillarMoment - std::chrono::hours{24} ||
      utc > kLastPillarMoment + std::chrono::hours{24}) {
    return std::nullopt;
  }
  using detail::Cos;
  using detail::kDegree;
  using detail::Sin;
  // Julian centuries from J2000.0 (2000-01-01 12:00 TT; UT here, the
  // difference is a small fraction of a second of the equation).
  constexpr std::int64_t kJ2000 = 946728000;  // 2000-01-01 12:00 UTC
  const double T = static_cast<double>(utc.time_since_epoch().count() - kJ2000) / (36525.0 * 86400);
  const double L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
  const double omega = (125.04452 - 1934.136261 * T) * kDegree;
  const double Lsun = (280.4665 + 36000.7698 * T) * kDegree;
  const double Lmoon = (218.3165 + 481267.8813 * T) * kDegree;
  const double dpsi =
      (-17.20 * Sin(omega) - 1.32 * Sin(2 * Lsun) - 0.23 * Sin(2 * Lmoon) + 0.21 * Sin(2 * omega)) /
      3600.0;
  const double deps =
      (9.20 * Cos(omega) + 0.57 * Cos(2 * Lsun) + 0.10 * Cos(2 * Lmoon) - 0.09 * Cos(2 * omega)) /
      3600.0;
  const double eps0 = 23.0 + 26.0 / 60 + 21.448 / 3600 -
                      (46.8150 * T + 0.00059 * T * T - 0.001813 * T * T * T) / 3600;
  const double eps = (eps0 + deps) * kDegree;
  const double lambda = detail::ApparentSunLongitude(utc) * kDegree;
  const double alpha = detail::Atan2(Cos(eps) * Sin(lambda), Cos(lambda)) / kDegree;
  double e = L0 - 0.0057183 - alpha + dpsi * Cos(eps);
  e = detail::Reduce(e + 180.0, 360.0) - 180.0;
  return std::chrono::duration<double>{e * 240.0};
}

// The apparent solar time's offset from UTC at a longitude (degrees, east
// positive, −180..180): longitude × 4 min plus the equation of time, to the
// second.
[[nodiscard]] constexpr std::optional<std::chrono::seconds> ApparentSolarOffset(
    std::chrono::sys_seconds utc, double longitude) noexcept {
  if (!(longitude >= -180.0 && longitude <= 180.0)) return std::nullopt;
  const auto eot = EquationOfTime(utc);
  if (!eot) return std::nullopt;
  const double offset = longitude * 240.0 + eot->count();
  return std::chrono::seconds{static_cast<std::int64_t>(offset < 0 ? offset - 0.5 : offset + 0.5)};
}

// The four pillars of a moment at a place: the year and month at the terms'
// instants, as always; the day and the hour on the place's apparent solar
// time (longitude in degrees, east positive).  The moments of FourPillars;
// nothing for a longitude outside −180..180.
[[nodiscard]] constexpr std::optional<Pillars> FourPillars(
    std::chrono::sys_seconds utc, double longitude,
    DayBoundary boundary = DayBoundary::Midnight) noexcept {
  if (utc < kFirstPillarMoment || utc > kLastPillarMoment) return std::nullopt;
  if (boundary != DayBoundary::Midnight && boundary != DayBoundary::ZiHour) return std::nullopt;
  const auto offset = ApparentSolarOffset(utc, longitude);
  if (!offset) return std::nullopt;
  return detail::PillarsAt(utc, *offset, boundary);
}

}  // namespace nongli

#endif  // C++20
