// The calendar's SQL functions as an SQLite loadable extension, nongli.so:
// `.load build/sqlite/nongli` in the sqlite3 shell, load_extension() in a
// program.  Dates are SQLite's text dates, 'YYYY-MM-DD'; lunar dates the text
// LunarDate's operator<< writes.  NULL gives NULL; a date outside the
// calendar, a lunar date that names no day, a day without a term or a
// festival give NULL; text that is no date is an error naming it.  The
// holiday functions give NULL for a day beyond the holidays' data.  The
// functions are those sql/common/sql_functions.h lists for SQLite, the
// calendar's with an optional last argument naming the calendar
// ('chinese', 'korean', 'vietnamese'; any other an error listing them).
#include <sqlite3ext.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <string_view>

#include "sql/common/sql_almanac.h"
#include "sql/common/sql_functions.h"
#include "sql/common/sql_holidays.h"
#include "sql/common/sql_text.h"

SQLITE_EXTENSION_INIT1

namespace {

using nongli::sql::Calendar;
using nongli::sql::ShortText;

// The function's name, given to SQLite with it as its user data.
std::string_view FunctionName(sqlite3_context* context) {
  return static_cast<const char*>(sqlite3_user_data(context));
}

// The argument's text, read as SQLite converts any value to text.
std::string_view ArgumentText(sqlite3_value* value) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  if (text == nullptr) return {};
  return {text, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

// "nongli_lunar: '2024-13-01' is not a date written YYYY-MM-DD".
void ResultMalformed(sqlite3_context* context, std::string_view value, std::string_view what) {
  ShortText<512> message;
  message.Append(FunctionName(context));
  message.Append(": ");
  message.Append(nongli::sql::QuotedValue(value).view());
  message.Append(" ");
  message.Append(what);
  sqlite3_result_error(context, message.bytes.data(), static_cast<int>(message.size));
}

void ResultText(sqlite3_context* context, std::string_view text) {
  sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Names are constant data of the extension, which outlives the statement.
void ResultName(sqlite3_context* context, const std::optional<std::string_view>& name) {
  if (!name) {
    sqlite3_result_null(context);
    return;
  }
  sqlite3_result_text(context, name->data(), static_cast<int>(name->size()), SQLITE_STATIC);
}

// The day of a date argument; nothing when the function has answered
// already: NULL for NULL, an error for text that is no date.
std::optional<std::chrono::sys_days> ArgumentDay(sqlite3_context* context, sqlite3_value* value) {
  if (sqlite3_value_type(value) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return std::nullopt;
  }
  const std::string_view text = ArgumentText(value);
  const auto date = nongli::sql::ParseDate(text);
  if (!date) {
    ResultMalformed(context, text, nongli::sql::kNotADate);
    return std::nullopt;
  }
  return std::chrono::sys_days{*date};
}

// The calendar the optional argument `index` names, China's without it;
// nothing when the function has answered already: NULL for NULL, an error
// for a name that is none of the three.
std::optional<Calendar> ArgumentCalendar(sqlite3_context* context, int count,
                                         sqlite3_value** arguments, int index) {
  if (count <= index) return Calendar::kChinese;
  if (sqlite3_value_type(arguments[index]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return std::nullopt;
  }
  const std::string_view text = ArgumentText(arguments[index]);
  const auto calendar = nongli::sql::ParseCalendar(text);
  if (!calendar) ResultMalformed(context, text, nongli::sql::kNotACalendar);
  return calendar;
}

void ResultInteger(sqlite3_context* context, const std::optional<int>& number) {
  if (!number) {
    sqlite3_result_null(context);
    return;
  }
  sqlite3_result_int(context, *number);
}

void Lunar(sqlite3_context* context, int count, sqlite3_value** arguments) {
  const auto calendar = ArgumentCalendar(context, count, arguments, 1);
  if (!calendar) return;
  const auto day = ArgumentDay(context, arguments[0]);
  if (!day) return;
  const auto lunar = nongli::sql::LunarOf(*day, *calendar);
  if (!lunar) {
    sqlite3_result_null(context);
    return;
  }
  ResultText(context, lunar->view());
}

void LunarName(sqlite3_context* context, int count, sqlite3_value** arguments) {
  const auto calendar = ArgumentCalendar(context, count, arguments, 1);
  if (!calendar) return;
  const auto day = ArgumentDay(context, arguments[0]);
  if (!day) return;
  const auto name = nongli::sql::LunarNameOf(*day, *calendar);
  if (!name) {
    sqlite3_result_null(context);
    return;
  }
  ResultText(context, name->view());
}

void Gregorian(sqlite3_context* context, int count, sqlite3_value** arguments) {
  const auto calendar = ArgumentCalendar(context, count, arguments, 1);
  if (!calendar) return;
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  const std::string_view text = ArgumentText(arguments[0]);
  const auto lunar = nongli::sql::ParseLunarDate(text);
  if (!lunar) {
    ResultMalformed(context, text, nongli::sql::kNotALunarDate);
    return;
  }
  const auto day = nongli::sql::GregorianOf(*lunar, *calendar);
  if (!day) {
    sqlite3_result_null(context);
    return;
  }
  ResultText(context, nongli::sql::WrittenDate(std::chrono::year_month_day{*day}).view());
}

void Term(sqlite3_context* context, int count, sqlite3_value** arguments) {
  const auto calendar = ArgumentCalendar(context, count, arguments, 1);
  if (!calendar) return;
  if (const auto day = ArgumentDay(context, arguments[0])) {
    ResultName(context, nongli::sql::TermOf(*day, *calendar));
  }
}

void Festival(sqlite3_context* context, int count, sqlite3_value** arguments) {
  const auto calendar = ArgumentCalendar(context, count, arguments, 1);
  if (!calendar) return;
  if (const auto day = ArgumentDay(context, arguments[0])) {
    ResultName(context, nongli::sql::FestivalOf(*day, *calendar));
  }
}

void LunarKey(sqlite3_context* context, int count, sqlite3_value** arguments) {
  const auto calendar = ArgumentCalendar(context, count, arguments, 1);
  if (!calendar) return;
  if (const auto day = ArgumentDay(context, arguments[0])) {
    ResultInteger(context, nongli::sql::LunarKeyOf(*day, *calendar));
  }
}

// A lunar year: an integer (text that SQLite reads as one too).
void LeapMonth(sqlite3_context* context, int count, sqlite3_value** arguments) {
  const auto calendar = ArgumentCalendar(context, count, arguments, 1);
  if (!calendar) return;
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  if (sqlite3_value_numeric_type(arguments[0]) != SQLITE_INTEGER) {
    ResultMalformed(context, ArgumentText(arguments[0]), "is not a year");
    return;
  }
  const sqlite3_int64 year = sqlite3_value_int64(arguments[0]);
  if (year < nongli::kFirstLunarYear || year > nongli::kLastLunarYear) {
    sqlite3_result_null(context);
    return;
  }
  ResultInteger(context, nongli::sql::LeapMonthOf(static_cast<int>(year), *calendar));
}

void LunarTextKey(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  const std::string_view text = ArgumentText(arguments[0]);
  const auto lunar = nongli::sql::ParseLunarDate(text);
  if (!lunar) {
    ResultMalformed(context, text, nongli::sql::kNotALunarDate);
    return;
  }
  sqlite3_result_int(context, nongli::sql::LunarKey(*lunar));
}

// 1 for a working day, 0 for a day off.
void IsWorkday(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  const auto day = ArgumentDay(context, arguments[0]);
  if (!day) return;
  const auto work = nongli::sql::IsWorkdayOf(*day);
  if (!work) {
    sqlite3_result_null(context);
    return;
  }
  sqlite3_result_int(context, *work ? 1 : 0);
}

void Holiday(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  if (const auto day = ArgumentDay(context, arguments[0])) {
    ResultName(context, nongli::sql::HolidayOf(*day));
  }
}

// The almanac of the seasons: a name, or a short text made for the day.
template <typename Answer>
void AlmanacText(sqlite3_context* context, sqlite3_value** arguments, Answer answer) {
  const auto day = ArgumentDay(context, arguments[0]);
  if (!day) return;
  const auto text = answer(*day);
  if (!text) {
    sqlite3_result_null(context);
    return;
  }
  ResultText(context, text->view());
}
void Pentad(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  if (const auto day = ArgumentDay(context, arguments[0])) {
    ResultName(context, nongli::sql::PentadOf(*day));
  }
}
void DogDays(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  AlmanacText(context, arguments, nongli::sql::DogDaysOf);
}
void Nine(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  AlmanacText(context, arguments, nongli::sql::NineOfDay);
}
void PlumRains(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  AlmanacText(context, arguments, nongli::sql::PlumRainsOfDay);
}
void DayOfficer(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  if (const auto day = ArgumentDay(context, arguments[0])) {
    ResultName(context, nongli::sql::DayOfficerOf(*day));
  }
}
void EmptyBranches(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  AlmanacText(context, arguments, nongli::sql::EmptyBranchesOfDay);
}

void NextWorkday(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  const auto day = ArgumentDay(context, arguments[0]);
  if (!day) return;
  const auto next = nongli::sql::NextWorkdayOf(*day);
  if (!next) {
    sqlite3_result_null(context);
    return;
  }
  ResultText(context, nongli::sql::WrittenDate(std::chrono::year_month_day{*next}).view());
}

void WorkdaysBetween(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  const auto first = ArgumentDay(context, arguments[0]);
  if (!first) return;
  const auto last = ArgumentDay(context, arguments[1]);
  if (!last) return;
  const auto count = nongli::sql::WorkdaysBetweenOf(*first, *last);
  if (!count) {
    sqlite3_result_null(context);
    return;
  }
  sqlite3_result_int(context, *count);
}

// nongli_holiday_years: one row (first_year, last_year), the years of the
// compiled notices, as a table-valued function with no arguments
// (`SELECT * FROM nongli_holiday_years()`): an eponymous virtual table, read
// only, innocuous.
struct YearsCursor {
  sqlite3_vtab_cursor base;  // first, as SQLite requires
  int row;
};

int YearsConnect(sqlite3* db, void* /*aux*/, int /*argc*/, const char* const* /*argv*/,
                 sqlite3_vtab** table, char** /*error*/) {
  const int status =
      sqlite3_declare_vtab(db, "CREATE TABLE x(first_year INTEGER, last_year INTEGER)");
  if (status != SQLITE_OK) return status;
  sqlite3_vtab_config(db, SQLITE_VTAB_INNOCUOUS);
  *table = static_cast<sqlite3_vtab*>(sqlite3_malloc(sizeof(sqlite3_vtab)));
  if (*table == nullptr) return SQLITE_NOMEM;
  **table = sqlite3_vtab{};
  return SQLITE_OK;
}

int YearsDisconnect(sqlite3_vtab* table) {
  sqlite3_free(table);
  return SQLITE_OK;
}

int YearsBestIndex(sqlite3_vtab* /*table*/, sqlite3_index_info* info) {
  info->estimatedCost = 1;
  info->estimatedRows = 1;
  return SQLITE_OK;
}

int YearsOpen(sqlite3_vtab* /*table*/, sqlite3_vtab_cursor** cursor) {
  auto* years = static_cast<YearsCursor*>(sqlite3_malloc(sizeof(YearsCursor)));
  if (years == nullptr) return SQLITE_NOMEM;
  *years = YearsCursor{};
  *cursor = &years->base;
  return SQLITE_OK;
}

int YearsClose(sqlite3_vtab_cursor* cursor) {
  sqlite3_free(cursor);
  return SQLITE_OK;
}

YearsCursor* CursorOf(sqlite3_vtab_cursor* cursor) {
  // The cursor SQLite hands back is the one YearsOpen made, base first.
  return reinterpret_cast<YearsCursor*>(cursor);
}

int YearsFilter(sqlite3_vtab_cursor* cursor, int /*index*/, const char* /*name*/, int /*argc*/,
                sqlite3_value** /*argv*/) {
  CursorOf(cursor)->row = 0;
  return SQLITE_OK;
}

int YearsNext(sqlite3_vtab_cursor* cursor) {
  ++CursorOf(cursor)->row;
  return SQLITE_OK;
}

int YearsEof(sqlite3_vtab_cursor* cursor) { return CursorOf(cursor)->row > 0 ? 1 : 0; }

int YearsColumn(sqlite3_vtab_cursor* /*cursor*/, sqlite3_context* context, int column) {
  const nongli::HolidayYearRange years = nongli::HolidayYears();
  sqlite3_result_int(context, column == 0 ? years.first : years.last);
  return SQLITE_OK;
}

int YearsRowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* rowid) {
  *rowid = CursorOf(cursor)->row + 1;
  return SQLITE_OK;
}

sqlite3_module YearsModule() {
  sqlite3_module module{};
  module.xConnect = YearsConnect;
  module.xBestIndex = YearsBestIndex;
  module.xDisconnect = YearsDisconnect;
  module.xOpen = YearsOpen;
  module.xClose = YearsClose;
  module.xFilter = YearsFilter;
  module.xNext = YearsNext;
  module.xEof = YearsEof;
  module.xColumn = YearsColumn;
  module.xRowid = YearsRowid;
  return module;
}

using Call = void (*)(sqlite3_context*, int, sqlite3_value**);
struct Implementation {
  std::string_view name;
  Call call;
};
constexpr Implementation kImplementations[] = {
    {"nongli_lunar", Lunar},
    {"nongli_gregorian", Gregorian},
    {"nongli_lunar_name", LunarName},
    {"nongli_term", Term},
    {"nongli_festival", Festival},
    {"nongli_lunar_key", LunarKey},
    {"nongli_lunar_text_key", LunarTextKey},
    {"nongli_leap_month", LeapMonth},
    {"nongli_is_workday", IsWorkday},
    {"nongli_holiday", Holiday},
    {"nongli_next_workday", NextWorkday},
    {"nongli_workdays_between", WorkdaysBetween},
    {"nongli_pentad", Pentad},
    {"nongli_dog_days", DogDays},
    {"nongli_nine", Nine},
    {"nongli_plum_rains", PlumRains},
    {"nongli_day_officer", DayOfficer},
    {"nongli_empty_branches", EmptyBranches},
};

constexpr Call CallOf(std::string_view name) {
  for (const Implementation& implementation : kImplementations) {
    if (implementation.name == name) return implementation.call;
  }
  return nullptr;
}

// Every function the table gives SQLite has its body here, and every body a row.
constexpr bool EveryRowImplemented() {
  std::size_t rows = 0;
  for (const nongli::sql::SqlFunction& function : nongli::sql::kFunctions) {
    if (!function.in_sqlite || function.GivesARow()) continue;
    ++rows;
    if (CallOf(function.name) == nullptr) return false;
  }
  return rows == std::size(kImplementations);
}
static_assert(EveryRowImplemented(), "sql_functions.h and SQLite's bodies disagree");

}  // namespace

// The entry point SQLite looks for in nongli.so.  Each function is
// deterministic (the same answer for the same argument, so that indexes on
// expressions may use it) and innocuous (no side effects, no state).  The
// holiday functions' answers are those of this build's data: an index on
// one is rebuilt (REINDEX) after loading a build with newer data.
extern "C" [[gnu::visibility("default")]] int sqlite3_nongli_init(sqlite3* db, char** /*error*/,
                                                                  const sqlite3_api_routines* api) {
  SQLITE_EXTENSION_INIT2(api);
  constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  for (const nongli::sql::SqlFunction& function : nongli::sql::kFunctions) {
    if (!function.in_sqlite || function.GivesARow()) continue;
    // The name, a constant NUL-terminated literal of the table, is the user
    // data: each function names itself in its errors.
    void* name = const_cast<char*>(function.name.data());
    const int arguments = function.ArgumentCount();
    for (int count = arguments; count <= arguments + (function.calendar_argument ? 1 : 0);
         ++count) {
      const int status =
          sqlite3_create_function_v2(db, function.name.data(), count, kFlags, name,
                                     CallOf(function.name), nullptr, nullptr, nullptr);
      if (status != SQLITE_OK) return status;
    }
  }
  // The one function giving a row (xCreate left null: eponymous only, no
  // CREATE VIRTUAL TABLE).
  static_assert(
      std::count_if(
          std::begin(nongli::sql::kFunctions), std::end(nongli::sql::kFunctions),
          [](const nongli::sql::SqlFunction& f) { return f.in_sqlite && f.GivesARow(); }) == 1 &&
          std::find_if(
              std::begin(nongli::sql::kFunctions), std::end(nongli::sql::kFunctions),
              [](const nongli::sql::SqlFunction& f) {
                return f.GivesARow();
              })->name == "nongli_holiday_years",
      "SQLite's table-valued functions and sql_functions.h disagree");
  static const sqlite3_module kYears = YearsModule();
  return sqlite3_create_module(db, "nongli_holiday_years", &kYears, nullptr);
}
