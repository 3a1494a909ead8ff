// std::format for lunar dates, where the standard library has <format> (GCC 13
// and later; libc++ 16 with -fexperimental-library, 17 and later).  Not part
// of nongli/calendar.h.  NONGLI_HAS_FORMAT is 1 where the formatter exists.
//
//   std::format("{}", date)      "2024-05-05", as operator<< writes it
//   std::format("{:C}", date)    "甲辰年五月初五", LunarDateText
//   std::format("{:T}", date)    the same in traditional characters
//
// Fill, alignment and width come before the letter, as for a string
// ("{:>12}", "{:*^20C}"); a width counts columns, a Chinese character two.  A
// date that names no day has no Chinese text and is written in numbers.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <version>
#if __has_include(<format>)
#include <format>
#endif
#include <string_view>

#include "lunar.h"
#include "names.h"

#if defined(__cpp_lib_format) || (defined(_LIBCPP_VERSION) && __has_include(<format>) && !defined(_LIBCPP_HAS_NO_INCOMPLETE_FORMAT))
#define NONGLI_HAS_FORMAT 1

template <>
struct std::formatter<nongli::LunarDate, char> {
  constexpr std::format_parse_context::iterator parse(std::format_parse_context& context) {
    auto end = context.begin();
    while (end != context.end() && *end != '}') ++end;
    std::string_view wanted{context.begin(), end};
    if (!wanted.empty() && (wanted.back() == 'C' || wanted.back() == 'T')) {
      script_ = wanted.back() == 'T' ? nongli::Script::Traditional : nongli::Script::Simplified;
      chinese_ = true;
      wanted.remove_suffix(1);
    }
    // The rest is a string's fill, alignment and width.
    std::format_parse_context rest{wanted};
    if (text_.parse(rest) != rest.end()) {
      throw std::format_error("a lunar date's format is [[fill]align][width][C|T]");
    }
    return end;
  }

  template <class Context>
  typename Context::iterator format(const nongli::LunarDate& date, Context& context) const {
    if (chinese_) {
      if (const auto text = nongli::LunarDateText(date, script_)) {
        return text_.format(text->view(), context);
      }
    }
    return text_.format(nongli::detail::NumbersOf(date).view(), context);
  }

 private:
  std::formatter<std::string_view, char> text_;
  nongli::Script script_ = nongli::Script::Simplified;
  bool chinese_ = false;
};

#else
#define NONGLI_HAS_FORMAT 0
#endif

#endif  // C++20
