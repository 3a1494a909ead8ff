// Every day of the holidays' years as nongli/holidays.h answers, one line a
// day, for the cross-check against other sources (holidays_crosscheck.js):
//   2025-01-26 work 春节 worked     a weekend day worked for a holiday
//   2025-01-28 off 春节 statutory   a day off: its holiday, statutory or bridged
//   2025-02-03 off 春节 bridged
//   2025-03-10 work                 any other day: work or off by the week
#include <chrono>
#include <iostream>

#include "nongli/holidays.h"
#include "nongli/iso_date.h"

int main() {
  using std::chrono::days;
  using std::chrono::December;
  using std::chrono::January;
  using std::chrono::sys_days;
  using std::chrono::year;
  using std::chrono::year_month_day;
  const nongli::HolidayYearRange years = nongli::HolidayYears();
  for (sys_days d = sys_days{year{years.first} / January / 1};
       d <= sys_days{year{years.last} / December / 31}; d += days{1}) {
    std::cout << nongli::IsoDate(year_month_day{d}) << (*nongli::IsWorkday(d) ? " work" : " off");
    if (const auto info = nongli::HolidayOn(d)) {
      std::cout << ' ' << nongli::Name(info->holiday)
                << (info->statutory ? " statutory" : " bridged");
    } else if (const auto holiday = nongli::WorkingWeekendOn(d)) {
      std::cout << ' ' << nongli::Name(*holiday) << " worked";
    }
    std::cout << '\n';
  }
  return 0;
}
