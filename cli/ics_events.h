// The calendar as iCalendar events, a day at a time: the first day of each
// lunar month, the solar terms with their instants, the traditional
// festivals, and, when asked, the lunar date of every other day.
//
// Each event's UID names what the event is, not when it was written, so that
// a calendar application that imports the file again, or refreshes a
// subscription, updates its events instead of adding them twice:
//   month-2025-01@nongli, month-2025-06-leap@nongli  a lunar month (its lunar year)
//   term-2025-03@nongli       a solar term (its Gregorian year; 1 = 小寒 ... 24 = 冬至)
//   festival-2024-new-years-eve@nongli  a festival (its lunar year)
//   day-2025-01-30@nongli     the lunar date of a day
// The names are in the script asked for; the UIDs are the same in both.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "cli/icalendar.h"
#include "nongli/calendar.h"

namespace nongli::cli {

struct IcsOptions {
  Script script = Script::Simplified;
  bool daily_notes = false;  // the lunar date of each day but a month's first
};

// The events that begin on a day, in a fixed order: its lunar month, its
// lunar date, its solar term, its festival.  None outside the calendar's range.
[[nodiscard]] std::vector<ical::Event> EventsOn(std::chrono::sys_days day,
                                                const IcsOptions& options);

// The calendar's name (X-WR-CALNAME): 农历, 農曆.
[[nodiscard]] std::string_view IcsCalendarName(Script script);

}  // namespace nongli::cli
