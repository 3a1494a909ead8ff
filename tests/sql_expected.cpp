// The answers the SQL functions must give for every day of the calendar,
// from the core alone (LunarDate's operator<<, IsoDate, the term and festival
// queries), one line a day in the form the databases' shells print a row:
//
//   date|nongli_lunar|nongli_gregorian of that|nongli_term|nongli_festival|nongli_lunar_name
//
// with \N for NULL.  With the argument `holidays`, the holiday functions'
// answers (nongli/holidays.h's), one line a day from the 1st of December
// before the data's first year to the 31st of January after its last:
//
//   date|nongli_is_workday (1, 0)|nongli_holiday|nongli_next_workday|
//   nongli_workdays_between(date, date + 7)|nongli_workdays_between(date + 40, date)
//
// With the argument `korean` or `vietnamese`, the first form's columns for
// that calendar (the functions' optional last argument), from its own
// header: the lunar date, its day, the term's and festival's names in Hangul
// or Vietnamese, and the name as nongli-cal's parts are put together
// ('갑진년 정월 1일', 'mùng 1 Tháng Giêng năm Giáp Thìn').
//
// With the argument `almanac`, the almanac's functions, one line a day of
// the calendar, from nongli/almanac.h's queries and names:
//
//   date|nongli_pentad|nongli_dog_days|nongli_nine|nongli_plum_rains|
//   nongli_day_officer|nongli_empty_branches
//
// The SQLite and PostgreSQL tests compare their shells' output with it byte
// for byte.
#include <nongli/almanac.h>
#include <nongli/calendar.h>
#include <nongli/holidays.h>
#include <nongli/iso_date.h>
#include <nongli/korea.h>
#include <nongli/korea_terms.h>
#include <nongli/vietnam.h>
#include <nongli/vietnam_terms.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

std::string_view OrNull(const std::optional<std::string_view>& text) {
  return text ? *text : std::string_view{"\\N"};
}

std::string OrNull(const std::optional<int>& number) {
  return number ? std::to_string(*number) : std::string{"\\N"};
}

void WriteHolidays(std::ostream& out) {
  using std::chrono::days;
  using std::chrono::year;
  using std::chrono::year_month_day;
  const nongli::HolidayYearRange years = nongli::HolidayYears();
  const std::chrono::sys_days first{year{years.first - 1} / std::chrono::December / 1};
  const std::chrono::sys_days last{year{years.last + 1} / std::chrono::January / 31};
  for (auto day = first; day <= last; day += days{1}) {
    const std::optional<bool> work = nongli::IsWorkday(day);
    std::optional<std::string_view> holiday;
    if (const auto info = nongli::HolidayOn(day)) holiday = nongli::Name(info->holiday);
    const auto next = nongli::NextWorkday(day);
    out << nongli::IsoDate(year_month_day{day}) << '|' << (work ? (*work ? "1" : "0") : "\\N")
        << '|' << OrNull(holiday) << '|'
        << (next ? nongli::IsoDate(year_month_day{*next}) : std::string{"\\N"}) << '|'
        << OrNull(nongli::WorkdaysBetween(day, day + days{7})) << '|'
        << OrNull(nongli::WorkdaysBetween(day + days{40}, day)) << '\n';
  }
}

// Korea's or Vietnam's days, by the calendar's namespace (korea, vietnam).
template <class ToLunar, class ToGregorian, class TermOn, class TermName, class FestivalName,
          class Name>
void WriteRegional(std::ostream& out, ToLunar to_lunar, ToGregorian to_gregorian, TermOn term_on,
                   TermName term_name, FestivalName festival_name, Name name) {
  for (auto day = nongli::kFirstDay; day <= nongli::kLastDay; day += std::chrono::days{1}) {
    const std::chrono::year_month_day date{day};
    const auto lunar = to_lunar(day);
    if (!lunar) {
      out << nongli::IsoDate(date) << "|\\N|\\N|\\N|\\N|\\N\n";
      continue;
    }
    std::optional<std::string_view> term;
    if (const auto number = term_on(date)) term = term_name(*number);
    out << nongli::IsoDate(date) << '|' << *lunar << '|'
        << nongli::IsoDate(std::chrono::year_month_day{*to_gregorian(*lunar)}) << '|'
        << OrNull(term) << '|' << OrNull(festival_name(day)) << '|' << name(*lunar) << '\n';
  }
}

void WriteKorean(std::ostream& out) {
  namespace k = nongli::korea;
  WriteRegional(
      out, [](std::chrono::sys_days d) { return k::ToLunar(d); },
      [](const nongli::LunarDate& l) { return k::ToGregorian(l); },
      [](std::chrono::year_month_day d) { return k::SolarTermOn(d); },
      [](int t) { return *k::SolarTermName(t); },
      [](std::chrono::sys_days d) -> std::optional<std::string_view> {
        if (const auto f = k::FestivalOn(d)) return k::FestivalName(*f);
        return std::nullopt;
      },
      [](const nongli::LunarDate& l) {
        return std::string(k::YearName(l.year)) + "년 " +
               std::string(*k::LunarMonthName(l.month, static_cast<bool>(l.leap))) + " " +
               std::to_string(l.day) + "일";
      });
}

void WriteVietnamese(std::ostream& out) {
  namespace v = nongli::vietnam;
  WriteRegional(
      out, [](std::chrono::sys_days d) { return v::ToLunar(d); },
      [](const nongli::LunarDate& l) { return v::ToGregorian(l); },
      [](std::chrono::year_month_day d) { return v::SolarTermOn(d); },
      [](int t) { return *v::SolarTermName(t); },
      [](std::chrono::sys_days d) -> std::optional<std::string_view> {
        if (const auto f = v::FestivalOn(d)) return v::FestivalName(*f);
        return std::nullopt;
      },
      [](const nongli::LunarDate& l) {
        return (l.day <= 10 ? "mùng " : "") + std::to_string(l.day) + " " +
               std::string(*v::LunarMonthName(l.month, static_cast<bool>(l.leap))) + " năm " +
               std::string(v::YearStem(l.year)) + " " + std::string(v::YearBranch(l.year));
      });
}

// "初伏第3天"; \N for none.
template <class Place>
std::string PlaceOrNull(const std::optional<Place>& place, std::string_view name) {
  if (!place) return "\\N";
  return std::string(name) + "第" + std::to_string(place->day) + "天";
}

void WriteAlmanac(std::ostream& out) {
  for (auto day = nongli::kFirstDay; day <= nongli::kLastDay; day += std::chrono::days{1}) {
    out << nongli::IsoDate(std::chrono::year_month_day{day}) << '|';
    const auto pentad = nongli::PentadOn(day);
    out << (pentad ? *nongli::PentadName(pentad->number) : std::string_view{"\\N"}) << '|';
    const auto fu = nongli::DogDaysOn(day);
    out << PlaceOrNull(fu, fu ? *nongli::DogDaysName(fu->period) : "") << '|';
    const auto nine = nongli::NineOn(day);
    out << PlaceOrNull(nine, nine ? *nongli::NineName(nine->nine) : "") << '|';
    const auto plum = nongli::PlumRainOn(day);
    out << (plum && plum->ends ? std::string{"出梅"} : PlaceOrNull(plum, "入梅")) << '|';
    const auto officer = nongli::DayOfficer(day);
    out << (officer ? *nongli::DayOfficerName(*officer) : std::string_view{"\\N"}) << '|';
    if (const auto empty = nongli::DayEmptyBranches(day)) {
      out << nongli::Name(empty->first) << nongli::Name(empty->second) << '\n';
    } else {
      out << "\\N\n";
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::ostringstream out;
  if (argc > 1 && std::string_view{argv[1]} == "holidays") {
    WriteHolidays(out);
    std::cout << out.str();
    std::cout.flush();
    return std::cout ? 0 : 1;
  }
  if (argc > 1 && std::string_view{argv[1]} == "almanac") {
    WriteAlmanac(out);
    std::cout << out.str();
    std::cout.flush();
    return std::cout ? 0 : 1;
  }
  if (argc > 1 &&
      (std::string_view{argv[1]} == "korean" || std::string_view{argv[1]} == "vietnamese")) {
    if (std::string_view{argv[1]} == "korean") {
      WriteKorean(out);
    } else {
      WriteVietnamese(out);
    }
    std::cout << out.str();
    std::cout.flush();
    return std::cout ? 0 : 1;
  }
  for (auto day = nongli::kFirstDay; day <= nongli::kLastDay; day += std::chrono::days{1}) {
    const std::chrono::year_month_day date{day};
    const nongli::LunarDate lunar = *nongli::ToLunar(day);
    std::optional<std::string_view> term;
    if (const auto number = nongli::SolarTermOn(date)) term = nongli::SolarTermName(*number);
    std::optional<std::string_view> festival;
    if (const auto f = nongli::LunarFestivalOn(day)) festival = nongli::Name(*f);
    // The Chinese name from its parts: the year's stem and branch, 年, the
    // month's name and the day's.
    out << nongli::IsoDate(date) << '|' << lunar << '|'
        << nongli::IsoDate(std::chrono::year_month_day{*nongli::ToGregorian(lunar)}) << '|'
        << OrNull(term) << '|' << OrNull(festival) << '|' << nongli::YearName(lunar.year) << "年"
        << *nongli::LunarMonthName(lunar.month, static_cast<bool>(lunar.leap))
        << *nongli::LunarDayName(lunar.day) << '\n';
  }
  std::cout << out.str();
  std::cout.flush();
  return std::cout ? 0 : 1;
}
