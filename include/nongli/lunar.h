// Lunar dates and the conversions between Gregorian days and lunar dates,
// 1900 to 2200, as the sky and China's rules for the calendar give them
// (calendar_data.h, generated from an ephemeris).  This header is all a
// conversion needs; nongli/calendar.h includes it with the rest.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <array>
#include <bit>
#include <chrono>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <ratio>
#include <string_view>
#include <type_traits>

#include "calendar_data.h"

namespace nongli {

// ---------------------------------------------------------------------------
// Lunar dates

// A day of the lunar calendar.  The lunar year is the Gregorian year in which
// its first month begins; month is 1..12, and a leap month carries the number
// of the month it follows with `leap` set; day is 1..30.  Write a date with
// its fields named, LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}.
//
// Lunar dates compare in the order of time: by year, month, leap (a leap
// month follows the month whose number it carries) and day.  Like <chrono>'s
// year_month_day, a LunarDate may hold fields that name no day (a leap month
// the year lacks, day 30 of a 29-day month, a year outside the calendar):
// ok() tells whether it names one.
// Whether a month is the leap month: a type of its own, so that a number put
// where the mark goes does not compile (LunarDate{2024, 8, 1} would otherwise
// be a leap 8th month with no day).  It converts from and to bool, and from
// nothing else.
struct LeapMark {
  bool value = false;

  constexpr LeapMark() noexcept = default;
  // NOLINTNEXTLINE(google-explicit-constructor,hicpp-explicit-conversions)
  constexpr LeapMark(bool leap) noexcept : value{leap} {}
  template <class T>
  requires(!std::same_as<std::remove_cvref_t<T>, bool>) LeapMark(T)
  = delete;  // a number is not a leap mark

  // NOLINTNEXTLINE(google-explicit-constructor,hicpp-explicit-conversions)
  constexpr operator bool() const noexcept { return value; }

  friend constexpr bool operator==(const LeapMark&, const LeapMark&) = default;
  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
  friend constexpr std::strong_ordering operator<=>(const LeapMark&, const LeapMark&) = default;
  // Against a bool as written (d.leap == true), without a choice of conversions.
  friend constexpr bool operator==(const LeapMark& mark, bool leap) noexcept {
    return mark.value == leap;
  }
};

struct LunarDate {
  int year = 0;
  int month = 0;
  LeapMark leap = false;
  int day = 0;

  // Whether the date names a day of the calendar, 1900-01-01 to 2200-12-31.
  [[nodiscard]] constexpr bool ok() const noexcept;

  friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
  friend constexpr std::strong_ordering operator<=>(const LunarDate&, const LunarDate&) = default;
};

// The first and last day of the calendar.
inline constexpr int kFirstYear = data::kFirstYear;
inline constexpr int kLastYear = data::kLastYear;
inline constexpr std::chrono::sys_days kFirstDay{std::chrono::year{kFirstYear} / 1 / 1};
inline constexpr std::chrono::sys_days kLastDay{std::chrono::year{kLastYear} / 12 / 31};

namespace detail {

inline constexpr int kYearBase = 1899;  // the lunar year of data::kMonths[0]
inline constexpr std::chrono::sys_days kMonthBase{std::chrono::days{data::kMonthBase}};
inline constexpr auto kLastOffset = static_cast<std::uint32_t>((kLastDay - kMonthBase).count());

// Numbers of the data, least significant byte first.
constexpr std::uint32_t Bytes16(const unsigned char* bytes) noexcept {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8U;
}
constexpr std::uint32_t Bytes24(const unsigned char* bytes) noexcept {
  return Bytes16(bytes) | std::uint32_t{bytes[2]} << 16U;
}
// (Written out whole, so that the compiler reads the four bytes with one load.)
constexpr std::uint32_t Bytes32(const unsigned char* bytes) noexcept {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8U | std::uint32_t{bytes[2]} << 16U |
         std::uint32_t{bytes[3]} << 24U;
}

// One calendar's months and years, as its generated data gives them: the
// Chinese calendar's (calendar_data.h, namespace data) here, and in the same
// layout Korea's and Vietnam's (nongli/korea.h, nongli/vietnam.h).  The
// templates below read any of them; each takes the Chinese calendar's unless
// told otherwise.
struct ChineseMonths {
  static constexpr const unsigned char* kMonths = data::kMonths;
  static constexpr std::size_t kMonthCount = data::kMonthCount;
  static constexpr std::size_t kMonthBytes = data::kMonthBytes;
  static constexpr std::int32_t kMonthBase = data::kMonthBase;
  static constexpr std::uint64_t kMonthEstimateScale = data::kMonthEstimateScale;
  static constexpr std::uint64_t kMonthEstimateOffset = data::kMonthEstimateOffset;
  static constexpr const std::int16_t* kYearFirstMonth = data::kYearFirstMonth;
  static constexpr const std::uint8_t* kYearLeapMonth = data::kYearLeapMonth;
  static constexpr std::int32_t kFirstYearNewYear = data::kFirstYearNewYear;
  static constexpr std::int32_t kAfterLastYearNewYear = data::kAfterLastYearNewYear;
};

// A month of data::kMonths: its first day (days since kMonthBase), lunar
// year, number and leap mark.
struct MonthRecord {
  const unsigned char* bytes;
  [[nodiscard]] constexpr std::uint32_t First() const noexcept { return Bytes32(bytes); }
  [[nodiscard]] constexpr int Year() const noexcept { return static_cast<int>(Bytes16(bytes + 4)); }
  [[nodiscard]] constexpr int Number() const noexcept { return bytes[6]; }
  // The byte is 0 or 1, as a bool's is: read as one, with no comparison.
  [[nodiscard]] constexpr bool Leap() const noexcept { return std::bit_cast<bool>(bytes[7]); }
};
// (Pointer arithmetic rather than &kMonths[...]: GCC merges the byte loads
// of a field into one load only from a pointer.)
template <class Months = ChineseMonths>
constexpr MonthRecord MonthRecordAt(std::size_t k) noexcept {
  return {Months::kMonths + k * Months::kMonthBytes};
}

// The month of data::kMonths that holds a day of the calendar, given as the
// number of days `since` the day before kMonthBase (so that it is the day of
// the month once the month's first day is taken from it).  A linear estimate
// gives that month or the one after it; the choice is arithmetic, not a
// branch, which a random order of days would mispredict.
template <class Months = ChineseMonths>
constexpr MonthRecord MonthHolding(std::uint32_t since) noexcept {
  const auto k =
      static_cast<std::size_t>((std::uint64_t{since} * Months::kMonthEstimateScale +
                                (Months::kMonthEstimateOffset - Months::kMonthEstimateScale)) >>
                               32U);
  return MonthRecordAt<Months>(k -
                               static_cast<std::size_t>(since <= MonthRecordAt<Months>(k).First()));
}

// Where a month of a lunar year stands in data::kMonths: the year's first
// month, the months numbered before it, and one more past the year's leap
// month (for the leap month itself too).  `y` is the year's offset from
// kYearBase and `month` 1..12, both in range; the answer may lie outside
// data::kMonths at the calendar's ends.  Worked out without branches, which
// dates in no order would mispredict.
template <class Months = ChineseMonths>
constexpr int MonthIndex(std::size_t y, int month, bool leap) noexcept {
  const int leap_month = Months::kYearLeapMonth[y];
  const int after_leap = static_cast<int>(leap) |
                         (static_cast<int>(leap_month != 0) & static_cast<int>(month > leap_month));
  return Months::kYearFirstMonth[y] + (month - 1) + after_leap;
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

// Those, and local_days (the civil date as written, with no zone), which
// converts to neither: every other form in which a function takes a day.
template <class Date>
concept OtherCivilDate =
    OtherCalendarDate<Date> || std::is_same_v<std::remove_cvref_t<Date>, std::chrono::local_days>;

// The day of such a date as a sys_days, nothing for a date that names no day.
template <OtherCivilDate Date>
constexpr std::optional<std::chrono::sys_days> SysDayOf(const Date& date) noexcept {
  if constexpr (std::is_same_v<std::remove_cvref_t<Date>, std::chrono::local_days>) {
    return std::chrono::sys_days{date.time_since_epoch()};
  } else {
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days{date};
  }
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Which day.  Every function of the calendar that takes or gives a day takes
// it as a civil date, the date as a calendar in China writes it: a sys_days
// or a year_month_day stands for the date it names (its count of days since
// 1970-01-01 is only a count), a std::chrono::local_days for the same date
// as <chrono> names a date without a zone.  None of them is the UTC day of an
// instant.  For "today" in China, take the civil date of the instant at
// China's time, ChinaCivilDay(system_clock::now()): floor<days>(now) is the
// date in UTC, which for the first eight hours of China's day is yesterday.

// The civil date in China of an instant: its date at UTC+8, China's standard
// time, at which the calendar reckons its days from 1929 on.  (The clocks'
// summer time of 1986 to 1991, and the zones China kept before 1949, are not
// applied: for the wall clock of a zone, std::chrono::zoned_time.)  Defined for
// every instant of an integral duration no coarser than a day, however far.
template <class Duration>
requires(!std::chrono::treat_as_floating_point_v<typename Duration::rep> &&
         std::ratio_less_equal_v<typename Duration::period, std::chrono::days::period>)
    [[nodiscard]] constexpr std::chrono::local_days
    ChinaCivilDay(std::chrono::sys_time<Duration> instant) noexcept {
  using std::chrono::days;
  // The UTC date and the time into it, taken apart rather than the instant
  // moved by 8 hours, which could overflow at the ends of its range.
  const Duration since = instant.time_since_epoch();
  const days utc_date = std::chrono::floor<days>(since);
  auto time_of_day = since % days{1};
  if (time_of_day < decltype(time_of_day)::zero()) time_of_day += days{1};
  const bool next_date = time_of_day >= std::chrono::hours{24 - 8};
  return std::chrono::local_days{utc_date + days{next_date ? 1 : 0}};
}

namespace detail {

// ToLunar and ToGregorian below, for any calendar's months.
template <class Months>
constexpr std::optional<LunarDate> LunarDateOf(std::chrono::sys_days day) noexcept {
  if (!InRange(day)) return std::nullopt;
  constexpr std::chrono::sys_days kDayBefore{std::chrono::days{Months::kMonthBase - 1}};
  const auto since = static_cast<std::uint32_t>((day - kDayBefore).count());
  const MonthRecord month = MonthHolding<Months>(since);
  return LunarDate{.year = month.Year(),
                   .month = month.Number(),
                   .leap = month.Leap(),
                   .day = static_cast<int>(since - month.First())};
}

template <class Months>
constexpr std::optional<std::chrono::sys_days> DayOf(const LunarDate& date) noexcept {
  // Fields as offsets, unsigned: one comparison bounds each, for every int.
  const unsigned y = static_cast<unsigned>(date.year) - static_cast<unsigned>(kYearBase);
  const unsigned m = static_cast<unsigned>(date.month) - 1U;
  if (y > static_cast<unsigned>(kLastYear - kYearBase) || m > 11U) return std::nullopt;
  const int leap_month = Months::kYearLeapMonth[y];
  const auto i = static_cast<unsigned>(MonthIndex<Months>(y, date.month, date.leap));
  // The month and the next one, which ends it.
  if (i >= Months::kMonthCount - 1) return std::nullopt;
  const std::uint32_t first = MonthRecordAt<Months>(i).First();
  const std::uint32_t length = MonthRecordAt<Months>(i + 1).First() - first;
  const unsigned d = static_cast<unsigned>(date.day) - 1U;
  const std::uint32_t offset = first + d;
  constexpr std::chrono::sys_days kBase{std::chrono::days{Months::kMonthBase}};
  constexpr auto kLast = static_cast<std::uint32_t>((kLastDay - kBase).count());
  // The rest decided at once: branches taken apart would cost more than the
  // work they could save.
  const bool exists = (!date.leap || leap_month == date.month) & (d < length) & (offset <= kLast);
  std::optional<std::chrono::sys_days> day;
  if (exists) day.emplace(kBase + std::chrono::days{offset});
  return day;
}

}  // namespace detail

// The lunar date of a civil date from 1 January 1900 to 31 December 2200.
[[nodiscard]] constexpr std::optional<LunarDate> ToLunar(std::chrono::sys_days day) noexcept {
  return detail::LunarDateOf<detail::ChineseMonths>(day);
}

[[nodiscard]] constexpr std::optional<LunarDate> ToLunar(
    std::chrono::year_month_day date) noexcept {
  if (!date.ok()) return std::nullopt;
  return ToLunar(std::chrono::sys_days{date});
}

// The same from any other form of a civil date: year_month_weekday,
// year_month_day_last, and local_days (the date as written;
// ToLunar(ChinaCivilDay(instant)) is that of an instant in China).
template <detail::OtherCivilDate Date>
[[nodiscard]] constexpr std::optional<LunarDate> ToLunar(const Date& date) noexcept {
  const auto day = detail::SysDayOf(date);
  if (!day) return std::nullopt;
  return ToLunar(*day);
}

// The Gregorian day (the civil date, as a sys_days) of a lunar date.  A date that does not exist (a
// leap month the year lacks, day 30 of a 29-day month) or that lies outside 1900..2200 has none;
// nothing is moved to another day (see Normalize in nongli/arithmetic.h for that).
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> ToGregorian(
    const LunarDate& date) noexcept {
  return detail::DayOf<detail::ChineseMonths>(date);
}

constexpr bool LunarDate::ok() const noexcept { return ToGregorian(*this).has_value(); }

// ---------------------------------------------------------------------------
// Writing a lunar date: "2024-05-05", and for a leap month "2033-闰11-01"
// (UTF-8), year as a number (a minus sign before it if negative), month and
// day two digits.

namespace detail {
// The text, written backwards from the end of its buffer: three numbers of at
// most 11 characters each, two dashes and the leap mark.
struct NumericText {
  std::array<char, 48> bytes{};
  std::size_t first = 48;

  [[nodiscard]] constexpr std::string_view view() const noexcept {
    return {bytes.data() + first, bytes.size() - first};
  }
};

constexpr NumericText NumbersOf(const LunarDate& date) noexcept {
  NumericText text;
  const auto put = [&text](char c) { text.bytes[--text.first] = c; };
  const auto put_number = [&put](int value, int digits) {
    // Counted in the negative range, which holds every int.
    int rest = value < 0 ? value : -value;
    do {
      put(static_cast<char>('0' - rest % 10));
      rest /= 10;
      --digits;
    } while (rest != 0 || digits > 0);
    if (value < 0) put('-');
  };
  put_number(date.day, 2);
  put('-');
  put_number(date.month, 2);
  constexpr std::string_view kLeapMark = "-闰";
  const std::size_t mark = date.leap ? kLeapMark.size() : 1;
  for (std::size_t i = mark; i > 0; --i) put(kLeapMark[i - 1]);
  put_number(date.year, 4);
  return text;
}
}  // namespace detail

template <class Traits>
std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out,
                                             const LunarDate& date) {
  return out << detail::NumbersOf(date).view();
}

// ---------------------------------------------------------------------------
// Reading a lunar date back: what operator<< writes ("2024-05-05",
// "2033-闰11-01"), and the forms people type: the leap mark also 閏, L or l
// ("2023-L2-01"), the year 1 to 4 digits (1..9999), month and day 1 or 2
// digits, the month 1..12 and the day 1..30.  The date read may name no day
// of the calendar (a leap month its year lacks, the 30th of a 29-day month, a
// year outside 1899..2200): ok(), or a calendar's ToGregorian, tells.
// Nothing for any other text, spaces and signs included.

namespace detail {
// The value of 1..`most` decimal digits, the whole of `text`.
constexpr std::optional<int> DigitsOf(std::string_view text, std::size_t most) noexcept {
  if (text.empty() || text.size() > most) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}
}  // namespace detail

[[nodiscard]] constexpr std::optional<LunarDate> ParseLunarDate(std::string_view text) noexcept {
  const std::size_t first_dash = text.find('-');
  if (first_dash == std::string_view::npos) return std::nullopt;
  const std::optional<int> year = detail::DigitsOf(text.substr(0, first_dash), 4);
  std::string_view rest = text.substr(first_dash + 1);
  bool leap = false;
  for (const std::string_view mark : {"闰", "閏", "L", "l"}) {
    if (rest.starts_with(mark)) {
      rest.remove_prefix(mark.size());
      leap = true;
      break;
    }
  }
  const std::size_t second_dash = rest.find('-');
  if (second_dash == std::string_view::npos) return std::nullopt;
  const std::optional<int> month = detail::DigitsOf(rest.substr(0, second_dash), 2);
  const std::optional<int> day = detail::DigitsOf(rest.substr(second_dash + 1), 2);
  if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > 30) {
    return std::nullopt;
  }
  return LunarDate{.year = *year, .month = *month, .leap = leap, .day = *day};
}

// Reads one word (up to the next white space) as ParseLunarDate does; a word
// that is not a lunar date sets failbit and leaves the date as it was.
template <class Traits>
std::basic_istream<char, Traits>& operator>>(std::basic_istream<char, Traits>& in,
                                             LunarDate& date) {
  const typename std::basic_istream<char, Traits>::sentry ready{in};  // skips white space
  if (!ready) return in;
  constexpr std::size_t kLongest = 24;  // longer than any date's text
  std::array<char, kLongest + 1> word{};
  std::size_t size = 0;
  for (;;) {
    const auto c = in.rdbuf()->sgetc();
    if (Traits::eq_int_type(c, Traits::eof())) {
      in.setstate(std::basic_istream<char, Traits>::eofbit);
      break;
    }
    const char ch = Traits::to_char_type(c);
    if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f') break;
    if (size == word.size()) break;
    word[size++] = ch;
    in.rdbuf()->sbumpc();
  }
  const std::optional<LunarDate> read =
      size <= kLongest ? ParseLunarDate({word.data(), size}) : std::nullopt;
  if (read) {
    date = *read;
  } else {
    in.setstate(std::basic_istream<char, Traits>::failbit);
  }
  return in;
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

#endif  // C++20
