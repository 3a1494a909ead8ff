// Prints the almanac of every day 1900-01-01..2200-12-31, one day a line, for
// the cross-check against other programs (tests/almanac_crosscheck.js):
//   2024-07-20 鹰始鸷 5 初伏 6 - 0 - 0 满 覆灯火 路旁土 泉中水 杨柳木 午未
// the civil date, the pentad and the day's place in it, the dog days' period
// and place (- 0 outside), the nine and place, the plum rains (入梅 and the
// place from it, 出梅 on its day), the day officer, the sounds of the year,
// month, day and hour pillars at 12:00 at UTC+8, the day's empty branches, and
// the term in force (1..24), the days since its day, and the term that falls
// on the day (0 for none) with the seconds from 12:00 at UTC+8 to its instant.

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "nongli/almanac.h"
#include "nongli/names.h"
#include "nongli/sexagenary.h"
#include "nongli/solar_terms.h"

namespace {

std::string Text(std::optional<std::string_view> name) { return std::string{name.value_or("?")}; }

// The seconds from 12:00 at UTC+8 of the day to the instant of the term that
// falls on it, or 0.
long long FromNoon(std::chrono::sys_days d, std::chrono::year_month_day ymd) {
  const auto term = nongli::SolarTermOn(ymd);
  if (!term) return 0;
  const auto instant = nongli::SolarTermInstant(static_cast<int>(ymd.year()), *term);
  return (*instant - (std::chrono::sys_seconds{d} + std::chrono::hours{4})).count();
}

}  // namespace

int main() {
  using std::chrono::days;
  using std::chrono::hours;
  using std::chrono::sys_days;
  using std::chrono::sys_seconds;
  using std::chrono::year_month_day;
  for (sys_days d = nongli::kFirstDay; d <= nongli::kLastDay; d += days{1}) {
    const year_month_day ymd{d};
    const auto pentad = nongli::PentadOn(d);
    const auto dog = nongli::DogDaysOn(d);
    const auto nine = nongli::NineOn(d);
    const auto plum = nongli::PlumRainOn(d);
    const auto officer = nongli::DayOfficer(d);
    const auto pillars = nongli::FourPillars(sys_seconds{d} + hours{4});
    const auto empty = nongli::DayEmptyBranches(d);
    if (!pentad || !officer || !pillars || !empty) return 1;
    const auto sound = [](int place) { return Text(nongli::SoundName(*nongli::Sound(place))); };
    std::printf(
        "%04d-%02u-%02u %s %d %s %d %s %d %s %d %s %s %s %s %s %s%s %d %d %d %lld\n",
        static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
        static_cast<unsigned>(ymd.day()), Text(nongli::PentadName(pentad->number)).c_str(),
        pentad->day, dog ? Text(nongli::DogDaysName(dog->period)).c_str() : "-", dog ? dog->day : 0,
        nine ? Text(nongli::NineName(nine->nine)).c_str() : "-", nine ? nine->day : 0,
        plum ? (plum->ends ? "出梅" : "入梅") : "-", plum ? plum->day : 0,
        Text(nongli::DayOfficerName(*officer)).c_str(), sound(pillars->year).c_str(),
        sound(pillars->month).c_str(), sound(pillars->day).c_str(), sound(pillars->hour).c_str(),
        Text(nongli::Name(empty->first)).c_str(), Text(nongli::Name(empty->second)).c_str(),
        pentad->term,
        static_cast<int>((d - nongli::detail::AlmanacTermDay(pentad->year, pentad->term)).count()),
        nongli::SolarTermOn(ymd).value_or(0), FromNoon(d, ymd));
  }
  return 0;
}
