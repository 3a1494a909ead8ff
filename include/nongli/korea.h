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
// nongli::KoreanCalendar is the engine's instance (nongli/lunisolar.h) with
// Korea's rules: the same names and signatures as ChineseCalendar's,
// answering for Korea, with the names of Korea's months, days, years and
// festivals in Hangul (UTF-8).  The free functions of nongli::korea are its
// names as version 4 gave them.  Days are civil dates, as in nongli/lunar.h.
// nongli/calendar.h does not include this header, and this header includes no
// more of the library than the conversions need: the Chinese calendar's users
// do not compile Korea's data.
//
//   using namespace std::chrono;
//   constexpr nongli::KoreanCalendar korea;
//   auto chuseok = korea.ToGregorian({.year = 2024, .month = 8, .day = 15});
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
#include "lunisolar.h"
#include "month_tables.h"
#include "term_names.h"

namespace nongli::korea {

using nongli::kFirstDay;
using nongli::kFirstLunarYear;
using nongli::kLastDay;
using nongli::kLastLunarYear;
using nongli::LunarDate;
using nongli::LunarMonth;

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
namespace tables = nongli::data::korea;  // Korea's months, generated

struct FestivalText {
  int month;
  int day;  // 0: the last day of the year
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
// The days of the month as Korea writes them: 1일 ... 30일.
inline constexpr std::string_view kDayNames[30] = {
    "1일",  "2일",  "3일",  "4일",  "5일",  "6일",  "7일",  "8일",  "9일",  "10일",
    "11일", "12일", "13일", "14일", "15일", "16일", "17일", "18일", "19일", "20일",
    "21일", "22일", "23일", "24일", "25일", "26일", "27일", "28일", "29일", "30일"};

// Korea's months, in the layout of the Chinese calendar's.
struct Months {
  static constexpr const unsigned char* kMonths = tables::kMonths;
  static constexpr std::size_t kMonthCount = tables::kMonthCount;
  static constexpr std::size_t kMonthBytes = tables::kMonthBytes;
  static constexpr std::int32_t kMonthBase = tables::kMonthBase;
  static constexpr std::uint64_t kMonthEstimateScale = tables::kMonthEstimateScale;
  static constexpr std::uint64_t kMonthEstimateOffset = tables::kMonthEstimateOffset;
  static constexpr const std::int16_t* kYearFirstMonth = tables::kYearFirstMonth;
  static constexpr const std::uint8_t* kYearLeapMonth = tables::kYearLeapMonth;
  static constexpr std::int32_t kFirstYearNewYear = tables::kFirstYearNewYear;
  static constexpr std::int32_t kAfterLastYearNewYear = tables::kAfterLastYearNewYear;
};
static_assert(std::size(tables::kYearLeapMonth) == nongli::detail::kLunarYears);
static_assert(std::size(tables::kYearFirstMonth) == nongli::detail::kLunarYears);

// Korea's names, one writing whatever the script asked.
struct Names {
  static constexpr std::string_view MonthName(int month, bool leap, Script /*script*/) noexcept {
    return (leap ? kLeapMonthNames : kMonthNames)[month - 1];
  }
  static constexpr std::string_view DayName(int day, Script /*script*/) noexcept {
    return kDayNames[day - 1];
  }
  static constexpr std::string_view Animal(int branch, Script /*script*/) noexcept {
    return kAnimals[branch];
  }
  static constexpr std::string_view YearName(int place, Script /*script*/) noexcept {
    return kYearNames[place];
  }
  static constexpr std::string_view TermName(int term, Script /*script*/) noexcept {
    return kTermNames[term - 1];
  }
  static constexpr std::string_view FestivalName(Festival festival, Script /*script*/) noexcept {
    const auto i = static_cast<std::size_t>(festival);
    return i < std::size(kFestivals) ? kFestivals[i].hangul : std::string_view{};
  }
};

// The instants at which the zones of Korea's days change (UTC seconds since
// 1970): before 1912, when Korea kept China's calendar, Beijing's mean time
// (UTC+7:45:40) as China's; UTC+9 from 1912-01-01, UTC+8:30 from 1954-03-21,
// UTC+9 from 1961-08-10, each at 00:00 of the zone before it (data/meridians.h,
// against which a test holds them).
inline constexpr std::int64_t kBeijingMeanTime = 7 * 3600 + 45 * 60 + 40;
inline constexpr DayZone kZones[] = {
    {kAlways, kBeijingMeanTime},
    {-1830384000 - kBeijingMeanTime, 9 * 3600},     // 1912-01-01 00:00 UTC+7:45:40
    {-498096000 - 9 * 3600, 8 * 3600 + 30 * 60},    // 1954-03-21 00:00 UTC+9
    {-264902400 - (8 * 3600 + 30 * 60), 9 * 3600},  // 1961-08-10 00:00 UTC+8:30
};
}  // namespace detail

// Korea's rules for the engine (nongli/lunisolar.h).
struct Rules {
  using Months = detail::Months;
  using Festival = korea::Festival;
  using Names = detail::Names;
  using Terms =
      nongli::detail::SharedTerms;  // China's instants, its published days at its meridian
  static constexpr std::string_view kName = "korean";
  static constexpr std::string_view kCountry = "Korea";
  static constexpr const auto& kDayZones = detail::kZones;
  static constexpr const auto& kClockZones = detail::kZones;
  static constexpr FestivalDay<Festival> kFestivals[] = {
      {1, 1, Festival::kSeollal},
      {1, 15, Festival::kDaeboreum},
      {3, 3, Festival::kSamjinnal},
      {4, 8, Festival::kBuddhasBirthday},
      {5, 5, Festival::kDano},
      {6, 15, Festival::kYudu},
      {7, 7, Festival::kChilseok},
      {7, 15, Festival::kBaekjung},
      {8, 15, Festival::kChuseok},
      {9, 9, Festival::kJungyang},
      {12, 0, Festival::kSeotdalGeumeum},
  };
};

}  // namespace nongli::korea

namespace nongli {
using KoreanCalendar = LunisolarCalendar<korea::Rules>;
}  // namespace nongli

namespace nongli::korea {

using Calendar = KoreanCalendar;

// ---------------------------------------------------------------------------
// The calendar's questions under the names of version 4, each KoreanCalendar's.

[[nodiscard]] constexpr std::optional<LunarDate> ToLunar(std::chrono::sys_days day) noexcept {
  return Calendar::ToLunar(day);
}
[[nodiscard]] constexpr std::optional<LunarDate> ToLunar(
    std::chrono::year_month_day date) noexcept {
  return Calendar::ToLunar(date);
}
template <nongli::detail::OtherCivilDate Date>
[[nodiscard]] constexpr std::optional<LunarDate> ToLunar(const Date& date) noexcept {
  return Calendar::ToLunar(date);
}
// (LunarDate::ok() answers for China's calendar: here ToGregorian(date)
// tells whether Korea's has the date.)
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> ToGregorian(
    const LunarDate& date) noexcept {
  return Calendar::ToGregorian(date);
}
[[nodiscard]] constexpr std::optional<int> LunarMonthLength(int year, int month,
                                                            bool leap = false) noexcept {
  return Calendar::LunarMonthLength(year, month, leap);
}
[[nodiscard]] constexpr std::optional<int> LeapMonth(int lunar_year) noexcept {
  return Calendar::LeapMonth(lunar_year);
}
// 설날, the first day of the 1st month.
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> LunarNewYear(int lunar_year) noexcept {
  return Calendar::LunarNewYear(lunar_year);
}
[[nodiscard]] constexpr std::optional<int> MonthsInLunarYear(int lunar_year) noexcept {
  return Calendar::MonthsInLunarYear(lunar_year);
}
[[nodiscard]] constexpr std::optional<int> DaysInLunarYear(int lunar_year) noexcept {
  return Calendar::DaysInLunarYear(lunar_year);
}
[[nodiscard]] constexpr std::optional<LunarMonth> NextLunarMonth(const LunarMonth& m) noexcept {
  return Calendar::NextLunarMonth(m);
}
[[nodiscard]] constexpr std::optional<LunarMonth> PreviousLunarMonth(const LunarMonth& m) noexcept {
  return Calendar::PreviousLunarMonth(m);
}
[[nodiscard]] constexpr std::optional<Festival> FestivalOf(const LunarDate& date) noexcept {
  return Calendar::FestivalOf(date);
}
[[nodiscard]] constexpr std::optional<Festival> FestivalOn(std::chrono::sys_days day) noexcept {
  return Calendar::FestivalOn(day);
}
// 정월, 이월, ..., 유월 (the 6th), 시월 (the 10th), 동짓달 (the 11th, of the
// winter solstice), 섣달 (the 12th); a leap month with 윤 before it (윤사월).
[[nodiscard]] constexpr std::optional<std::string_view> LunarMonthName(int month,
                                                                       bool leap = false) noexcept {
  return Calendar::LunarMonthName(month, leap);
}
// "용" (the dragon) for 2024.
[[nodiscard]] constexpr std::string_view ZodiacAnimal(int lunar_year) noexcept {
  return Calendar::ZodiacAnimal(lunar_year);
}
// 1 소한 ... 24 동지.
[[nodiscard]] constexpr std::optional<std::string_view> SolarTermName(int term) noexcept {
  return Calendar::SolarTermName(term);
}
// "추석"; empty for a value outside the enumeration.
[[nodiscard]] constexpr std::string_view FestivalName(Festival festival) noexcept {
  return Calendar::FestivalName(festival);
}
// The year's stem-and-branch name, "갑진" for 2024 (the Korean calendar writes
// 갑진년).  Defined for every lunar year.
[[nodiscard]] constexpr std::string_view YearName(int lunar_year) noexcept {
  return Calendar::YearName(lunar_year);
}

// The hanja "秋夕", or nothing where the name is Hangul alone (설날) or the
// value lies outside the enumeration.
[[nodiscard]] constexpr std::optional<std::string_view> FestivalHanja(Festival festival) noexcept {
  const auto i = static_cast<std::size_t>(festival);
  if (i >= std::size(detail::kFestivals) || detail::kFestivals[i].hanja.empty()) {
    return std::nullopt;
  }
  return detail::kFestivals[i].hanja;
}

// The month's hanja: 正月 ... 十二月 (a leap month: 閏 before it is not
// given).  Nothing for a month outside 1..12.
[[nodiscard]] constexpr std::optional<std::string_view> LunarMonthHanja(int month) noexcept {
  if (month < 1 || month > 12) return std::nullopt;
  return detail::kMonthHanja[static_cast<std::size_t>(month - 1)];
}

namespace detail {
// The offset east of UTC, in seconds, of Korea's days at instant s.
constexpr std::int64_t CalendarOffsetAt(std::int64_t s) noexcept {
  return nongli::detail::ZoneOffsetAt(kZones, s);
}
}  // namespace detail

// The day an instant falls on as Korea's calendar reckons it (a new moon's,
// a solar term's): its date at UTC+9, UTC+8:30 from 1954-03-21 to
// 1961-08-09; before 1912, when Korea kept China's calendar, at Beijing's
// mean time (UTC+7:45:40) as China's.  Summer time is not applied.  Defined
// for every instant.
[[nodiscard]] constexpr std::chrono::local_days CalendarDay(
    std::chrono::sys_seconds instant) noexcept {
  return Calendar::CalendarDay(instant);
}

}  // namespace nongli::korea

#endif  // C++20
