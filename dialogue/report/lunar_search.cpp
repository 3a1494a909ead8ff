// From a lunar month and day back to a Gregorian date: step forward a day at a
// time from the Gregorian date with the same numbers until the lunar month and
// day match.

#include "dialogue/report/lunar_search.h"

#include <algorithm>

#include "dialogue/report/dialogue_calendar.h"
#include "dialogue/report/operations.h"

namespace dialogue {

namespace {

constexpr int kMaxLunarDay = 30;

// Whether the candidate holds the lunar month (leap or not) and day; day 30
// also matches day 29 of a 29-day month.
bool Matches(std::chrono::sys_days candidate, int month, int day) {
  const std::optional<LunarDate> lunar = dialogue::tables::ToLunar(candidate);
  if (!lunar || lunar->month != month) return false;
  if (lunar->day == day) return true;
  if (day != kMaxLunarDay || lunar->day != 29) return false;
  const std::optional<LunarDate> next = dialogue::tables::ToLunar(candidate + std::chrono::days{1});
  return !next || next->day != kMaxLunarDay;
}

// The first matching day after `start` (which is not tested itself).
std::optional<TDateValue> SearchAfter(TDateValue start, int month, int day) {
  if (day > kMaxLunarDay) return std::nullopt;
  // Days before 1 January 1901 and after 31 December 2050 have no lunar date.
  const std::chrono::sys_days first =
      std::max(DayOf(start) + std::chrono::days{1}, dialogue::tables::kFirstDay);
  for (std::chrono::sys_days candidate = first; candidate <= dialogue::tables::kLastDay;
       candidate += std::chrono::days{1}) {
    if (Matches(candidate, month, day)) return DateValueOf(candidate);
  }
  return std::nullopt;
}

// The search for the 12th lunar month starts in December of the year before.
// December of year 0 cannot be encoded; it lies long before 1901, so December
// of year 1 serves as well.  Before year 1 no start date exists.
int StartYear(std::int32_t year, int month) {
  if (month <= 11) return year;
  if (year <= kMinEncodableYear) return year == kMinEncodableYear ? year : 0;
  return year - 1;
}

}  // namespace

std::optional<TDateValue> LunarToGregorian(std::int32_t year, std::uint16_t month,
                                           std::uint16_t day) {
  return SearchAfter(EncodeDate(StartYear(year, month), month, day), month, day);
}

std::optional<TDateValue> GetLunarDateThisYear(const std::optional<LunarDate>& lunar,
                                               std::int32_t current_year) {
  if (!lunar) return std::nullopt;  // no lunar date outside 1901..2050
  const int month = lunar->month;
  const int day = lunar->day;
  // Day 29 or 30 of the 2nd month has no Gregorian twin in February: start
  // from February's last day instead.
  const int start_year = StartYear(current_year, month);
  const int start_day = start_year >= kMinEncodableYear && start_year <= kMaxEncodableYear
                            ? std::min(day, DaysInMonth(start_year, month))
                            : day;
  return SearchAfter(EncodeDate(start_year, month, start_day), month, day);
}

std::optional<TDateValue> GetLunarDateThisYear(TDateValue date, std::int32_t current_year) {
  return GetLunarDateThisYear(dialogue::tables::ToLunar(DayOf(date)), current_year);
}

}  // namespace dialogue
