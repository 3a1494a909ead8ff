// The SQL functions, listed once for both hosts: each row names the SQL
// function and the C++ function of sql/common that answers it, and the
// hosts adapt every row alike, by the C++ function's parameter and result
// types: the SQLite extension registers what this table names, the
// PostgreSQL module defines its entry points from it, and a test checks the
// PostgreSQL scripts' CREATE FUNCTION statements against it.  A new function
// is its C++ function here in sql/common, its row, its lines in the
// PostgreSQL scripts and its tests; neither host changes.
//
// A row: the C entry point (also the SQL name), the C++ function (in
// nongli::sql), its arguments and result in PostgreSQL's words, and whether
// SQLite has it too (SQLite has no instants with a zone; a function giving
// a row, a record, is a table-valued function there).  A C++ function whose
// last parameter is a CalendarId takes the optional last argument naming the
// calendar: it exists with and without it (nongli_lunar(date) and
// nongli_lunar(date, text)).  The words must be those of the C++ types
// (SqlType below): the build checks each row.
//
// What the hosts read each parameter type from, and write each result as:
//
//   std::chrono::sys_days     a date of the years 0000..9999: SQLite's text
//                             'YYYY-MM-DD' (other text an error naming it),
//                             PostgreSQL's date (NULL for another, infinity
//                             too)
//   AnyDate                   a date, PostgreSQL's beyond those years too
//                             (infinity NULL)
//   LunarDate                 a lunar date's text, ParseLunarDate's grammar
//                             (other text an error naming it, 22007)
//   Year                      an integer (SQLite: an integer or text it
//                             reads as one, else an error)
//   std::chrono::sys_seconds  an instant, timestamp with time zone (NULL for
//                             infinity): PostgreSQL alone
//   CalendarId                the calendar's name, last and optional (an
//                             unknown one an error listing them, 22023)
//
//   text: std::string_view (the library's constant names), ShortText,
//   LunarText; integer: int; boolean: bool (SQLite 1 or 0); date: sys_days
//   (SQLite's text 'YYYY-MM-DD'); std::optional of one of these, NULL for
//   nothing; a record: std::tuple of those, one row, for a function of no
//   arguments, its columns named by the row's OUT arguments.
//
// NULL in gives NULL out (PostgreSQL's functions are STRICT); the calendar
// is read first, then the other arguments in order.  Text answers are
// UTF-8, which PostgreSQL converts to the database's encoding (22P05 naming
// the function where it cannot write them).
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "sql/common/sql_almanac.h"
#include "sql/common/sql_holidays.h"
#include "sql/common/sql_text.h"

// X(symbol, C++ function, arguments, result, in SQLite)
#define NONGLI_SQL_FUNCTIONS(X)                                                            \
  X(nongli_lunar, LunarOf, "date", "text", true)                                           \
  X(nongli_gregorian, GregorianOf, "text", "date", true)                                   \
  X(nongli_lunar_name, LunarNameOf, "date", "text", true)                                  \
  X(nongli_term, TermOf, "date", "text", true)                                             \
  X(nongli_festival, FestivalOf, "date", "text", true)                                     \
  X(nongli_lunar_key, LunarKeyOf, "date", "integer", true)                                 \
  X(nongli_lunar_text_key, LunarKey, "text", "integer", true)                              \
  X(nongli_leap_month, LeapMonthOf, "integer", "integer", true)                            \
  X(nongli_civil_day, CivilDayOf, "timestamp with time zone", "date", false)               \
  X(nongli_is_workday, IsWorkdayOf, "date", "boolean", true)                               \
  X(nongli_holiday, HolidayOf, "date", "text", true)                                       \
  X(nongli_next_workday, NextWorkdayOf, "date", "date", true)                              \
  X(nongli_workdays_between, WorkdaysBetweenOf, "date, date", "integer", true)             \
  X(nongli_holiday_years, HolidayYearsOf, "OUT first_year integer, OUT last_year integer", \
    "record", true)                                                                        \
  X(nongli_pentad, PentadOf, "date", "text", true)                                         \
  X(nongli_dog_days, DogDaysOf, "date", "text", true)                                      \
  X(nongli_nine, NineOfDay, "date", "text", true)                                          \
  X(nongli_plum_rains, PlumRainsOfDay, "date", "text", true)                               \
  X(nongli_day_officer, DayOfficerOf, "date", "text", true)                                \
  X(nongli_empty_branches, EmptyBranchesOfDay, "date", "text", true)

namespace nongli::sql {

// ---------------------------------------------------------------------------
// The C++ types in PostgreSQL's words.

template <class T>
struct SqlType;  // a type no host reads or writes has none

#define NONGLI_SQL_TYPE(type, name)                 \
  template <>                                       \
  struct SqlType<type> {                            \
    static constexpr std::string_view kName = name; \
  }
NONGLI_SQL_TYPE(std::chrono::sys_days, "date");
NONGLI_SQL_TYPE(AnyDate, "date");
NONGLI_SQL_TYPE(LunarDate, "text");
NONGLI_SQL_TYPE(Year, "integer");
NONGLI_SQL_TYPE(std::chrono::sys_seconds, "timestamp with time zone");
NONGLI_SQL_TYPE(CalendarId, "text");
NONGLI_SQL_TYPE(std::string_view, "text");
NONGLI_SQL_TYPE(LunarText, "text");
NONGLI_SQL_TYPE(int, "integer");
NONGLI_SQL_TYPE(bool, "boolean");
#undef NONGLI_SQL_TYPE
template <std::size_t N>
struct SqlType<ShortText<N>> {
  static constexpr std::string_view kName = "text";
};
template <class T>
struct SqlType<std::optional<T>> : SqlType<T> {};
template <class... T>
struct SqlType<std::tuple<T...>> {
  static constexpr std::string_view kName = "record";
};

// ---------------------------------------------------------------------------
// A C++ function of the table, by its parameter and result types.

namespace detail {
template <class Function>
struct Signature;
template <class R, class... A>
struct Signature<R (*)(A...) noexcept> {
  using Result = R;
  using Parameters = std::tuple<std::remove_cvref_t<A>...>;
};
template <class R, class... A>
struct Signature<R (*)(A...)> : Signature<R (*)(A...) noexcept> {};

template <class T>
inline constexpr bool kIsRow = false;
template <class... T>
inline constexpr bool kIsRow<std::tuple<T...>> = true;

template <class Parameters>
constexpr bool LastIsCalendar() noexcept {
  constexpr std::size_t kCount = std::tuple_size_v<Parameters>;
  if constexpr (kCount == 0) {
    return false;
  } else {
    return std::is_same_v<std::tuple_element_t<kCount - 1, Parameters>, CalendarId>;
  }
}
}  // namespace detail

// Its parameters, as a std::tuple of their types (references and const
// taken off), and its result.
template <auto F>
using ParametersOf = typename detail::Signature<decltype(F)>::Parameters;
template <auto F>
using ResultOf = typename detail::Signature<decltype(F)>::Result;
template <auto F>
inline constexpr std::size_t kParameterCount = std::tuple_size_v<ParametersOf<F>>;
// Whether it takes the optional calendar, its last parameter.
template <auto F>
inline constexpr bool kTakesCalendar = detail::LastIsCalendar<ParametersOf<F>>();
// Where the calendar is among its parameters; kParameterCount when nowhere.
template <auto F>
inline constexpr std::size_t kCalendarAt =
    kTakesCalendar<F> ? kParameterCount<F> - 1 : kParameterCount<F>;
// Whether it gives a row rather than a value.
template <auto F>
inline constexpr bool kGivesARow = detail::kIsRow<ResultOf<F>>;

// ---------------------------------------------------------------------------
// The rows' words

// Item `i` of a list "a, b, c", "" past its end.
constexpr std::string_view ListItem(std::string_view list, std::size_t i) noexcept {
  for (; i > 0; --i) {
    const std::size_t comma = list.find(", ");
    if (comma == std::string_view::npos) return {};
    list.remove_prefix(comma + 2);
  }
  return list.substr(0, list.find(", "));
}
// Of an OUT argument "OUT first_year integer": its name, and its type.
constexpr std::string_view OutName(std::string_view item) noexcept {
  if (!item.starts_with("OUT ")) return {};
  item.remove_prefix(4);
  return item.substr(0, item.find(' '));
}
constexpr std::string_view OutType(std::string_view item) noexcept {
  const std::string_view name = OutName(item);
  if (name.empty() || item.size() < 4 + name.size() + 1) return {};
  return item.substr(4 + name.size() + 1);
}

namespace detail {
template <class Types, std::size_t... I>
constexpr bool ListNames(std::string_view list, bool out, std::index_sequence<I...>) noexcept {
  [[maybe_unused]] const auto named = [list, out](std::size_t i, std::string_view name) {
    const std::string_view item = ListItem(list, i);
    return (out ? OutType(item) : item) == name;
  };
  return (named(I, SqlType<std::tuple_element_t<I, Types>>::kName) && ...) &&
         ListItem(list, sizeof...(I)).empty();
}
}  // namespace detail

// Whether a row's arguments and result are the words of F's types: its
// parameters but the calendar, in order, or for a row its columns' OUT
// arguments (and no parameter).
template <auto F>
constexpr bool RowAgrees(std::string_view arguments, std::string_view result) noexcept {
  if (result != SqlType<ResultOf<F>>::kName) return false;
  if constexpr (kGivesARow<F>) {
    using Columns = ResultOf<F>;
    return kParameterCount<F> == 0 &&
           detail::ListNames<Columns>(arguments, true,
                                      std::make_index_sequence<std::tuple_size_v<Columns>>{});
  } else {
    return detail::ListNames<ParametersOf<F>>(arguments, false,
                                              std::make_index_sequence<kCalendarAt<F>>{});
  }
}

#define NONGLI_SQL_CHECK(symbol, function, arguments, result, sqlite) \
  static_assert(RowAgrees<&(function)>(arguments, result), #symbol    \
                ": its row's arguments or result are not the words of " #function "'s types");
NONGLI_SQL_FUNCTIONS(NONGLI_SQL_CHECK)
#undef NONGLI_SQL_CHECK

// ---------------------------------------------------------------------------
// The table as values.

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

#define NONGLI_SQL_ROW(symbol, function, arguments, result, sqlite) \
  SqlFunction{#symbol, arguments, kTakesCalendar<&(function)>, result, sqlite},
inline constexpr SqlFunction kFunctions[] = {NONGLI_SQL_FUNCTIONS(NONGLI_SQL_ROW)};
#undef NONGLI_SQL_ROW

}  // namespace nongli::sql
