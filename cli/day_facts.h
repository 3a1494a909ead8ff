// What the calendar says about one Gregorian day, gathered once for the
// grid, the day's lines and its JSON.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/calendar_view.h"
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
  std::string_view name;
  std::chrono::sys_days date;
};

struct DayFacts {
  const CalendarView* calendar = &ChineseView();  // whose lunar date, term day and festival
  std::chrono::year_month_day date{};
  std::chrono::weekday weekday{};
  std::optional<LunarDate> lunar;  // none outside the calendar's range
  std::optional<int> term;
  std::optional<int> festival;           // by its place in the calendar's enumeration
  std::optional<Observance> observance;  // China's
  StarSign star_sign{};
  // China's days off and working days, by the holidays' data (Holidays():
  // the compiled data or a holiday file's): in a year without its notice the
  // law's statutory days alone (holiday->by_law_alone), other days none.
  std::optional<HolidayInfo> holiday;      // a day off (休)
  std::optional<Holiday> working_weekend;  // a weekend day worked (班)
  std::optional<bool> workday;
  bool notice_published = false;  // the year's notice is in (China's calendar only)
};

[[nodiscard]] DayFacts FactsOf(std::chrono::sys_days day,
                               const CalendarView& calendar = ChineseView());

// The day's festival, named in `script` (China's) or in the calendar's
// language (Korea's, Vietnam's).
[[nodiscard]] std::optional<std::string_view> FestivalName(const DayFacts& facts, Script script);
// The day's solar term, named likewise.
[[nodiscard]] std::optional<std::string_view> TermName(const DayFacts& facts, Script script);

// The first solar term and the first lunar festival strictly after a day of
// the calendar's range, named in `script`; none when it falls beyond the
// range.
[[nodiscard]] std::optional<TermDay> NextTerm(std::chrono::sys_days day,
                                              Script script = Script::Simplified,
                                              const CalendarView& calendar = ChineseView());
[[nodiscard]] std::optional<FestivalDay> NextFestival(std::chrono::sys_days day,
                                                      Script script = Script::Simplified,
                                                      const CalendarView& calendar = ChineseView());

// Names of a lunar date: "五月", "闰四月" (traditional "閏四月"); "初五";
// "五月初五".  Korea's: "오월", "윤사월"; "5일"; "오월 5일".  Vietnam's: "Tháng
// Năm", "Tháng Tư nhuận"; "mùng 5"; "mùng 5 Tháng Năm".
[[nodiscard]] std::string_view MonthName(const LunarDate& lunar, Script script = Script::Simplified,
                                         const CalendarView& calendar = ChineseView());
[[nodiscard]] std::string DayName(const LunarDate& lunar,
                                  const CalendarView& calendar = ChineseView());
[[nodiscard]] std::string FullName(const LunarDate& lunar, Script script = Script::Simplified,
                                   const CalendarView& calendar = ChineseView());

// The lunar year's stem and branch: "甲辰", "갑진", "Giáp Thìn"; its animal:
// "龙" (traditional "龍"), "용", "Rồng"; both: "甲辰龙年" (traditional
// "甲辰龍年"), "갑진년 용", "Giáp Thìn (Rồng)".
[[nodiscard]] std::string YearNameOf(int lunar_year, const CalendarView& calendar = ChineseView());
[[nodiscard]] std::string_view AnimalOf(int lunar_year, Script script,
                                        const CalendarView& calendar = ChineseView());
[[nodiscard]] std::string YearAndAnimal(int lunar_year, Script script,
                                        const CalendarView& calendar = ChineseView());

// "星期一" ... "星期日"; "월요일"; "Thứ Hai".
[[nodiscard]] std::string_view WeekdayName(std::chrono::weekday weekday,
                                           const CalendarView& calendar = ChineseView());

}  // namespace nongli::cli
