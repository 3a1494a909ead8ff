// Prints the equation of time at moments over 1900..2200, "SECONDS EOT" a
// line (seconds since 1970 UTC; the equation in seconds), for the check
// against astronomy-engine (tests/solar_time_crosscheck.js): every 3 days
// 7 hours, so that every season and every hour of the day are met.
#include <chrono>
#include <cstdio>

#include "nongli/solar_time.h"

int main() {
  using std::chrono::hours;
  for (auto t = nongli::kFirstPillarMoment; t <= nongli::kLastPillarMoment;
       t += hours{3 * 24 + 7}) {
    const auto eot = nongli::EquationOfTime(t);
    if (!eot) return 1;
    std::printf("%lld %.3f\n", static_cast<long long>(t.time_since_epoch().count()), eot->count());
  }
  return 0;
}
