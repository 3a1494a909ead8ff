// Every day of the calendar with its lunar date as the C++ library's single
// call gives it, one a line: days since 1970-01-01, year, month, leap (0 or
// 1), day.  The Python tests read it to compare the module with the library.
// With a calendar's name (chinese, korean, vietnamese), that calendar's
// answers, and two more columns: the solar term falling on the day (0: none)
// and the festival's code (1 + its place in the calendar's list, 0: none).
// With `names` and a calendar's name, the names of lunar days 1..30 instead,
// one a line: the day, its name in simplified and in traditional script,
// separated by tabs.  Each calendar is named here by its own type, not
// through CalendarId, so that the tests also hold the module's reading of
// a calendar's name.

#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>

#include "nongli/calendar.h"
#include "nongli/korea.h"
#include "nongli/korea_terms.h"
#include "nongli/vietnam.h"
#include "nongli/vietnam_terms.h"

namespace {

template <class Festival>
int Code(const std::optional<Festival>& festival) {
  return festival ? 1 + static_cast<int>(*festival) : 0;
}

void Line(std::chrono::sys_days day, const nongli::LunarDate& date) {
  std::printf("%lld %d %d %d %d", static_cast<long long>(day.time_since_epoch().count()), date.year,
              date.month, static_cast<bool>(date.leap) ? 1 : 0, date.day);
}

template <class Calendar>
void DayNames() {
  for (int day = 1; day <= 30; ++day) {
    const std::string_view simplified = *Calendar::LunarDayName(day, nongli::Script::Simplified);
    const std::string_view traditional = *Calendar::LunarDayName(day, nongli::Script::Traditional);
    std::printf("%d\t%.*s\t%.*s\n", day, static_cast<int>(simplified.size()), simplified.data(),
                static_cast<int>(traditional.size()), traditional.data());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view calendar = argc > 1 ? argv[1] : "";
  if (calendar == "names") {
    const std::string_view which = argc > 2 ? argv[2] : "";
    if (which == "korean") {
      DayNames<nongli::KoreanCalendar>();
    } else if (which == "vietnamese") {
      DayNames<nongli::VietnameseCalendar>();
    } else if (which == "chinese") {
      DayNames<nongli::ChineseCalendar>();
    } else {
      return 2;
    }
    return 0;
  }
  for (auto day = nongli::kFirstDay; day <= nongli::kLastDay; day += std::chrono::days{1}) {
    const std::chrono::year_month_day date{day};
    if (calendar == "korean") {
      Line(day, *nongli::korea::ToLunar(day));
      std::printf(" %d %d\n", nongli::korea::SolarTermOn(date).value_or(0),
                  Code(nongli::korea::FestivalOn(day)));
    } else if (calendar == "vietnamese") {
      Line(day, *nongli::vietnam::ToLunar(day));
      std::printf(" %d %d\n", nongli::vietnam::SolarTermOn(date).value_or(0),
                  Code(nongli::vietnam::FestivalOn(day)));
    } else if (calendar == "chinese") {
      Line(day, *nongli::ToLunar(day));
      std::printf(" %d %d\n", nongli::SolarTermOn(date).value_or(0),
                  Code(nongli::LunarFestivalOn(day)));
    } else {
      Line(day, *nongli::ToLunar(day));
      std::printf("\n");
    }
  }
  return 0;
}
