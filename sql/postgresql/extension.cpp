// The calendar's SQL functions as a PostgreSQL extension (CREATE EXTENSION
// nongli), on PostgreSQL's types: a date in, text out, and the way back from
// a lunar date's text to a date.  NULL gives NULL (the functions are STRICT);
// a date outside the calendar (infinity too), a lunar date that names no day,
// a day without a term or festival give NULL; text that is no lunar date is
// an error, SQLSTATE 22007 (invalid_datetime_format), naming it, in every
// database encoding (SQL_ASCII's bytes are read as they are); an unknown
// calendar name 22023 (invalid_parameter_value); an answer the database's
// encoding cannot write 22P05 (untranslatable_character), naming the
// function.  The holiday functions give NULL for a day beyond the holidays'
// data.  The entry points are those sql/common/sql_functions.h lists, each
// adapted here by its C++ function's parameter and result types.
//
// PostgreSQL reports an error by a longjmp out of ereport(), over the C++
// frames between: every object alive at a call that may raise one (ereport,
// palloc, the conversions) is trivially destructible, and nothing here
// throws or catches.  The text layer allocates nothing and throws nothing.
extern "C" {
#include <postgres.h>
// (postgres.h first.)
#include <catalog/namespace.h>
#include <fmgr.h>
#include <funcapi.h>
#include <mb/pg_wchar.h>
#include <utils/builtins.h>
#include <utils/date.h>
#include <utils/memutils.h>
#include <utils/timestamp.h>
}

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "sql/common/sql_functions.h"

extern "C" {
PG_MODULE_MAGIC;
}

namespace {

namespace sql = nongli::sql;

// PostgreSQL's dates count days from 2000-01-01; sys_days from 1970-01-01.
constexpr int kPostgresEpoch = POSTGRES_EPOCH_JDATE - UNIX_EPOCH_JDATE;

DateADT PostgresDate(std::chrono::sys_days day) {
  return static_cast<DateADT>(day.time_since_epoch().count() - kPostgresEpoch);
}

// The database's encoding holds UTF-8's bytes as they are: UTF8 itself, and
// SQL_ASCII, which takes any bytes and checks none.
bool BytesAsTheyAre() {
  const int encoding = GetDatabaseEncoding();
  return encoding == PG_UTF8 || encoding == PG_SQL_ASCII;
}

bool Ascii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The conversion from UTF-8 to the database's encoding, looked up once in a
// backend (the encoding of a database never changes while connected).
FmgrInfo* ToServerConversion() {
  static FmgrInfo* conversion = nullptr;
  if (conversion == nullptr) {
    const Oid proc = FindDefaultConversionProc(PG_UTF8, GetDatabaseEncoding());
    if (!OidIsValid(proc)) {
      ereport(ERROR, (errcode(ERRCODE_UNDEFINED_FUNCTION),
                      errmsg("nongli: no conversion from UTF8 to the database's encoding %s",
                             GetDatabaseEncodingName())));
    }
    auto* info = static_cast<FmgrInfo*>(MemoryContextAlloc(TopMemoryContext, sizeof(FmgrInfo)));
    fmgr_info_cxt(proc, info, TopMemoryContext);
    conversion = info;
  }
  return conversion;
}

// The UTF-8 text converted into `out` (room for 4 bytes a byte and a NUL),
// its length; -1 when the database's encoding cannot write a character of it.
int ConvertToServer(std::string_view utf8, char* out) {
  // The conversions read a NUL-terminated text.
  char source[4 * nongli::sql::kQuotedBytes + 600];
  const std::size_t size = std::min(utf8.size(), sizeof source - 1);
  for (std::size_t i = 0; i < size; ++i) source[i] = utf8[i];
  source[size] = '\0';
  const int converted = DatumGetInt32(FunctionCall6(
      ToServerConversion(), Int32GetDatum(PG_UTF8), Int32GetDatum(GetDatabaseEncoding()),
      CStringGetDatum(source), CStringGetDatum(out), Int32GetDatum(static_cast<int>(size)),
      BoolGetDatum(true)));
  if (converted != static_cast<int>(size)) return -1;
  return static_cast<int>(std::strlen(out));
}

// An answer as text of the database's encoding; an error naming the function
// when the encoding cannot write it (LATIN1 has no 春节).
text* ServerText(const char* function, std::string_view utf8) {
  const int size = static_cast<int>(utf8.size());
  if (BytesAsTheyAre() || Ascii(utf8)) return cstring_to_text_with_len(utf8.data(), size);
  auto* result = static_cast<text*>(palloc(VARHDRSZ + 4 * static_cast<std::size_t>(size) + 1));
  const int length = ConvertToServer(utf8, VARDATA(result));
  if (length < 0) {
    ereport(ERROR, (errcode(ERRCODE_UNTRANSLATABLE_CHARACTER),
                    errmsg("%s: the answer cannot be written in the database's encoding %s",
                           function, GetDatabaseEncodingName()),
                    errhint("Its text is Chinese, Korean or Vietnamese: use a database in UTF8 (or "
                            "one whose encoding holds the calendar's script), or the functions "
                            "answering with dates and numbers.")));
  }
  SET_VARSIZE(result, VARHDRSZ + length);
  return result;
}

// "FUNCTION: 'VALUE' WHAT", raised with `code`: in UTF-8 converted to the
// database's encoding, in ASCII where it cannot write the message (the
// value's other bytes as \xNN).
[[noreturn]] void RaiseMalformed(const char* function, std::string_view utf8_value,
                                 std::string_view what, std::string_view what_ascii, int code) {
  nongli::sql::ShortText<512> message;
  message.Append(function);
  message.Append(": ");
  message.Append(nongli::sql::QuotedValue(utf8_value).view());
  message.Append(" ");
  message.Append(what);
  char* server_message = pnstrdup(message.bytes.data(), message.size);
  if (!BytesAsTheyAre() && !Ascii(message.view())) {
    char* converted = static_cast<char*>(palloc(4 * message.size + 1));
    if (ConvertToServer(message.view(), converted) >= 0) {
      server_message = converted;
    } else {
      nongli::sql::ShortText<512> ascii;
      ascii.Append(function);
      ascii.Append(": ");
      ascii.Append(nongli::sql::QuotedValue(utf8_value, /*ascii=*/true).view());
      ascii.Append(" ");
      ascii.Append(what_ascii);
      server_message = pnstrdup(ascii.bytes.data(), ascii.size);
    }
  }
  ereport(ERROR, (errcode(code), errmsg("%s", server_message)));
  pg_unreachable();
}

// A text argument as UTF-8: the database's text converted (SQL_ASCII's bytes
// as they are, whatever they hold).
std::string_view Utf8Argument(FunctionCallInfo fcinfo, int index) {
  const text* argument = PG_GETARG_TEXT_PP(index);
  const char* bytes = VARDATA_ANY(argument);
  const int size = static_cast<int>(VARSIZE_ANY_EXHDR(argument));
  const std::string_view server{bytes, static_cast<std::size_t>(size)};
  // (ASCII is the same in every encoding, MULE_INTERNAL's without a conversion to UTF8 too.)
  if (BytesAsTheyAre() || Ascii(server)) return server;
  const char* converted = pg_server_to_any(bytes, size, PG_UTF8);
  if (converted == bytes) return server;
  return converted;
}

// ---------------------------------------------------------------------------
// The arguments, one reading for each parameter type of sql_functions.h: the
// value, or nothing when the function answers NULL; an error raised for a
// malformed one.  (STRICT: NULL never comes here.)

template <class T>
using Type = std::type_identity<T>;

// Any finite date; nothing for infinity.
std::optional<sql::AnyDate> Read(FunctionCallInfo fcinfo, int index, const char* /*function*/,
                                 Type<sql::AnyDate> /*type*/) {
  const DateADT date = PG_GETARG_DATEADT(index);
  if (DATE_NOT_FINITE(date)) return std::nullopt;
  return sql::AnyDate{std::int64_t{date} + kPostgresEpoch};
}
// A date of the years 0000..9999, those a date's text names (as in SQLite);
// nothing for any other, infinity too: a day outside the calendar answers
// NULL from the calendar itself, and every day beyond those years lies
// beyond the holidays' data and the almanac's.
std::optional<std::chrono::sys_days> Read(FunctionCallInfo fcinfo, int index, const char* function,
                                          Type<std::chrono::sys_days> /*type*/) {
  const std::optional<sql::AnyDate> date = Read(fcinfo, index, function, Type<sql::AnyDate>{});
  if (!date) return std::nullopt;
  return sql::TextDay(*date);
}

std::optional<nongli::LunarDate> Read(FunctionCallInfo fcinfo, int index, const char* function,
                                      Type<nongli::LunarDate> /*type*/) {
  const std::string_view utf8 = Utf8Argument(fcinfo, index);
  const auto lunar = sql::ParseLunarDate(utf8);
  if (!lunar) {
    RaiseMalformed(function, utf8, sql::kNotALunarDate, sql::kNotALunarDateAscii,
                   ERRCODE_INVALID_DATETIME_FORMAT);
  }
  return lunar;
}

std::optional<sql::Year> Read(FunctionCallInfo fcinfo, int index, const char* /*function*/,
                              Type<sql::Year> /*type*/) {
  return sql::Year{PG_GETARG_INT32(index)};
}

// An instant: microseconds since 2000-01-01 00:00 UTC, floored to seconds,
// then since 1970; nothing for infinity.
std::optional<std::chrono::sys_seconds> Read(FunctionCallInfo fcinfo, int index,
                                             const char* /*function*/,
                                             Type<std::chrono::sys_seconds> /*type*/) {
  const TimestampTz instant = PG_GETARG_TIMESTAMPTZ(index);
  if (TIMESTAMP_NOT_FINITE(instant)) return std::nullopt;
  constexpr std::int64_t kMicroseconds = 1000000;
  std::int64_t seconds = instant / kMicroseconds;
  if (instant % kMicroseconds < 0) --seconds;
  seconds += std::int64_t{kPostgresEpoch} * 86400;
  return std::chrono::sys_seconds{std::chrono::seconds{seconds}};
}

// The calendar's name: an error naming the function for one that is none
// of nongli::Calendars'.
std::optional<sql::CalendarId> Read(FunctionCallInfo fcinfo, int index, const char* function,
                                    Type<sql::CalendarId> /*type*/) {
  const std::string_view name = Utf8Argument(fcinfo, index);
  const auto calendar = sql::CalendarId::Named(name);
  if (!calendar) {
    RaiseMalformed(function, name, sql::kNotACalendar, sql::kNotACalendar,
                   ERRCODE_INVALID_PARAMETER_VALUE);
  }
  return calendar;
}

// ---------------------------------------------------------------------------
// The answers, one writing for each result type of sql_functions.h.

struct Value {
  Datum datum;
  bool null;
};

Value ValueOf(const char* function, std::string_view text) {
  return {PointerGetDatum(ServerText(function, text)), false};
}
template <class Text>
requires requires(const Text& text) {
  { text.view() } -> std::same_as<std::string_view>;
}
Value ValueOf(const char* function, const Text& text) { return ValueOf(function, text.view()); }
Value ValueOf(const char* /*function*/, int number) { return {Int32GetDatum(number), false}; }
Value ValueOf(const char* /*function*/, bool yes) { return {BoolGetDatum(yes), false}; }
Value ValueOf(const char* /*function*/, std::chrono::sys_days day) {
  return {DateADTGetDatum(PostgresDate(day)), false};
}
template <class T>
Value ValueOf(const char* function, const std::optional<T>& answer) {
  if (!answer) return {Datum{0}, true};
  return ValueOf(function, *answer);
}

// A row, of the composite type the call expects.
template <class... T>
Datum RowDatum(FunctionCallInfo fcinfo, const char* function, const std::tuple<T...>& row) {
  TupleDesc description = nullptr;
  if (get_call_result_type(fcinfo, nullptr, &description) != TYPEFUNC_COMPOSITE) {
    ereport(ERROR, (errcode(ERRCODE_FEATURE_NOT_SUPPORTED),
                    errmsg("%s: called where no row is taken", function)));
  }
  description = BlessTupleDesc(description);
  Datum values[sizeof...(T)] = {};
  bool nulls[sizeof...(T)] = {};
  const auto put = [&](std::size_t column, Value value) {
    values[column] = value.datum;
    nulls[column] = value.null;
  };
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (put(I, ValueOf(function, std::get<I>(row))), ...);
  }
  (std::index_sequence_for<T...>{});
  PG_RETURN_DATUM(HeapTupleGetDatum(heap_form_tuple(description, values, nulls)));
}

// ---------------------------------------------------------------------------
// An entry point: the calendar read first (China's without it), then each
// argument in order, then F's answer.

template <auto F, std::size_t... I>
Datum Answer(FunctionCallInfo fcinfo, const char* function, std::index_sequence<I...> /*all*/) {
  using Parameters = sql::ParametersOf<F>;
  using Arguments = std::tuple<std::optional<std::tuple_element_t<I, Parameters>>...>;
  static_assert(std::is_trivially_destructible_v<Arguments> &&
                    std::is_trivially_destructible_v<sql::ResultOf<F>>,
                "an object alive across ereport's longjmp must have no destructor to skip");
  Arguments read;
  constexpr std::size_t kCalendar = sql::kCalendarAt<F>;
  if constexpr (sql::kTakesCalendar<F>) {
    if (PG_NARGS() <= static_cast<int>(kCalendar)) {
      std::get<kCalendar>(read) = sql::CalendarId{};
    } else {
      std::get<kCalendar>(read) =
          Read(fcinfo, static_cast<int>(kCalendar), function, Type<sql::CalendarId>{});
    }
  }
  const bool known =
      ((I == kCalendar || (std::get<I>(read) = Read(fcinfo, static_cast<int>(I), function,
                                                    Type<std::tuple_element_t<I, Parameters>>{}))
                              .has_value()) &&
       ...);
  if (!known) PG_RETURN_NULL();
  if constexpr (sql::kGivesARow<F>) {
    return RowDatum(fcinfo, function, F(*std::get<I>(read)...));
  } else {
    const Value value = ValueOf(function, F(*std::get<I>(read)...));
    if (value.null) PG_RETURN_NULL();
    return value.datum;
  }
}

template <auto F>
Datum Answer(FunctionCallInfo fcinfo, const char* function) {
  return Answer<F>(fcinfo, function, std::make_index_sequence<sql::kParameterCount<F>>{});
}

}  // namespace

// The entry points, one for each row of the table.
extern "C" {
#define NONGLI_PG_FUNCTION(symbol, function, arguments, result, sqlite) \
  PG_FUNCTION_INFO_V1(symbol);                                          \
  Datum symbol(PG_FUNCTION_ARGS) { return Answer<&sql::function>(fcinfo, #symbol); }
NONGLI_SQL_FUNCTIONS(NONGLI_PG_FUNCTION)
#undef NONGLI_PG_FUNCTION
}  // extern "C"
