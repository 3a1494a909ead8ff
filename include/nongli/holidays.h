// China's public holidays and working days: which days are days off by the
// State Council's notices (春节, 清明, 劳动节 ...), which weekend days are
// worked in their place (调休, 上班), and so whether a day is a working day.
//
// No rule computes these days: each year's notice sets them, and the data
// (holiday_data.h, generated from data/holidays.txt in the source tree, where
// each notice is cited) holds the years HolidayYears() names, 2001 to the
// last notice published.  For a day outside them the answers are the law's
// statutory days and otherwise empty (std::nullopt), never a guess;
// BeyondData::Weekends asks explicitly for Monday to Friday as working days
// there.
//
//   using namespace std::chrono;
//   nongli::IsWorkday(2025y / January / 26);  // true: a Sunday worked for 春节
//   nongli::HolidayOn(2025y / January / 28);  // {Holiday::SpringFestival, statutory}
//
// Everything is constexpr and noexcept, and takes a day as the rest of the
// library does: a sys_days or year_month_day for the date it names, a
// local_days for the same date without a zone; every function is defined for
// every sys_days.  Beyond the notices the law still fixes the statutory days
// (StatutoryHolidayByLaw): they are days off there, marked by_law_alone.
// This header is not part of nongli/calendar.h, and its data changes with
// every year's notice; it reads the calendar's conversions for the law's
// lunar days and 清明.  A year's notice can also be read at run time, from a
// holiday file, without a rebuild: nongli/holiday_file.h.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "holiday_data.h"
#include "lunar.h"
#include "solar_terms.h"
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
//
// by_law_alone: a statutory day of a year whose notice is not in (the law
// fixes it; no stretch, no notice, and the days beside it unknown).
struct HolidayInfo {
  Holiday holiday;
  bool statutory;
  bool by_law_alone = false;
  friend constexpr bool operator==(const HolidayInfo&, const HolidayInfo&) = default;
};

// The notice a day off or a weekend day worked comes from: its title and the
// date it carries ("2024-11-12"; "?" where no copy seen gives it).
struct HolidayNotice {
  std::string_view date;
  std::string_view title;
};

// The Gregorian years whose every day the compiled data tells.
struct HolidayYearRange {
  int first;
  int last;
};
[[nodiscard]] constexpr HolidayYearRange HolidayYears() noexcept {
  return {data::kHolidayFirstYear, data::kHolidayLastYear};
}

// The years whose statutory days the law fixes as the library reckons them:
// 2001 (the first year of the data) to the last year of the calendar.
inline constexpr int kLawFirstYear = 2001;
inline constexpr int kLawLastYear = kLastYear;

// What IsWorkday and the functions after it say of a day of a year without
// its notice: for a statutory day by law (StatutoryHolidayByLaw) a day off,
// always; for any other day nothing (Unknown, the default), or Monday to
// Friday as working days (Weekends), as a calendar without the notices would.
enum class BeyondData : std::uint8_t { Unknown, Weekends };

namespace detail {

constexpr std::int64_t DayCount(std::chrono::sys_days day) noexcept {
  return static_cast<std::int64_t>(day.time_since_epoch().count());
}

constexpr std::chrono::sys_days DayOfCount(std::int64_t n) noexcept {
  return std::chrono::sys_days{std::chrono::days{n}};
}

constexpr std::int64_t FirstDayOfYear(int year) noexcept {
  return DayCount(std::chrono::sys_days{std::chrono::year{year} / 1 / 1});
}

inline constexpr std::int64_t kLawFirstDay = FirstDayOfYear(kLawFirstYear);
inline constexpr std::int64_t kLawEndDay = FirstDayOfYear(kLawLastYear + 1);

// Saturday or Sunday, for any count of days (1970-01-01 was a Thursday).
constexpr bool IsWeekendCount(std::int64_t n) noexcept {
  const std::int64_t w = (n % 7 + 11) % 7;  // 0 Sunday .. 6 Saturday
  return w == 0 || w == 6;
}

// Monday to Friday in [lo, hi), lo <= hi, hi - lo small enough to hold.
constexpr std::int64_t WeekdaysIn(std::int64_t lo, std::int64_t hi) noexcept {
  const std::int64_t weeks = (hi - lo) / 7;
  std::int64_t count = weeks * 5;
  for (std::int64_t n = lo + weeks * 7; n < hi; ++n) count += IsWeekendCount(n) ? 0 : 1;
  return count;
}

// Only for a day of a year the calendar can name (within a few centuries of
// the data): the arithmetic of year_month_day is not defined far beyond.
constexpr int YearOfCount(std::int64_t n) noexcept {
  return static_cast<int>(std::chrono::year_month_day{DayOfCount(n)}.year());
}

// A year's statutory days by the law in force (全国年节及纪念日放假办法 as
// revised in 1999, 2007 (from 2008), 2013 (from 2014) and 2024 (from 2025)):
// 13 at most.
struct LawDays {
  struct Entry {
    std::int64_t day;
    Holiday holiday;
  };
  std::array<Entry, 16> entries{};
  std::size_t size = 0;
  constexpr void Add(Holiday holiday, std::int64_t first, int count) noexcept {
    for (int i = 0; i < count; ++i) entries[size++] = {first + i, holiday};
  }
};

constexpr LawDays LawDaysOf(int y) noexcept {
  LawDays law;
  if (y < kLawFirstYear || y > kLawLastYear) return law;
  const auto lunar = [y](int month, int day) {
    const std::optional<std::chrono::sys_days> d =
        ToGregorian(LunarDate{.year = y, .month = month, .leap = false, .day = day});
    return d ? DayCount(*d) : std::int64_t{0};
  };
  const auto on = [y](unsigned month, unsigned day) {
    return DayCount(std::chrono::sys_days{std::chrono::year{y} / std::chrono::month{month} /
                                          std::chrono::day{day}});
  };
  const std::int64_t new_year = lunar(1, 1);
  law.Add(Holiday::NewYearsDay, on(1, 1), 1);
  // 国庆's days first: 中秋 on one of them (2028-10-03) answers 国庆, as the
  // notices' arrangements of 2009 and 2020 do.
  law.Add(Holiday::NationalDay, on(10, 1), 3);
  if (y < 2008) {
    law.Add(Holiday::SpringFestival, new_year, 3);  // 初一 to 初三
    law.Add(Holiday::LabourDay, on(5, 1), 3);
  } else {
    if (y < 2014) {
      law.Add(Holiday::SpringFestival, new_year - 1, 3);  // 除夕 to 初二
    } else if (y < 2025) {
      law.Add(Holiday::SpringFestival, new_year, 3);  // 初一 to 初三
    } else {
      law.Add(Holiday::SpringFestival, new_year - 1, 4);  // 除夕 to 初三
    }
    const std::optional<std::chrono::sys_days> qingming = SolarTermDay(y, 7);  // the 7th term
    law.Add(Holiday::QingmingFestival, qingming ? DayCount(*qingming) : 0, 1);
    law.Add(Holiday::LabourDay, on(5, 1), y < 2025 ? 1 : 2);
    law.Add(Holiday::DragonBoatFestival, lunar(5, 5), 1);
    law.Add(Holiday::MidAutumnFestival, lunar(8, 15), 1);
  }
  return law;
}

constexpr std::optional<Holiday> LawHolidayOnCount(std::int64_t n) noexcept {
  if (n < kLawFirstDay || n >= kLawEndDay) return std::nullopt;
  const LawDays law = LawDaysOf(YearOfCount(n));
  for (std::size_t i = 0; i < law.size; ++i) {
    if (law.entries[i].day == n) return law.entries[i].holiday;
  }
  return std::nullopt;
}

// The days off and weekend days worked a set of notices gives, as the holiday
// queries read them: the compiled data, or a table read from a holiday file
// (nongli/holiday_file.h).  work_bits holds a bit for each day from the first
// day of first_year (first_day) to the last of last_year: set for a working
// day of a year with its notice; work_before[w], the bits set in the words
// before word w.  published: for each year from first_year, whether its
// notice is in (empty: every year).
struct HolidaySource {
  std::span<const data::HolidayPeriodRecord> periods;
  std::span<const data::WorkingWeekendRecord> weekends;
  std::span<const data::HolidayNoticeRecord> notices;
  int first_year = 0;
  int last_year = -1;
  std::span<const std::uint8_t> published;
  std::int64_t first_day = 0;
  std::int64_t end_day = 0;  // the day after the last
  std::span<const std::uint64_t> work_bits;
  std::span<const std::uint32_t> work_before;
};

inline constexpr std::int64_t kCompiledFirstDay = FirstDayOfYear(data::kHolidayFirstYear);
inline constexpr std::int64_t kCompiledEndDay = FirstDayOfYear(data::kHolidayLastYear + 1);
inline constexpr std::size_t kCompiledWords =
    static_cast<std::size_t>((kCompiledEndDay - kCompiledFirstDay + 63) / 64);

struct CompiledWorkBits {
  std::array<std::uint64_t, kCompiledWords> bits{};
  std::array<std::uint32_t, kCompiledWords + 1> before{};
};

// The compiled notices' working days, one bit a day (about 1.2 KB), counted
// word by word, computed once by the compiler.
constexpr CompiledWorkBits MakeCompiledWorkBits() noexcept {
  CompiledWorkBits t;
  const auto set = [&t](std::int64_t n, bool work) {
    const auto i = static_cast<std::size_t>(n - kCompiledFirstDay);
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    t.bits[i / 64] = work ? (t.bits[i / 64] | bit) : (t.bits[i / 64] & ~bit);
  };
  for (std::int64_t n = kCompiledFirstDay; n < kCompiledEndDay; ++n) set(n, !IsWeekendCount(n));
  for (const data::HolidayPeriodRecord& p : data::kHolidayPeriods) {
    for (std::int64_t n = p.first; n < p.first + p.length; ++n) {
      if (n >= kCompiledFirstDay && n < kCompiledEndDay) set(n, false);
    }
  }
  for (const data::WorkingWeekendRecord& w : data::kWorkingWeekends) {
    if (w.day >= kCompiledFirstDay && w.day < kCompiledEndDay) set(w.day, true);
  }
  for (std::size_t w = 0; w < kCompiledWords; ++w) {
    t.before[w + 1] = t.before[w] + static_cast<std::uint32_t>(std::popcount(t.bits[w]));
  }
  return t;
}
inline constexpr CompiledWorkBits kCompiledWorkBits = MakeCompiledWorkBits();

inline constexpr HolidaySource kCompiledSource{
    data::kHolidayPeriods,      data::kWorkingWeekends,      data::kHolidayNotices,
    data::kHolidayFirstYear,    data::kHolidayLastYear,      {},
    kCompiledFirstDay,          kCompiledEndDay,             kCompiledWorkBits.bits,
    kCompiledWorkBits.before};

constexpr bool Published(const HolidaySource& s, int year) noexcept {
  if (year < s.first_year || year > s.last_year) return false;
  return s.published.empty() || s.published[static_cast<std::size_t>(year - s.first_year)] != 0;
}

// Whether a day's year has its notice in, for any count of days.
constexpr bool PublishedOn(const HolidaySource& s, std::int64_t n) noexcept {
  if (n < s.first_day || n >= s.end_day) return false;
  return s.published.empty() || Published(s, YearOfCount(n));
}

// The working days among [lo, hi) of the bits, lo <= hi within them.
constexpr std::int64_t WorkBitsBefore(const HolidaySource& s, std::int64_t n) noexcept {
  const auto i = static_cast<std::size_t>(n - s.first_day);
  const std::uint64_t below = (std::uint64_t{1} << (i % 64)) - 1;
  std::int64_t count = s.work_before[i / 64];
  if (i % 64 != 0) count += std::popcount(s.work_bits[i / 64] & below);
  return count;
}

// The period of days off holding a day, or null.
constexpr const data::HolidayPeriodRecord* PeriodHolding(const HolidaySource& s,
                                                         std::int64_t n) noexcept {
  // No stretch lasts a month: a day a month away from the data is in none
  // (and a day 2^32 days away never aliases into it).
  if (s.periods.empty() || n < s.periods.front().first || n > s.periods.back().first + 31) {
    return nullptr;
  }
  const auto after = std::upper_bound(
      s.periods.begin(), s.periods.end(), n,
      [](std::int64_t x, const data::HolidayPeriodRecord& p) { return x < p.first; });
  if (after == s.periods.begin()) return nullptr;
  const data::HolidayPeriodRecord& p = *std::prev(after);
  return n < std::int64_t{p.first} + p.length ? &p : nullptr;
}

constexpr const data::WorkingWeekendRecord* WeekendRecordOn(const HolidaySource& s,
                                                            std::int64_t n) noexcept {
  if (s.weekends.empty() || n < s.weekends.front().day || n > s.weekends.back().day) {
    return nullptr;
  }
  const auto found = std::lower_bound(
      s.weekends.begin(), s.weekends.end(), n,
      [](const data::WorkingWeekendRecord& w, std::int64_t x) { return w.day < x; });
  return found != s.weekends.end() && found->day == n ? &*found : nullptr;
}

constexpr std::optional<HolidayInfo> HolidayOnIn(const HolidaySource& s,
                                                 std::chrono::sys_days day) noexcept {
  const std::int64_t n = DayCount(day);
  if (const data::HolidayPeriodRecord* p = PeriodHolding(s, n)) {
    const auto i = static_cast<unsigned>(n - p->first);
    const bool statutory = ((p->statutory >> i) & 1U) != 0;
    if (p->mid_autumn >= 0 && static_cast<unsigned>(p->mid_autumn) == i && !statutory) {
      return HolidayInfo{Holiday::MidAutumnFestival, true};
    }
    return HolidayInfo{static_cast<Holiday>(p->holiday), statutory};
  }
  if (PublishedOn(s, n)) return std::nullopt;
  if (const std::optional<Holiday> law = LawHolidayOnCount(n)) {
    return HolidayInfo{*law, true, true};
  }
  return std::nullopt;
}

constexpr std::optional<bool> IsWorkdayIn(const HolidaySource& s, std::chrono::sys_days day,
                                          BeyondData beyond) noexcept {
  const std::int64_t n = DayCount(day);
  if (n >= s.first_day && n < s.end_day &&
      (s.published.empty() || Published(s, YearOfCount(n)))) {
    const auto i = static_cast<std::size_t>(n - s.first_day);
    return ((s.work_bits[i / 64] >> (i % 64)) & 1U) != 0;
  }
  // A year without its notice: a stretch of the notice of the year next to it
  // reaching into it (元旦 beginning on 12-31), then the law's days.
  if (PeriodHolding(s, n) != nullptr) return false;
  if (WeekendRecordOn(s, n) != nullptr) return true;
  if (LawHolidayOnCount(n)) return false;
  if (beyond != BeyondData::Weekends) return std::nullopt;
  return !IsWeekendCount(n);
}

constexpr std::optional<std::chrono::sys_days> NextWorkdayIn(const HolidaySource& s,
                                                            std::chrono::sys_days day,
                                                            BeyondData beyond) noexcept {
  const std::int64_t n = DayCount(day);
  // No stretch of days off lasts a month.
  for (std::int64_t i = 1; i <= 31; ++i) {
    if (n > std::numeric_limits<std::int64_t>::max() - i) return std::nullopt;
    const std::optional<bool> work = IsWorkdayIn(s, DayOfCount(n + i), beyond);
    if (!work) return std::nullopt;
    if (*work) return DayOfCount(n + i);
  }
  return std::nullopt;
}

// The working days of [lo, hi) within one year without its notice (or one
// stretch outside the law's years), or nothing.
constexpr std::optional<std::int64_t> UnpublishedWorkdays(const HolidaySource& s,
                                                          std::int64_t lo, std::int64_t hi,
                                                          BeyondData beyond) noexcept {
  if (hi - lo <= 31) {
    std::int64_t count = 0;
    for (std::int64_t n = lo; n < hi; ++n) {
      const std::optional<bool> work = IsWorkdayIn(s, DayOfCount(n), beyond);
      if (!work) return std::nullopt;
      count += *work ? 1 : 0;
    }
    return count;
  }
  // A month holds days that no law or notice tells.
  if (beyond != BeyondData::Weekends) return std::nullopt;
  std::int64_t count = WeekdaysIn(lo, hi);
  // Days off and weekend days worked of the notices of the years beside it.
  for (const data::HolidayPeriodRecord& p : s.periods) {
    for (std::int64_t n = std::max<std::int64_t>(lo, p.first);
         n < std::min<std::int64_t>(hi, std::int64_t{p.first} + p.length); ++n) {
      count -= IsWeekendCount(n) ? 0 : 1;
    }
  }
  for (const data::WorkingWeekendRecord& w : s.weekends) {
    if (w.day >= lo && w.day < hi) ++count;
  }
  if (lo >= kLawFirstDay && lo < kLawEndDay) {
    const LawDays law = LawDaysOf(YearOfCount(lo));
    for (std::size_t i = 0; i < law.size; ++i) {
      const std::int64_t n = law.entries[i].day;
      bool again = false;  // 中秋 on a day of 国庆's
      for (std::size_t j = 0; j < i; ++j) again = again || law.entries[j].day == n;
      if (n >= lo && n < hi && !again && !IsWeekendCount(n) && PeriodHolding(s, n) == nullptr) {
        --count;
      }
    }
  }
  return count;
}

constexpr std::optional<int> WorkdaysBetweenIn(const HolidaySource& s, std::chrono::sys_days first,
                                               std::chrono::sys_days last,
                                               BeyondData beyond) noexcept {
  const bool reversed = last < first;
  const std::int64_t a = DayCount(reversed ? last : first);
  const std::int64_t b = DayCount(reversed ? first : last);
  // More than 2^32 days hold more working days than an int counts, even
  // without a single one known.
  if (static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a) > (std::uint64_t{1} << 32)) {
    return std::nullopt;
  }
  std::int64_t count = 0;
  for (std::int64_t lo = a; lo < b;) {
    std::int64_t hi = b;
    std::optional<std::int64_t> part;
    if (lo >= s.first_day && lo < s.end_day && s.published.empty()) {
      hi = std::min(b, s.end_day);
      part = WorkBitsBefore(s, hi) - WorkBitsBefore(s, lo);
    } else if (lo < kLawFirstDay || lo >= kLawEndDay) {
      if (lo < kLawFirstDay) hi = std::min(b, kLawFirstDay);
      part = UnpublishedWorkdays(s, lo, hi, beyond);
    } else {
      const int y = YearOfCount(lo);
      hi = std::min(b, FirstDayOfYear(y + 1));
      if (Published(s, y)) {
        part = WorkBitsBefore(s, hi) - WorkBitsBefore(s, lo);
      } else {
        part = UnpublishedWorkdays(s, lo, hi, beyond);
      }
    }
    if (!part) return std::nullopt;
    count += *part;
    lo = hi;
  }
  if (count > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(reversed ? -count : count);
}

// [0] in simplified characters, [1] in traditional ones.
inline constexpr std::string_view kHolidayNames[2][kHolidays] = {
    {"元旦", "春节", "清明节", "劳动节", "端午节", "中秋节", "国庆节", "抗战胜利纪念日"},
    {"元旦", "春節", "清明節", "勞動節", "端午節", "中秋節", "國慶節", "抗戰勝利紀念日"},
};

}  // namespace detail

// ---------------------------------------------------------------------------
// Days off and days worked

// Whether the data holds a year's notice.  A year without it still has the
// law's statutory days (StatutoryHolidayByLaw): the days off beside them, and
// the weekend days worked, wait for the notice.
[[nodiscard]] constexpr bool HolidayYearPublished(int year) noexcept {
  return detail::Published(detail::kCompiledSource, year);
}

// The holiday whose statutory day (法定节假日) a day is by the law in force
// that year, for the years kLawFirstYear to kLawLastYear; nothing for any
// other day.  (抗战胜利纪念日 2015 was a notice's, not the law's.)
[[nodiscard]] constexpr std::optional<Holiday> StatutoryHolidayByLaw(
    std::chrono::sys_days day) noexcept {
  return detail::LawHolidayOnCount(detail::DayCount(day));
}

// The holiday a day off belongs to, or nothing for any other day.  In a year
// without its notice, a statutory day by law answers with by_law_alone set
// (no stretch, no notice), and every other day with nothing.
[[nodiscard]] constexpr std::optional<HolidayInfo> HolidayOn(std::chrono::sys_days day) noexcept {
  return detail::HolidayOnIn(detail::kCompiledSource, day);
}

// A holiday's stretch of days off, as its notice gives it (a weekend day
// joined to it without being named, "与周末连休", is not part of it).
struct HolidayPeriod {
  Holiday holiday;  // the arrangement's holiday (NationalDay for one that holds 中秋)
  std::chrono::sys_days first;
  std::chrono::sys_days last;  // included
  HolidayNotice notice;
};

namespace detail {

constexpr std::optional<HolidayPeriod> HolidayPeriodOnIn(const HolidaySource& s,
                                                         std::chrono::sys_days day) noexcept {
  const data::HolidayPeriodRecord* p = PeriodHolding(s, DayCount(day));
  if (p == nullptr) return std::nullopt;
  const std::chrono::sys_days first{std::chrono::days{p->first}};
  return HolidayPeriod{
      static_cast<Holiday>(p->holiday),
      first,
      first + std::chrono::days{p->length - 1},
      {s.notices[p->notice].date, s.notices[p->notice].title}};
}

constexpr std::optional<Holiday> WorkingWeekendOnIn(const HolidaySource& s,
                                                   std::chrono::sys_days day) noexcept {
  const data::WorkingWeekendRecord* w = WeekendRecordOn(s, DayCount(day));
  if (w == nullptr) return std::nullopt;
  return static_cast<Holiday>(w->holiday);
}

constexpr std::optional<HolidayNotice> HolidayNoticeOnIn(const HolidaySource& s,
                                                         std::chrono::sys_days day) noexcept {
  std::size_t notice = 0;
  if (const data::HolidayPeriodRecord* p = PeriodHolding(s, DayCount(day))) {
    notice = p->notice;
  } else if (const data::WorkingWeekendRecord* w = WeekendRecordOn(s, DayCount(day))) {
    notice = w->notice;
  } else {
    return std::nullopt;
  }
  return HolidayNotice{s.notices[notice].date, s.notices[notice].title};
}

}  // namespace detail

// The stretch of days off holding a day, or nothing: with HolidayOn's day
// by day, what an agenda shows as one event.
[[nodiscard]] constexpr std::optional<HolidayPeriod> HolidayPeriodOn(
    std::chrono::sys_days day) noexcept {
  return detail::HolidayPeriodOnIn(detail::kCompiledSource, day);
}

// The holiday a weekend day is worked for (上班, "班" on a printed calendar),
// or nothing for any other day.
[[nodiscard]] constexpr std::optional<Holiday> WorkingWeekendOn(
    std::chrono::sys_days day) noexcept {
  return detail::WorkingWeekendOnIn(detail::kCompiledSource, day);
}

// The notice that makes a day a day off or a weekend day worked, or nothing
// for any other day.
[[nodiscard]] constexpr std::optional<HolidayNotice> HolidayNoticeOn(
    std::chrono::sys_days day) noexcept {
  return detail::HolidayNoticeOnIn(detail::kCompiledSource, day);
}

// Whether a day is a working day in China: Monday to Friday unless a day off,
// Saturday and Sunday only when worked by notice.  In a year without its
// notice: false on a statutory day by law, otherwise nothing, or with
// BeyondData::Weekends Monday to Friday.  Defined for every sys_days.
[[nodiscard]] constexpr std::optional<bool> IsWorkday(
    std::chrono::sys_days day, BeyondData beyond = BeyondData::Unknown) noexcept {
  return detail::IsWorkdayIn(detail::kCompiledSource, day, beyond);
}

// The first working day after a day, or nothing when the search meets a day
// it cannot tell first, or passes the last sys_days.
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> NextWorkday(
    std::chrono::sys_days day, BeyondData beyond = BeyondData::Unknown) noexcept {
  return detail::NextWorkdayIn(detail::kCompiledSource, day, beyond);
}

// The number of working days from `first` up to `last`, `first` included and
// `last` not (as <chrono> counts a span), negative when `last` is before
// `first`; nothing when a day counted cannot be told (see IsWorkday), or when
// the count does not fit an int.  Its cost does not grow with the span.
[[nodiscard]] constexpr std::optional<int> WorkdaysBetween(
    std::chrono::sys_days first, std::chrono::sys_days last,
    BeyondData beyond = BeyondData::Unknown) noexcept {
  return detail::WorkdaysBetweenIn(detail::kCompiledSource, first, last, beyond);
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
