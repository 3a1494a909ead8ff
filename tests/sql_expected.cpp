// The answers the SQL functions must give for every day of the calendar,
// from the core alone (LunarDate's operator<<, IsoDate, the term and festival
// queries), one line a day in the form the databases' shells print a row:
//
//   date|nongli_lunar|nongli_gregorian of that|nongli_term|nongli_festival|nongli_lunar_name
//
// with \N for NULL.  The SQLite and PostgreSQL tests compare their shells'
// output with it byte for byte.
#include <nongli/calendar.h>
#include <nongli/iso_date.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

std::string_view OrNull(const std::optional<std::string_view>& text) {
  return text ? *text : std::string_view{"\\N"};
}

}  // namespace

int main() {
  std::ostringstream out;
  for (auto day = nongli::kFirstDay; day <= nongli::kLastDay; day += std::chrono::days{1}) {
    const std::chrono::year_month_day date{day};
    const nongli::LunarDate lunar = *nongli::ToLunar(day);
    std::optional<std::string_view> term;
    if (const auto number = nongli::SolarTermOn(date)) term = nongli::SolarTermName(*number);
    std::optional<std::string_view> festival;
    if (const auto f = nongli::LunarFestivalOn(day)) festival = nongli::Name(*f);
    // The Chinese name from its parts: the year's stem and branch, 年, the
    // month's name and the day's.
    out << nongli::IsoDate(date) << '|' << lunar << '|'
        << nongli::IsoDate(std::chrono::year_month_day{*nongli::ToGregorian(lunar)}) << '|'
        << OrNull(term) << '|' << OrNull(festival) << '|' << nongli::YearName(lunar.year) << "年"
        << *nongli::LunarMonthName(lunar.month, static_cast<bool>(lunar.leap))
        << *nongli::LunarDayName(lunar.day) << '\n';
  }
  std::cout << out.str();
  std::cout.flush();
  return std::cout ? 0 : 1;
}
