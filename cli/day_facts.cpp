#include "cli/day_facts.h"

#include <array>
#include <cstdio>

#include "cli/holiday_table.h"
#include "nongli/korea.h"
#include "nongli/korea_terms.h"
#include "nongli/vietnam.h"
#include "nongli/vietnam_terms.h"

namespace nongli::cli {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

namespace {

std::optional<LunarDate> LunarOf(sys_days day, CalendarChoice calendar) {
  switch (calendar) {
    case CalendarChoice::kKorean:
      return korea::ToLunar(day);
    case CalendarChoice::kVietnamese:
      return vietnam::ToLunar(day);
    case CalendarChoice::kChinese:
      break;
  }
  return ToLunar(day);
}

// The day of term 1..24 of a Gregorian year at the calendar's zones.
std::optional<sys_days> TermDayOf(int year, int term, CalendarChoice calendar) {
  switch (calendar) {
    case CalendarChoice::kKorean:
      return korea::SolarTermDay(year, term);
    case CalendarChoice::kVietnamese:
      return vietnam::SolarTermDay(year, term);
    case CalendarChoice::kChinese:
      break;
  }
  return SolarTermDay(year, term);
}

std::optional<int> TermOn(sys_days day, CalendarChoice calendar) {
  switch (calendar) {
    case CalendarChoice::kKorean:
      return korea::SolarTermOn(year_month_day{day});
    case CalendarChoice::kVietnamese:
      return vietnam::SolarTermOn(year_month_day{day});
    case CalendarChoice::kChinese:
      break;
  }
  return SolarTermOn(year_month_day{day});
}

std::optional<std::string_view> FestivalNameOn(sys_days day, CalendarChoice calendar) {
  switch (calendar) {
    case CalendarChoice::kKorean:
      if (const auto f = korea::FestivalOn(day)) return korea::FestivalName(*f);
      return std::nullopt;
    case CalendarChoice::kVietnamese:
      if (const auto f = vietnam::FestivalOn(day)) return vietnam::FestivalName(*f);
      return std::nullopt;
    case CalendarChoice::kChinese:
      break;
  }
  return std::nullopt;
}

std::string_view TermNameOf(int term, Script script, CalendarChoice calendar) {
  switch (calendar) {
    case CalendarChoice::kKorean:
      return *korea::SolarTermName(term);
    case CalendarChoice::kVietnamese:
      return *vietnam::SolarTermName(term);
    case CalendarChoice::kChinese:
      break;
  }
  return *SolarTermName(term, script);
}

}  // namespace

DayFacts FactsOf(sys_days day, CalendarChoice calendar) {
  const year_month_day date{day};
  const bool chinese = calendar == CalendarChoice::kChinese;
  return DayFacts{.calendar = calendar,
                  .date = date,
                  .weekday = std::chrono::weekday{day},
                  .lunar = LunarOf(day, calendar),
                  .term = TermOn(day, calendar),
                  .festival = chinese ? LunarFestivalOn(day) : std::nullopt,
                  .festival_name = FestivalNameOn(day, calendar),
                  .observance = chinese ? ObservanceOn(date) : std::nullopt,
                  .star_sign = *StarSignOf(date),
                  // China's days off and working days, with China's calendar alone.
                  .holiday = chinese ? HolidayOn(Holidays(), day) : std::nullopt,
                  .working_weekend = chinese ? WorkingWeekendOn(Holidays(), day) : std::nullopt,
                  .workday = chinese ? IsWorkday(Holidays(), day) : std::nullopt,
                  .notice_published =
                      chinese && HolidayYearPublished(Holidays(), static_cast<int>(date.year()))};
}

std::optional<std::string_view> FestivalName(const DayFacts& facts, Script script) {
  if (facts.festival) return Name(*facts.festival, script);
  return facts.festival_name;
}

std::optional<std::string_view> TermName(const DayFacts& facts, Script script) {
  if (!facts.term) return std::nullopt;
  return TermNameOf(*facts.term, script, facts.calendar);
}

std::optional<TermDay> NextTerm(sys_days day, Script script, CalendarChoice calendar) {
  if (day < kFirstDay || day > kLastDay) return std::nullopt;
  for (int year = static_cast<int>(year_month_day{day}.year()); year <= kLastYear; ++year) {
    for (int term = 1; term <= kSolarTerms; ++term) {
      const std::optional<sys_days> date = TermDayOf(year, term, calendar);
      if (date && *date > day) return TermDay{term, TermNameOf(term, script, calendar), *date};
    }
  }
  return std::nullopt;
}

std::optional<FestivalDay> NextFestival(sys_days day, Script script, CalendarChoice calendar) {
  if (day < kFirstDay || day > kLastDay) return std::nullopt;
  for (sys_days next = day + days{1}; next <= kLastDay; next += days{1}) {
    if (calendar == CalendarChoice::kChinese) {
      if (const std::optional<LunarFestival> festival = LunarFestivalOn(next)) {
        return FestivalDay{Name(*festival, script), next};
      }
    } else if (const auto name = FestivalNameOn(next, calendar)) {
      return FestivalDay{*name, next};
    }
  }
  return std::nullopt;
}

std::string_view MonthName(const LunarDate& lunar, Script script, CalendarChoice calendar) {
  switch (calendar) {
    case CalendarChoice::kKorean:
      return korea::LunarMonthName(lunar.month, lunar.leap).value_or("");
    case CalendarChoice::kVietnamese:
      return vietnam::LunarMonthName(lunar.month, lunar.leap).value_or("");
    case CalendarChoice::kChinese:
      break;
  }
  return LunarMonthName(lunar.month, lunar.leap, script).value_or("");
}

std::string DayName(const LunarDate& lunar, CalendarChoice calendar) {
  switch (calendar) {
    case CalendarChoice::kKorean:
      return std::to_string(lunar.day) + "일";
    case CalendarChoice::kVietnamese:
      return (lunar.day <= 10 ? "mùng " : "") + std::to_string(lunar.day);
    case CalendarChoice::kChinese:
      break;
  }
  return std::string(LunarDayName(lunar.day).value_or(""));
}

std::string FullName(const LunarDate& lunar, Script script, CalendarChoice calendar) {
  switch (calendar) {
    case CalendarChoice::kKorean:
      return std::string(MonthName(lunar, script, calendar)) + " " + DayName(lunar, calendar);
    case CalendarChoice::kVietnamese:
      return DayName(lunar, calendar) + " " + std::string(MonthName(lunar, script, calendar));
    case CalendarChoice::kChinese:
      break;
  }
  return std::string(MonthName(lunar, script)) + DayName(lunar);
}

std::string YearNameOf(int lunar_year, CalendarChoice calendar) {
  switch (calendar) {
    case CalendarChoice::kKorean:
      return std::string(korea::YearName(lunar_year));
    case CalendarChoice::kVietnamese:
      return std::string(vietnam::YearStem(lunar_year)) + " " +
             std::string(vietnam::YearBranch(lunar_year));
    case CalendarChoice::kChinese:
      break;
  }
  return std::string(YearName(lunar_year));
}

std::string_view AnimalOf(int lunar_year, Script script, CalendarChoice calendar) {
  switch (calendar) {
    case CalendarChoice::kKorean:
      return korea::ZodiacAnimal(lunar_year);
    case CalendarChoice::kVietnamese:
      return vietnam::ZodiacAnimal(lunar_year);
    case CalendarChoice::kChinese:
      break;
  }
  return ZodiacAnimal(YearBranch(lunar_year), script);
}

std::string YearAndAnimal(int lunar_year, Script script, CalendarChoice calendar) {
  const std::string name = YearNameOf(lunar_year, calendar);
  const std::string animal(AnimalOf(lunar_year, script, calendar));
  switch (calendar) {
    case CalendarChoice::kKorean:
      return name + "년 " + animal;
    case CalendarChoice::kVietnamese:
      return name + " (" + animal + ")";
    case CalendarChoice::kChinese:
      break;
  }
  return name + animal + "年";
}

std::string_view WeekdayName(std::chrono::weekday weekday, CalendarChoice calendar) {
  constexpr std::array<std::array<std::string_view, 7>, 3> kNames = {{
      {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"},
      {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"},
      {"Chủ Nhật", "Thứ Hai", "Thứ Ba", "Thứ Tư", "Thứ Năm", "Thứ Sáu", "Thứ Bảy"},
  }};
  return kNames[static_cast<std::size_t>(calendar)][weekday.c_encoding()];
}

}  // namespace nongli::cli
