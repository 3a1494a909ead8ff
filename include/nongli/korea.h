// nongli::korea: Korea's lunar calendar (음력) for the Gregorian years 1900 to
// 2200: the same new moons and solar terms as China's and the same rules, the
// days reckoned at Korea's meridian (UTC+9; UTC+8:30 from 1954-03-21 to
// 1961-08-09).  Before 1912 Korea kept China's calendar: its months and days
// are China's, reckoned at Beijing's mean time (UTC+7:45:40), whatever the
// clocks of Seoul read then.  A new moon or a major term near midnight can
// fall on another day in Seoul than in Beijing, and with it a month's first
// day, a leap month or a new year: 2012's leap month is the 3rd in Korea, the
// 4th in China.
//
// The same types and functions as the Chinese calendar's (nongli/lunar.h,
// nongli/months.h), answering for Korea, with the names of Korea's months and
// festivals in Hangul (UTF-8).  Days are civil dates, as in nongli/lunar.h.
// nongli/calendar.h does not include this header, and this header includes no
// more of the library than the conversions need: the Chinese calendar's users
// do not compile Korea's data.
//
//   using namespace std::chrono;
//   auto chuseok = nongli::korea::ToGregorian({.year = 2024, .month = 8, .day = 15});
//   // 2024-09-17
//   auto name = nongli::korea::FestivalName(nongli::korea::Festival::kChuseok);  // "추석"
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "korea_data.h"
#include "lunar.h"
#include "month_tables.h"

namespace nongli::korea {

namespace detail {
namespace tables = nongli::data::korea;  // Korea's months, generated
}  // namespace detail

// ---------------------------------------------------------------------------
// Days, lunar dates, months and years, as nongli/lunar.h and nongli/months.h
// answer them for China, over Korea's months: ToLunar (from sys_days,
// year_month_day or any other form of a civil date), ToGregorian (nothing for
// a date Korea's calendar lacks: LunarDate::ok() answers for China's),
// LunarMonthLength, LeapMonth, LunarNewYear (설날), MonthsInLunarYear,
// DaysInLunarYear, NextLunarMonth, PreviousLunarMonth.  Korea's and
// Vietnam's calendars share them, written once in regional_months.inc:
#include "regional_months.inc"  // IWYU pragma: export

// ---------------------------------------------------------------------------
// Names, in Hangul (UTF-8), with the hanja where Korea customarily writes
// them.

// The traditional festivals of the lunar calendar (명절).  설날, 부처님 오신
// 날 and 추석 are public holidays (설날 and 추석 with the day before and the
// day after).
enum class Festival : std::uint8_t {
  kSeollal,          // 설날, 1st month 1st day, the new year
  kDaeboreum,        // 정월 대보름 (上元), 1st month 15th
  kSamjinnal,        // 삼짇날 (重三), 3rd month 3rd
  kBuddhasBirthday,  // 부처님오신날 (釋迦誕辰日), 4th month 8th
  kDano,             // 단오 (端午), 5th month 5th
  kYudu,             // 유두 (流頭), 6th month 15th
  kChilseok,         // 칠석 (七夕), 7th month 7th
  kBaekjung,         // 백중 (百中), 7th month 15th
  kChuseok,          // 추석 (秋夕), 8th month 15th
  kJungyang,         // 중양절 (重陽節), 9th month 9th
  kSeotdalGeumeum,   // 섣달그믐 (除夕), the last day of the 12th month
};

namespace detail {
struct FestivalText {
  int month;
  int day;  // 0: the month's last day
  std::string_view hangul;
  std::string_view hanja;  // empty where Korea writes it in Hangul alone
};
inline constexpr FestivalText kFestivals[] = {
    {1, 1, "설날", ""},          {1, 15, "정월 대보름", "上元"},
    {3, 3, "삼짇날", "重三"},    {4, 8, "부처님오신날", "釋迦誕辰日"},
    {5, 5, "단오", "端午"},      {6, 15, "유두", "流頭"},
    {7, 7, "칠석", "七夕"},      {7, 15, "백중", "百中"},
    {8, 15, "추석", "秋夕"},     {9, 9, "중양절", "重陽節"},
    {12, 0, "섣달그믐", "除夕"},
};
inline constexpr std::string_view kTermNames[24] = {
    "소한", "대한", "입춘", "우수", "경칩", "춘분", "청명", "곡우", "입하", "소만", "망종", "하지",
    "소서", "대서", "입추", "처서", "백로", "추분", "한로", "상강", "입동", "소설", "대설", "동지"};
inline constexpr std::string_view kMonthNames[12] = {"정월", "이월", "삼월",   "사월",
                                                     "오월", "유월", "칠월",   "팔월",
                                                     "구월", "시월", "동짓달", "섣달"};
inline constexpr std::string_view kLeapMonthNames[12] = {"윤정월", "윤이월", "윤삼월",   "윤사월",
                                                         "윤오월", "윤유월", "윤칠월",   "윤팔월",
                                                         "윤구월", "윤시월", "윤동짓달", "윤섣달"};
inline constexpr std::string_view kMonthHanja[12] = {"正月", "二月", "三月",   "四月",
                                                     "五月", "六月", "七月",   "八月",
                                                     "九月", "十月", "十一月", "十二月"};
inline constexpr std::string_view kAnimals[12] = {"쥐", "소", "호랑이", "토끼", "용", "뱀",
                                                  "말", "양", "원숭이", "닭",   "개", "돼지"};
inline constexpr std::string_view kYearNames[60] = {
    "갑자", "을축", "병인", "정묘", "무진", "기사", "경오", "신미", "임신", "계유", "갑술", "을해",
    "병자", "정축", "무인", "기묘", "경진", "신사", "임오", "계미", "갑신", "을유", "병술", "정해",
    "무자", "기축", "경인", "신묘", "임진", "계사", "갑오", "을미", "병신", "정유", "무술", "기해",
    "경자", "신축", "임인", "계묘", "갑진", "을사", "병오", "정미", "무신", "기유", "경술", "신해",
    "임자", "계축", "갑인", "을묘", "병진", "정사", "무오", "기미", "경신", "신유", "임술", "계해"};
}  // namespace detail

// FestivalOf(date): the festival of a lunar date of Korea's calendar, if any;
// FestivalOn(day): the festival of a civil date.  LunarMonthName(month, leap):
// 정월, 이월, ..., 유월 (the 6th), 시월 (the 10th), 동짓달 (the 11th, of the
// winter solstice), 섣달 (the 12th); a leap month with 윤 before it (윤사월).
// ZodiacAnimal(lunar_year): "용" (the dragon) for 2024.  SolarTermName(term):
// 1 소한 ... 24 동지, in Hangul.  Korea's and Vietnam's calendars share them,
// written once in regional_names.inc:
#include "regional_names.inc"   // IWYU pragma: export

// "추석"; the hanja "秋夕", or nothing where the name is Hangul alone (설날).
[[nodiscard]] constexpr std::string_view FestivalName(Festival festival) noexcept {
  return detail::kFestivals[static_cast<std::size_t>(festival)].hangul;
}
[[nodiscard]] constexpr std::optional<std::string_view> FestivalHanja(Festival festival) noexcept {
  const std::string_view hanja = detail::kFestivals[static_cast<std::size_t>(festival)].hanja;
  if (hanja.empty()) return std::nullopt;
  return hanja;
}

// The month's hanja: 正月 ... 十二月 (a leap month: 閏 before it is not
// given).  Nothing for a month outside 1..12.
[[nodiscard]] constexpr std::optional<std::string_view> LunarMonthHanja(int month) noexcept {
  if (month < 1 || month > 12) return std::nullopt;
  return detail::kMonthHanja[static_cast<std::size_t>(month - 1)];
}

// The year's stem-and-branch name, "갑진" for 2024 (the Korean calendar writes
// 갑진년).  Defined for every lunar year.
[[nodiscard]] constexpr std::string_view YearName(int lunar_year) noexcept {
  return detail::kYearNames[static_cast<std::size_t>(detail::CycleOf(lunar_year))];
}

namespace detail {
// The offset east of UTC, in seconds, at which Korea's calendar reckons the
// day of an instant (s seconds since 1970-01-01 00:00 UTC): CalendarDay's.
constexpr std::int64_t CalendarOffsetAt(std::int64_t s) noexcept {
  constexpr std::int64_t k1912 =
      -1830384000 - (7 * 3600 + 45 * 60 + 40);              // 1912-01-01 00:00 UTC+7:45:40
  constexpr std::int64_t k1954 = -498096000 - (9 * 3600);   // 1954-03-21 00:00 UTC+9
  constexpr std::int64_t k1961 = -264902400 - (17 * 1800);  // 1961-08-10 00:00 UTC+8:30
  return s < k1912                   ? 7 * 3600 + 45 * 60 + 40
         : (s >= k1954 && s < k1961) ? 8 * 3600 + 30 * 60
                                     : 9 * 3600;
}
}  // namespace detail

// The day an instant falls on as Korea's calendar reckons it (a new moon's,
// a solar term's): its date at UTC+9, UTC+8:30 from 1954-03-21 to
// 1961-08-09; before 1912, when Korea kept China's calendar, at Beijing's
// mean time (UTC+7:45:40) as China's.  Summer time is not applied.  Defined
// for every instant.
[[nodiscard]] constexpr std::chrono::local_days CalendarDay(
    std::chrono::sys_seconds instant) noexcept {
  const std::int64_t s = instant.time_since_epoch().count();
  return nongli::detail::DayAtOffset(s, detail::CalendarOffsetAt(s));
}

}  // namespace nongli::korea

#endif  // C++20
