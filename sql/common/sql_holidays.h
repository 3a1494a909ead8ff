// The holiday functions of the SQL extensions, shared by SQLite and
// PostgreSQL: China's days off and working days as nongli/holidays.h has
// them, for the years its data holds (HolidayYears(), 2001 to the last
// notice).  A day beyond them has no answer, never a guess from the weekdays
// (the hosts give NULL), but for a statutory day the law fixes (to 2200): a
// day off, nongli_is_workday false, nongli_holiday its holiday.  Like
// sql_text.h, this allocates nothing and throws nothing.
//
// Unlike the calendar's, these answers change with the library's version:
// each year's notice adds a year (its days go from NULL to an answer), and a
// correction of the data may change a day.  The functions are still marked
// deterministic (SQLite) and IMMUTABLE (PostgreSQL), as a database treats a
// collation: fixed within one installed version, so that indexes on
// expressions may use them, with a REINDEX of those indexes after an upgrade.
#pragma once

#include <nongli/holidays.h>

#include <chrono>
#include <optional>
#include <string_view>
#include <tuple>

#include "sql/common/sql_text.h"

namespace nongli::sql {

// nongli_is_workday: whether a day is a working day (Monday to Friday unless
// a day off, a weekend day only when worked by notice); beyond the data false
// on the law's statutory days, nothing on the others.
[[nodiscard]] constexpr std::optional<bool> IsWorkdayOf(std::chrono::sys_days day) noexcept {
  return IsWorkday(day, BeyondData::Unknown);
}

// nongli_holiday: the holiday a day off belongs to, '春节', '国庆节' (the
// statutory day of 中秋 within 国庆's stretch '中秋节'); nothing on any other
// day.
[[nodiscard]] constexpr std::optional<std::string_view> HolidayOf(
    std::chrono::sys_days day) noexcept {
  const auto info = HolidayOn(day);
  if (!info) return std::nullopt;
  return Name(info->holiday);
}

// nongli_next_workday: the first working day after a day; nothing when the
// search leaves the data first.
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> NextWorkdayOf(
    std::chrono::sys_days day) noexcept {
  return NextWorkday(day, BeyondData::Unknown);
}

// nongli_workdays_between: the working days from `first` up to `last`,
// `first` included and `last` not, negative when `last` is before `first`
// (0 for an empty span, whatever its day: PostgreSQL's dates beyond the
// years 0000..9999 too); nothing when a day counted lies beyond the data.
[[nodiscard]] constexpr std::optional<int> WorkdaysBetweenOf(AnyDate first, AnyDate last) noexcept {
  const auto first_day = TextDay(first);
  const auto last_day = TextDay(last);
  if (!first_day || !last_day) {
    // A span that reaches beyond those years counts days beyond the data,
    // unless it holds no day.
    if (first == last) return 0;
    return std::nullopt;
  }
  return WorkdaysBetween(*first_day, *last_day, BeyondData::Unknown);
}

// nongli_holiday_years: one row, the first and the last year of the
// compiled notices (HolidayYears()).
[[nodiscard]] constexpr std::tuple<int, int> HolidayYearsOf() noexcept {
  const HolidayYearRange years = HolidayYears();
  return {years.first, years.last};
}

}  // namespace nongli::sql
