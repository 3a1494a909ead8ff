// The SQL functions, listed once for both hosts: the SQLite extension
// registers what this table names, the PostgreSQL module declares its entry
// points from it, and a test checks the PostgreSQL script's CREATE FUNCTION
// statements against it.  A new function is one row here, its body in each
// host, its line in the script and its tests.
//
// A row: the C entry point (also the SQL name), its arguments and result in
// PostgreSQL's words, whether it takes the optional last argument naming the
// calendar (then it exists with and without it: nongli_lunar(date) and
// nongli_lunar(date, text)), and whether SQLite has it too (SQLite has no
// instants with a zone; a function giving a row, a record, is a
// table-valued function there).
#pragma once

#include <cstddef>
#include <string_view>

// X(symbol, arguments, calendar argument, result, in SQLite)
#define NONGLI_SQL_FUNCTIONS(X)                                                                   \
  X(nongli_lunar, "date", true, "text", true)                                                     \
  X(nongli_gregorian, "text", true, "date", true)                                                 \
  X(nongli_lunar_name, "date", true, "text", true)                                                \
  X(nongli_term, "date", true, "text", true)                                                      \
  X(nongli_festival, "date", true, "text", true)                                                  \
  X(nongli_lunar_key, "date", true, "integer", true)                                              \
  X(nongli_lunar_text_key, "text", false, "integer", true)                                        \
  X(nongli_leap_month, "integer", true, "integer", true)                                          \
  X(nongli_civil_day, "timestamp with time zone", true, "date", false)                            \
  X(nongli_is_workday, "date", false, "boolean", true)                                            \
  X(nongli_holiday, "date", false, "text", true)                                                  \
  X(nongli_next_workday, "date", false, "date", true)                                             \
  X(nongli_workdays_between, "date, date", false, "integer", true)                                \
  X(nongli_holiday_years, "OUT first_year integer, OUT last_year integer", false, "record", true) \
  X(nongli_pentad, "date", false, "text", true)                                                   \
  X(nongli_dog_days, "date", false, "text", true)                                                 \
  X(nongli_nine, "date", false, "text", true)                                                     \
  X(nongli_plum_rains, "date", false, "text", true)                                               \
  X(nongli_day_officer, "date", false, "text", true)                                              \
  X(nongli_empty_branches, "date", false, "text", true)

namespace nongli::sql {

struct SqlFunction {
  std::string_view name;
  // PostgreSQL's argument list without the calendar ("date, date").
  std::string_view arguments;
  bool calendar_argument;
  std::string_view result;
  bool in_sqlite;

  // A row rather than a value: in SQLite, a table-valued function.
  [[nodiscard]] constexpr bool GivesARow() const noexcept { return result == "record"; }

  // The count of arguments without the calendar (OUT arguments are none).
  [[nodiscard]] constexpr int ArgumentCount() const noexcept {
    if (arguments.empty() || arguments.starts_with("OUT ")) return 0;
    int count = 1;
    for (const char c : arguments) count += c == ',' ? 1 : 0;
    return count;
  }
};

#define NONGLI_SQL_ROW(symbol, arguments, calendar, result, sqlite) \
  SqlFunction{#symbol, arguments, calendar, result, sqlite},
inline constexpr SqlFunction kFunctions[] = {NONGLI_SQL_FUNCTIONS(NONGLI_SQL_ROW)};
#undef NONGLI_SQL_ROW

}  // namespace nongli::sql
