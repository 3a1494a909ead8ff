// A date's lunar date, year name, solar term and festival, in UTF-8:
//
//   $ lunar_date 2024 6 10
//   2024-06-10: 甲辰年 五月初五 端午节
#include <nongli/calendar.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  using std::chrono::day, std::chrono::month, std::chrono::year, std::chrono::year_month_day;
  if (argc != 4) {
    static_cast<void>(std::fprintf(stderr, "usage: %s YEAR MONTH DAY\n", argv[0]));
    return 2;
  }
  const year_month_day date{year{std::atoi(argv[1])},
                            month{static_cast<unsigned>(std::atoi(argv[2]))},
                            day{static_cast<unsigned>(std::atoi(argv[3]))}};
  const std::optional<nongli::LunarDate> lunar = nongli::ToLunar(date);
  if (!lunar) {
    static_cast<void>(std::fprintf(stderr, "no lunar date: not a day of 1901..2050\n"));
    return 1;
  }
  std::string line = std::string(nongli::YearName(lunar->year)) + "年 " +
                     std::string(*nongli::LunarMonthName(lunar->month, lunar->leap)) +
                     std::string(*nongli::LunarDayName(lunar->day));
  if (const std::optional<int> term = nongli::SolarTermOn(date)) {
    line += " " + std::string(*nongli::SolarTermName(*term));
  }
  if (const auto festival = nongli::LunarFestivalOn(date)) {
    line += " " + std::string(nongli::Name(*festival));
  }
  std::printf("%04d-%02u-%02u: %s\n", static_cast<int>(date.year()),
              static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), line.c_str());
}
