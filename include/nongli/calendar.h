// nongli: the traditional Chinese calendar for the Gregorian years 1900 to
// 2200, in the manner of <chrono>'s civil calendar.
//
// Everything here is a pure function of its arguments and of the calendar's
// data (calendar_data.h and instant_data.h, computed from an ephemeris by the
// generator in the source tree), defined for every argument: no allocation, no
// locale, no clock; constexpr and noexcept but for writing a LunarDate to a
// stream (neither) and std::hash<LunarDate> (noexcept, not constexpr).  Days
// are civil dates (see "Which day" in nongli/lunar.h).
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
// folder they are copied to together.  Each part can be included alone:
// nongli/lunar.h is all the conversions between days and lunar dates need,
// and costs a translation unit the least to compile.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <cstddef>

#include "arithmetic.h"
#include "calendar_data.h"
#include "cycles.h"
#include "festivals.h"
#include "instant_data.h"
#include "lunar.h"
#include "lunar_text.h"
#include "months.h"
#include "names.h"
#include "sexagenary.h"
#include "solar_terms.h"

namespace nongli {

// The size of all the calendar's data, at most 64 KiB.
// (the months, new moons and terms are strings: their final 0 is not data).
inline constexpr std::size_t kCalendarDataBytes =
    data::kMonthCount * data::kMonthBytes + sizeof(data::kYearFirstMonth) +
    sizeof(data::kYearLeapMonth) + sizeof(data::kFirstYearNewYear) +
    sizeof(data::kAfterLastYearNewYear) + data::kMonthCount * data::kInstantBytes +
    data::kTermCount * data::kInstantBytes;
static_assert(kCalendarDataBytes <= std::size_t{64} * 1024);

}  // namespace nongli

#endif  // C++20
