// The calendar as WebAssembly: plain C functions over numbers, for
// js/src/*.js to call.  No calendar rule is written here: each function asks
// the library and writes its answer into two fixed areas of the module's
// memory, kOut (numbers) and kText (UTF-8), which the JavaScript side reads.
// A function returns 1 for an answer, 0 for none; where a caller is owed the
// reason, the reason is the text.
//
// One source, one module per calendar: NONGLI_WEB_CALENDAR is the calendar's
// place in nongli::Calendars (0 China's, 1 Korea's, 2 Vietnam's), and every
// function below asks that calendar, whichever it is.  What a module offers
// beyond the calendar itself is switched on by name, in js/CMakeLists.txt:
//
//   NONGLI_WEB_HOLIDAYS        China's public holidays and working days
//   NONGLI_WEB_BATCH           the columns of nongli/batch.h (China's calendar
//                              walked a month at a time)
//   NONGLI_WEB_SCRIPTS         the names China's package gives in either
//                              script: the lunar date's text, the day's and
//                              the sexagenary cycle's names
//   NONGLI_WEB_FESTIVAL_HANJA  Korea's festivals in hanja
//
// Days travel as days since 1970-01-01 (std::chrono::sys_days's count),
// instants as seconds since the same (a double holds every second of the
// calendar's years exactly).

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "nongli/calendar.h"
#include "nongli/calendars.h"
#include "nongli/version.h"

#if NONGLI_WEB_HOLIDAYS
#include "nongli/holidays.h"
#endif
#if NONGLI_WEB_BATCH
#include "nongli/batch.h"
#endif

// The module's calendar.
using Calendar = nongli::Calendars::At<NONGLI_WEB_CALENDAR>;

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

bool Inside(sys_days day) { return day >= Calendar::kFirstDay && day <= Calendar::kLastDay; }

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

// The number of the calendar's festivals: codes 1..kFestivals.
constexpr int kFestivals = static_cast<int>(std::size(Calendar::rules_type::kFestivals));

// A festival's code, 1..kFestivals, as its value.
std::optional<Calendar::Festival> FestivalOfCode(int code) {
  if (code < 1 || code > kFestivals) return std::nullopt;
  return static_cast<Calendar::Festival>(code - 1);
}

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
  if (date.year < Calendar::kFirstLunarYear || date.year > Calendar::kLastLunarYear) {
    w << kOutside;
    return 0;
  }
  const bool leap = static_cast<bool>(date.leap);
  if (leap) {
    const std::optional<int> leap_month = Calendar::LeapMonth(date.year);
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
  const std::optional<int> length = Calendar::LunarMonthLength(date.year, date.month, leap);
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
    // The clock that reads the moment: "at UTC+8" for one of whole hours,
    // else "by Korea's clocks" (its zones' history).
    Writer message;
    message << "the moment is outside the calendar: 1900-01-01 00:00 to 2200-12-31 23:59:59 ";
    constexpr const auto& kZones = Calendar::rules_type::kClockZones;
    if constexpr (std::size(kZones) == 1 && kZones[0].offset % 3600 == 0 && kZones[0].offset >= 0) {
      message << "at UTC+" << static_cast<int>(kZones[0].offset / 3600);
    } else {
      message << "by " << Calendar::kCountry << "'s clocks";
    }
    return 0;
  }
  out[0] = p->year;
  out[1] = p->month;
  out[2] = p->day;
  out[3] = p->hour;
  out[4] = p->near_term ? 1 : 0;
  return 1;
}

// Script 1 is the traditional script, any other the simplified (China's);
// Korea's and Vietnam's calendars have one writing, whichever is asked.
nongli::Script ScriptOf(int script) {
  return script == 1 ? nongli::Script::Traditional : nongli::Script::Simplified;
}

sys_seconds Seconds(double seconds) {
  return sys_seconds{std::chrono::seconds{static_cast<std::int64_t>(seconds)}};
}

}  // namespace

// Each function is exported from the module under its own name.
#define WEB_EXPORT(name) __attribute__((export_name(#name)))

extern "C" {

WEB_EXPORT(nongli_out) double* nongli_out() { return out.data(); }
WEB_EXPORT(nongli_text) char* nongli_text() { return text.data(); }
WEB_EXPORT(nongli_text_size) std::size_t nongli_text_size() { return text_size; }

// The calendar's first and last days, lunar years and version.
WEB_EXPORT(nongli_range) int nongli_range() {
  out[0] = Calendar::kFirstDay.time_since_epoch().count();
  out[1] = Calendar::kLastDay.time_since_epoch().count();
  out[2] = Calendar::kFirstLunarYear;
  out[3] = Calendar::kLastLunarYear;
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
  return Lunar(Calendar::ToLunar(Day(day)));
}

WEB_EXPORT(nongli_to_gregorian) int nongli_to_gregorian(int year, int month, int leap, int day) {
  const nongli::LunarDate date{.year = year, .month = month, .leap = leap != 0, .day = day};
  const std::optional<sys_days> found = Calendar::ToGregorian(date);
  if (!found) return WhyNoDay(date);
  out[0] = found->time_since_epoch().count();
  return 1;
}

WEB_EXPORT(nongli_leap_month) int nongli_leap_month(int year) {
  if (year < Calendar::kFirstLunarYear || year > Calendar::kLastLunarYear) return 0;
  out[0] = Calendar::LeapMonth(year).value_or(0);
  return 1;
}

WEB_EXPORT(nongli_month_length) int nongli_month_length(int year, int month, int leap) {
  const std::optional<int> length = Calendar::LunarMonthLength(year, month, leap != 0);
  if (!length) return 0;
  out[0] = *length;
  return 1;
}

WEB_EXPORT(nongli_solar_term_instant) int nongli_solar_term_instant(int year, int term) {
  const std::optional<sys_seconds> instant = Calendar::SolarTermInstant(year, term);
  if (!instant) return 0;
  out[0] = static_cast<double>(instant->time_since_epoch().count());
  return 1;
}
WEB_EXPORT(nongli_solar_term_day) int nongli_solar_term_day(int year, int term) {
  const std::optional<sys_days> day = Calendar::SolarTermDay(year, term);
  if (!day) return 0;
  out[0] = day->time_since_epoch().count();
  return 1;
}
WEB_EXPORT(nongli_solar_term_on) int nongli_solar_term_on(std::int32_t day) {
  if (!Inside(Day(day))) return Outside(Day(day));
  out[0] = Calendar::SolarTermOn(year_month_day{Day(day)}).value_or(0);
  return 1;
}
WEB_EXPORT(nongli_festival_on) int nongli_festival_on(std::int32_t day) {
  if (!Inside(Day(day))) return Outside(Day(day));
  const std::optional<Calendar::Festival> f = Calendar::FestivalOn(Day(day));
  out[0] = f ? static_cast<int>(*f) + 1 : 0;
  return 1;
}
WEB_EXPORT(nongli_four_pillars) int nongli_four_pillars(double seconds, int zi_hour) {
  const auto boundary = zi_hour != 0 ? nongli::DayBoundary::ZiHour : nongli::DayBoundary::Midnight;
  return Pillars(Calendar::FourPillars(Seconds(seconds), boundary));
}

// Names, in the script asked for (see ScriptOf); the JavaScript of Korea's
// and Vietnam's modules passes none, which is 0.
WEB_EXPORT(nongli_month_name) int nongli_month_name(int month, int leap, int script) {
  return Text(Calendar::LunarMonthName(month, leap != 0, ScriptOf(script)));
}
WEB_EXPORT(nongli_year_name) int nongli_year_name(int year, int script) {
  return Text(Calendar::YearName(year, ScriptOf(script)));
}
WEB_EXPORT(nongli_zodiac) int nongli_zodiac(int year, int script) {
  return Text(Calendar::ZodiacAnimal(year, ScriptOf(script)));
}
WEB_EXPORT(nongli_solar_term_name) int nongli_solar_term_name(int term, int script) {
  return Text(Calendar::SolarTermName(term, ScriptOf(script)));
}
WEB_EXPORT(nongli_festival_name) int nongli_festival_name(int code, int script) {
  const std::optional<Calendar::Festival> f = FestivalOfCode(code);
  return f ? Text(Calendar::FestivalName(*f, ScriptOf(script))) : 0;
}

// Columns, a chunk at a time through fixed areas of the module's memory
// (nongli_column(k) gives area k's address): the caller fills the inputs, n
// days at most kChunk, and reads the outputs.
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
#if NONGLI_WEB_BATCH
  // The same answers as the loop below, found a month at a time.
  static_assert(std::is_same_v<Calendar, nongli::ChineseCalendar>, "nongli/batch.h is China's");
  nongli::ToLunar(std::span<const sys_days>{chunk_days.data(), n},
                  std::span<nongli::LunarDate>{dates.data(), n});
#else
  for (std::size_t i = 0; i < n; ++i) {
    dates[i] = Calendar::ToLunar(chunk_days[i]).value_or(nongli::LunarDate{});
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

#if NONGLI_WEB_SCRIPTS
static_assert(std::is_same_v<Calendar, nongli::ChineseCalendar>,
              "the lunar date's text is China's (nongli::LunarDateText)");

WEB_EXPORT(nongli_lunar_text)
int nongli_lunar_text(int year, int month, int leap, int day, int script) {
  const std::optional<nongli::LunarText> t = nongli::LunarDateText(
      {.year = year, .month = month, .leap = leap != 0, .day = day}, ScriptOf(script));
  return t ? Text(t->view()) : 0;
}
WEB_EXPORT(nongli_day_name) int nongli_day_name(int day) {
  return Text(Calendar::LunarDayName(day));
}
WEB_EXPORT(nongli_sexagenary_name) int nongli_sexagenary_name(int n, int script) {
  if (n < 0 || n >= nongli::kSexagenaryCycle) return 0;
  return Text(nongli::SexagenaryName(n, ScriptOf(script)));
}
#endif

#if NONGLI_WEB_FESTIVAL_HANJA
// Hanja are a name only Korea's festivals have, and a function outside the
// calendar's type (nongli::korea::FestivalHanja).  A module either exports
// it or not, which the link decides, not an `if constexpr` inside it; the
// JavaScript offers festivalHanja where the module exports it.  So the build
// says which module has it, and here the calendar must have the names.
template <class C>
concept FestivalsHaveHanja = requires(typename C::Festival f) {
  nongli::korea::FestivalHanja(f);
};
static_assert(FestivalsHaveHanja<Calendar>, "only Korea's festivals have hanja");

WEB_EXPORT(nongli_festival_hanja) int nongli_festival_hanja(int code) {
  const std::optional<Calendar::Festival> f = FestivalOfCode(code);
  return f ? Text(nongli::korea::FestivalHanja(*f)) : 0;
}
#endif

#if NONGLI_WEB_HOLIDAYS
static_assert(std::is_same_v<Calendar, nongli::ChineseCalendar>,
              "the public holidays are China's (nongli/holidays.h)");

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

#endif

#if NONGLI_WEB_BATCH
// A lunar date that names no day gives the count -2147483648.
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

#endif

}  // extern "C"
