// What the report says of one day, gathered once from the dialogue's calendar
// (report/dialogue_calendar.h) and the library's rules, and the GBK texts of
// those facts.  The report's operations (report/operations.h) and the date
// report itself both answer through these.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "dialogue/library.h"

#include "nongli/calendar.h"

namespace dialogue {

struct DateFacts {
  std::chrono::sys_days day;
  int day_of_year = 0;             // 1..366
  std::optional<LunarDate> lunar;  // none outside 1901..2050
  // The year of the cycles, which turn at the lunar new year: the lunar year,
  // and the Gregorian year where the day has no lunar date.
  int cycle_year = 0;
  std::optional<int> term;  // 1..24
  std::optional<LunarFestival> festival;
  std::optional<Observance> observance;
  StarSign star_sign = StarSign::Aries;
};

[[nodiscard]] DateFacts FactsOf(std::chrono::sys_days day);

// The day of its Gregorian year, 1..366, as DateFacts::day_of_year.
[[nodiscard]] int DayOfYear(std::chrono::sys_days day);

// The year of the cycles of a day, as DateFacts::cycle_year.
[[nodiscard]] int CycleYearOf(std::chrono::sys_days day);

// Lunar month × 100 + lunar day, negated in a leap month; 0 for none.
[[nodiscard]] std::int32_t LunarDateCode(const std::optional<LunarDate>& lunar);

// GBK texts, empty for none.
// "四月"; a leap month "闰四", without 月.
[[nodiscard]] std::string_view MonthNameText(const std::optional<LunarDate>& lunar);
// "十二".
[[nodiscard]] std::string_view DayNameText(const std::optional<LunarDate>& lunar);
// The month's name followed by the day's.
[[nodiscard]] std::string LunarDateText(const std::optional<LunarDate>& lunar);
[[nodiscard]] std::string_view TermText(std::optional<int> term);
[[nodiscard]] std::string_view FestivalText(std::optional<LunarFestival> festival);
[[nodiscard]] std::string_view ObservanceText(std::optional<Observance> observance);
[[nodiscard]] std::string_view StarSignText(StarSign sign);
// The branch and animal of the year: "子鼠".
[[nodiscard]] std::string_view AnimalText(int cycle_year);
// The stem and branch of the year: "甲子".
[[nodiscard]] std::string CycleYearText(int cycle_year);

}  // namespace dialogue
