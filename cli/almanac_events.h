// The almanac of the seasons in nongli-cal's iCalendar (--ics --seasons):
// an all-day event on each pentad's first day (七十二候, its instant in the
// description) and on the first days of 初伏, 中伏, 末伏 and of the nine
// nines (一九 .. 九九), each with a UID of its own kind.
#pragma once

#include <chrono>
#include <vector>

#include "cli/icalendar.h"

namespace nongli::cli {

// Appends the almanac's events that begin on a day to `events`, in a fixed
// order: the pentad, the dog days' period, the nine.
void AppendAlmanacEvents(std::chrono::sys_days day, std::vector<ical::Event>& events);

}  // namespace nongli::cli
