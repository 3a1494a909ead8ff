// Korea's and Vietnam's lunar calendars: the same sky and rules as China's,
// the days reckoned at each country's meridians (data/meridians.h).
#pragma once

#include "calendar_build.h"

namespace nongli::generator {

// The zone at which Korea's calendar reckons the day of an instant, and
// Vietnam's.
int KoreaZone(Seconds instant);
int VietnamZone(Seconds instant);

// The first day from which Korea's calendar reckons its own months (days
// since 1970-01-01): the months beginning before are China's.
std::int32_t KoreaOwnMonthsFrom();

// "UTC+8:30", "UTC+8:27:52"
std::string ShowZone(int offset);

}  // namespace nongli::generator
