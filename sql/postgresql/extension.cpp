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
// data.  The entry points are those sql/common/sql_functions.h lists.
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
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

#include "sql/common/sql_almanac.h"
#include "sql/common/sql_functions.h"
#include "sql/common/sql_holidays.h"
#include "sql/common/sql_text.h"

extern "C" {
PG_MODULE_MAGIC;
#define NONGLI_PG_DECLARE(symbol, ...) PG_FUNCTION_INFO_V1(symbol);
NONGLI_SQL_FUNCTIONS(NONGLI_PG_DECLARE)
#undef NONGLI_PG_DECLARE
}

namespace {

using Lunar = std::optional<nongli::sql::ShortText<nongli::sql::kLunarTextSize>>;
using LunarName = std::optional<nongli::LunarText>;
using Name = std::optional<std::string_view>;
using Day = std::optional<std::chrono::sys_days>;
static_assert(std::is_trivially_destructible_v<Lunar> &&
                  std::is_trivially_destructible_v<LunarName> &&
                  std::is_trivially_destructible_v<Name> && std::is_trivially_destructible_v<Day> &&
                  std::is_trivially_destructible_v<std::optional<nongli::LunarDate>> &&
                  std::is_trivially_destructible_v<nongli::sql::ShortText<512>> &&
                  std::is_trivially_destructible_v<std::optional<bool>> &&
                  std::is_trivially_destructible_v<std::optional<int>>,
              "an object alive across ereport's longjmp must have no destructor to skip");

// PostgreSQL's dates count days from 2000-01-01; sys_days from 1970-01-01.
constexpr int kPostgresEpoch = POSTGRES_EPOCH_JDATE - UNIX_EPOCH_JDATE;

// The day of a date of the calendar; nothing for one outside it, infinity too.
Day CalendarDay(DateADT date) {
  if (DATE_NOT_FINITE(date)) return std::nullopt;
  const std::chrono::sys_days day{std::chrono::days{std::int64_t{date} + kPostgresEpoch}};
  if (day < nongli::kFirstDay || day > nongli::kLastDay) return std::nullopt;
  return day;
}

// The day of a finite date of the years 0000..9999, those a date's text
// names (as in SQLite); nothing for any other, infinity too.  The holiday
// functions take these: every other day lies beyond their data.
Day TextDay(DateADT date) {
  if (DATE_NOT_FINITE(date)) return std::nullopt;
  const std::chrono::sys_days day{std::chrono::days{std::int64_t{date} + kPostgresEpoch}};
  if (day < nongli::sql::kFirstTextDay || day > nongli::sql::kLastTextDay) return std::nullopt;
  return day;
}

DateADT PostgresDate(std::chrono::sys_days day) {
  return static_cast<DateADT>(day.time_since_epoch().count() - kPostgresEpoch);
}

using nongli::sql::Calendar;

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

// The calendar the optional argument `index` names, China's without it; an
// error naming the function for a name that is none of the three.
Calendar CalendarArgument(FunctionCallInfo fcinfo, const char* function, int index) {
  if (PG_NARGS() <= index) return Calendar::kChinese;
  const std::string_view name = Utf8Argument(fcinfo, index);
  const auto calendar = nongli::sql::ParseCalendar(name);
  if (!calendar) {
    RaiseMalformed(function, name, nongli::sql::kNotACalendar, nongli::sql::kNotACalendar,
                   ERRCODE_INVALID_PARAMETER_VALUE);
  }
  return *calendar;
}

Datum NameDatum(FunctionCallInfo fcinfo, const char* function, const Name& name) {
  if (!name) PG_RETURN_NULL();
  PG_RETURN_TEXT_P(ServerText(function, *name));
}

}  // namespace

extern "C" {

// The calendar's functions: the day (or text) first, then the optional
// calendar, checked before anything else is answered.

Datum nongli_lunar(PG_FUNCTION_ARGS) {
  const Calendar calendar = CalendarArgument(fcinfo, "nongli_lunar", 1);
  const Day day = CalendarDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  const Lunar lunar = nongli::sql::LunarOf(*day, calendar);
  if (!lunar) PG_RETURN_NULL();
  PG_RETURN_TEXT_P(ServerText("nongli_lunar", lunar->view()));
}

Datum nongli_gregorian(PG_FUNCTION_ARGS) {
  const Calendar calendar = CalendarArgument(fcinfo, "nongli_gregorian", 1);
  const std::string_view utf8 = Utf8Argument(fcinfo, 0);
  const auto lunar = nongli::sql::ParseLunarDate(utf8);
  if (!lunar) {
    RaiseMalformed("nongli_gregorian", utf8, nongli::sql::kNotALunarDate,
                   nongli::sql::kNotALunarDateAscii, ERRCODE_INVALID_DATETIME_FORMAT);
  }
  const Day day = nongli::sql::GregorianOf(*lunar, calendar);
  if (!day) PG_RETURN_NULL();
  PG_RETURN_DATEADT(PostgresDate(*day));
}

Datum nongli_lunar_name(PG_FUNCTION_ARGS) {
  const Calendar calendar = CalendarArgument(fcinfo, "nongli_lunar_name", 1);
  const Day day = CalendarDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  if (calendar == Calendar::kChinese) {
    const LunarName name = nongli::sql::LunarNameOf(*day);
    if (!name) PG_RETURN_NULL();
    PG_RETURN_TEXT_P(ServerText("nongli_lunar_name", name->view()));
  }
  const auto name = nongli::sql::LunarNameOf(*day, calendar);
  if (!name) PG_RETURN_NULL();
  PG_RETURN_TEXT_P(ServerText("nongli_lunar_name", name->view()));
}

Datum nongli_term(PG_FUNCTION_ARGS) {
  const Calendar calendar = CalendarArgument(fcinfo, "nongli_term", 1);
  const Day day = CalendarDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  return NameDatum(fcinfo, "nongli_term", nongli::sql::TermOf(*day, calendar));
}

Datum nongli_festival(PG_FUNCTION_ARGS) {
  const Calendar calendar = CalendarArgument(fcinfo, "nongli_festival", 1);
  const Day day = CalendarDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  return NameDatum(fcinfo, "nongli_festival", nongli::sql::FestivalOf(*day, calendar));
}

Datum nongli_lunar_key(PG_FUNCTION_ARGS) {
  const Calendar calendar = CalendarArgument(fcinfo, "nongli_lunar_key", 1);
  const Day day = CalendarDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  const std::optional<int> key = nongli::sql::LunarKeyOf(*day, calendar);
  if (!key) PG_RETURN_NULL();
  PG_RETURN_INT32(*key);
}

Datum nongli_lunar_text_key(PG_FUNCTION_ARGS) {
  const std::string_view utf8 = Utf8Argument(fcinfo, 0);
  const auto lunar = nongli::sql::ParseLunarDate(utf8);
  if (!lunar) {
    RaiseMalformed("nongli_lunar_text_key", utf8, nongli::sql::kNotALunarDate,
                   nongli::sql::kNotALunarDateAscii, ERRCODE_INVALID_DATETIME_FORMAT);
  }
  PG_RETURN_INT32(nongli::sql::LunarKey(*lunar));
}

Datum nongli_leap_month(PG_FUNCTION_ARGS) {
  const Calendar calendar = CalendarArgument(fcinfo, "nongli_leap_month", 1);
  const std::optional<int> month = nongli::sql::LeapMonthOf(PG_GETARG_INT32(0), calendar);
  if (!month) PG_RETURN_NULL();
  PG_RETURN_INT32(*month);
}

// The civil day of an instant as the calendar reckons it; NULL for infinity.
Datum nongli_civil_day(PG_FUNCTION_ARGS) {
  const Calendar calendar = CalendarArgument(fcinfo, "nongli_civil_day", 1);
  const TimestampTz instant = PG_GETARG_TIMESTAMPTZ(0);
  if (TIMESTAMP_NOT_FINITE(instant)) PG_RETURN_NULL();
  // Microseconds since 2000-01-01 00:00 UTC, floored to seconds, then since 1970.
  constexpr std::int64_t kMicroseconds = 1000000;
  std::int64_t seconds = instant / kMicroseconds;
  if (instant % kMicroseconds < 0) --seconds;
  seconds += std::int64_t{kPostgresEpoch} * 86400;
  const std::chrono::sys_seconds utc{std::chrono::seconds{seconds}};
  PG_RETURN_DATEADT(PostgresDate(nongli::sql::CivilDayOf(utc, calendar)));
}

Datum nongli_is_workday(PG_FUNCTION_ARGS) {
  const Day day = TextDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  const std::optional<bool> work = nongli::sql::IsWorkdayOf(*day);
  if (!work) PG_RETURN_NULL();
  PG_RETURN_BOOL(*work);
}

Datum nongli_holiday(PG_FUNCTION_ARGS) {
  const Day day = TextDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  return NameDatum(fcinfo, "nongli_holiday", nongli::sql::HolidayOf(*day));
}

Datum nongli_pentad(PG_FUNCTION_ARGS) {
  const Day day = TextDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  return NameDatum(fcinfo, "nongli_pentad", nongli::sql::PentadOf(*day));
}

Datum nongli_day_officer(PG_FUNCTION_ARGS) {
  const Day day = TextDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  return NameDatum(fcinfo, "nongli_day_officer", nongli::sql::DayOfficerOf(*day));
}

Datum nongli_dog_days(PG_FUNCTION_ARGS) {
  const Day day = TextDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  const auto text = nongli::sql::DogDaysOf(*day);
  return NameDatum(fcinfo, "nongli_dog_days",
                   text ? std::optional<std::string_view>(text->view()) : std::nullopt);
}

Datum nongli_nine(PG_FUNCTION_ARGS) {
  const Day day = TextDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  const auto text = nongli::sql::NineOfDay(*day);
  return NameDatum(fcinfo, "nongli_nine",
                   text ? std::optional<std::string_view>(text->view()) : std::nullopt);
}

Datum nongli_plum_rains(PG_FUNCTION_ARGS) {
  const Day day = TextDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  const auto text = nongli::sql::PlumRainsOfDay(*day);
  return NameDatum(fcinfo, "nongli_plum_rains",
                   text ? std::optional<std::string_view>(text->view()) : std::nullopt);
}

Datum nongli_empty_branches(PG_FUNCTION_ARGS) {
  const Day day = TextDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  const auto text = nongli::sql::EmptyBranchesOfDay(*day);
  return NameDatum(fcinfo, "nongli_empty_branches",
                   text ? std::optional<std::string_view>(text->view()) : std::nullopt);
}

Datum nongli_next_workday(PG_FUNCTION_ARGS) {
  const Day day = TextDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  const Day next = nongli::sql::NextWorkdayOf(*day);
  if (!next) PG_RETURN_NULL();
  PG_RETURN_DATEADT(PostgresDate(*next));
}

Datum nongli_workdays_between(PG_FUNCTION_ARGS) {
  const DateADT first_date = PG_GETARG_DATEADT(0);
  const DateADT last_date = PG_GETARG_DATEADT(1);
  const Day first = TextDay(first_date);
  const Day last = TextDay(last_date);
  if (!first || !last) {
    // A span that reaches beyond the years 0000..9999 counts days beyond
    // the data, unless it holds no day.
    if (first_date == last_date && !DATE_NOT_FINITE(first_date)) PG_RETURN_INT32(0);
    PG_RETURN_NULL();
  }
  const std::optional<int> count = nongli::sql::WorkdaysBetweenOf(*first, *last);
  if (!count) PG_RETURN_NULL();
  PG_RETURN_INT32(*count);
}

// The first and the last year the holidays' data holds, as one row.
Datum nongli_holiday_years(PG_FUNCTION_ARGS) {
  TupleDesc description = nullptr;
  if (get_call_result_type(fcinfo, nullptr, &description) != TYPEFUNC_COMPOSITE) {
    ereport(ERROR, (errcode(ERRCODE_FEATURE_NOT_SUPPORTED),
                    errmsg("nongli_holiday_years: called where no row is taken")));
  }
  description = BlessTupleDesc(description);
  const nongli::HolidayYearRange years = nongli::HolidayYears();
  Datum values[2] = {Int32GetDatum(years.first), Int32GetDatum(years.last)};
  bool nulls[2] = {false, false};
  PG_RETURN_DATUM(HeapTupleGetDatum(heap_form_tuple(description, values, nulls)));
}

}  // extern "C"
