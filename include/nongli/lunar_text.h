// Reading a lunar date back from its text: ParseLunarDate and operator>>,
// the reverse of nongli/lunar.h's operator<<.  Part of nongli/calendar.h;
// apart from nongli/lunar.h, which a conversion alone includes.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "lunar.h"

namespace nongli {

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

#endif  // C++20
