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

namespace nongli::sql {

// The days a date's text names ('0000-01-01'..'9999-12-31'), which the
// holiday functions take; a host's day beyond them is beyond the data too.
inline constexpr std::chrono::sys_days kFirstTextDay{std::chrono::year{0} / 1 / 1};
inline constexpr std::chrono::sys_days kLastTextDay{std::chrono::year{9999} / 12 / 31};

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
// (0 for an empty span); nothing when a day counted lies beyond the data.
[[nodiscard]] constexpr std::optional<int> WorkdaysBetweenOf(std::chrono::sys_days first,
                                                             std::chrono::sys_days last) noexcept {
  return WorkdaysBetween(first, last, BeyondData::Unknown);
}

}  // namespace nongli::sql
