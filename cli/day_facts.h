// What the calendar says about one Gregorian day, gathered once for the
// grid, the day's lines and its JSON.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "nongli/calendar.h"
#include "nongli/holidays.h"
#include "nongli/iso_date.h"

namespace nongli::cli {

struct TermDay {
  int number;  // 1 = 小寒 ... 24 = 冬至
  std::string_view name;
  std::chrono::sys_days date;
};

struct FestivalDay {
  LunarFestival festival;
  std::string_view name;
  std::chrono::sys_days date;
};

struct DayFacts {
  std::chrono::year_month_day date{};
  std::chrono::weekday weekday{};
  std::optional<LunarDate> lunar;  // none outside the calendar's range
  std::optional<int> term;
  std::optional<LunarFestival> festival;
  std::optional<Observance> observance;
  StarSign star_sign{};
  // China's days off and working days, by the holidays' data: none of the
  // three outside its years.
  std::optional<HolidayInfo> holiday;      // a day off (休)
  std::optional<Holiday> working_weekend;  // a weekend day worked (班)
  std::optional<bool> workday;
};

[[nodiscard]] DayFacts FactsOf(std::chrono::sys_days day);

// The first solar term and the first lunar festival strictly after a day of
// the calendar's range, named in `script`; none when it falls beyond the
// range.
[[nodiscard]] std::optional<TermDay> NextTerm(std::chrono::sys_days day,
                                              Script script = Script::Simplified);
[[nodiscard]] std::optional<FestivalDay> NextFestival(std::chrono::sys_days day,
                                                      Script script = Script::Simplified);

// Names of a lunar date: "五月", "闰四月" (traditional "閏四月"); "初五";
// "五月初五".
[[nodiscard]] std::string_view MonthName(const LunarDate& lunar,
                                         Script script = Script::Simplified);
[[nodiscard]] std::string_view DayName(const LunarDate& lunar);
[[nodiscard]] std::string FullName(const LunarDate& lunar, Script script = Script::Simplified);

// The lunar year's stem and branch and its animal: "甲辰龙年" (traditional
// "甲辰龍年").
[[nodiscard]] std::string YearAndAnimal(int lunar_year, Script script);

// "星期一" ... "星期日".
[[nodiscard]] std::string_view WeekdayName(std::chrono::weekday weekday);

}  // namespace nongli::cli
