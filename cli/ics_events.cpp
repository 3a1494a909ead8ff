#include "cli/ics_events.h"
#include "cli/calendar_view.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "cli/day_facts.h"
#include "cli/holiday_table.h"
#include "nongli/holidays.h"

namespace nongli::cli {

namespace {

using std::chrono::sys_days;
using std::chrono::sys_seconds;

// China's holidays' words, in each script.
struct HolidayWords {
  std::string_view holidays;     // the category of days off and days worked
  std::string_view days_off;     // after the holidays' names
  std::string_view day_worked;   // after the holiday's name
  std::string_view and_;         // between two holidays' names
  std::string_view to;           // between two dates
  std::string_view days;         // after a count of days
  std::string_view law_days;     // the category of the law's days alone, and after its name
  std::string_view law;          // the law that fixes them
  std::string_view unpublished;  // after the year: its arrangement not yet published
};

constexpr std::array<HolidayWords, 2> kHolidayWords = {{
    {"节假日", "放假", "调休上班", "、", "至", "天", "法定假日", "全国年节及纪念日放假办法",
     "年的放假安排尚未公布"},
    {"節假日", "放假", "調休上班", "、", "至", "天", "法定假日", "全國年節及紀念日放假辦法",
     "年的放假安排尚未公佈"},
}};

const HolidayWords& HolidayWordsIn(Script script) {
  return kHolidayWords[script == Script::Traditional ? 1 : 0];
}

// The holidays in the order of Holiday, as UIDs name them.
constexpr std::array<std::string_view, kHolidays> kHolidayKeys = {
    "new-years-day", "spring-festival", "qingming",     "labour-day",
    "dragon-boat",   "mid-autumn",      "national-day", "victory-day"};

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// 2025-02-03 14:10:28
std::string DateAndTime(sys_seconds instant) {
  const auto day = std::chrono::floor<std::chrono::days>(instant);
  const std::chrono::hh_mm_ss time{instant - day};
  return IsoDate(std::chrono::year_month_day{day}) + " " +
         Two(static_cast<int>(time.hours().count())) + ":" +
         Two(static_cast<int>(time.minutes().count())) + ":" +
         Two(static_cast<int>(time.seconds().count()));
}

ical::Event OneDay(std::string uid, sys_days day, std::string summary) {
  return ical::Event{
      .uid = std::move(uid), .first = day, .last = day, .summary = std::move(summary)};
}

// The notice's title and date, as the data cites it.
std::string Notice(const HolidayNotice& notice) {
  std::string text = "《" + std::string(notice.title) + "》";
  if (notice.date != "?") text += " " + std::string(notice.date);
  return text;
}

// A holiday's stretch of days off as its notice gives it, from its first day
// to its last, as one event named by the holidays of its days (国庆节、中秋节
// 放假).  Its UID names the arrangement's holiday and the year of its first
// statutory day (2024's 元旦 begins on 2023-12-30).
ical::Event HolidayEvent(const HolidayPeriod& period, Script script) {
  const HolidayWords& words = HolidayWordsIn(script);
  std::vector<Holiday> holidays;
  std::optional<sys_days> statutory;
  for (sys_days d = period.first; d <= period.last; d += std::chrono::days{1}) {
    const std::optional<HolidayInfo> info = HolidayOn(Holidays(), d);
    if (!info) continue;
    if (std::find(holidays.begin(), holidays.end(), info->holiday) == holidays.end())
      holidays.push_back(info->holiday);
    if (info->statutory && !statutory) statutory = d;
  }
  const int year =
      static_cast<int>(std::chrono::year_month_day{statutory.value_or(period.first)}.year());
  std::string summary;
  for (const Holiday holiday : holidays) {
    if (!summary.empty()) summary += words.and_;
    summary += Name(holiday, script);
  }
  ical::Event event{.uid = "holiday-" + std::to_string(year) + "-" +
                           std::string(kHolidayKeys[static_cast<std::size_t>(period.holiday)]) +
                           "@nongli",
                    .first = period.first,
                    .last = period.last,
                    .summary = summary + " " + std::string(words.days_off)};
  event.description = IsoDate(std::chrono::year_month_day{period.first}) + " ";
  if (period.last > period.first) {
    event.description +=
        std::string(words.to) + " " + IsoDate(std::chrono::year_month_day{period.last}) + " ";
  }
  event.description += std::to_string((period.last - period.first).count() + 1) +
                       std::string(words.days) + "\n" + Notice(period.notice);
  event.categories = {std::string(words.holidays)};
  return event;
}

// A weekend day worked for a holiday (国庆节 调休上班).
ical::Event WorkdayEvent(sys_days day, Holiday holiday, Script script) {
  const HolidayWords& words = HolidayWordsIn(script);
  ical::Event event =
      OneDay("workday-" + IsoDate(std::chrono::year_month_day{day}) + "@nongli", day,
             std::string(Name(holiday, script)) + " " + std::string(words.day_worked));
  if (const std::optional<HolidayNotice> notice = HolidayNoticeOn(Holidays(), day)) {
    event.description = Notice(*notice);
  }
  event.categories = {std::string(words.holidays)};
  return event;
}

// A statutory day of a year whose notice is not in: the law's day off alone,
// an event of its own kind (the days beside it, and the weekend days worked,
// wait for the notice).
ical::Event LawDayEvent(sys_days day, Holiday holiday, Script script) {
  const HolidayWords& words = HolidayWordsIn(script);
  const std::chrono::year_month_day date{day};
  ical::Event event =
      OneDay("law-" + IsoDate(date) + "@nongli", day,
             std::string(Name(holiday, script)) + " " + std::string(words.law_days));
  event.description = "《" + std::string(words.law) + "》\n" +
                      std::to_string(static_cast<int>(date.year())) +
                      std::string(words.unpublished);
  event.categories = {std::string(words.law_days)};
  return event;
}

// A lunar year and a month or date of it, as the calendar writes them:
// 甲辰年正月, 갑진년 정월, Tháng Giêng năm Giáp Thìn.
std::string InYear(int lunar_year, const std::string& what, const CalendarView& calendar) {
  const std::string year = YearNameOf(lunar_year, calendar);
  const std::string word(calendar.in_year_word);
  return calendar.year_first_in_year ? year + word + what : what + word + year;
}

// UTC+9, UTC+8:30, UTC+7:45:40.
std::string UtcOffset(std::int64_t seconds) {
  std::string text = "UTC+" + std::to_string(seconds / 3600);
  if (seconds % 3600 != 0) text += ":" + Two(static_cast<int>(seconds % 3600 / 60));
  if (seconds % 60 != 0) text += ":" + Two(static_cast<int>(seconds % 60));
  return text;
}

std::string Uid(const CalendarView& calendar, const std::string& rest) {
  return std::string(calendar.uid_prefix) + rest + "@nongli";
}

}  // namespace

std::vector<ical::Event> EventsOn(sys_days day, const IcsOptions& options, sys_days from) {
  std::vector<ical::Event> events;
  const CalendarView& calendar = *options.calendar;
  const CalendarWords& words = calendar.WordsIn(options.script);
  const std::optional<LunarDate> lunar = calendar.to_lunar(day);
  if (!lunar) return events;
  const std::string month(MonthName(*lunar, options.script, calendar));
  if (lunar->day == 1) {
    ical::Event event = OneDay(Uid(calendar, "month-" + std::to_string(lunar->year) + "-" +
                                                 Two(lunar->month) + (lunar->leap ? "-leap" : "")),
                               day, InYear(lunar->year, month, calendar));
    const int length = calendar.month_length(lunar->year, lunar->month, lunar->leap).value_or(0);
    const std::string space(calendar.word_space);
    event.description = YearAndAnimal(lunar->year, options.script, calendar) + space +
                        FullName(*lunar, options.script, calendar) + "\n" + month + space +
                        std::string(length == 30 ? words.ics_long_month : words.ics_short_month) +
                        " " + std::to_string(length) + std::string(words.ics_days);
    event.categories = {std::string(words.ics_lunar)};
    events.push_back(std::move(event));
  } else if (options.daily_notes) {
    ical::Event note = OneDay(Uid(calendar, "day-" + IsoDate(std::chrono::year_month_day{day})),
                              day, FullName(*lunar, options.script, calendar));
    note.categories = {std::string(words.ics_lunar)};
    events.push_back(std::move(note));
  }
  if (const std::optional<int> term = calendar.term_on(day)) {
    const int year = static_cast<int>(std::chrono::year_month_day{day}.year());
    ical::Event event = OneDay(Uid(calendar, "term-" + std::to_string(year) + "-" + Two(*term)),
                               day, std::string(calendar.term_name(*term, options.script)));
    if (const std::optional<sys_seconds> instant = SolarTermInstant(year, *term)) {
      const std::int64_t offset = calendar.day_offset_at(instant->time_since_epoch().count());
      const bool beijing = offset == 7 * 3600 + 45 * 60 + 40;
      event.description = DateAndTime(*instant) + " UTC\n" +
                          std::string(beijing ? words.ics_mean_time : words.ics_local_time) + " " +
                          DateAndTime(*instant + std::chrono::seconds{offset}) + " (" +
                          UtcOffset(offset) + ")";
    }
    event.categories = {std::string(words.ics_terms)};
    events.push_back(std::move(event));
  }
  if (const std::optional<int> festival = calendar.festival_on(day)) {
    ical::Event event = OneDay(
        Uid(calendar, "festival-" + std::to_string(lunar->year) + "-" +
                          std::string(calendar.festival_keys[static_cast<std::size_t>(*festival)])),
        day, std::string(calendar.festival_name(*festival, options.script)));
    event.description = InYear(lunar->year, FullName(*lunar, options.script, calendar), calendar);
    event.categories = {std::string(words.ics_festivals)};
    events.push_back(std::move(event));
  }
  if (calendar.holidays) {
    if (const std::optional<HolidayPeriod> period = HolidayPeriodOn(Holidays(), day);
        period && (day == period->first || day == from)) {
      events.push_back(HolidayEvent(*period, options.script));
    }
    if (const std::optional<Holiday> holiday = WorkingWeekendOn(Holidays(), day)) {
      events.push_back(WorkdayEvent(day, *holiday, options.script));
    }
    if (const std::optional<HolidayInfo> info = HolidayOn(Holidays(), day);
        info && info->by_law_alone) {
      events.push_back(LawDayEvent(day, info->holiday, options.script));
    }
  }
  if (options.almanac) AppendAlmanacEvents(day, events);
  return events;
}

std::string_view IcsCalendarName(const IcsOptions& options) {
  return options.calendar->WordsIn(options.script).ics_calendar;
}

}  // namespace nongli::cli
