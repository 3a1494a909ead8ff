// The lunar calendar nongli-cal shows, as a value: what the program asks of
// a calendar, made from the library's calendar types (nongli/lunisolar.h)
// once for each, and the words the program writes around its answers.  The
// program's code asks the view, never which calendar it is.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "cli/arguments.h"
#include "nongli/calendar.h"
#include "nongli/calendars.h"

namespace nongli::cli {

// The program's own words in the calendar's language, for one script.
struct CalendarWords {
  // A day's lines.
  std::string_view next_festival;
  std::string_view next_term;
  std::string_view days_later;
  std::string_view statutory;    // a holiday's statutory day off
  std::string_view bridged;      // a day off bridged to it
  std::string_view worked;       // a weekend day worked for it
  std::string_view unpublished;  // after a year: its arrangement not yet published
  // iCalendar's: the calendar's name (X-WR-CALNAME) and the words of its
  // events (China's holidays have words of their own).
  std::string_view ics_calendar;
  std::string_view ics_lunar;        // the category of months and days
  std::string_view ics_terms;        // the category of the solar terms
  std::string_view ics_festivals;    // the category of the festivals
  std::string_view ics_long_month;   // a month of 30 days
  std::string_view ics_short_month;  // of 29
  std::string_view ics_days;         // after a count of days
  std::string_view ics_local_time;   // the time at the calendar's meridian
  std::string_view ics_mean_time;    // Beijing's mean time (Korea before 1912)
};

struct CalendarView {
  std::string_view name;  // "chinese", "korean", "vietnamese"
  CalendarId id;
  // The locale (its language and territory, "ko_KR") in which nongli-cal
  // shows this calendar when none is chosen; empty for none.
  std::string_view locale{};
  // What goes with the calendar besides its own days: China's public
  // holidays and working days (the holidays' data is China's), China's
  // observances, and the almanac of the seasons.
  bool holidays = false;
  bool observances = false;
  bool almanac = false;
  std::optional<LunarDate> (*to_lunar)(std::chrono::sys_days) = nullptr;
  std::optional<std::chrono::sys_days> (*term_day)(int year, int term) = nullptr;
  std::optional<int> (*term_on)(std::chrono::sys_days) = nullptr;
  std::optional<std::chrono::sys_days> (*to_gregorian)(const LunarDate&) = nullptr;
  std::optional<int> (*month_length)(int year, int month, bool leap) = nullptr;
  std::optional<int> (*leap_month)(int lunar_year) = nullptr;
  // The day's festival, by its place in the calendar's enumeration, and its name.
  std::optional<int> (*festival_on)(std::chrono::sys_days) = nullptr;
  std::string_view (*festival_name)(int festival, Script) = nullptr;
  std::string_view (*term_name)(int term, Script) = nullptr;
  std::string_view (*month_name)(int month, bool leap, Script) = nullptr;
  std::string_view (*day_name)(int day, Script) = nullptr;
  std::string_view (*year_name)(int lunar_year, Script) = nullptr;
  std::string_view (*animal)(int lunar_year, Script) = nullptr;
  // The words around them: the weekdays, Sunday first; how a lunar date and
  // a year with its animal are written.
  std::array<std::string_view, 7> weekdays{};
  bool day_before_month = false;  // "mùng 1 Tháng Giêng", not "正月初一"
  std::string_view word_space{};  // between two words (a month and its day): " ", none in Chinese
  std::string_view year_animal_open{};  // 甲辰龙年: "" + "" + "年"; 갑진년 용
  std::string_view year_animal_close{};
  std::string_view year_suffix{};
  // A year and its animal in a day's lines: 甲辰年 龙, 갑진년 용, Giáp Thìn (Rồng).
  std::string_view line_year_open{};
  std::string_view line_year_close{};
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
  // A Korean cell names its day as China's does (a festival, shortened as
  // `short_festivals` gives, a term, a month); a Vietnamese cell has the
  // number alone, and the first day of a month is listed with its month.
  bool numbered_cells = false;
  bool day_numbers = false;  // a Korean cell's day: " 5", not China's 初五
  std::span<const std::pair<std::string_view, std::string_view>> short_festivals{};
  // The program's words, simplified and traditional (the same words twice
  // for a calendar of one script).
  std::array<CalendarWords, 2> words{};
  // iCalendar: what the UIDs begin with ("", "korea-", "vietnam-"); the
  // festivals' keys in UIDs, in the order of the calendar's enumeration; the
  // offset of the calendar's days, in seconds, at s seconds since 1970; a
  // lunar year and a month or date of it, 甲辰年正月, 갑진년 정월 (the year
  // first, then `in_year_word`), Tháng Giêng năm Giáp Thìn (after).
  std::string_view uid_prefix{};
  std::span<const std::string_view> festival_keys{};
  std::int64_t (*day_offset_at)(std::int64_t seconds) = nullptr;
  bool year_first_in_year = true;
  std::string_view in_year_word{};

  [[nodiscard]] constexpr const CalendarWords& WordsIn(Script script) const {
    return words[script == Script::Traditional ? 1 : 0];
  }
};

// The view of a calendar type of the library.
template <class Calendar>
constexpr CalendarView ViewOf() {
  CalendarView v;
  v.name = Calendar::kName;
  v.id = CalendarId::Of<Calendar>();
  v.to_lunar = [](std::chrono::sys_days d) { return Calendar::ToLunar(d); };
  v.term_day = [](int year, int term) { return Calendar::SolarTermDay(year, term); };
  v.term_on = [](std::chrono::sys_days d) { return Calendar::SolarTermOn(d); };
  v.to_gregorian = [](const LunarDate& d) { return Calendar::ToGregorian(d); };
  v.month_length = [](int year, int month, bool leap) {
    return Calendar::LunarMonthLength(year, month, leap);
  };
  v.leap_month = [](int year) { return Calendar::LeapMonth(year); };
  v.festival_on = [](std::chrono::sys_days d) -> std::optional<int> {
    if (const auto f = Calendar::FestivalOn(d)) return static_cast<int>(*f);
    return std::nullopt;
  };
  v.festival_name = [](int festival, Script script) {
    return Calendar::FestivalName(static_cast<typename Calendar::Festival>(festival), script);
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
  v.day_offset_at = [](std::int64_t s) {
    return Calendar::DayOffsetAt(std::chrono::sys_seconds{std::chrono::seconds{s}}).count();
  };
  return v;
}

// The view of a calendar chosen by --calendar or the locale.
[[nodiscard]] const CalendarView& ViewOf(CalendarId calendar);
// China's, the calendar shown when none is chosen.
[[nodiscard]] const CalendarView& ChineseView();
// Every calendar's view, in the order of nongli::Calendars.
[[nodiscard]] std::span<const CalendarView> Views();

}  // namespace nongli::cli
