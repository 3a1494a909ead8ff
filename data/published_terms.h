// Solar term days as the calendars of their years published them, where the
// instant computed today falls on the day before.  Facts, not computed: the
// generator keeps these days as the calendar's and keeps the instants as
// computed, so that for these terms alone the day is not the day of the
// instant (nongli::SolarTermDayDepartsFromInstant).  This file includes
// nothing of nongli.
//
// Sources: the dialogue's compiled term table (data/compiled_tables.h, the
// rows of 1912, 1913 and 1979), which holds the days the calendars of those
// years printed: 1912 and 1913 by the Central Observatory of the Republic
// (at Beijing's meridian), 1979 by the Purple Mountain Observatory's yearly
// 中国天文年历 (at UTC+8), each computed by the ephemerides of its time.  The
// instants computed today are 26 and 22 minutes before midnight at Beijing's
// meridian (1912 小雪, 1913 秋分) and 4 s before midnight at UTC+8 (1979
// 大寒, which the ephemerides of 1978 put just after it).
#pragma once

namespace nongli::published {

struct TermDay {
  int year;        // Gregorian
  int term;        // 1 = 小寒 ... 24 = 冬至
  unsigned month;  // the published day
  unsigned day;
};

inline constexpr TermDay kTermDays[] = {
    {1912, 22, 11, 23},  // 小雪
    {1913, 18, 9, 24},   // 秋分
    {1979, 2, 1, 21},    // 大寒
};

}  // namespace nongli::published
