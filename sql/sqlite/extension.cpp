// The calendar's SQL functions as an SQLite loadable extension, nongli.so:
// `.load build/sqlite/nongli` in the sqlite3 shell, load_extension() in a
// program.  Dates are SQLite's text dates, 'YYYY-MM-DD'; lunar dates the text
// LunarDate's operator<< writes.  NULL gives NULL; a date outside the
// calendar, a lunar date that names no day, a day without a term or a
// festival give NULL; text that is no date is an error naming it.  The
// holiday functions give NULL for a day beyond the holidays' data.  The
// functions are those sql/common/sql_functions.h lists for SQLite, each
// adapted here by its C++ function's parameter and result types, the
// calendar's with an optional last argument naming the calendar
// ('chinese', 'korean', 'vietnamese'; any other an error listing them).
#include <sqlite3ext.h>

#include <chrono>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "sql/common/sql_functions.h"

SQLITE_EXTENSION_INIT1

namespace {

namespace sql = nongli::sql;
using sql::ShortText;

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
  message.Append(sql::QuotedValue(value).view());
  message.Append(" ");
  message.Append(what);
  sqlite3_result_error(context, message.bytes.data(), static_cast<int>(message.size));
}

// ---------------------------------------------------------------------------
// The arguments, one reading for each parameter type of sql_functions.h:
// true with the value read; false when the function has answered already
// (NULL for NULL, or for a value naming nothing it could answer; an error
// for a malformed one).

bool AnsweredNull(sqlite3_context* context, sqlite3_value* value) {
  if (sqlite3_value_type(value) != SQLITE_NULL) return false;
  sqlite3_result_null(context);
  return true;
}

// A date: its text 'YYYY-MM-DD', the days of the years 0000..9999.
bool Read(sqlite3_context* context, sqlite3_value* value,
          std::optional<std::chrono::sys_days>& day) {
  if (AnsweredNull(context, value)) return false;
  const std::string_view text = ArgumentText(value);
  const auto date = sql::ParseDate(text);
  if (!date) {
    ResultMalformed(context, text, sql::kNotADate);
    return false;
  }
  day = std::chrono::sys_days{*date};
  return true;
}

bool Read(sqlite3_context* context, sqlite3_value* value, std::optional<sql::AnyDate>& date) {
  std::optional<std::chrono::sys_days> day;
  if (!Read(context, value, day)) return false;
  date = sql::AnyDate{*day};
  return true;
}

bool Read(sqlite3_context* context, sqlite3_value* value, std::optional<nongli::LunarDate>& date) {
  if (AnsweredNull(context, value)) return false;
  const std::string_view text = ArgumentText(value);
  date = sql::ParseLunarDate(text);
  if (!date) ResultMalformed(context, text, sql::kNotALunarDate);
  return date.has_value();
}

// A year: an integer (text that SQLite reads as one too); one beyond an
// int's names no year of the calendar.
bool Read(sqlite3_context* context, sqlite3_value* value, std::optional<sql::Year>& year) {
  if (AnsweredNull(context, value)) return false;
  if (sqlite3_value_numeric_type(value) != SQLITE_INTEGER) {
    ResultMalformed(context, ArgumentText(value), sql::kNotAYear);
    return false;
  }
  const sqlite3_int64 number = sqlite3_value_int64(value);
  if (!std::in_range<int>(number)) {
    sqlite3_result_null(context);
    return false;
  }
  year = sql::Year{static_cast<int>(number)};
  return true;
}

// The calendar's name, one of nongli::Calendars'.
bool Read(sqlite3_context* context, sqlite3_value* value, std::optional<sql::CalendarId>& id) {
  if (AnsweredNull(context, value)) return false;
  const std::string_view text = ArgumentText(value);
  id = sql::CalendarId::Named(text);
  if (!id) ResultMalformed(context, text, sql::kNotACalendar);
  return id.has_value();
}

template <class T>
concept Readable = requires(sqlite3_context* context, sqlite3_value* value, std::optional<T>& t) {
  { Read(context, value, t) } -> std::same_as<bool>;
};

// ---------------------------------------------------------------------------
// The answers, one writing for each result type of sql_functions.h.

// A name is constant data of the extension, which outlives the statement.
void Result(sqlite3_context* context, std::string_view name) {
  sqlite3_result_text(context, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
}
// A text made for the answer (ShortText, LunarText), copied.
template <class Text>
requires requires(const Text& text) {
  { text.view() } -> std::same_as<std::string_view>;
}
void Result(sqlite3_context* context, const Text& text) {
  const std::string_view view = text.view();
  sqlite3_result_text(context, view.data(), static_cast<int>(view.size()), SQLITE_TRANSIENT);
}
void Result(sqlite3_context* context, int number) { sqlite3_result_int(context, number); }
// 1 for true, 0 for false.
void Result(sqlite3_context* context, bool yes) { sqlite3_result_int(context, yes ? 1 : 0); }
void Result(sqlite3_context* context, std::chrono::sys_days day) {
  Result(context, sql::WrittenDate(std::chrono::year_month_day{day}));
}
template <class T>
void Result(sqlite3_context* context, const std::optional<T>& answer) {
  if (!answer) {
    sqlite3_result_null(context);
    return;
  }
  Result(context, *answer);
}

// A column's declared type, for a row's value of type T (or std::optional<T>).
template <class T>
struct Unwrapped {
  using type = T;
};
template <class T>
struct Unwrapped<std::optional<T>> {
  using type = T;
};
template <class T>
constexpr std::string_view ColumnType() {
  using Value = typename Unwrapped<T>::type;
  if constexpr (std::is_same_v<Value, int> || std::is_same_v<Value, bool>) {
    return "INTEGER";
  } else {
    return "TEXT";
  }
}

// ---------------------------------------------------------------------------
// A function giving a value: the calendar read first, then each argument in
// order, then F's answer.

template <auto F, std::size_t... I>
void Answer(sqlite3_context* context, int count, sqlite3_value** values,
            std::index_sequence<I...> /*parameters*/) {
  using Parameters = sql::ParametersOf<F>;
  std::tuple<std::optional<std::tuple_element_t<I, Parameters>>...> read;
  constexpr std::size_t kCalendar = sql::kCalendarAt<F>;
  if constexpr (sql::kTakesCalendar<F>) {
    if (count <= static_cast<int>(kCalendar)) {
      std::get<kCalendar>(read) = sql::CalendarId{};
    } else if (!Read(context, values[kCalendar], std::get<kCalendar>(read))) {
      return;
    }
  }
  if (!((I == kCalendar || Read(context, values[I], std::get<I>(read))) && ...)) return;
  Result(context, F(*std::get<I>(read)...));
}

template <auto F>
void Scalar(sqlite3_context* context, int count, sqlite3_value** values) {
  Answer<F>(context, count, values, std::make_index_sequence<sql::kParameterCount<F>>{});
}

// ---------------------------------------------------------------------------
// A function giving a row, of no arguments, as a table-valued function
// (`SELECT * FROM nongli_holiday_years()`): an eponymous virtual table, read
// only, innocuous, of one row, whose columns are the row's OUT arguments.

template <auto F>
struct RowTable {
  using Row = sql::ResultOf<F>;
  static constexpr std::size_t kColumns = std::tuple_size_v<Row>;

  struct Cursor {
    sqlite3_vtab_cursor base;  // first, as SQLite requires
    int row;
  };

  // `aux` is the function's row of the table, its OUT arguments the columns.
  static int Connect(sqlite3* db, void* aux, int /*argc*/, const char* const* /*argv*/,
                     sqlite3_vtab** table, char** /*error*/) {
    const auto& function = *static_cast<const sql::SqlFunction*>(aux);
    // "CREATE TABLE x(first_year INTEGER, last_year INTEGER)", NUL-terminated.
    ShortText<512> schema;
    schema.Append("CREATE TABLE x(");
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((schema.Append(I == 0 ? "" : ", "),
        schema.Append(sql::OutName(sql::ListItem(function.arguments, I))), schema.Append(" "),
        schema.Append(ColumnType<std::tuple_element_t<I, Row>>())),
       ...);
    }
    (std::make_index_sequence<kColumns>{});
    schema.Append(")");
    if (schema.size == schema.bytes.size()) return SQLITE_ERROR;
    const int status = sqlite3_declare_vtab(db, schema.bytes.data());
    if (status != SQLITE_OK) return status;
    sqlite3_vtab_config(db, SQLITE_VTAB_INNOCUOUS);
    *table = static_cast<sqlite3_vtab*>(sqlite3_malloc(sizeof(sqlite3_vtab)));
    if (*table == nullptr) return SQLITE_NOMEM;
    **table = sqlite3_vtab{};
    return SQLITE_OK;
  }

  static int Disconnect(sqlite3_vtab* table) {
    sqlite3_free(table);
    return SQLITE_OK;
  }

  static int BestIndex(sqlite3_vtab* /*table*/, sqlite3_index_info* info) {
    info->estimatedCost = 1;
    info->estimatedRows = 1;
    return SQLITE_OK;
  }

  static int Open(sqlite3_vtab* /*table*/, sqlite3_vtab_cursor** cursor) {
    auto* opened = static_cast<Cursor*>(sqlite3_malloc(sizeof(Cursor)));
    if (opened == nullptr) return SQLITE_NOMEM;
    *opened = Cursor{};
    *cursor = &opened->base;
    return SQLITE_OK;
  }

  static int Close(sqlite3_vtab_cursor* cursor) {
    sqlite3_free(cursor);
    return SQLITE_OK;
  }

  static Cursor* CursorOf(sqlite3_vtab_cursor* cursor) {
    // The cursor SQLite hands back is the one Open made, base first.
    return reinterpret_cast<Cursor*>(cursor);
  }

  static int Filter(sqlite3_vtab_cursor* cursor, int /*index*/, const char* /*name*/, int /*argc*/,
                    sqlite3_value** /*argv*/) {
    CursorOf(cursor)->row = 0;
    return SQLITE_OK;
  }

  static int Next(sqlite3_vtab_cursor* cursor) {
    ++CursorOf(cursor)->row;
    return SQLITE_OK;
  }

  static int Eof(sqlite3_vtab_cursor* cursor) { return CursorOf(cursor)->row > 0 ? 1 : 0; }

  static int Column(sqlite3_vtab_cursor* /*cursor*/, sqlite3_context* context, int column) {
    const Row row = F();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((column == static_cast<int>(I) ? Result(context, std::get<I>(row)) : void()), ...);
    }
    (std::make_index_sequence<kColumns>{});
    return SQLITE_OK;
  }

  static int Rowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* rowid) {
    *rowid = CursorOf(cursor)->row + 1;
    return SQLITE_OK;
  }

  // xCreate left null: eponymous only, no CREATE VIRTUAL TABLE.
  static const sqlite3_module* Module() {
    static const sqlite3_module kModule = [] {
      sqlite3_module module{};
      module.xConnect = Connect;
      module.xBestIndex = BestIndex;
      module.xDisconnect = Disconnect;
      module.xOpen = Open;
      module.xClose = Close;
      module.xFilter = Filter;
      module.xNext = Next;
      module.xEof = Eof;
      module.xColumn = Column;
      module.xRowid = Rowid;
      return module;
    }();
    return &kModule;
  }
};

// ---------------------------------------------------------------------------
// The table's rows as SQLite registers them.

using Call = void (*)(sqlite3_context*, int, sqlite3_value**);
struct Registration {
  Call scalar = nullptr;
  const sqlite3_module* (*module)() = nullptr;
};

template <auto F, bool kInSqlite>
constexpr Registration RegistrationOf() {
  if constexpr (!kInSqlite) {
    return {};
  } else {
    // Each function the table gives SQLite takes only what SQLite reads (it
    // has no instants with a zone), and a row only as a function of none.
    static_assert(
        []<std::size_t... I>(std::index_sequence<I...>) {
          return (Readable<std::tuple_element_t<I, sql::ParametersOf<F>>> && ...);
        }(std::make_index_sequence<sql::kParameterCount<F>>{}),
        "sql_functions.h gives SQLite a function taking an argument SQLite has no reading of");
    if constexpr (sql::kGivesARow<F>) {
      static_assert(sql::kParameterCount<F> == 0, "SQLite's rows come from functions of none");
      return {nullptr, &RowTable<F>::Module};
    } else {
      return {&Scalar<F>, nullptr};
    }
  }
}

#define NONGLI_SQLITE_REGISTRATION(symbol, function, arguments, result, sqlite) \
  RegistrationOf<&sql::function, sqlite>(),
constexpr Registration kRegistrations[] = {NONGLI_SQL_FUNCTIONS(NONGLI_SQLITE_REGISTRATION)};
#undef NONGLI_SQLITE_REGISTRATION
static_assert(std::size(kRegistrations) == std::size(sql::kFunctions));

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
  for (std::size_t i = 0; i < std::size(sql::kFunctions); ++i) {
    const sql::SqlFunction& function = sql::kFunctions[i];
    const Registration& registration = kRegistrations[i];
    if (!function.in_sqlite) continue;
    // The row of the table, constant data, is the module's.
    void* row = const_cast<sql::SqlFunction*>(&function);
    if (registration.module != nullptr) {
      const int status =
          sqlite3_create_module(db, function.name.data(), registration.module(), row);
      if (status != SQLITE_OK) return status;
      continue;
    }
    // The name, a constant NUL-terminated literal of the table, is the user
    // data: each function names itself in its errors.
    void* name = const_cast<char*>(function.name.data());
    const int arguments = function.ArgumentCount();
    for (int count = arguments; count <= arguments + (function.calendar_argument ? 1 : 0);
         ++count) {
      const int status = sqlite3_create_function_v2(db, function.name.data(), count, kFlags, name,
                                                    registration.scalar, nullptr, nullptr, nullptr);
      if (status != SQLITE_OK) return status;
    }
  }
  return SQLITE_OK;
}
