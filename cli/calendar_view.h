// The lunar calendar nongli-cal shows, as a value: what the program asks of
// a calendar, made from the library's calendar types (nongli/lunisolar.h)
// once for each, and the words the program writes around its answers.  The
// program's code asks the view, never which calendar it is.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

#include "cli/arguments.h"
#include "nongli/calendar.h"

namespace nongli::cli {

struct CalendarView {
  std::string_view name;  // "chinese", "korean", "vietnamese"
  // China's public holidays and working days, observances and festival
  // enumeration go with China's calendar.
  bool china = false;
  std::optional<LunarDate> (*to_lunar)(std::chrono::sys_days) = nullptr;
  std::optional<std::chrono::sys_days> (*term_day)(int year, int term) = nullptr;
  std::optional<int> (*term_on)(std::chrono::sys_days) = nullptr;
  std::optional<std::chrono::sys_days> (*to_gregorian)(const LunarDate&) = nullptr;
  std::optional<int> (*month_length)(int year, int month, bool leap) = nullptr;
  std::optional<int> (*leap_month)(int lunar_year) = nullptr;
  std::optional<std::string_view> (*festival_name_on)(std::chrono::sys_days, Script) = nullptr;
  std::string_view (*term_name)(int term, Script) = nullptr;
  std::string_view (*month_name)(int month, bool leap, Script) = nullptr;
  std::string_view (*day_name)(int day, Script) = nullptr;
  std::string_view (*year_name)(int lunar_year, Script) = nullptr;
  std::string_view (*animal)(int lunar_year, Script) = nullptr;
  // The words around them: the weekdays, Sunday first; how a lunar date and
  // a year with its animal are written.
  std::array<std::string_view, 7> weekdays{};
  bool day_before_month = false;        // "mùng 1 Tháng Giêng", not "正月初一"
  std::string_view month_day_space{};   // between month and day: " " or ""
  std::string_view year_animal_open{};  // 甲辰龙年: "" + "" + "年"; 갑진년 용
  std::string_view year_animal_close{};
  std::string_view year_suffix{};
  // The grid's words: the weekdays' short names (Sunday first) and the
  // week numbers' heading; a month's title, "2024年6月", "2024년 6월",
  // "Tháng 6/2024" (the year before the month, with its word, or after it);
  // a year's, "2024年", "2024년", "Năm 2024"; a day's number in the list,
  // "10日 ", "10일 ", "10: ".
  std::array<std::string_view, 7> weekday_letters{};
  std::string_view week_heading{};
  std::string_view month_word_before{};  // "Tháng "
  std::string_view month_word_after{};   // "月", "월"
  bool year_before_month = true;
  std::string_view year_then_month{};  // "年", "년 "
  std::string_view month_then_year{};  // "/"
  std::string_view year_title_before{};
  std::string_view year_title_after{};
  std::string_view day_number_after{};
};

// The view of a calendar type of the library.
template <class Calendar>
constexpr CalendarView ViewOf(std::string_view name, bool china) {
  CalendarView v;
  v.name = name;
  v.china = china;
  v.to_lunar = [](std::chrono::sys_days d) { return Calendar::ToLunar(d); };
  v.term_day = [](int year, int term) { return Calendar::SolarTermDay(year, term); };
  v.term_on = [](std::chrono::sys_days d) { return Calendar::SolarTermOn(d); };
  v.to_gregorian = [](const LunarDate& d) { return Calendar::ToGregorian(d); };
  v.month_length = [](int year, int month, bool leap) {
    return Calendar::LunarMonthLength(year, month, leap);
  };
  v.leap_month = [](int year) { return Calendar::LeapMonth(year); };
  v.festival_name_on = [](std::chrono::sys_days d,
                          Script script) -> std::optional<std::string_view> {
    if (const auto f = Calendar::FestivalOn(d)) return Calendar::FestivalName(*f, script);
    return std::nullopt;
  };
  v.term_name = [](int term, Script script) {
    return Calendar::SolarTermName(term, script).value_or("");
  };
  v.month_name = [](int month, bool leap, Script script) {
    return Calendar::LunarMonthName(month, leap, script).value_or("");
  };
  v.day_name = [](int day, Script script) {
    return Calendar::LunarDayName(day, script).value_or("");
  };
  v.year_name = [](int year, Script script) { return Calendar::YearName(year, script); };
  v.animal = [](int year, Script script) { return Calendar::ZodiacAnimal(year, script); };
  return v;
}

// The view of a calendar chosen by --calendar or the locale.
[[nodiscard]] const CalendarView& ViewOf(CalendarChoice choice);

}  // namespace nongli::cli
