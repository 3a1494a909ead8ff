// The text of the SQL functions, shared by the SQLite and PostgreSQL
// extensions: Gregorian dates read and written as 'YYYY-MM-DD', lunar dates
// as LunarDate's operator<< writes them ('2024-01-01', '2023-闰02-01'), and
// the answer of each function for a day.  It depends on the calendar core
// alone, allocates nothing and throws nothing, so that a host may call it
// where the database forbids both (PostgreSQL's errors jump over C++ frames).
#pragma once

#include <nongli/calendar.h>

#include <array>
#include <chrono>
#include <cstddef>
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

namespace detail {

// The value of `text`'s decimal digits, all of them; nothing when one is not a digit.
constexpr std::optional<int> Digits(std::string_view text) noexcept {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Reading

// A Gregorian date written exactly 'YYYY-MM-DD' (four digits, two, two), that
// the proleptic Gregorian calendar has: '2024-02-29' but not '2023-02-29' or
// '2024-13-01'.  Nothing for any other text, spaces, signs and times included.
[[nodiscard]] constexpr std::optional<std::chrono::year_month_day> ParseDate(
    std::string_view text) noexcept {
  if (text.size() != kDateTextSize || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = detail::Digits(text.substr(0, 4));
  const auto month = detail::Digits(text.substr(5, 2));
  const auto day = detail::Digits(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year},
                                         std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  if (!date.ok()) return std::nullopt;
  return date;
}

// A lunar date written as operator<< writes it: 'YYYY-MM-DD', a leap month
// 'YYYY-闰MM-DD', with a month 01..12 and a day 01..30.  The date read may
// name no day of the calendar (a leap month its year lacks, the 30th of a
// 29-day month, a year outside it): ok() says.  Nothing for any other text.
[[nodiscard]] constexpr std::optional<LunarDate> ParseLunarDate(std::string_view text) noexcept {
  if (text.size() < 5 || text[4] != '-') return std::nullopt;
  const auto year = detail::Digits(text.substr(0, 4));
  std::string_view rest = text.substr(5);
  const bool leap = rest.starts_with(kLeapMark);
  if (leap) rest.remove_prefix(kLeapMark.size());
  if (rest.size() != 5 || rest[2] != '-') return std::nullopt;
  const auto month = detail::Digits(rest.substr(0, 2));
  const auto day = detail::Digits(rest.substr(3, 2));
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 30) {
    return std::nullopt;
  }
  LunarDate date{.year = *year, .month = *month, .day = *day};
  date.leap = leap;
  return date;
}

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
// that the message is one line of valid UTF-8 whatever the value held.
inline constexpr std::size_t kQuotedBytes = 40;
[[nodiscard]] constexpr ShortText<4 * kQuotedBytes + 8> QuotedValue(
    std::string_view value) noexcept {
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

// ---------------------------------------------------------------------------
// The functions' answers for a day; nothing outside the calendar, and where
// the day has no term or festival.

// nongli_lunar: '2024-01-01' for 2024-02-10, a leap month '2023-闰02-01'.
[[nodiscard]] constexpr std::optional<ShortText<kLunarTextSize>> LunarOf(
    std::chrono::sys_days day) noexcept {
  const auto lunar = ToLunar(day);
  if (!lunar) return std::nullopt;
  return WrittenLunarDate(*lunar);
}

// nongli_lunar_name: '甲辰年正月初一' for 2024-02-10, a leap month
// '癸卯年闰二月初一'.
[[nodiscard]] constexpr std::optional<LunarText> LunarNameOf(std::chrono::sys_days day) noexcept {
  const auto lunar = ToLunar(day);
  if (!lunar) return std::nullopt;
  return LunarDateText(*lunar);
}

// nongli_gregorian: the day of a lunar date that names one.
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> GregorianOf(
    const LunarDate& date) noexcept {
  return ToGregorian(date);
}

// nongli_term: '立春' on the day the term falls.
[[nodiscard]] constexpr std::optional<std::string_view> TermOf(std::chrono::sys_days day) noexcept {
  const auto term = SolarTermOn(std::chrono::year_month_day{day});
  if (!term) return std::nullopt;
  return SolarTermName(*term);
}

// nongli_festival: '春节', '除夕' ...
[[nodiscard]] constexpr std::optional<std::string_view> FestivalOf(
    std::chrono::sys_days day) noexcept {
  const auto festival = LunarFestivalOn(day);
  if (!festival) return std::nullopt;
  return Name(*festival);
}

}  // namespace nongli::sql
