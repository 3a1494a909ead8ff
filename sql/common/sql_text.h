// The text of the SQL functions, shared by the SQLite and PostgreSQL
// extensions: Gregorian dates read and written as 'YYYY-MM-DD', lunar dates
// as LunarDate's operator<< writes them ('2024-01-01', '2023-闰02-01'), and
// the answer of each function for a day.  It depends on the calendar core
// alone, allocates nothing and throws nothing, so that a host may call it
// where the database forbids both (PostgreSQL's errors jump over C++ frames).
#pragma once

#include <nongli/calendar.h>
#include <nongli/calendars.h>
#include <nongli/lunar_text.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace nongli::sql {

// A short text kept in place; what does not fit is left out.
template <std::size_t N>
struct ShortText {
  std::array<char, N> bytes{};
  std::size_t size = 0;

  [[nodiscard]] constexpr std::string_view view() const noexcept { return {bytes.data(), size}; }
  constexpr void Append(std::string_view text) noexcept {
    for (const char c : text) {
      if (size == N) return;
      bytes[size++] = c;
    }
  }
  // `digits` decimal digits of a value 0..10^digits - 1, zeros in front.
  constexpr void AppendNumber(int value, int digits) noexcept {
    char text[10] = {};
    for (int i = digits - 1; i >= 0; --i) {
      text[i] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
    Append({text, static_cast<std::size_t>(digits)});
  }
};

// "YYYY-MM-DD"; "YYYY-闰MM-DD" (闰 is three bytes in UTF-8).
inline constexpr std::size_t kDateTextSize = 10;
inline constexpr std::size_t kLunarTextSize = 13;
inline constexpr std::string_view kLeapMark = "闰";

// ---------------------------------------------------------------------------
// Reading

// A Gregorian date written exactly 'YYYY-MM-DD' (four digits, two, two), that
// the proleptic Gregorian calendar has: '2024-02-29' but not '2023-02-29' or
// '2024-13-01'.  Nothing for any other text, spaces, signs and times included.
[[nodiscard]] constexpr std::optional<std::chrono::year_month_day> ParseDate(
    std::string_view text) noexcept {
  if (text.size() != kDateTextSize || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = nongli::detail::DigitsOf(text.substr(0, 4), 4);
  const auto month = nongli::detail::DigitsOf(text.substr(5, 2), 2);
  const auto day = nongli::detail::DigitsOf(text.substr(8, 2), 2);
  if (!year || !month || !day) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year},
                                         std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  if (!date.ok()) return std::nullopt;
  return date;
}

// A lunar date: the library's own reader (nongli/lunar_text.h), one grammar with
// nongli-cal's --lunar: what operator<< writes ('2024-01-01',
// '2023-闰02-01'), the leap mark also 閏, L or l (ASCII, which a database in
// an encoding without 闰 can write), the year 1 to 4 digits, month and day 1
// or 2.  The date read may name no day of the calendar (a leap month its year
// lacks, the 30th of a 29-day month, a year outside it): ok() says.  Nothing
// for any other text.
using nongli::ParseLunarDate;

// ---------------------------------------------------------------------------
// Writing

// 'YYYY-MM-DD' of a day of the years 0..9999.
[[nodiscard]] constexpr ShortText<kDateTextSize> WrittenDate(
    std::chrono::year_month_day date) noexcept {
  ShortText<kDateTextSize> text;
  text.AppendNumber(static_cast<int>(date.year()), 4);
  text.Append("-");
  text.AppendNumber(static_cast<int>(static_cast<unsigned>(date.month())), 2);
  text.Append("-");
  text.AppendNumber(static_cast<int>(static_cast<unsigned>(date.day())), 2);
  return text;
}

// The lunar date as operator<< writes it, for a lunar year of 0..9999 (the
// calendar's are 1899..2200): '2024-01-01', '2023-闰02-01'.
[[nodiscard]] constexpr ShortText<kLunarTextSize> WrittenLunarDate(const LunarDate& date) noexcept {
  ShortText<kLunarTextSize> text;
  text.AppendNumber(date.year, 4);
  text.Append("-");
  if (static_cast<bool>(date.leap)) text.Append(kLeapMark);
  text.AppendNumber(date.month, 2);
  text.Append("-");
  text.AppendNumber(date.day, 2);
  return text;
}

// A value as an error message quotes it: between single quotes, at most
// kQuotedBytes of it (then "..."), a control character, a quote or
// backslash, or a byte that is not part of a UTF-8 character as \xNN, so
// that the message is one line of valid UTF-8 whatever the value held.  With
// `ascii`, every byte beyond ASCII as \xNN too (a message in ASCII alone).
inline constexpr std::size_t kQuotedBytes = 40;
[[nodiscard]] constexpr ShortText<4 * kQuotedBytes + 8> QuotedValue(std::string_view value,
                                                                    bool ascii = false) noexcept {
  ShortText<4 * kQuotedBytes + 8> text;
  text.Append("'");
  std::size_t i = 0;
  while (i < value.size() && i < kQuotedBytes) {
    const auto lead = static_cast<unsigned char>(value[i]);
    // The length of a UTF-8 character starting here, 0 when none does.
    std::size_t length = lead < 0x80   ? 1
                         : lead < 0xC2 ? 0
                         : lead < 0xE0 ? 2
                         : lead < 0xF0 ? 3
                         : lead < 0xF5 ? 4
                                       : 0;
    if (ascii && length > 1) length = 0;
    if (length > 1) {
      if (i + length > value.size()) length = 0;
      for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(value[i + k]);
        // The second byte's narrower ranges keep out overlong forms,
        // surrogates and code points past U+10FFFF.
        const unsigned low = k > 1 ? 0x80 : lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = k > 1 ? 0xBF : lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        if (next < low || next > high) length = 0;
      }
    }
    // A character that would cross the limit is left out whole.
    if (i + length > kQuotedBytes) break;
    if (length == 1 && lead >= 0x20 && lead != 0x7F && lead != '\'' && lead != '\\') {
      text.Append(value.substr(i, 1));
    } else if (length > 1) {
      text.Append(value.substr(i, length));
    } else {
      constexpr std::string_view kHex = "0123456789ABCDEF";
      const char escape[4] = {'\\', 'x', kHex[lead >> 4U], kHex[lead & 0xFU]};
      text.Append({escape, 4});
      length = 1;
    }
    i += length;
  }
  text.Append(i < value.size() ? "'..." : "'");
  return text;
}

// What a malformed argument is not, for the error messages.
inline constexpr std::string_view kNotADate = "is not a date written YYYY-MM-DD";
inline constexpr std::string_view kNotALunarDate =
    "is not a lunar date written YYYY-MM-DD (a leap month YYYY-闰MM-DD)";
// The same in ASCII, for a database whose encoding has no 闰.
inline constexpr std::string_view kNotALunarDateAscii =
    "is not a lunar date written YYYY-MM-DD (a leap month YYYY-LMM-DD)";
// A calendar's name that is none of the library's: "is not a calendar:
// chinese, korean or vietnamese", the names as nongli::kCalendarNames lists
// them.
namespace detail {
inline constexpr std::string_view kNotACalendarLead = "is not a calendar: ";
inline constexpr auto kNotACalendarText = [] {
  std::array<char, kNotACalendarLead.size() + kCalendarNames.size()> text{};
  std::size_t at = 0;
  for (const std::string_view part : {kNotACalendarLead, kCalendarNames}) {
    for (const char c : part) text[at++] = c;
  }
  return text;
}();
}  // namespace detail
inline constexpr std::string_view kNotACalendar{detail::kNotACalendarText.data(),
                                                detail::kNotACalendarText.size()};

// ---------------------------------------------------------------------------
// The kinds of argument beside a date, a lunar date and the calendar
// (sql_functions.h says how each host reads each).

// A date as the host holds it, whatever its year: PostgreSQL's dates reach
// from 4713 BC to 5874897, beyond the years 0000..9999 that a date's text
// names (a std::chrono::sys_days argument takes those alone, NULL for the
// others).  A function taking it says itself what such a day answers.
struct AnyDate {
  std::int64_t days_since_1970 = 0;

  constexpr AnyDate() noexcept = default;
  explicit constexpr AnyDate(std::chrono::sys_days day) noexcept
      : days_since_1970{day.time_since_epoch().count()} {}
  explicit constexpr AnyDate(std::int64_t days) noexcept : days_since_1970{days} {}

  friend constexpr bool operator==(AnyDate, AnyDate) noexcept = default;
};

// The days a date's text names ('0000-01-01'..'9999-12-31'): every date
// SQLite's text gives, and those of PostgreSQL's that the functions take.
inline constexpr std::chrono::sys_days kFirstTextDay{std::chrono::year{0} / 1 / 1};
inline constexpr std::chrono::sys_days kLastTextDay{std::chrono::year{9999} / 12 / 31};

// The day of a date of those years; nothing for any other.
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> TextDay(AnyDate date) noexcept {
  const std::int64_t first = kFirstTextDay.time_since_epoch().count();
  const std::int64_t last = kLastTextDay.time_since_epoch().count();
  if (date.days_since_1970 < first || date.days_since_1970 > last) return std::nullopt;
  return std::chrono::sys_days{std::chrono::days{date.days_since_1970}};
}

// A year's number, an SQL integer (PostgreSQL's 32 bits; an SQLite integer
// beyond them names no year of the calendar and gives NULL).
struct Year {
  int number = 0;
};
// What an argument that is no year is not.
inline constexpr std::string_view kNotAYear = "is not a year";

// ---------------------------------------------------------------------------
// The calendars: the optional last argument of the calendar's functions
// names whose lunar calendar answers (nongli::CalendarId::Named, the names
// nongli::kCalendarNames lists), China's by default.  Each answer below is
// asked of the calendar type through nongli::WithCalendar: ChineseCalendar,
// KoreanCalendar or VietnameseCalendar, the one engine's instances with the
// same functions (nongli/lunisolar.h), in their own words as nongli-cal
// writes them.

using nongli::CalendarId;

// ---------------------------------------------------------------------------
// The order of lunar dates.  Their text does not sort in time (a leap month
// is written after the 12th by the bytes of 闰); this integer does:
// year * 100000 + month * 1000 + (100 for a leap month) + day, so that
// 2023-02-30 < 2023-闰02-01 < 2023-03-01 as 202302030 < 202302101 <
// 202303001.  Defined for every lunar date ParseLunarDate reads (years
// 1..9999), whether or not it names a day.  nongli_lunar_text_key.
[[nodiscard]] constexpr int LunarKey(const LunarDate& date) noexcept {
  return date.year * 100000 + date.month * 1000 + (static_cast<bool>(date.leap) ? 100 : 0) +
         date.day;
}

// nongli_civil_day: the civil date of an instant (seconds since 1970-01-01
// 00:00 UTC) in the calendar's country, the date its clock reads (the
// rules' kClockZones, which read the pillars' day too): China's at UTC+8,
// as ChinaCivilDay; Korea's and Vietnam's at their zones' history, whose
// clocks keep the zones their days are reckoned at, as CalendarDay.  Not
// the calendar's CalendarDay for China: before 1929 China's calendar
// reckoned its new moons and terms at Beijing's mean time (UTC+7:45:40),
// while a moment's civil date there is its date at UTC+8 (from 16:00 to
// 16:14:20 UTC of a day before 1929 the two differ).  Defined for every
// instant.
[[nodiscard]] constexpr std::chrono::sys_days CivilDayOf(std::chrono::sys_seconds instant,
                                                         CalendarId calendar = {}) noexcept {
  const std::chrono::seconds offset =
      WithCalendar(calendar, [instant](auto c) { return decltype(c)::ClockOffsetAt(instant); });
  // The UTC date and the time into it, taken apart rather than the instant
  // moved by the offset, which could overflow at the ends of its range.
  using std::chrono::days;
  const std::chrono::seconds since = instant.time_since_epoch();
  const days utc_date = std::chrono::floor<days>(since);
  std::chrono::seconds time_of_day = since % days{1};
  if (time_of_day < std::chrono::seconds::zero()) time_of_day += days{1};
  return std::chrono::sys_days{utc_date + std::chrono::floor<days>(time_of_day + offset)};
}

// ---------------------------------------------------------------------------
// The functions' answers for a day, in the calendar named; nothing outside
// the calendar, and where the day has no term or festival.

[[nodiscard]] constexpr std::optional<LunarDate> ToLunarIn(std::chrono::sys_days day,
                                                           CalendarId calendar = {}) noexcept {
  return WithCalendar(calendar, [day](auto c) { return decltype(c)::ToLunar(day); });
}

// nongli_lunar: '2024-01-01' for 2024-02-10, a leap month '2023-闰02-01'.
[[nodiscard]] constexpr std::optional<ShortText<kLunarTextSize>> LunarOf(
    std::chrono::sys_days day, CalendarId calendar = {}) noexcept {
  const auto lunar = ToLunarIn(day, calendar);
  if (!lunar) return std::nullopt;
  return WrittenLunarDate(*lunar);
}

// nongli_lunar_key: LunarKey of a day's lunar date.
[[nodiscard]] constexpr std::optional<int> LunarKeyOf(std::chrono::sys_days day,
                                                      CalendarId calendar = {}) noexcept {
  const auto lunar = ToLunarIn(day, calendar);
  if (!lunar) return std::nullopt;
  return LunarKey(*lunar);
}

// nongli_gregorian: the day of a lunar date that names one.
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> GregorianOf(
    const LunarDate& date, CalendarId calendar = {}) noexcept {
  return WithCalendar(calendar, [&date](auto c) { return decltype(c)::ToGregorian(date); });
}

// nongli_term: '立春' on the day the term falls.
[[nodiscard]] constexpr std::optional<std::string_view> TermOf(std::chrono::sys_days day,
                                                               CalendarId calendar = {}) noexcept {
  return WithCalendar(calendar, [day](auto c) -> std::optional<std::string_view> {
    using C = decltype(c);
    const auto term = C::SolarTermOn(std::chrono::year_month_day{day});
    if (!term) return std::nullopt;
    return C::SolarTermName(*term);
  });
}

// nongli_festival: '春节', '除夕' ...
[[nodiscard]] constexpr std::optional<std::string_view> FestivalOf(
    std::chrono::sys_days day, CalendarId calendar = {}) noexcept {
  return WithCalendar(calendar, [day](auto c) -> std::optional<std::string_view> {
    using C = decltype(c);
    const auto festival = C::FestivalOn(day);
    if (!festival) return std::nullopt;
    return C::FestivalName(*festival);
  });
}

// nongli_leap_month: the month a lunar year's leap month follows, 1..12;
// nothing for a year without one or outside the calendar.
[[nodiscard]] constexpr std::optional<int> LeapMonthOf(Year lunar_year,
                                                       CalendarId calendar = {}) noexcept {
  return WithCalendar(calendar,
                      [lunar_year](auto c) { return decltype(c)::LeapMonth(lunar_year.number); });
}

// ---------------------------------------------------------------------------
// A lunar date's name, as nongli-cal's one-day view and JSON put its parts
// together, each calendar in its words: the parts of its name in order.

struct NamePart {
  enum class Kind : unsigned char {
    kWords,            // the words themselves
    kWordsInFirstTen,  // the words, before the days 1 to 10 alone
    kYear,             // the year's name, its stem and branch
    kMonth,            // the month's name, a leap month's with its mark
    kDayName,          // the day's name (初一)
    kDayNumber,        // the day's number, 1 to 30
  };
  Kind kind;
  std::string_view words{};
};

// LunarNameWords<C>::kParts, for each of nongli::Calendars: a calendar
// without them has no name in SQL (nongli_lunar_name does not compile).
template <class Calendar>
struct LunarNameWords;

// '甲辰年正月初一', a leap month '癸卯年闰二月初一'.
template <>
struct LunarNameWords<ChineseCalendar> {
  static constexpr NamePart kParts[] = {{NamePart::Kind::kYear},
                                        {NamePart::Kind::kWords, "年"},
                                        {NamePart::Kind::kMonth},
                                        {NamePart::Kind::kDayName}};
};
// '갑진년 정월 1일': the year's name, 년, the month, the day and 일.
template <>
struct LunarNameWords<KoreanCalendar> {
  static constexpr NamePart kParts[] = {
      {NamePart::Kind::kYear},      {NamePart::Kind::kWords, "년 "},
      {NamePart::Kind::kMonth},     {NamePart::Kind::kWords, " "},
      {NamePart::Kind::kDayNumber}, {NamePart::Kind::kWords, "일"}};
};
// 'mùng 1 Tháng Giêng năm Giáp Thìn': mùng before the days 1 to 10, the
// month, năm and the year's stem and branch.
template <>
struct LunarNameWords<VietnameseCalendar> {
  static constexpr NamePart kParts[] = {{NamePart::Kind::kWordsInFirstTen, "mùng "},
                                        {NamePart::Kind::kDayNumber},
                                        {NamePart::Kind::kWords, " "},
                                        {NamePart::Kind::kMonth},
                                        {NamePart::Kind::kWords, " năm "},
                                        {NamePart::Kind::kYear}};
};

// nongli_lunar_name: '甲辰年正月初一' for 2024-02-10; Korea's '갑진년 정월 1일',
// Vietnam's 'mùng 1 Tháng Giêng năm Giáp Thìn'.
inline constexpr std::size_t kLunarNameSize = 96;
[[nodiscard]] constexpr std::optional<ShortText<kLunarNameSize>> LunarNameOf(
    std::chrono::sys_days day, CalendarId calendar = {}) noexcept {
  return WithCalendar(calendar, [day](auto c) -> std::optional<ShortText<kLunarNameSize>> {
    using C = decltype(c);
    const auto lunar = C::ToLunar(day);
    if (!lunar) return std::nullopt;
    const bool leap = static_cast<bool>(lunar->leap);
    ShortText<kLunarNameSize> text;
    for (const NamePart& part : LunarNameWords<C>::kParts) {
      switch (part.kind) {
        case NamePart::Kind::kWords:
          text.Append(part.words);
          break;
        case NamePart::Kind::kWordsInFirstTen:
          if (lunar->day <= 10) text.Append(part.words);
          break;
        case NamePart::Kind::kYear:
          text.Append(C::YearName(lunar->year));
          break;
        case NamePart::Kind::kMonth:
          text.Append(C::LunarMonthName(lunar->month, leap).value_or(""));
          break;
        case NamePart::Kind::kDayName:
          text.Append(C::LunarDayName(lunar->day).value_or(""));
          break;
        case NamePart::Kind::kDayNumber:
          text.AppendNumber(lunar->day, lunar->day < 10 ? 1 : 2);
          break;
      }
    }
    return text;
  });
}

}  // namespace nongli::sql
