// The calendar as iCalendar events, a day at a time: the first day of each
// lunar month, the solar terms with their instants, the traditional
// festivals, China's public holidays (each stretch of days off, as the
// notice gives it, one event)
// and the weekend days worked for them, and, when asked, the lunar date of
// every other day.
//
// Each event's UID names what the event is, not when it was written, so that
// a calendar application that imports the file again, or refreshes a
// subscription, updates its events instead of adding them twice:
//   month-2025-01@nongli, month-2025-06-leap@nongli  a lunar month (its lunar year)
//   term-2025-03@nongli       a solar term (its Gregorian year; 1 = 小寒 ... 24 = 冬至)
//   festival-2024-new-years-eve@nongli  a festival (its lunar year)
//   holiday-2025-national-day@nongli  a stretch of days off (the arrangement's
//                             holiday, the year of its first statutory day)
//   workday-2025-09-28@nongli  a weekend day worked
//   day-2025-01-30@nongli     the lunar date of a day
// The names are in the script asked for; the UIDs are the same in both.
//
// Korea's and Vietnam's calendars (--calendar) have their own months, term
// days and festivals, named in Hangul or in Vietnamese, and no public
// holidays (those of the data are China's).  Their UIDs begin with the
// calendar's name, so that a subscription to two calendars keeps both:
//   korea-month-2012-03-leap@nongli, korea-term-2024-23@nongli,
//   korea-festival-2024-chuseok@nongli, korea-day-2024-01-02@nongli,
//   vietnam-festival-2024-tet-nguyen-dan@nongli ...
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "cli/almanac_events.h"
#include "cli/arguments.h"
#include "cli/calendar_view.h"
#include "cli/icalendar.h"
#include "nongli/calendar.h"

namespace nongli::cli {

struct IcsOptions {
  Script script = Script::Simplified;
  bool daily_notes = false;                       // the lunar date of each day but a month's first
  const CalendarView* calendar = &ChineseView();  // whose months, terms and festivals
  bool almanac = false;  // the pentads', dog days' and nines' first days (China's calendar)
};

// The events that begin on a day, in a fixed order: its lunar month, its
// lunar date, its solar term, its festival, its stretch of days off, its day
// worked; on `from`, the first day written, also the stretch of days off
// that began before it.  None outside the calendar's range; no holidays
// outside the years of the State Council's notices (HolidayYears()).
[[nodiscard]] std::vector<ical::Event> EventsOn(std::chrono::sys_days day,
                                                const IcsOptions& options,
                                                std::chrono::sys_days from);

// The calendar's name (X-WR-CALNAME): 农历, 農曆; 음력 (Korea's), Âm lịch
// (Vietnam's).
[[nodiscard]] std::string_view IcsCalendarName(const IcsOptions& options);

}  // namespace nongli::cli
