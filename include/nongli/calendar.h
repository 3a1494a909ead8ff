// nongli: the traditional Chinese calendar for the Gregorian years 1900 to
// 2200, in the manner of <chrono>'s civil calendar.
//
// Everything here is a pure function of its arguments and of the calendar's
// data (calendar_data.h, computed from an ephemeris by the generator in the
// source tree): constexpr, noexcept, no allocation, no locale, no clock.
// Answers are numbers and small types first; a question without an answer
// gives an empty std::optional.  Names are UTF-8 std::string_views into
// constant data.
//
//   using namespace std::chrono;
//   auto lunar = nongli::ToLunar(2013y / May / 21);  // {2013, 4, false, 12}
//   auto name = nongli::LunarMonthName(lunar->month, lunar->leap);  // "四月"
//   auto pillars = nongli::FourPillars(sys_days{2024y / February / 4} + 8h + 28min);
//   auto year = nongli::SexagenaryName(pillars->year);  // "甲辰"
//
// The headers include each other by their own names, so they work from any
// folder they are copied to together.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include "arithmetic.h"
#include "cycles.h"
#include "festivals.h"
#include "lunar.h"
#include "names.h"
#include "sexagenary.h"

#endif
