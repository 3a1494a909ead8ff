// Lunar dates, the lunar months and years, and the solar terms, 1900 to 2200,
// as the sky and China's rules for the calendar give them (calendar_data.h,
// generated from an ephemeris).  Part of nongli/calendar.h: include that.
#pragma once

#include <array>
#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <type_traits>

#include "calendar_data.h"

namespace nongli {

// ---------------------------------------------------------------------------
// Lunar dates

// A day of the lunar calendar.  The lunar year is the Gregorian year in which
// its first month begins; month is 1..12, and a leap month carries the number
// of the month it follows with `leap` set; day is 1..30.
//
// Lunar dates compare in the order of time: by year, month, leap (a leap
// month follows the month whose number it carries) and day.  Like <chrono>'s
// year_month_day, a LunarDate may hold fields that name no day (a leap month
// the year lacks, day 30 of a 29-day month, a year outside the calendar):
// ok() tells whether it names one.
struct LunarDate {
  int year = 0;
  int month = 0;
  bool leap = false;
  int day = 0;

  // Whether the date names a day of the calendar, 1900-01-01 to 2200-12-31.
  [[nodiscard]] constexpr bool ok() const noexcept;

  friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
  friend constexpr std::strong_ordering operator<=>(const LunarDate&, const LunarDate&) = default;
};

// A lunar month: its lunar year, number 1..12 and leap mark, ordered in time
// as LunarDate is.
struct LunarMonth {
  int year = 0;
  int month = 0;
  bool leap = false;

  friend constexpr bool operator==(const LunarMonth&, const LunarMonth&) = default;
  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
  friend constexpr std::strong_ordering operator<=>(const LunarMonth&, const LunarMonth&) = default;
};

// The size of all the calendar's data, at most 64 KiB.
inline constexpr std::size_t kCalendarDataBytes =
    sizeof(data::kMonths) + sizeof(data::kNewMoons) + sizeof(data::kYearFirstMonth) +
    sizeof(data::kYearLeapMonth) + sizeof(data::kTerms);
static_assert(kCalendarDataBytes <= std::size_t{64} * 1024);

// The first and last day of the calendar.
inline constexpr int kFirstYear = data::kFirstYear;
inline constexpr int kLastYear = data::kLastYear;
inline constexpr std::chrono::sys_days kFirstDay{std::chrono::year{kFirstYear} / 1 / 1};
inline constexpr std::chrono::sys_days kLastDay{std::chrono::year{kLastYear} / 12 / 31};

namespace detail {

// The fields of a month word of data::kMonths.
inline constexpr std::uint32_t kFirstDayMask = (1U << 17) - 1;
inline constexpr int kNumberShift = 17;
inline constexpr std::uint32_t kLeapBit = 1U << 21;
inline constexpr int kYearShift = 22;
inline constexpr int kYearBase = 1899;  // the lunar year of data::kMonths[0]

constexpr std::int32_t MonthFirst(std::uint32_t word) noexcept {
  return static_cast<std::int32_t>(word & kFirstDayMask);
}
constexpr int MonthNumber(std::uint32_t word) noexcept {
  return static_cast<int>((word >> kNumberShift) & 0xFU);
}
constexpr bool MonthLeap(std::uint32_t word) noexcept { return (word & kLeapBit) != 0; }
constexpr int MonthYear(std::uint32_t word) noexcept {
  return kYearBase + static_cast<int>(word >> kYearShift);
}

inline constexpr std::chrono::sys_days kMonthBase{std::chrono::days{data::kMonthBase}};
inline constexpr auto kLastOffset = static_cast<std::int32_t>((kLastDay - kMonthBase).count());

// The word of the month of data::kMonths that holds the day `offset` days
// after kMonthBase (within the calendar): a linear estimate of the month,
// which the generator guarantees is that month or the one after it.  The
// choice is arithmetic, not a branch, which a random order of days would
// mispredict.
constexpr std::uint32_t MonthWordHolding(std::int32_t offset) noexcept {
  const auto k =
      static_cast<std::size_t>((static_cast<std::uint64_t>(offset) * data::kMonthEstimateScale +
                                data::kMonthEstimateOffset) >>
                               32U);
  const std::size_t month = k - static_cast<std::size_t>(offset < MonthFirst(data::kMonths[k]));
  return data::kMonths[month];
}

// Where a lunar month stands in data::kMonths, if the calendar has it (its
// first day may lie after kLastDay: the last entry only closes the month
// before it).
constexpr std::optional<std::size_t> FindMonth(int year, int month, bool leap) noexcept {
  if (year < kYearBase || year > kLastYear || month < 1 || month > 12) return std::nullopt;
  const auto y = static_cast<std::size_t>(year - kYearBase);
  const int leap_month = data::kYearLeapMonth[y];
  if (leap && leap_month != month) return std::nullopt;
  // Past the leap month: the leap month itself, or a later number.  Worked
  // out without branches, which dates in no order would mispredict.
  const int after_leap = static_cast<int>(leap) |
                         (static_cast<int>(leap_month != 0) & static_cast<int>(month > leap_month));
  const int i = data::kYearFirstMonth[y] + (month - 1) + after_leap;
  if (i < 0 || static_cast<std::size_t>(i) >= data::kMonthCount) return std::nullopt;
  return static_cast<std::size_t>(i);
}

// The first day of month i, and its length (the last month has none).
constexpr std::chrono::sys_days FirstDayOf(std::size_t i) noexcept {
  return kMonthBase + std::chrono::days{MonthFirst(data::kMonths[i])};
}
constexpr std::optional<int> LengthOf(std::size_t i) noexcept {
  if (i + 1 >= data::kMonthCount) return std::nullopt;
  return MonthFirst(data::kMonths[i + 1]) - MonthFirst(data::kMonths[i]);
}

constexpr LunarMonth MonthAt(std::size_t i) noexcept {
  const std::uint32_t word = data::kMonths[i];
  return {.year = MonthYear(word), .month = MonthNumber(word), .leap = MonthLeap(word)};
}

constexpr bool InRange(std::chrono::sys_days day) noexcept {
  return day >= kFirstDay && day <= kLastDay;
}

// Chrono's other calendar forms (year_month_day_last, year_month_weekday, ...)
// convert both to sys_days and to year_month_day; they are taken as one.
template <class Date>
concept OtherCalendarDate =
    std::is_convertible_v<Date, std::chrono::sys_days> &&
    !std::is_same_v<std::remove_cvref_t<Date>, std::chrono::sys_days> &&
    !std::is_same_v<std::remove_cvref_t<Date>, std::chrono::year_month_day> &&
    requires(const Date& date) {
  { date.ok() } -> std::convertible_to<bool>;
};

}  // namespace detail

// The lunar date of a Gregorian day from 1 January 1900 to 31 December 2200.
[[nodiscard]] constexpr std::optional<LunarDate> ToLunar(std::chrono::sys_days day) noexcept {
  if (!detail::InRange(day)) return std::nullopt;
  const auto offset = static_cast<std::int32_t>((day - detail::kMonthBase).count());
  const std::uint32_t word = detail::MonthWordHolding(offset);
  return LunarDate{.year = detail::MonthYear(word),
                   .month = detail::MonthNumber(word),
                   .leap = detail::MonthLeap(word),
                   .day = offset - detail::MonthFirst(word) + 1};
}

[[nodiscard]] constexpr std::optional<LunarDate> ToLunar(
    std::chrono::year_month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  return ToLunar(std::chrono::sys_days{date});
}

template <detail::OtherCalendarDate Date>
[[nodiscard]] constexpr std::optional<LunarDate> ToLunar(const Date& date) noexcept {
  if (!date.ok()) return std::nullopt;
  return ToLunar(std::chrono::sys_days{date});
}

// The length of a lunar month, 29 or 30 days; nothing for a month that the
// year lacks (a leap month it does not have) or whose days lie outside the
// calendar.
[[nodiscard]] constexpr std::optional<int> LunarMonthLength(int year, int month,
                                                            bool leap = false) noexcept {
  const auto i = detail::FindMonth(year, month, leap);
  if (!i || !detail::LengthOf(*i)) return std::nullopt;
  if (detail::FirstDayOf(*i) > kLastDay || detail::FirstDayOf(*i + 1) <= kFirstDay) {
    return std::nullopt;
  }
  return detail::LengthOf(*i);
}

// The Gregorian day of a lunar date.  A date that does not exist (a leap month
// the year lacks, day 30 of a 29-day month) or that lies outside 1900..2200
// has none; nothing is moved to another day (see Normalize in
// nongli/arithmetic.h for that).
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> ToGregorian(
    const LunarDate& date) noexcept {
  // Fields as offsets, unsigned: one comparison bounds each, for every int.
  const unsigned y = static_cast<unsigned>(date.year) - static_cast<unsigned>(detail::kYearBase);
  const unsigned m = static_cast<unsigned>(date.month) - 1U;
  if (y > static_cast<unsigned>(kLastYear - detail::kYearBase) || m > 11U) return std::nullopt;
  const int leap_month = data::kYearLeapMonth[y];
  const unsigned after_leap =
      static_cast<unsigned>(date.leap) |
      (static_cast<unsigned>(leap_month != 0) & static_cast<unsigned>(date.month > leap_month));
  const auto i = static_cast<unsigned>(data::kYearFirstMonth[y] + static_cast<int>(m + after_leap));
  // The month and the next one, which ends it.
  if (i >= data::kMonthCount - 1) return std::nullopt;
  const std::int32_t first = detail::MonthFirst(data::kMonths[i]);
  const std::int32_t length = detail::MonthFirst(data::kMonths[i + 1]) - first;
  const unsigned d = static_cast<unsigned>(date.day) - 1U;
  const std::int32_t offset = first + static_cast<std::int32_t>(d);
  // The rest decided at once: branches taken apart would cost more than the
  // work they could save.
  const bool exists = (!date.leap || leap_month == date.month) &
                      (d < static_cast<unsigned>(length)) & (offset <= detail::kLastOffset);
  std::optional<std::chrono::sys_days> day;
  if (exists) day.emplace(detail::kMonthBase + std::chrono::days{offset});
  return day;
}

constexpr bool LunarDate::ok() const noexcept { return ToGregorian(*this).has_value(); }

// ---------------------------------------------------------------------------
// Lunar months and years

// The month followed by the leap month of a lunar year of 1900..2200, 1..12;
// nothing when the year has no leap month or lies outside the calendar
// (MonthsInLunarYear tells the two apart).
[[nodiscard]] constexpr std::optional<int> LeapMonth(int lunar_year) noexcept {
  if (lunar_year < kFirstYear || lunar_year > kLastYear) return std::nullopt;
  const int month = data::kYearLeapMonth[static_cast<std::size_t>(lunar_year - detail::kYearBase)];
  if (month == 0) return std::nullopt;
  return month;
}

// The lunar new year: the first day of the 1st month, 1900..2200.
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> LunarNewYear(int lunar_year) noexcept {
  return ToGregorian(LunarDate{.year = lunar_year, .month = 1, .leap = false, .day = 1});
}

// The number of months (12 or 13) and of days (353..355 or 383..385) of a
// lunar year whose days all lie in the calendar: 1900..2199.
[[nodiscard]] constexpr std::optional<int> MonthsInLunarYear(int lunar_year) noexcept {
  if (!LunarNewYear(lunar_year) || !LunarNewYear(lunar_year + 1)) return std::nullopt;
  const auto y = static_cast<std::size_t>(lunar_year - detail::kYearBase);
  return data::kYearFirstMonth[y + 1] - data::kYearFirstMonth[y];
}
[[nodiscard]] constexpr std::optional<int> DaysInLunarYear(int lunar_year) noexcept {
  const auto first = LunarNewYear(lunar_year);
  const auto next = LunarNewYear(lunar_year + 1);
  if (!first || !next) return std::nullopt;
  return static_cast<int>((*next - *first).count());
}

// The lunar month after and before a month, when both have days in the
// calendar.
[[nodiscard]] constexpr std::optional<LunarMonth> NextLunarMonth(const LunarMonth& m) noexcept {
  if (!LunarMonthLength(m.year, m.month, m.leap)) return std::nullopt;
  const std::size_t i = *detail::FindMonth(m.year, m.month, m.leap) + 1;
  if (detail::FirstDayOf(i) > kLastDay) return std::nullopt;
  return detail::MonthAt(i);
}
[[nodiscard]] constexpr std::optional<LunarMonth> PreviousLunarMonth(const LunarMonth& m) noexcept {
  if (!LunarMonthLength(m.year, m.month, m.leap)) return std::nullopt;
  const std::size_t i = *detail::FindMonth(m.year, m.month, m.leap);
  if (i == 0) return std::nullopt;
  return detail::MonthAt(i - 1);
}

// The instant (UTC) of the new moon that begins a lunar month of the calendar.
[[nodiscard]] constexpr std::optional<std::chrono::sys_seconds> NewMoonInstant(
    int year, int month, bool leap = false) noexcept {
  if (!LunarMonthLength(year, month, leap)) return std::nullopt;
  const std::size_t i = *detail::FindMonth(year, month, leap);
  using std::chrono::hours, std::chrono::seconds;
  return std::chrono::sys_seconds{detail::FirstDayOf(i)} - hours{8} + seconds{data::kNewMoons[i]};
}

// ---------------------------------------------------------------------------
// Solar terms: 1 = 小寒 (minor cold, early January, the Sun at 285°) ... 24 =
// 冬至 (winter solstice, 270°), every 15° of the Sun's apparent longitude;
// month M holds terms 2M - 1 and 2M.  A term's day is reckoned at UTC+8, and
// before 1929 at Beijing's mean time (UTC+7:45:40), as it was then.

inline constexpr int kSolarTerms = 24;

// The instant (UTC) at which term 1..24 of a Gregorian year of 1900..2200
// begins, to the second.  Its uncertainty is that of ΔT (Earth's rotation):
// seconds in the 20th century, about a minute by 2100 and several by 2200.
[[nodiscard]] constexpr std::optional<std::chrono::sys_seconds> SolarTermInstant(
    int year, int term) noexcept {
  if (year < kFirstYear || year > kLastYear || term < 1 || term > kSolarTerms) return std::nullopt;
  const auto i = static_cast<std::size_t>((year - detail::kYearBase) * kSolarTerms + term - 1);
  return std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{year} / 1 / 1}} +
         std::chrono::seconds{data::kTerms[i]};
}

namespace detail {
inline constexpr int kFirstYearAtUtc8 = 1929;
inline constexpr std::chrono::seconds kUtc8{8 * 3600};
inline constexpr std::chrono::seconds kBeijingMeanTime{7 * 3600 + 45 * 60 + 40};

// The civil day of a term instant at the meridian of its time.
constexpr std::chrono::sys_days TermDay(int year, std::chrono::sys_seconds instant) noexcept {
  const std::chrono::seconds offset = year < kFirstYearAtUtc8 ? kBeijingMeanTime : kUtc8;
  return std::chrono::floor<std::chrono::days>(instant + offset);
}
}  // namespace detail

// The day on which term 1..24 falls in a Gregorian year of 1900..2200.
[[nodiscard]] constexpr std::optional<std::chrono::year_month_day> SolarTermDate(
    int year, int term) noexcept {
  const auto instant = SolarTermInstant(year, term);
  if (!instant) return std::nullopt;
  return std::chrono::year_month_day{detail::TermDay(year, *instant)};
}

// The solar term that falls on the day, 1..24.
[[nodiscard]] constexpr std::optional<int> SolarTermOn(std::chrono::year_month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  const int year = static_cast<int>(date.year());
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  const auto month = static_cast<int>(static_cast<unsigned>(date.month()));
  const std::chrono::sys_days day{date};
  for (const int term : {2 * month - 1, 2 * month}) {
    if (detail::TermDay(year, *SolarTermInstant(year, term)) == day) return term;
  }
  return std::nullopt;
}

template <detail::OtherCalendarDate Date>
[[nodiscard]] constexpr std::optional<int> SolarTermOn(const Date& date) noexcept {
  if (!date.ok()) return std::nullopt;
  return SolarTermOn(std::chrono::year_month_day{std::chrono::sys_days{date}});
}

// The days of the 24 terms of a Gregorian year of 1900..2200, term 1 first.
[[nodiscard]] constexpr std::optional<std::array<std::chrono::year_month_day, kSolarTerms>>
SolarTermDates(int year) noexcept {
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  std::array<std::chrono::year_month_day, kSolarTerms> days{};
  for (int term = 1; term <= kSolarTerms; ++term) {
    days[static_cast<std::size_t>(term - 1)] = *SolarTermDate(year, term);
  }
  return days;
}

// ---------------------------------------------------------------------------
// Writing a lunar date: "2024-05-05", and for a leap month "2033-闰11-01"
// (UTF-8), year as a number (a minus sign before it if negative), month and
// day two digits.

namespace detail {
struct LunarDateText {
  std::array<char, 32> bytes{};
  std::size_t size = 0;
  constexpr void Append(std::string_view s) noexcept {
    for (const char c : s) {
      if (size < bytes.size()) bytes[size++] = c;
    }
  }
  constexpr void AppendNumber(int value, int digits) noexcept {
    std::array<char, 12> reversed{};
    std::size_t n = 0;
    // Counted in the negative range, which holds every int.
    int rest = value < 0 ? value : -value;
    do {
      reversed[n++] = static_cast<char>('0' - rest % 10);
      rest /= 10;
    } while (rest != 0 || n < static_cast<std::size_t>(digits));
    if (value < 0) Append("-");
    while (n > 0) Append(std::string_view{&reversed[--n], 1});
  }
};

constexpr LunarDateText Format(const LunarDate& date) noexcept {
  LunarDateText text;
  text.AppendNumber(date.year, 4);
  text.Append(date.leap ? "-闰" : "-");
  text.AppendNumber(date.month, 2);
  text.Append("-");
  text.AppendNumber(date.day, 2);
  return text;
}
}  // namespace detail

template <class Traits>
std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out,
                                             const LunarDate& date) {
  const detail::LunarDateText text = detail::Format(date);
  return out << std::string_view{text.bytes.data(), text.size};
}

}  // namespace nongli

template <>
struct std::hash<nongli::LunarDate> {
  [[nodiscard]] std::size_t operator()(const nongli::LunarDate& date) const noexcept {
    // Each field in its own bits: distinct dates of the calendar hash apart.
    const auto year = static_cast<std::uint64_t>(static_cast<std::uint32_t>(date.year));
    const auto month = static_cast<std::uint64_t>(static_cast<std::uint32_t>(date.month));
    const auto day = static_cast<std::uint64_t>(static_cast<std::uint32_t>(date.day));
    std::uint64_t key = (year << 32U) ^ (month << 16U) ^ (day << 1U) ^ (date.leap ? 1U : 0U);
    // The finalizer of SplitMix64: every bit of the key reaches every bit.
    key = (key ^ (key >> 30U)) * 0xBF58476D1CE4E5B9U;
    key = (key ^ (key >> 27U)) * 0x94D049BB133111EBU;
    return static_cast<std::size_t>(key ^ (key >> 31U));
  }
};
