// The calendar as WebAssembly: plain C functions over numbers, for
// js/src/*.js to call.  No calendar rule is written here: each function asks
// the library and writes its answer into two fixed areas of the module's
// memory, kOut (numbers) and kText (UTF-8), which the JavaScript side reads.
// A function returns 1 for an answer, 0 for none; where a caller is owed the
// reason, the reason is the text.
//
// One source, three modules: NONGLI_WEB_CALENDAR 0 is China's calendar with
// its holidays, 1 Korea's, 2 Vietnam's.  Days travel as days since
// 1970-01-01 (std::chrono::sys_days's count), instants as seconds since the
// same (a double holds every second of the calendar's years exactly).

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "nongli/calendar.h"
#include "nongli/version.h"

#if NONGLI_WEB_CALENDAR == 0
#include "nongli/batch.h"
#include "nongli/holidays.h"
#elif NONGLI_WEB_CALENDAR == 1
#include "nongli/korea.h"
#include "nongli/korea_terms.h"
namespace region = nongli::korea;
#else
#include "nongli/vietnam.h"
#include "nongli/vietnam_terms.h"
namespace region = nongli::vietnam;
#endif

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::sys_seconds;
using std::chrono::year_month_day;

std::array<double, 16> out{};
std::array<char, 1024> text{};
std::size_t text_size = 0;

// The text, written piece by piece from empty (cut at the area's end).
struct Writer {
  Writer() { text_size = 0; }
  Writer& operator<<(std::string_view s) {
    for (const char c : s) {
      if (text_size < text.size()) text[text_size++] = c;
    }
    return *this;
  }
  Writer& operator<<(int n) {
    std::array<char, 12> digits{};
    std::size_t k = digits.size();
    int rest = n < 0 ? n : -n;  // counted in the negative range, which holds every int
    do {
      digits[--k] = static_cast<char>('0' - rest % 10);
      rest /= 10;
    } while (rest != 0);
    if (n < 0) digits[--k] = '-';
    return *this << std::string_view{digits.data() + k, digits.size() - k};
  }
};

int Text(std::string_view s) {
  Writer{} << s;
  return 1;
}
int Text(const std::optional<std::string_view>& s) { return s ? Text(*s) : 0; }

sys_days Day(std::int32_t count) { return sys_days{days{count}}; }

constexpr std::string_view kOutside =
    " is outside the calendar, whose days are 1900-01-01 to 2200-12-31";

bool Inside(sys_days day) { return day >= nongli::kFirstDay && day <= nongli::kLastDay; }

// A day outside the calendar: says so, with its date as YYYY-MM-DD.
int Outside(sys_days day) {
  const year_month_day ymd{day};
  const int y = static_cast<int>(ymd.year());
  const auto m = static_cast<int>(static_cast<unsigned>(ymd.month()));
  const auto d = static_cast<int>(static_cast<unsigned>(ymd.day()));
  Writer w;
  if (y < 0) w << "-";
  for (int p = 1000; p > 1; p /= 10) {
    if ((y < 0 ? -y : y) < p) w << "0";
  }
  w << (y < 0 ? -y : y) << (m < 10 ? "-0" : "-") << m << (d < 10 ? "-0" : "-") << d << kOutside;
  return 0;
}

const char* Ordinal(int n) {
  static const char* const kOrdinals[] = {"",    "1st", "2nd", "3rd",  "4th",  "5th", "6th",
                                          "7th", "8th", "9th", "10th", "11th", "12th"};
  return n >= 1 && n <= 12 ? kOrdinals[n] : "";
}

// The column areas (see nongli_column).
constexpr std::size_t kChunk = 4096;
std::array<std::int32_t, kChunk> col_days{};
std::array<std::int16_t, kChunk> col_year{};
std::array<std::int8_t, kChunk> col_month{};
std::array<std::uint8_t, kChunk> col_leap{};
std::array<std::int8_t, kChunk> col_day{};
std::array<std::int8_t, kChunk> col_small{};
std::array<sys_days, kChunk> chunk_days{};

// The chunk's day numbers as days; n, at most kChunk.
std::size_t ChunkDays(std::size_t n) {
  n = n < kChunk ? n : kChunk;
  for (std::size_t i = 0; i < n; ++i) chunk_days[i] = Day(col_days[i]);
  return n;
}

#if NONGLI_WEB_CALENDAR == 0
std::optional<sys_days> GregorianOf(const nongli::LunarDate& date) {
  return nongli::ToGregorian(date);
}
std::optional<nongli::LunarDate> LunarOf(sys_days day) { return nongli::ToLunar(day); }
std::optional<int> LeapMonth(int year) { return nongli::LeapMonth(year); }
std::optional<int> MonthLength(int year, int month, bool leap) {
  return nongli::LunarMonthLength(year, month, leap);
}
#else
std::optional<sys_days> GregorianOf(const nongli::LunarDate& date) {
  return region::ToGregorian(date);
}
std::optional<nongli::LunarDate> LunarOf(sys_days day) { return region::ToLunar(day); }
std::optional<int> LeapMonth(int year) { return region::LeapMonth(year); }
std::optional<int> MonthLength(int year, int month, bool leap) {
  return region::LunarMonthLength(year, month, leap);
}
#endif

// Why a lunar date names no day of the calendar (it is known not to): the
// words the Python module uses.
int WhyNoDay(const nongli::LunarDate& date) {
  const std::string_view numbers = nongli::detail::NumbersOf(date).view();
  Writer w;
  w << "lunar date " << numbers;
  if (date.month < 1 || date.month > 12) {
    w << " does not exist: its month " << date.month << " is not 1..12";
    return 0;
  }
  if (date.day < 1 || date.day > 30) {
    w << " does not exist: its day " << date.day << " is not 1..30";
    return 0;
  }
  if (date.year < nongli::kFirstLunarYear || date.year > nongli::kLastLunarYear) {
    w << kOutside;
    return 0;
  }
  const bool leap = static_cast<bool>(date.leap);
  if (leap) {
    const std::optional<int> leap_month = LeapMonth(date.year);
    if (leap_month != date.month) {
      w << " does not exist: " << date.year << " has no leap " << Ordinal(date.month) << " month";
      if (leap_month) {
        w << " (its leap month is the " << Ordinal(*leap_month) << ")";
      } else {
        w << " (it has no leap month)";
      }
      return 0;
    }
  }
  const std::optional<int> length = MonthLength(date.year, date.month, leap);
  if (length && date.day > *length) {
    w << " does not exist: the " << (leap ? "leap " : "") << Ordinal(date.month) << " month of "
      << date.year << " has " << *length << " days";
    return 0;
  }
  w << kOutside;
  return 0;
}

int Lunar(const std::optional<nongli::LunarDate>& date) {
  if (!date) return 0;
  out[0] = date->year;
  out[1] = date->month;
  out[2] = date->leap ? 1 : 0;
  out[3] = date->day;
  return 1;
}

int Pillars(const std::optional<nongli::Pillars>& p) {
  if (!p) {
    Writer{} << "the moment is outside the calendar: 1900-01-01 00:00 to 2200-12-31 23:59:59 "
             << (NONGLI_WEB_CALENDAR == 0   ? "at UTC+8"
                 : NONGLI_WEB_CALENDAR == 1 ? "by Korea's clocks"
                                            : "by Vietnam's clocks");
    return 0;
  }
  out[0] = p->year;
  out[1] = p->month;
  out[2] = p->day;
  out[3] = p->hour;
  out[4] = p->near_term ? 1 : 0;
  return 1;
}

#if NONGLI_WEB_CALENDAR == 0
nongli::Script ScriptOf(int script) {
  return script == 1 ? nongli::Script::Traditional : nongli::Script::Simplified;
}
#endif

}  // namespace

// Each function is exported from the module under its own name.
#define WEB_EXPORT(name) __attribute__((export_name(#name)))

extern "C" {

WEB_EXPORT(nongli_out) double* nongli_out() { return out.data(); }
WEB_EXPORT(nongli_text) char* nongli_text() { return text.data(); }
WEB_EXPORT(nongli_text_size) std::size_t nongli_text_size() { return text_size; }

// The calendar's first and last days, lunar years and version.
WEB_EXPORT(nongli_range) int nongli_range() {
  out[0] = nongli::kFirstDay.time_since_epoch().count();
  out[1] = nongli::kLastDay.time_since_epoch().count();
  out[2] = nongli::kFirstLunarYear;
  out[3] = nongli::kLastLunarYear;
  return Text(std::string_view{NONGLI_VERSION});
}

// The day a civil date names (days since 1970-01-01), if it is a real date.
WEB_EXPORT(nongli_day_of) int nongli_day_of(int year, int month, int day) {
  if (year < -32767 || year > 32767 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
  const year_month_day ymd{std::chrono::year{year},
                           std::chrono::month{static_cast<unsigned>(month)},
                           std::chrono::day{static_cast<unsigned>(day)}};
  if (!ymd.ok()) return 0;
  out[0] = sys_days{ymd}.time_since_epoch().count();
  return 1;
}

// The civil date of a day.
WEB_EXPORT(nongli_date_of) int nongli_date_of(std::int32_t day) {
  const year_month_day ymd{Day(day)};
  out[0] = static_cast<int>(ymd.year());
  out[1] = static_cast<unsigned>(ymd.month());
  out[2] = static_cast<unsigned>(ymd.day());
  out[3] = std::chrono::weekday{Day(day)}.c_encoding();
  return 1;
}

WEB_EXPORT(nongli_to_lunar) int nongli_to_lunar(std::int32_t day) {
  if (!Inside(Day(day))) return Outside(Day(day));
  return Lunar(LunarOf(Day(day)));
}

WEB_EXPORT(nongli_to_gregorian) int nongli_to_gregorian(int year, int month, int leap, int day) {
  const nongli::LunarDate date{.year = year, .month = month, .leap = leap != 0, .day = day};
  const std::optional<sys_days> found = GregorianOf(date);
  if (!found) return WhyNoDay(date);
  out[0] = found->time_since_epoch().count();
  return 1;
}

WEB_EXPORT(nongli_leap_month) int nongli_leap_month(int year) {
  if (year < nongli::kFirstLunarYear || year > nongli::kLastLunarYear) return 0;
  const std::optional<int> leap = LeapMonth(year);
  out[0] = leap.value_or(0);
  return 1;
}

WEB_EXPORT(nongli_month_length) int nongli_month_length(int year, int month, int leap) {
  const std::optional<int> length = MonthLength(year, month, leap != 0);
  if (!length) return 0;
  out[0] = *length;
  return 1;
}

WEB_EXPORT(nongli_solar_term_instant) int nongli_solar_term_instant(int year, int term) {
  const std::optional<sys_seconds> instant = nongli::SolarTermInstant(year, term);
  if (!instant) return 0;
  out[0] = static_cast<double>(instant->time_since_epoch().count());
  return 1;
}

WEB_EXPORT(nongli_column) void* nongli_column(int k) {
  void* const areas[] = {col_days.data(), col_year.data(), col_month.data(),
                         col_leap.data(), col_day.data(),  col_small.data()};
  return k >= 0 && k < 6 ? areas[k] : nullptr;
}
WEB_EXPORT(nongli_chunk) std::size_t nongli_chunk() { return kChunk; }

// A day the calendar does not hold gives month 0 (and day 0).
WEB_EXPORT(nongli_to_lunar_column) std::size_t nongli_to_lunar_column(std::size_t n) {
  n = ChunkDays(n);
  static std::array<nongli::LunarDate, kChunk> dates{};  // not on the stack, which is 64 KiB
#if NONGLI_WEB_CALENDAR == 0
  nongli::ToLunar(std::span<const sys_days>{chunk_days.data(), n},
                  std::span<nongli::LunarDate>{dates.data(), n});
#else
  for (std::size_t i = 0; i < n; ++i) {
    dates[i] = LunarOf(chunk_days[i]).value_or(nongli::LunarDate{});
  }
#endif
  for (std::size_t i = 0; i < n; ++i) {
    col_year[i] = static_cast<std::int16_t>(dates[i].year);
    col_month[i] = static_cast<std::int8_t>(dates[i].month);
    col_leap[i] = dates[i].leap ? 1 : 0;
    col_day[i] = static_cast<std::int8_t>(dates[i].day);
  }
  return n;
}

#if NONGLI_WEB_CALENDAR == 0

WEB_EXPORT(nongli_lunar_text)
int nongli_lunar_text(int year, int month, int leap, int day, int script) {
  const std::optional<nongli::LunarText> t = nongli::LunarDateText(
      {.year = year, .month = month, .leap = leap != 0, .day = day}, ScriptOf(script));
  return t ? Text(t->view()) : 0;
}

WEB_EXPORT(nongli_month_name) int nongli_month_name(int month, int leap, int script) {
  return Text(nongli::LunarMonthName(month, leap != 0, ScriptOf(script)));
}
WEB_EXPORT(nongli_day_name) int nongli_day_name(int day) { return Text(nongli::LunarDayName(day)); }
WEB_EXPORT(nongli_year_name) int nongli_year_name(int year, int script) {
  return Text(nongli::YearName(year, ScriptOf(script)));
}
WEB_EXPORT(nongli_zodiac) int nongli_zodiac(int year, int script) {
  return Text(nongli::ZodiacAnimal(nongli::YearBranch(year), ScriptOf(script)));
}
WEB_EXPORT(nongli_sexagenary_name) int nongli_sexagenary_name(int n, int script) {
  if (n < 0 || n >= nongli::kSexagenaryCycle) return 0;
  return Text(nongli::SexagenaryName(n, ScriptOf(script)));
}
WEB_EXPORT(nongli_solar_term_name) int nongli_solar_term_name(int term, int script) {
  return Text(nongli::SolarTermName(term, ScriptOf(script)));
}
WEB_EXPORT(nongli_solar_term_day) int nongli_solar_term_day(int year, int term) {
  const std::optional<sys_days> day = nongli::SolarTermDay(year, term);
  if (!day) return 0;
  out[0] = day->time_since_epoch().count();
  return 1;
}
WEB_EXPORT(nongli_solar_term_on) int nongli_solar_term_on(std::int32_t day) {
  if (!Inside(Day(day))) return Outside(Day(day));
  out[0] = nongli::SolarTermOn(year_month_day{Day(day)}).value_or(0);
  return 1;
}
WEB_EXPORT(nongli_festival_on) int nongli_festival_on(std::int32_t day) {
  if (!Inside(Day(day))) return Outside(Day(day));
  const std::optional<nongli::LunarFestival> f = nongli::LunarFestivalOn(Day(day));
  out[0] = f ? static_cast<int>(*f) + 1 : 0;
  return 1;
}
WEB_EXPORT(nongli_festival_name) int nongli_festival_name(int code, int script) {
  if (code < 1 || code > static_cast<int>(nongli::kLunarFestivals)) return 0;
  return Text(nongli::Name(static_cast<nongli::LunarFestival>(code - 1), ScriptOf(script)));
}
WEB_EXPORT(nongli_four_pillars) int nongli_four_pillars(double seconds, int zi_hour) {
  return Pillars(nongli::FourPillars(
      sys_seconds{std::chrono::seconds{static_cast<std::int64_t>(seconds)}},
      zi_hour != 0 ? nongli::DayBoundary::ZiHour : nongli::DayBoundary::Midnight));
}

// Holidays and working days: BeyondData's value passed as its number, so that
// a rule added to it reaches JavaScript by its number alone.
WEB_EXPORT(nongli_holiday_years) int nongli_holiday_years() {
  const nongli::HolidayYearRange years = nongli::HolidayYears();
  out[0] = years.first;
  out[1] = years.last;
  return 1;
}
WEB_EXPORT(nongli_holiday_on) int nongli_holiday_on(std::int32_t day) {
  const std::optional<nongli::HolidayInfo> info = nongli::HolidayOn(Day(day));
  if (!info) return 0;
  out[0] = static_cast<int>(info->holiday) + 1;
  out[1] = info->statutory ? 1 : 0;
  out[2] = info->by_law_alone ? 1 : 0;
  return 1;
}
WEB_EXPORT(nongli_holiday_year_published) int nongli_holiday_year_published(int year) {
  return nongli::HolidayYearPublished(year) ? 1 : 0;
}
WEB_EXPORT(nongli_statutory_holiday_by_law) int nongli_statutory_holiday_by_law(std::int32_t day) {
  const std::optional<nongli::Holiday> h = nongli::StatutoryHolidayByLaw(Day(day));
  if (!h) return 0;
  out[0] = static_cast<int>(*h) + 1;
  return 1;
}
WEB_EXPORT(nongli_holiday_period_on) int nongli_holiday_period_on(std::int32_t day) {
  const std::optional<nongli::HolidayPeriod> p = nongli::HolidayPeriodOn(Day(day));
  if (!p) return 0;
  out[0] = static_cast<int>(p->holiday) + 1;
  out[1] = p->first.time_since_epoch().count();
  out[2] = p->last.time_since_epoch().count();
  return 1;
}
WEB_EXPORT(nongli_working_weekend_on) int nongli_working_weekend_on(std::int32_t day) {
  const std::optional<nongli::Holiday> h = nongli::WorkingWeekendOn(Day(day));
  if (!h) return 0;
  out[0] = static_cast<int>(*h) + 1;
  return 1;
}
// part 0: the notice's date, 1: its title.
WEB_EXPORT(nongli_holiday_notice_on) int nongli_holiday_notice_on(std::int32_t day, int part) {
  const std::optional<nongli::HolidayNotice> n = nongli::HolidayNoticeOn(Day(day));
  if (!n) return 0;
  return Text(part == 0 ? n->date : n->title);
}
WEB_EXPORT(nongli_holiday_name) int nongli_holiday_name(int code, int script) {
  if (code < 1 || code > static_cast<int>(nongli::kHolidays)) return 0;
  return Text(nongli::Name(static_cast<nongli::Holiday>(code - 1), ScriptOf(script)));
}
WEB_EXPORT(nongli_is_workday) int nongli_is_workday(std::int32_t day, int beyond) {
  const std::optional<bool> work =
      nongli::IsWorkday(Day(day), static_cast<nongli::BeyondData>(beyond));
  if (!work) return 0;
  out[0] = *work ? 1 : 0;
  return 1;
}
WEB_EXPORT(nongli_next_workday) int nongli_next_workday(std::int32_t day, int beyond) {
  const std::optional<sys_days> next =
      nongli::NextWorkday(Day(day), static_cast<nongli::BeyondData>(beyond));
  if (!next) return 0;
  out[0] = next->time_since_epoch().count();
  return 1;
}
WEB_EXPORT(nongli_workdays_between)
int nongli_workdays_between(std::int32_t first, std::int32_t last, int beyond) {
  const std::optional<int> count =
      nongli::WorkdaysBetween(Day(first), Day(last), static_cast<nongli::BeyondData>(beyond));
  if (!count) return 0;
  out[0] = *count;
  return 1;
}

// Columns, a chunk at a time through fixed areas of the module's memory
// (nongli_column(k) gives area k's address): the caller fills the inputs, n
// days at most kChunk, and reads the outputs.  A lunar date that names no
// day gives the count -2147483648.
WEB_EXPORT(nongli_to_gregorian_column) std::size_t nongli_to_gregorian_column(std::size_t n) {
  n = n < kChunk ? n : kChunk;
  static std::array<nongli::LunarDate, kChunk> dates{};  // not on the stack, which is 64 KiB
  for (std::size_t i = 0; i < n; ++i) {
    dates[i] = {
        .year = col_year[i], .month = col_month[i], .leap = col_leap[i] != 0, .day = col_day[i]};
  }
  nongli::ToGregorian(std::span<const nongli::LunarDate>{dates.data(), n},
                      std::span<sys_days>{chunk_days.data(), n});
  for (std::size_t i = 0; i < n; ++i) {
    col_days[i] = chunk_days[i] == nongli::kNoDay
                      ? INT32_MIN
                      : static_cast<std::int32_t>(chunk_days[i].time_since_epoch().count());
  }
  return n;
}

WEB_EXPORT(nongli_solar_term_column) std::size_t nongli_solar_term_column(std::size_t n) {
  n = ChunkDays(n);
  static std::array<std::optional<int>, kChunk> terms{};
  nongli::SolarTermOn(std::span<const sys_days>{chunk_days.data(), n},
                      std::span<std::optional<int>>{terms.data(), n});
  for (std::size_t i = 0; i < n; ++i) col_small[i] = static_cast<std::int8_t>(terms[i].value_or(0));
  return n;
}

WEB_EXPORT(nongli_festival_column) std::size_t nongli_festival_column(std::size_t n) {
  n = ChunkDays(n);
  static std::array<std::optional<nongli::LunarFestival>, kChunk> festivals{};
  nongli::LunarFestivalOn(std::span<const sys_days>{chunk_days.data(), n},
                          std::span<std::optional<nongli::LunarFestival>>{festivals.data(), n});
  for (std::size_t i = 0; i < n; ++i) {
    col_small[i] = static_cast<std::int8_t>(festivals[i] ? static_cast<int>(*festivals[i]) + 1 : 0);
  }
  return n;
}

// 1 a working day, 0 a day off, -1 unknown.
WEB_EXPORT(nongli_workday_column) std::size_t nongli_workday_column(std::size_t n, int beyond) {
  n = ChunkDays(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::optional<bool> w =
        nongli::IsWorkday(chunk_days[i], static_cast<nongli::BeyondData>(beyond));
    col_small[i] = static_cast<std::int8_t>(w ? (*w ? 1 : 0) : -1);
  }
  return n;
}

#else  // Korea's or Vietnam's calendar

WEB_EXPORT(nongli_month_name) int nongli_month_name(int month, int leap) {
  return Text(region::LunarMonthName(month, leap != 0));
}
WEB_EXPORT(nongli_zodiac) int nongli_zodiac(int year) { return Text(region::ZodiacAnimal(year)); }
WEB_EXPORT(nongli_solar_term_name) int nongli_solar_term_name(int term) {
  return Text(region::SolarTermName(term));
}
WEB_EXPORT(nongli_solar_term_day) int nongli_solar_term_day(int year, int term) {
  const std::optional<sys_days> day = region::SolarTermDay(year, term);
  if (!day) return 0;
  out[0] = day->time_since_epoch().count();
  return 1;
}
WEB_EXPORT(nongli_solar_term_on) int nongli_solar_term_on(std::int32_t day) {
  if (!Inside(Day(day))) return Outside(Day(day));
  out[0] = region::SolarTermOn(year_month_day{Day(day)}).value_or(0);
  return 1;
}
WEB_EXPORT(nongli_festival_on) int nongli_festival_on(std::int32_t day) {
  if (!Inside(Day(day))) return Outside(Day(day));
  const std::optional<region::Festival> f = region::FestivalOn(Day(day));
  out[0] = f ? static_cast<int>(*f) + 1 : 0;
  return 1;
}
WEB_EXPORT(nongli_festival_name) int nongli_festival_name(int code) {
  if (code < 1 || code > static_cast<int>(std::size(region::detail::kFestivals))) return 0;
  return Text(region::FestivalName(static_cast<region::Festival>(code - 1)));
}
WEB_EXPORT(nongli_year_name) int nongli_year_name(int year) { return Text(region::YearName(year)); }
#if NONGLI_WEB_CALENDAR == 1
WEB_EXPORT(nongli_festival_hanja) int nongli_festival_hanja(int code) {
  if (code < 1 || code > static_cast<int>(std::size(region::detail::kFestivals))) return 0;
  return Text(region::FestivalHanja(static_cast<region::Festival>(code - 1)));
}
#endif
WEB_EXPORT(nongli_four_pillars) int nongli_four_pillars(double seconds, int zi_hour) {
  return Pillars(region::FourPillars(
      sys_seconds{std::chrono::seconds{static_cast<std::int64_t>(seconds)}},
      zi_hour != 0 ? nongli::DayBoundary::ZiHour : nongli::DayBoundary::Midnight));
}
#endif

}  // extern "C"
