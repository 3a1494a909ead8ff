// nongli::vietnam: Vietnam's lunar calendar (âm lịch) for the Gregorian years
// 1900 to 2200: the same new moons and solar terms as China's and the same
// rules, the days reckoned at Vietnam's meridian, UTC+7 (105°E) from 1968 on,
// and UTC+8 (China's) before.  A new moon or a major term between midnight at
// UTC+7 and midnight at UTC+8 falls on another day in Hanoi than in Beijing,
// and with it a month's first day, a leap month or even Tết: in 1985 Tết fell
// on 01-21, a month before China's new year (02-20).
//
// The same types and functions as the Chinese calendar's (nongli/lunar.h,
// nongli/months.h), answering for Vietnam, with the names of its months,
// festivals and years in Vietnamese (UTF-8), and its zodiac, where the cat
// (Mão) stands for the rabbit and the buffalo (Sửu) for the ox.  Days are civil
// dates, as in nongli/lunar.h.  nongli/calendar.h does not include this
// header, and this header includes no more of the library than the
// conversions need: the Chinese calendar's users do not compile Vietnam's
// data.
//
//   using namespace std::chrono;
//   auto tet = nongli::vietnam::LunarNewYear(1985);  // 1985-01-21
//   auto name = nongli::vietnam::ZodiacAnimal(2023);  // "Mèo"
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

#include "lunar.h"
#include "month_tables.h"
#include "vietnam_data.h"

namespace nongli::vietnam {

namespace detail {
namespace tables = nongli::data::vietnam;  // Vietnam's months, generated
}  // namespace detail

// ---------------------------------------------------------------------------
// Days, lunar dates, months and years, as nongli/lunar.h and nongli/months.h
// answer them for China, over Vietnam's months: ToLunar (from sys_days,
// year_month_day or any other form of a civil date), ToGregorian (nothing for
// a date Vietnam's calendar lacks: LunarDate::ok() answers for China's),
// LunarMonthLength, LeapMonth, LunarNewYear (Tết), MonthsInLunarYear,
// DaysInLunarYear, NextLunarMonth, PreviousLunarMonth.  Korea's and
// Vietnam's calendars share them, written once in regional_months.inc:
#include "regional_months.inc"  // IWYU pragma: export

// ---------------------------------------------------------------------------
// Names, in Vietnamese (UTF-8).

// The festivals of the lunar calendar (Tết and the other feasts).  Tết
// Nguyên Đán and the Hùng Kings' commemoration are public holidays.
enum class Festival : std::uint8_t {
  kTetNguyenDan,    // Tết Nguyên Đán, 1st month 1st day, the new year
  kTetNguyenTieu,   // Tết Nguyên Tiêu (Rằm tháng Giêng), 1st month 15th
  kTetHanThuc,      // Tết Hàn Thực, 3rd month 3rd
  kGioToHungVuong,  // Giỗ Tổ Hùng Vương, 3rd month 10th
  kPhatDan,         // Lễ Phật Đản, 4th month 15th
  kTetDoanNgo,      // Tết Đoan Ngọ, 5th month 5th
  kThatTich,        // Thất Tịch, 7th month 7th
  kVuLan,           // Lễ Vu Lan (Rằm tháng Bảy), 7th month 15th
  kTetTrungThu,     // Tết Trung Thu, 8th month 15th
  kTetTrungCuu,     // Tết Trùng Cửu, 9th month 9th
  kTetHaNguyen,     // Tết Hạ Nguyên, 10th month 15th
  kOngCongOngTao,   // Ông Công Ông Táo, 12th month 23rd
  kTatNien,  // Tất Niên (the eve of Tết, Giao Thừa at its midnight), the last day of the 12th month
};

namespace detail {
struct FestivalText {
  int month;
  int day;  // 0: the month's last day
  std::string_view name;
};
inline constexpr FestivalText kFestivals[] = {
    {1, 1, "Tết Nguyên Đán"},     {1, 15, "Tết Nguyên Tiêu"}, {3, 3, "Tết Hàn Thực"},
    {3, 10, "Giỗ Tổ Hùng Vương"}, {4, 15, "Lễ Phật Đản"},     {5, 5, "Tết Đoan Ngọ"},
    {7, 7, "Thất Tịch"},          {7, 15, "Lễ Vu Lan"},       {8, 15, "Tết Trung Thu"},
    {9, 9, "Tết Trùng Cửu"},      {10, 15, "Tết Hạ Nguyên"},  {12, 23, "Ông Công Ông Táo"},
    {12, 0, "Tất Niên"},
};
inline constexpr std::string_view kTermNames[24] = {
    "Tiểu Hàn",   "Đại Hàn",     "Lập Xuân", "Vũ Thủy",    "Kinh Trập",  "Xuân Phân",
    "Thanh Minh", "Cốc Vũ",      "Lập Hạ",   "Tiểu Mãn",   "Mang Chủng", "Hạ Chí",
    "Tiểu Thử",   "Đại Thử",     "Lập Thu",  "Xử Thử",     "Bạch Lộ",    "Thu Phân",
    "Hàn Lộ",     "Sương Giáng", "Lập Đông", "Tiểu Tuyết", "Đại Tuyết",  "Đông Chí"};
inline constexpr std::string_view kMonthNames[12] = {
    "Tháng Giêng", "Tháng Hai", "Tháng Ba",   "Tháng Tư",   "Tháng Năm",      "Tháng Sáu",
    "Tháng Bảy",   "Tháng Tám", "Tháng Chín", "Tháng Mười", "Tháng Mười Một", "Tháng Chạp"};
inline constexpr std::string_view kLeapMonthNames[12] = {
    "Tháng Giêng nhuận", "Tháng Hai nhuận",  "Tháng Ba nhuận",       "Tháng Tư nhuận",
    "Tháng Năm nhuận",   "Tháng Sáu nhuận",  "Tháng Bảy nhuận",      "Tháng Tám nhuận",
    "Tháng Chín nhuận",  "Tháng Mười nhuận", "Tháng Mười Một nhuận", "Tháng Chạp nhuận"};
inline constexpr std::string_view kStems[10] = {"Giáp", "Ất",   "Bính", "Đinh", "Mậu",
                                                "Kỷ",   "Canh", "Tân",  "Nhâm", "Quý"};
inline constexpr std::string_view kBranches[12] = {"Tý",  "Sửu", "Dần",  "Mão", "Thìn", "Tỵ",
                                                   "Ngọ", "Mùi", "Thân", "Dậu", "Tuất", "Hợi"};
// The twelve animals: the buffalo (Trâu) for Sửu, the cat (Mèo) for Mão.
inline constexpr std::string_view kAnimals[12] = {"Chuột", "Trâu", "Hổ",  "Mèo", "Rồng", "Rắn",
                                                  "Ngựa",  "Dê",   "Khỉ", "Gà",  "Chó",  "Lợn"};
}  // namespace detail

// FestivalOf(date): the festival of a lunar date of Vietnam's calendar, if
// any; FestivalOn(day): the festival of a civil date.
// LunarMonthName(month, leap): Tháng Giêng (the 1st), Tháng Hai, ..., Tháng
// Mười Một, Tháng Chạp (the 12th); a leap month with "nhuận" after it (Tháng
// Tư nhuận).  ZodiacAnimal(lunar_year): "Rồng" for 2024 (Mèo, the cat, for
// Mão: 2023 is the year of the cat).  SolarTermName(term): 1 Tiểu Hàn ... 24
// Đông Chí, in Vietnamese.  Korea's and Vietnam's calendars share them,
// written once in regional_names.inc:
#include "regional_names.inc"   // IWYU pragma: export

// "Tết Trung Thu"
[[nodiscard]] constexpr std::string_view FestivalName(Festival festival) noexcept {
  return detail::kFestivals[static_cast<std::size_t>(festival)].name;
}

// The year's stem (Can) and branch (Chi): Giáp and Thìn for 2024, whose name
// is "Giáp Thìn" (YearStem(y) + " " + YearBranch(y)).  Defined for every
// lunar year.
[[nodiscard]] constexpr std::string_view YearStem(int lunar_year) noexcept {
  return detail::kStems[static_cast<std::size_t>(detail::CycleOf(lunar_year) % 10)];
}
[[nodiscard]] constexpr std::string_view YearBranch(int lunar_year) noexcept {
  return detail::kBranches[static_cast<std::size_t>(detail::CycleOf(lunar_year) % 12)];
}

namespace detail {
// The offset east of UTC, in seconds, at which Vietnam's calendar reckons the
// day of an instant (s seconds since 1970-01-01 00:00 UTC): CalendarDay's.
constexpr std::int64_t CalendarOffsetAt(std::int64_t s) noexcept {
  constexpr std::int64_t k1968 = -63158400 - (8 * 3600);  // 1968-01-01 00:00 UTC+8
  return s < k1968 ? 8 * 3600 : 7 * 3600;
}
}  // namespace detail

// The day an instant falls on as Vietnam's calendar reckons it (a new moon's,
// a solar term's): its date at UTC+8 before 1968, at UTC+7 from then on.
// (Not the wall clock's date: the South's clocks kept UTC+8 to 1975.)
// Defined for every instant.
[[nodiscard]] constexpr std::chrono::local_days CalendarDay(
    std::chrono::sys_seconds instant) noexcept {
  const std::int64_t s = instant.time_since_epoch().count();
  return nongli::detail::DayAtOffset(s, detail::CalendarOffsetAt(s));
}

}  // namespace nongli::vietnam

#endif  // C++20
