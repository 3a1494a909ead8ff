// The calendar as a grid of months, weeks in rows, in one of two layouts.
//
// Wide: under each day's number its lunar day, and in place of the lunar day
// a festival's or a solar term's name on its day, the month's name on a
// lunar month's first day.  Each day takes four columns, so a month is 34
// columns wide; its festivals and terms are listed in full under it.
//
// Compact: cal's grid, one line a week, each day its number and a mark
// column; a day marked * is listed under the month (under the whole grid in a
// year's view) with its festival, its solar term and the lunar month it
// begins.  A month is 21 columns wide.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "cli/day_facts.h"
#include "cli/layout.h"

namespace nongli::cli {

enum class Layout { kWide, kCompact };

struct GridOptions {
  std::chrono::weekday first_weekday = std::chrono::Monday;
  std::optional<std::chrono::sys_days> today;  // the day highlighted
  Script script = Script::Simplified;
  const CalendarView* calendar = &ChineseView();  // whose lunar days and names
  bool julian = false;                            // days numbered in their year, 1 to 366
  bool week_numbers = false;  // ISO 8601's from Monday; from Sunday, week 1 holds 1 January
  Layout layout = Layout::kWide;
  // Compact only: the lists of marked days go below the whole grid
  // (MonthListLines) instead of under each month, as -y does.
  bool lists_below = false;
  // China's only: the starts of the pentads, dog days, nines and plum rains
  // in the month's list (--seasons).
  bool almanac = false;
};

inline constexpr int kMonthGap = 3;

// The columns one month takes.
[[nodiscard]] int MonthWidth(const GridOptions& options);

// How many months fit side by side in `columns`: 1 to 3.
[[nodiscard]] int MonthsPerRow(int columns, const GridOptions& options);

// The text under a day's number in the wide layout, two characters wide,
// and its style: the festival (its first two characters: 端午节 is 端午),
// else the solar term, else on a month's first day the month's name (闰四月
// is 闰四), else the lunar day; nothing outside the calendar's range.  A term
// on the first day of a lunar month names the month in the list under the
// grid instead.
struct DayLabel {
  std::string text;
  Style style;
};
[[nodiscard]] std::optional<DayLabel> LabelOf(const DayFacts& facts,
                                              Script script = Script::Simplified);

// The rows of weeks a month needs with weeks starting on `first_weekday`: 4 to 6.
[[nodiscard]] int WeeksOf(std::chrono::year_month month, std::chrono::weekday first_weekday);

// The number of the week that begins on `first`, as -w shows it.
[[nodiscard]] unsigned WeekNumber(std::chrono::sys_days first, std::chrono::weekday first_weekday);

// Whether any day of the month is in the calendar's range.
[[nodiscard]] bool HasLunarDays(std::chrono::year_month month);

// One month: its title (with the year when `with_year`, and the lunar years
// its days belong to), the weekdays, `weeks` rows of weeks (at least its
// own), in the wide layout each with a row of lunar days under it when
// `lunar_rows` (blank outside the calendar's range), and the list of its
// days.
[[nodiscard]] Block MonthBlock(std::chrono::year_month month, bool with_year, int weeks,
                               bool lunar_rows, const GridOptions& options);

// The compact layout's list of a month's marked days, after the month's
// number, on lines of at most `width` columns: "6月  6 芒种  6 五月初一 …".
[[nodiscard]] std::vector<Line> MonthListLines(std::chrono::year_month month, int width,
                                               const GridOptions& options);

// The line over a whole year, centred over `per_row` months, and the blank
// line under it.
[[nodiscard]] std::vector<Line> YearTitleLines(std::chrono::year year, int per_row,
                                               const GridOptions& options);

// One row of months side by side, their weeks in step; in a whole year the
// months are titled without the year.
[[nodiscard]] std::vector<Line> MonthRowLines(const std::vector<std::chrono::year_month>& months,
                                              bool whole_year, const GridOptions& options);

}  // namespace nongli::cli
