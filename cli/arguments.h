// The command line of nongli-cal, read the GNU way: short options that may be
// grouped (-3m, -A2 or -A 2), long options that may be shortened to any
// unambiguous prefix (--after=2 or --after 2), operands anywhere, "--" ending
// the options.  Operands are read as cal reads them, in either order where
// that is unambiguous: 2024 6, 6 2024, jun 2024, 六月 2024, and cal's DAY
// MONTH YEAR.  Numbers and dates are read strictly: digits only, every field
// in its range.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "nongli/calendar.h"
#include "nongli/calendars.h"

namespace nongli::cli {

enum class Mode {
  kCalendar,  // one or more months, or a whole year, as a grid
  kDay,       // one Gregorian day
  kLunar,     // the Gregorian day of a lunar date
  kHelp,
  kVersion,
};

// When escape sequences are written (--color): on a terminal that can show
// them, always, never.
enum class When { kAuto, kAlways, kNever };

// The grid's layout (--layout): wide when it fits the width, else compact;
// or either.
enum class LayoutChoice { kAuto, kWide, kCompact };

// A lunar anniversary (--repeat, or a line of --repeat-file): the lunar
// month and day of a date, and its title.
struct AnniversaryArgument {
  LunarDate date;
  std::string title;
};

struct Arguments {
  Mode mode = Mode::kCalendar;
  // kCalendar: the month asked for and whether the whole of its year is
  // shown; what is absent comes from -d's month, else today's.
  std::optional<std::chrono::year> year;
  std::optional<std::chrono::month> month;
  std::optional<std::chrono::year_month> current_month;  // -d
  bool whole_year = false;
  int months_before = 0;
  int months_after = 0;
  std::optional<std::chrono::year_month_day> highlight;  // -H, or DAY MONTH YEAR
  std::chrono::weekday first_weekday = std::chrono::Monday;
  bool julian = false;        // -j: days numbered in their year
  bool week_numbers = false;  // -w
  int columns = 0;            // -c: months side by side; 0 as many as fit
  LayoutChoice layout = LayoutChoice::kAuto;
  When color = When::kAuto;
  std::optional<Script> script;        // none: the locale's
  std::optional<CalendarId> calendar;  // none: the locale's
  // --holidays=FILE: a holiday file read over the compiled data (none: the
  // environment's NONGLI_HOLIDAYS, else the compiled data alone).
  std::optional<std::string> holidays_file;
  // kDay
  std::chrono::year_month_day day{};
  // kLunar: the date, and the operand as typed for messages.
  LunarDate lunar{};
  std::string lunar_text;
  bool json = false;
  // kCalendar: the months as iCalendar (--ics), with the lunar date of
  // every day (--ics-days).
  bool ics = false;
  bool ics_days = false;
  // The almanac of the seasons (--seasons): the one-day view's lines, the
  // starts in a month's list and, with --ics, events of their own.
  bool almanac = false;
  // Lunar anniversaries over a range of lunar years (--repeat,
  // --repeat-file, --repeat-years), as text, JSON or iCalendar.
  std::vector<AnniversaryArgument> anniversaries;
  std::optional<std::string> anniversary_file;
  std::optional<std::pair<int, int>> anniversary_years;
  // The four pillars of a moment (--pillars, Beijing time), at a place's
  // apparent solar time (--longitude), the day turning at 23:00 (--zi-hour).
  std::optional<std::chrono::sys_seconds> pillars;
  std::optional<double> longitude;
  bool zi_hour = false;
};

// A usage error: the message after "nongli-cal: ".
struct UsageError {
  std::string message;
};

// The arguments after the program's name, as UTF-8.
[[nodiscard]] std::variant<Arguments, UsageError> ParseArguments(
    const std::vector<std::string>& args);

// An argument quoted for a message as coreutils quotes it: between single
// quotes, with \' and \\ for a quote and a backslash, C's escapes for control
// characters (\n, \t, \033), and the octal escape of each byte that is not
// UTF-8 or that makes a character no terminal should be sent raw (C1
// controls, line and paragraph separators, direction marks).  The result is
// printable ASCII and UTF-8 on one line.
[[nodiscard]] std::string Quote(std::string_view text);
// A message made of what a file or a user gave (a holiday file's line, its
// name), with Quote's escapes for what no terminal should be sent raw, but
// unquoted, and a quote and a backslash as they are.
[[nodiscard]] std::string Printable(std::string_view text);

// A Gregorian year 1..9999, a month 1..12, a day that exists, each of one to
// four (year) or one or two (month, day) digits.
[[nodiscard]] std::optional<std::chrono::year> ParseYear(std::string_view text);
[[nodiscard]] std::optional<std::chrono::month> ParseMonth(std::string_view text);
[[nodiscard]] std::optional<std::chrono::year_month> ParseYearMonth(std::string_view text);
[[nodiscard]] std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);

// A month by its name: English, whole or its first three letters or more in
// any case (jun, June, SEPT), or Chinese (六月, 6月).
[[nodiscard]] std::optional<std::chrono::month> ParseMonthName(std::string_view text);

// A lunar date YEAR-MONTH-DAY (a leap month written L2, l2, 闰2 or 閏2) is
// read by the library's nongli::ParseLunarDate (nongli/lunar_text.h).

// "2020-L4-30 外婆生日": a lunar date (ParseLunarDate), a space and a title;
// blanks around the title dropped.
[[nodiscard]] std::optional<AnniversaryArgument> ParseAnniversary(std::string_view text);

}  // namespace nongli::cli
