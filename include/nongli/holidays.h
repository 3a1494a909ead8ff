// China's public holidays and working days: which days are days off by the
// State Council's notices (春节, 清明, 劳动节 ...), which weekend days are
// worked in their place (调休, 上班), and so whether a day is a working day.
//
// No rule computes these days: each year's notice sets them, and the data
// (holiday_data.h, generated from data/holidays.txt in the source tree, where
// each notice is cited) holds the years HolidayYears() names, 2001 to the
// last notice published.  For a day outside them the answers are empty
// (std::nullopt), never a guess; BeyondData::Weekends asks explicitly for
// Monday to Friday as working days there.
//
//   using namespace std::chrono;
//   nongli::IsWorkday(2025y / January / 26);  // true: a Sunday worked for 春节
//   nongli::HolidayOn(2025y / January / 28);  // {Holiday::SpringFestival, statutory}
//
// Everything is constexpr and noexcept, and takes a day as the rest of the
// library does: a sys_days or year_month_day for the date it names, a
// local_days for the same date without a zone.  This header is not part of
// nongli/calendar.h: it needs none of the calendar's data, and its own data
// changes with every year's notice, which need not rebuild a program that
// only converts dates.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "holiday_data.h"
#include "term_names.h"

namespace nongli {

// The public holidays, with 抗战胜利纪念日, the day off of 2015-09-03 for the
// 70th anniversary of the victory, set by a notice of its own.
enum class Holiday : std::uint8_t {
  NewYearsDay,         // 元旦
  SpringFestival,      // 春节
  QingmingFestival,    // 清明节 (from 2008)
  LabourDay,           // 劳动节
  DragonBoatFestival,  // 端午节 (from 2008)
  MidAutumnFestival,   // 中秋节 (from 2008)
  NationalDay,         // 国庆节
  VictoryDay,          // 抗战胜利纪念日 (2015)
};
inline constexpr std::size_t kHolidays = static_cast<std::size_t>(Holiday::VictoryDay) + 1;

// A day off: its holiday, and whether it is one of the holiday's statutory
// days (法定节假日, by the law in force that year) or a day off bridged to it
// by the notice (a weekend day in its stretch, or a weekday given off in
// place of a weekend day worked).  In an arrangement of 国庆 that holds 中秋
// (2009, 2012, 2017, 2020, 2023, 2025), 中秋's statutory day is
// MidAutumnFestival (2009 and 2020: that day is one of 国庆's own, and stays
// NationalDay) and the other days NationalDay.
struct HolidayInfo {
  Holiday holiday;
  bool statutory;
  friend constexpr bool operator==(const HolidayInfo&, const HolidayInfo&) = default;
};

// The notice a day off or a weekend day worked comes from: its title and the
// date it carries ("2024-11-12"; "?" where no copy seen gives it).
struct HolidayNotice {
  std::string_view date;
  std::string_view title;
};

// The Gregorian years whose every day the data tells.
struct HolidayYearRange {
  int first;
  int last;
};
[[nodiscard]] constexpr HolidayYearRange HolidayYears() noexcept {
  return {data::kHolidayFirstYear, data::kHolidayLastYear};
}

// What IsWorkday and the functions after it say of a day outside
// HolidayYears(): nothing (Unknown, the default), or Monday to Friday as
// working days (Weekends), as a calendar without the notices would.
enum class BeyondData : std::uint8_t { Unknown, Weekends };

namespace detail {

constexpr std::int32_t DayCount(std::chrono::sys_days day) noexcept {
  return static_cast<std::int32_t>(day.time_since_epoch().count());
}

constexpr bool HolidayDataHolds(std::chrono::sys_days day) noexcept {
  const int year = static_cast<int>(std::chrono::year_month_day{day}.year());
  return year >= data::kHolidayFirstYear && year <= data::kHolidayLastYear;
}

// The period of days off holding a day, or null.
constexpr const data::HolidayPeriodRecord* HolidayPeriodHolding(
    std::chrono::sys_days day) noexcept {
  const std::int32_t d = DayCount(day);
  const auto* const begin = std::begin(data::kHolidayPeriods);
  const auto* const end = std::end(data::kHolidayPeriods);
  const auto* after = std::upper_bound(
      begin, end, d,
      [](std::int32_t x, const data::HolidayPeriodRecord& p) { return x < p.first; });
  if (after == begin) return nullptr;
  const auto* const p = std::prev(after);
  return d < p->first + p->length ? p : nullptr;
}

constexpr const data::WorkingWeekendRecord* WorkingWeekendRecordOn(
    std::chrono::sys_days day) noexcept {
  const std::int32_t d = DayCount(day);
  const auto* const end = std::end(data::kWorkingWeekends);
  const auto* const found = std::lower_bound(
      std::begin(data::kWorkingWeekends), end, d,
      [](const data::WorkingWeekendRecord& w, std::int32_t x) { return w.day < x; });
  return found != end && found->day == d ? found : nullptr;
}

constexpr bool IsWeekend(std::chrono::sys_days day) noexcept {
  const std::chrono::weekday w{day};
  return w == std::chrono::Saturday || w == std::chrono::Sunday;
}

// [0] in simplified characters, [1] in traditional ones.
inline constexpr std::string_view kHolidayNames[2][kHolidays] = {
    {"元旦", "春节", "清明节", "劳动节", "端午节", "中秋节", "国庆节", "抗战胜利纪念日"},
    {"元旦", "春節", "清明節", "勞動節", "端午節", "中秋節", "國慶節", "抗戰勝利紀念日"},
};

}  // namespace detail

// ---------------------------------------------------------------------------
// Days off and days worked

// The holiday a day off belongs to, or nothing for any other day (and any day
// outside HolidayYears()).
[[nodiscard]] constexpr std::optional<HolidayInfo> HolidayOn(std::chrono::sys_days day) noexcept {
  const data::HolidayPeriodRecord* p = detail::HolidayPeriodHolding(day);
  if (p == nullptr) return std::nullopt;
  const auto i = static_cast<unsigned>(detail::DayCount(day) - p->first);
  const bool statutory = ((p->statutory >> i) & 1U) != 0;
  if (p->mid_autumn >= 0 && static_cast<unsigned>(p->mid_autumn) == i && !statutory) {
    return HolidayInfo{Holiday::MidAutumnFestival, true};
  }
  return HolidayInfo{static_cast<Holiday>(p->holiday), statutory};
}

// A holiday's stretch of days off, as its notice gives it (a weekend day
// joined to it without being named, "与周末连休", is not part of it).
struct HolidayPeriod {
  Holiday holiday;  // the arrangement's holiday (NationalDay for one that holds 中秋)
  std::chrono::sys_days first;
  std::chrono::sys_days last;  // included
  HolidayNotice notice;
};

// The stretch of days off holding a day, or nothing: with HolidayOn's day
// by day, what an agenda shows as one event.
[[nodiscard]] constexpr std::optional<HolidayPeriod> HolidayPeriodOn(
    std::chrono::sys_days day) noexcept {
  const data::HolidayPeriodRecord* p = detail::HolidayPeriodHolding(day);
  if (p == nullptr) return std::nullopt;
  const std::chrono::sys_days first{std::chrono::days{p->first}};
  return HolidayPeriod{
      static_cast<Holiday>(p->holiday),
      first,
      first + std::chrono::days{p->length - 1},
      {data::kHolidayNotices[p->notice].date, data::kHolidayNotices[p->notice].title}};
}

// The holiday a weekend day is worked for (上班, "班" on a printed calendar),
// or nothing for any other day.
[[nodiscard]] constexpr std::optional<Holiday> WorkingWeekendOn(
    std::chrono::sys_days day) noexcept {
  const data::WorkingWeekendRecord* w = detail::WorkingWeekendRecordOn(day);
  if (w == nullptr) return std::nullopt;
  return static_cast<Holiday>(w->holiday);
}

// The notice that makes a day a day off or a weekend day worked, or nothing
// for any other day.
[[nodiscard]] constexpr std::optional<HolidayNotice> HolidayNoticeOn(
    std::chrono::sys_days day) noexcept {
  std::size_t notice = 0;
  if (const data::HolidayPeriodRecord* p = detail::HolidayPeriodHolding(day)) {
    notice = p->notice;
  } else if (const data::WorkingWeekendRecord* w = detail::WorkingWeekendRecordOn(day)) {
    notice = w->notice;
  } else {
    return std::nullopt;
  }
  return HolidayNotice{data::kHolidayNotices[notice].date, data::kHolidayNotices[notice].title};
}

// Whether a day is a working day in China: Monday to Friday unless a day off,
// Saturday and Sunday only when worked by notice.  Outside HolidayYears():
// nothing, or with BeyondData::Weekends Monday to Friday.
[[nodiscard]] constexpr std::optional<bool> IsWorkday(
    std::chrono::sys_days day, BeyondData beyond = BeyondData::Unknown) noexcept {
  if (!detail::HolidayDataHolds(day)) {
    if (beyond != BeyondData::Weekends) return std::nullopt;
    return !detail::IsWeekend(day);
  }
  if (detail::HolidayPeriodHolding(day) != nullptr) return false;
  return !detail::IsWeekend(day) || detail::WorkingWeekendRecordOn(day) != nullptr;
}

// The first working day after a day, or nothing when the search leaves the
// data first (never with BeyondData::Weekends, within a year of 32767).
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> NextWorkday(
    std::chrono::sys_days day, BeyondData beyond = BeyondData::Unknown) noexcept {
  // No stretch of days off lasts a month: the bound only stops a search past
  // the end of <chrono>'s years.
  for (int i = 1; i <= 31; ++i) {
    const std::chrono::sys_days next = day + std::chrono::days{i};
    const std::optional<bool> work = IsWorkday(next, beyond);
    if (!work) return std::nullopt;
    if (*work) return next;
  }
  return std::nullopt;
}

// The number of working days from `first` up to `last`, `first` included and
// `last` not (as <chrono> counts a span), negative when `last` is before
// `first`; nothing when a day counted lies outside the data (unless
// BeyondData::Weekends).
[[nodiscard]] constexpr std::optional<int> WorkdaysBetween(
    std::chrono::sys_days first, std::chrono::sys_days last,
    BeyondData beyond = BeyondData::Unknown) noexcept {
  const bool reversed = last < first;
  const std::chrono::sys_days from = reversed ? last : first;
  const std::chrono::sys_days to = reversed ? first : last;
  int count = 0;
  for (std::chrono::sys_days d = from; d < to; d += std::chrono::days{1}) {
    const std::optional<bool> work = IsWorkday(d, beyond);
    if (!work) return std::nullopt;
    count += *work ? 1 : 0;
  }
  return reversed ? -count : count;
}

// The same for a year_month_day (nothing for a date that is not ok()) and for
// a local_days.
[[nodiscard]] constexpr std::optional<HolidayInfo> HolidayOn(
    std::chrono::year_month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  return HolidayOn(std::chrono::sys_days{date});
}
[[nodiscard]] constexpr std::optional<HolidayInfo> HolidayOn(std::chrono::local_days day) noexcept {
  return HolidayOn(std::chrono::sys_days{day.time_since_epoch()});
}
[[nodiscard]] constexpr std::optional<HolidayPeriod> HolidayPeriodOn(
    std::chrono::year_month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  return HolidayPeriodOn(std::chrono::sys_days{date});
}
[[nodiscard]] constexpr std::optional<HolidayPeriod> HolidayPeriodOn(
    std::chrono::local_days day) noexcept {
  return HolidayPeriodOn(std::chrono::sys_days{day.time_since_epoch()});
}
[[nodiscard]] constexpr std::optional<Holiday> WorkingWeekendOn(
    std::chrono::year_month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  return WorkingWeekendOn(std::chrono::sys_days{date});
}
[[nodiscard]] constexpr std::optional<Holiday> WorkingWeekendOn(
    std::chrono::local_days day) noexcept {
  return WorkingWeekendOn(std::chrono::sys_days{day.time_since_epoch()});
}
[[nodiscard]] constexpr std::optional<HolidayNotice> HolidayNoticeOn(
    std::chrono::year_month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  return HolidayNoticeOn(std::chrono::sys_days{date});
}
[[nodiscard]] constexpr std::optional<HolidayNotice> HolidayNoticeOn(
    std::chrono::local_days day) noexcept {
  return HolidayNoticeOn(std::chrono::sys_days{day.time_since_epoch()});
}
[[nodiscard]] constexpr std::optional<bool> IsWorkday(
    std::chrono::year_month_day date, BeyondData beyond = BeyondData::Unknown) noexcept {
  if (!date.ok()) return std::nullopt;
  return IsWorkday(std::chrono::sys_days{date}, beyond);
}
[[nodiscard]] constexpr std::optional<bool> IsWorkday(
    std::chrono::local_days day, BeyondData beyond = BeyondData::Unknown) noexcept {
  return IsWorkday(std::chrono::sys_days{day.time_since_epoch()}, beyond);
}
[[nodiscard]] constexpr std::optional<std::chrono::year_month_day> NextWorkday(
    std::chrono::year_month_day date, BeyondData beyond = BeyondData::Unknown) noexcept {
  if (!date.ok()) return std::nullopt;
  const auto next = NextWorkday(std::chrono::sys_days{date}, beyond);
  if (!next) return std::nullopt;
  return std::chrono::year_month_day{*next};
}
[[nodiscard]] constexpr std::optional<std::chrono::local_days> NextWorkday(
    std::chrono::local_days day, BeyondData beyond = BeyondData::Unknown) noexcept {
  const auto next = NextWorkday(std::chrono::sys_days{day.time_since_epoch()}, beyond);
  if (!next) return std::nullopt;
  return std::chrono::local_days{next->time_since_epoch()};
}
[[nodiscard]] constexpr std::optional<int> WorkdaysBetween(
    std::chrono::year_month_day first, std::chrono::year_month_day last,
    BeyondData beyond = BeyondData::Unknown) noexcept {
  if (!first.ok() || !last.ok()) return std::nullopt;
  return WorkdaysBetween(std::chrono::sys_days{first}, std::chrono::sys_days{last}, beyond);
}
[[nodiscard]] constexpr std::optional<int> WorkdaysBetween(
    std::chrono::local_days first, std::chrono::local_days last,
    BeyondData beyond = BeyondData::Unknown) noexcept {
  return WorkdaysBetween(std::chrono::sys_days{first.time_since_epoch()},
                         std::chrono::sys_days{last.time_since_epoch()}, beyond);
}

// "元旦", "春节", "清明节", "劳动节", "端午节", "中秋节", "国庆节",
// "抗战胜利纪念日"; traditional "春節", "清明節", "勞動節" ...
[[nodiscard]] constexpr std::string_view Name(Holiday holiday,
                                              Script script = Script::Simplified) noexcept {
  return detail::NameOf(detail::kHolidayNames[detail::ScriptIndex(script)], holiday, script);
}

}  // namespace nongli

#endif  // C++20
