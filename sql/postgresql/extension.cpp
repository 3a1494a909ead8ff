// The calendar's SQL functions as a PostgreSQL extension (CREATE EXTENSION
// nongli), on PostgreSQL's types: a date in, text out, and the way back from
// a lunar date's text to a date.  NULL gives NULL (the functions are STRICT);
// a date outside the calendar (infinity too), a lunar date that names no day,
// a day without a term or festival give NULL; text that is no lunar date is
// an error, SQLSTATE 22007 (invalid_datetime_format), naming it.  The
// holiday functions give NULL for a day beyond the holidays' data.
//
// PostgreSQL reports an error by a longjmp out of ereport(), over the C++
// frames between: every object alive at a call that may raise one (ereport,
// palloc, the conversions) is trivially destructible, and nothing here
// throws or catches.  The text layer allocates nothing and throws nothing.
extern "C" {
#include <postgres.h>
// (postgres.h first.)
#include <fmgr.h>
#include <mb/pg_wchar.h>
#include <utils/builtins.h>
#include <utils/date.h>
}

#include <chrono>
#include <optional>
#include <string_view>
#include <type_traits>

#include "sql/common/sql_holidays.h"
#include "sql/common/sql_text.h"

extern "C" {
PG_MODULE_MAGIC;
PG_FUNCTION_INFO_V1(nongli_lunar);
PG_FUNCTION_INFO_V1(nongli_gregorian);
PG_FUNCTION_INFO_V1(nongli_lunar_name);
PG_FUNCTION_INFO_V1(nongli_term);
PG_FUNCTION_INFO_V1(nongli_festival);
PG_FUNCTION_INFO_V1(nongli_is_workday);
PG_FUNCTION_INFO_V1(nongli_holiday);
PG_FUNCTION_INFO_V1(nongli_next_workday);
PG_FUNCTION_INFO_V1(nongli_workdays_between);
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

// UTF-8 as text of the database's encoding (the conversion raises an error
// for a character the encoding lacks).
text* ServerText(std::string_view utf8) {
  const int size = static_cast<int>(utf8.size());
  if (GetDatabaseEncoding() != PG_UTF8) {
    bool ascii = true;
    for (const char c : utf8) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (!ascii) {
      // pg_any_to_server wants its text NUL-terminated.
      char* copy = pnstrdup(utf8.data(), utf8.size());
      return cstring_to_text(pg_any_to_server(copy, size, PG_UTF8));
    }
  }
  return cstring_to_text_with_len(utf8.data(), size);
}

Datum NameDatum(FunctionCallInfo fcinfo, const Name& name) {
  if (!name) PG_RETURN_NULL();
  PG_RETURN_TEXT_P(ServerText(*name));
}

}  // namespace

extern "C" {

Datum nongli_lunar(PG_FUNCTION_ARGS) {
  const Day day = CalendarDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  const Lunar lunar = nongli::sql::LunarOf(*day);
  if (!lunar) PG_RETURN_NULL();
  PG_RETURN_TEXT_P(ServerText(lunar->view()));
}

Datum nongli_gregorian(PG_FUNCTION_ARGS) {
  const text* argument = PG_GETARG_TEXT_PP(0);
  const char* bytes = VARDATA_ANY(argument);
  const int size = static_cast<int>(VARSIZE_ANY_EXHDR(argument));
  std::string_view utf8{bytes, static_cast<std::size_t>(size)};
  if (GetDatabaseEncoding() != PG_UTF8) {
    const char* converted = pg_server_to_any(bytes, size, PG_UTF8);
    if (converted != bytes) utf8 = converted;
  }
  const auto lunar = nongli::sql::ParseLunarDate(utf8);
  if (!lunar) {
    nongli::sql::ShortText<512> message;
    message.Append("nongli_gregorian: ");
    message.Append(nongli::sql::QuotedValue(utf8).view());
    message.Append(" ");
    message.Append(nongli::sql::kNotALunarDate);
    char* server_message = pnstrdup(message.bytes.data(), message.size);
    if (GetDatabaseEncoding() != PG_UTF8) {
      server_message = pg_any_to_server(server_message, static_cast<int>(message.size), PG_UTF8);
    }
    ereport(ERROR, (errcode(ERRCODE_INVALID_DATETIME_FORMAT), errmsg("%s", server_message)));
  }
  const Day day = nongli::sql::GregorianOf(*lunar);
  if (!day) PG_RETURN_NULL();
  PG_RETURN_DATEADT(PostgresDate(*day));
}

Datum nongli_lunar_name(PG_FUNCTION_ARGS) {
  const Day day = CalendarDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  const LunarName name = nongli::sql::LunarNameOf(*day);
  if (!name) PG_RETURN_NULL();
  PG_RETURN_TEXT_P(ServerText(name->view()));
}

Datum nongli_term(PG_FUNCTION_ARGS) {
  const Day day = CalendarDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  return NameDatum(fcinfo, nongli::sql::TermOf(*day));
}

Datum nongli_festival(PG_FUNCTION_ARGS) {
  const Day day = CalendarDay(PG_GETARG_DATEADT(0));
  if (!day) PG_RETURN_NULL();
  return NameDatum(fcinfo, nongli::sql::FestivalOf(*day));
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
  return NameDatum(fcinfo, nongli::sql::HolidayOf(*day));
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

}  // extern "C"
