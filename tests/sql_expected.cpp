// The answers the SQL functions must give for every day of the calendar,
// from the core alone (LunarDate's operator<<, IsoDate, the term and festival
// queries), one line a day in the form the databases' shells print a row:
//
//   date|nongli_lunar|nongli_gregorian of that|nongli_term|nongli_festival|nongli_lunar_name
//
// with \N for NULL.  With the argument `holidays`, the holiday functions'
// answers (nongli/holidays.h's), one line a day from the 1st of December
// before the data's first year to the 31st of January after its last:
//
//   date|nongli_is_workday (1, 0)|nongli_holiday|nongli_next_workday|
//   nongli_workdays_between(date, date + 7)|nongli_workdays_between(date + 40, date)
//
// The SQLite and PostgreSQL tests compare their shells' output with it byte
// for byte.
#include <nongli/calendar.h>
#include <nongli/holidays.h>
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

std::string OrNull(const std::optional<int>& number) {
  return number ? std::to_string(*number) : std::string{"\\N"};
}

void WriteHolidays(std::ostream& out) {
  using std::chrono::days;
  using std::chrono::year;
  using std::chrono::year_month_day;
  const nongli::HolidayYearRange years = nongli::HolidayYears();
  const std::chrono::sys_days first{year{years.first - 1} / std::chrono::December / 1};
  const std::chrono::sys_days last{year{years.last + 1} / std::chrono::January / 31};
  for (auto day = first; day <= last; day += days{1}) {
    const std::optional<bool> work = nongli::IsWorkday(day);
    std::optional<std::string_view> holiday;
    if (const auto info = nongli::HolidayOn(day)) holiday = nongli::Name(info->holiday);
    const auto next = nongli::NextWorkday(day);
    out << nongli::IsoDate(year_month_day{day}) << '|' << (work ? (*work ? "1" : "0") : "\\N")
        << '|' << OrNull(holiday) << '|'
        << (next ? nongli::IsoDate(year_month_day{*next}) : std::string{"\\N"}) << '|'
        << OrNull(nongli::WorkdaysBetween(day, day + days{7})) << '|'
        << OrNull(nongli::WorkdaysBetween(day + days{40}, day)) << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::ostringstream out;
  if (argc > 1 && std::string_view{argv[1]} == "holidays") {
    WriteHolidays(out);
    std::cout << out.str();
    std::cout.flush();
    return std::cout ? 0 : 1;
  }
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
