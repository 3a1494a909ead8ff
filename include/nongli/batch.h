// Whole columns at once: the lunar dates of a column of days, the days of a
// column of lunar dates, and the solar term and lunar festival of each day.
// Each answers element for element as the single call does (ToLunar,
// ToGregorian, SolarTermOn, LunarFestivalOn), in the caller's memory, with no
// allocation; constexpr and noexcept.
//
// A table's column of dates is often sorted or clustered: consecutive days
// then fall in the same lunar month (and between the same two solar terms),
// and the column forms keep the month of the last day and answer from it
// while the days stay in it, instead of finding each day's month again.  A
// stretch of days in no order, where that would cost more than it saves, is
// converted day by day as the single calls do.
//
// Each function converts as many elements as both spans hold (the shorter
// one's size, which it returns) and leaves the rest of the longer one alone.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <array>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

#include "calendar_data.h"
#include "festivals.h"
#include "lunar.h"
#include "solar_terms.h"

namespace nongli {

// The day a column of Gregorian days gives for a lunar date that names none:
// the earliest sys_days.  (With libstdc++'s 64-bit days, the bits of NumPy's
// NaT in a datetime64[D] array.)
inline constexpr std::chrono::sys_days kNoDay = std::chrono::sys_days::min();

namespace detail {

// a - b in days, wrapped to 64 bits: defined for every pair of days, and
// below a window's length exactly when a lies that far after b.
constexpr std::uint64_t DaysAfter(std::chrono::sys_days a, std::chrono::sys_days b) noexcept {
  return static_cast<std::uint64_t>(a.time_since_epoch().count()) -
         static_cast<std::uint64_t>(b.time_since_epoch().count());
}

// How a column is walked: the days are taken kProbe at a time, each answered
// from the window (a stretch of days with one lunar month, or between two
// solar terms) of the day before it when it lies there.  When more than
// kScattered of them did not, the column is taken to be in no order here, and
// the next days are answered one by one, each on its own: keeping a window
// that is never used again would slow those days down.  Their number starts
// at kStretch and doubles, up to kLongestStretch, while the probes between
// them find no order, so that a column in no order at all pays for few
// probes; a probe that finds order starts it again.
inline constexpr std::size_t kProbe = 16;
inline constexpr std::size_t kScattered = 4;
inline constexpr std::size_t kStretch = 1024;
inline constexpr std::size_t kLongestStretch = 65536;

// Walks `days` into `out` (as many as both hold).  Window: the type of
// find(day) for a day of the calendar, with `first` (a sys_days), `days` (its
// count of days, 0 for none) and Put(days after first, Out&); single(day)
// answers one day, in the calendar or not; Out{} stands for a day outside it.
template <class Out, class Find, class Single>
constexpr std::size_t Walk(std::span<const std::chrono::sys_days> days, std::span<Out> out,
                           Find find, Single single) noexcept {
  const std::size_t n = days.size() < out.size() ? days.size() : out.size();
  using Window = decltype(find(days[0]));
  Window window{};  // none yet: it holds no day
  std::size_t stretch = kStretch;
  std::size_t i = 0;
  while (i < n) {
    const std::size_t probe_end = n - i < kProbe ? n : i + kProbe;
    std::size_t misses = 0;
    while (i < probe_end) {
      ++misses;
      if (!InRange(days[i])) {
        out[i] = Out{};
        ++i;
        continue;
      }
      // The day's window, and the days after it that lie there: the window
      // after the last one where the day lies there (a sorted column's next
      // month), found otherwise.  (Walked by pointers, the window's bounds
      // in locals: the loop that does most of the work keeps all it needs
      // in registers.)
      if constexpr (requires { window.Next(); }) {
        const Window next = window.Next();
        window = DaysAfter(days[i], next.first) < next.days ? next : find(days[i]);
      } else {
        window = find(days[i]);
      }
      const std::chrono::sys_days first = window.first;
      const std::uint64_t length = window.days;
      const std::chrono::sys_days* day = days.data() + i;
      const std::chrono::sys_days* const end = days.data() + n;
      Out* answer = out.data() + i;
      // Four days at a time while all four lie in the window (one test for
      // the four, no branch between their answers), then one at a time; the
      // day at `i` lies there, so each pass answers at least one.
      while (end - day >= 4) {
        const std::uint64_t a0 = DaysAfter(day[0], first);
        const std::uint64_t a1 = DaysAfter(day[1], first);
        const std::uint64_t a2 = DaysAfter(day[2], first);
        const std::uint64_t a3 = DaysAfter(day[3], first);
        if (!((a0 < length) & (a1 < length) & (a2 < length) & (a3 < length))) break;
        window.Put(a0, answer[0]);
        window.Put(a1, answer[1]);
        window.Put(a2, answer[2]);
        window.Put(a3, answer[3]);
        day += 4;
        answer += 4;
      }
      std::uint64_t after = 0;
      while (day != end && (after = DaysAfter(*day, first)) < length) {
        window.Put(after, *answer);
        ++day;
        ++answer;
      }
      i = static_cast<std::size_t>(day - days.data());
    }
    if (misses <= kScattered) {
      stretch = kStretch;
    } else {
      const std::size_t stretch_end = n - i < stretch ? n : i + stretch;
      if (stretch < kLongestStretch) stretch *= 2;
      const std::chrono::sys_days* day = days.data() + i;
      const std::chrono::sys_days* const stop = days.data() + stretch_end;
      Out* answer = out.data() + i;
      for (; day != stop; ++day, ++answer) *answer = single(*day);
      i = stretch_end;
    }
  }
  return n;
}

// The calendar's first month begins on its first day: no month is cut there.
static_assert(MonthRecordAt(0).First() == 0 && kMonthBase == kFirstDay);

// The lunar month holding a day of the calendar: its first day, its days in
// the calendar (cut at the calendar's last day), its length, and whether the
// month after it is an ordinary 1st month.
// Whether a LunarDate is two 64-bit words, year and month in the first, the
// leap mark's byte and the day in the second (as on the usual 64-bit
// targets): the column forms then write each date with two stores, not four.
inline constexpr bool kLunarDateWords =
    std::endian::native == std::endian::little && sizeof(LunarDate) == 16 &&
    offsetof(LunarDate, year) == 0 && offsetof(LunarDate, month) == 4 &&
    offsetof(LunarDate, leap) == 8 && sizeof(LunarDate::leap) == 1 &&
    offsetof(LunarDate, day) == 12;

struct MonthWindow {
  std::chrono::sys_days first{};
  std::uint64_t days = 0;
  int length = 0;
  LunarDate start{};  // the lunar date of `first`
  bool before_new_year = false;
  std::uint64_t year_month = 0;           // start's year and month as the first word
  std::uint64_t day_one = 0;              // and its leap mark and day 1 as the second
  const unsigned char* record = nullptr;  // the month's record in the data

  [[nodiscard]] constexpr MonthWindow Next() const noexcept;

  constexpr void Put(std::uint64_t after, LunarDate& date) const noexcept {
    if constexpr (kLunarDateWords) {
      if (!std::is_constant_evaluated()) {
        // The date as two words, stored at once: the year and month as they
        // stand, the leap mark and the day.
        const std::array<std::uint64_t, 2> words{year_month, day_one + (after << 32U)};
        std::memcpy(static_cast<void*>(&date), words.data(), sizeof words);
        return;
      }
    }
    date = start;
    date.day = 1 + static_cast<int>(after);
  }
};

// The window of a month of the data whose first day is in the calendar.
constexpr MonthWindow MonthWindowAt(MonthRecord month) noexcept {
  // The next month's record follows it in the data (the last record closes
  // the month that holds the calendar's last day).
  const MonthRecord next{month.bytes + data::kMonthBytes};
  const std::chrono::sys_days first = kMonthBase + std::chrono::days{month.First()};
  const std::chrono::sys_days end = kMonthBase + std::chrono::days{next.First()};
  const std::chrono::sys_days calendar_end = kLastDay + std::chrono::days{1};
  return {
      .first = first,
      .days =
          static_cast<std::uint64_t>(((end < calendar_end ? end : calendar_end) - first).count()),
      .length = static_cast<int>((end - first).count()),
      .start =
          LunarDate{.year = month.Year(), .month = month.Number(), .leap = month.Leap(), .day = 1},
      .before_new_year = next.Number() == 1 && !next.Leap(),
      .year_month = static_cast<std::uint64_t>(month.Year()) |
                    static_cast<std::uint64_t>(month.Number()) << 32U,
      .day_one = std::uint64_t{month.Leap()} + (std::uint64_t{1} << 32U),
      .record = month.bytes};
}

constexpr MonthWindow MonthWindowOf(std::chrono::sys_days day) noexcept {
  const auto since =
      static_cast<std::uint32_t>((day - (kMonthBase - std::chrono::days{1})).count());
  return MonthWindowAt(MonthHolding(since));
}

// The month after a window's, read from the data in sequence without finding
// it (a sorted column's next month); a window that holds no day after the
// calendar's last month or after no month.
constexpr MonthWindow MonthWindow::Next() const noexcept {
  if (record == nullptr || first + std::chrono::days{length} > kLastDay) return {};
  return MonthWindowAt(MonthRecord{record + data::kMonthBytes});
}

// The lunar month holding a day, with its festivals by the day of the month
// (0: none): those of its number (none in a leap month), and New Year's Eve
// on its last day when the month after it begins the year and that day is in
// the calendar.
struct FestivalWindow {
  std::chrono::sys_days first{};
  std::uint64_t days = 0;
  int first_day = 0;
  int second_day = 0;
  int eve_day = 0;
  LunarFestival first_festival{};
  LunarFestival second_festival{};

  constexpr void Put(std::uint64_t after, std::optional<LunarFestival>& festival) const noexcept {
    const int day = 1 + static_cast<int>(after);
    festival = day == first_day    ? std::optional<LunarFestival>{first_festival}
               : day == second_day ? std::optional<LunarFestival>{second_festival}
               : day == eve_day    ? std::optional<LunarFestival>{LunarFestival::NewYearsEve}
                                   : std::nullopt;
  }
};

constexpr FestivalWindow FestivalWindowOf(std::chrono::sys_days day) noexcept {
  const MonthWindow month = MonthWindowOf(day);
  FestivalWindow window{.first = month.first, .days = month.days};
  if (!static_cast<bool>(month.start.leap)) {
    for (const auto& f : ChineseRules::kFestivals) {
      if (f.day == 0 || f.month != month.start.month) continue;
      if (window.first_day == 0) {
        window.first_day = f.day;
        window.first_festival = f.festival;
      } else {
        window.second_day = f.day;
        window.second_festival = f.festival;
      }
    }
  }
  if (month.before_new_year && month.first + std::chrono::days{month.length} <= kLastDay) {
    window.eve_day = month.length;
  }
  return window;
}

// The days from a solar term to the next one (cut at the calendar's ends),
// the term on the first of them (none when the term falls before the
// calendar's first day).
struct TermWindow {
  std::chrono::sys_days first{};
  std::uint64_t days = 0;
  std::optional<int> term;

  constexpr void Put(std::uint64_t after, std::optional<int>& out) const noexcept {
    out = after == 0 ? term : std::nullopt;
  }
};

// The day of term 0..25 of a year of the calendar, 0 standing for the last
// term of the year before and 25 for the first of the year after (the day
// after the calendar's last day, for the year after it).
constexpr std::chrono::sys_days TermDayAround(int year, int term) noexcept {
  if (term < 1) {
    --year;
    term += kSolarTerms;
  } else if (term > kSolarTerms) {
    if (year == kLastYear) return kLastDay + std::chrono::days{1};
    ++year;
    term -= kSolarTerms;
  }
  return TermDay(year, term);
}

constexpr TermWindow TermWindowOf(std::chrono::sys_days day) noexcept {
  // Month M holds terms 2M - 1 and 2M (as SolarTermOn reckons): the last
  // term on or before the day is one of them or the one before them.
  const std::chrono::year_month_day date{day};
  const int year = static_cast<int>(date.year());
  int term = 2 * static_cast<int>(static_cast<unsigned>(date.month()));
  std::chrono::sys_days from = TermDayAround(year, term);
  while (day < from) {
    --term;
    from = TermDayAround(year, term);
  }
  const std::chrono::sys_days lowest = from < kFirstDay ? kFirstDay : from;
  return {.first = lowest,
          .days = DaysAfter(TermDayAround(year, term + 1), lowest),
          .term = from == lowest ? std::optional<int>{(term + kSolarTerms - 1) % kSolarTerms + 1}
                                 : std::nullopt};
}

}  // namespace detail

// The lunar date of each day, as ToLunar(day) gives it; LunarDate{} (month 0,
// not ok()) for a day outside 1900-01-01..2200-12-31.
constexpr std::size_t ToLunar(std::span<const std::chrono::sys_days> days,
                              std::span<LunarDate> dates) noexcept {
  return detail::Walk(
      days, dates, [](std::chrono::sys_days day) { return detail::MonthWindowOf(day); },
      [](std::chrono::sys_days day) { return ToLunar(day).value_or(LunarDate{}); });
}

// The Gregorian day of each lunar date, as ToGregorian(date) gives it; kNoDay
// for a date that names no day of the calendar.
constexpr std::size_t ToGregorian(std::span<const LunarDate> dates,
                                  std::span<std::chrono::sys_days> days) noexcept {
  const std::size_t n = dates.size() < days.size() ? dates.size() : days.size();
  // The month of the last date converted: the day before its first day, and
  // its number of days in the calendar (0 for a month it does not have).
  LunarDate month{};  // month 0: none yet
  std::chrono::sys_days before{};
  unsigned length = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const LunarDate& date = dates[i];
    const bool leap = static_cast<bool>(date.leap);
    if (date.year != month.year || date.month != month.month ||
        leap != static_cast<bool>(month.leap)) {
      // Another month: found as ToGregorian finds it.
      month = LunarDate{.year = date.year, .month = date.month, .leap = leap};
      length = 0;
      const unsigned y =
          static_cast<unsigned>(date.year) - static_cast<unsigned>(detail::kYearBase);
      const unsigned m = static_cast<unsigned>(date.month) - 1U;
      if (y <= static_cast<unsigned>(kLastYear - detail::kYearBase) && m <= 11U &&
          (!leap || data::kYearLeapMonth[y] == date.month)) {
        const auto k = static_cast<unsigned>(detail::MonthIndex(y, date.month, leap));
        if (k < data::kMonthCount - 1) {
          const std::uint32_t first = detail::MonthRecordAt(k).First();
          const std::uint32_t next = detail::MonthRecordAt(k + 1).First();
          before = detail::kMonthBase + std::chrono::days{first} - std::chrono::days{1};
          // Cut at the calendar's last day.
          const std::uint32_t end = next - 1 < detail::kLastOffset ? next - 1 : detail::kLastOffset;
          length = first <= end ? end - first + 1 : 0;
        }
      }
    }
    // Day 1..length: as unsigned, one comparison for every int.
    const auto day = static_cast<unsigned>(date.day);
    days[i] = day - 1U < length ? before + std::chrono::days{day} : kNoDay;
  }
  return n;
}

// The solar term (1..24) that falls on each day, as SolarTermOn(day) gives
// it; none on the other days and outside the calendar.
constexpr std::size_t SolarTermOn(std::span<const std::chrono::sys_days> days,
                                  std::span<std::optional<int>> terms) noexcept {
  return detail::Walk(
      days, terms, [](std::chrono::sys_days day) { return detail::TermWindowOf(day); },
      [](std::chrono::sys_days day) {
        return detail::InRange(day) ? SolarTermOn(std::chrono::year_month_day{day}) : std::nullopt;
      });
}

// The lunar festival of each day, as LunarFestivalOn(day) gives it; none on
// the other days and outside the calendar.
constexpr std::size_t LunarFestivalOn(std::span<const std::chrono::sys_days> days,
                                      std::span<std::optional<LunarFestival>> festivals) noexcept {
  return detail::Walk(
      days, festivals, [](std::chrono::sys_days day) { return detail::FestivalWindowOf(day); },
      [](std::chrono::sys_days day) { return LunarFestivalOn(day); });
}

}  // namespace nongli

#endif  // C++20
