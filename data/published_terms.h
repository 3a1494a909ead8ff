// Solar term days as the calendars of their years published them, where the
// instant computed today falls on the day before.  Facts, not computed: the
// generator keeps these days as the calendar's and keeps the instants as
// computed, so that for these terms alone the day is not the day of the
// instant (nongli::SolarTermDayDepartsFromInstant).  This file includes
// nothing of nongli.
//
// Why they depart.  Until 1913 the calendar's terms were computed by the
// method of 1742 (the Qing court's, Kepler's ellipse with the solar
// parameters of its time) and dated at Beijing, in apparent solar time under
// the Qing; the Central Observatory of the Republic still printed the
// calendars of 1912 and 1913 from it.  Its instants are minutes off today's,
// and no rule of today's reckoning (Beijing's mean time, which the years 1914
// to 1928 follow, or its apparent time) gives these days: each is a fact of
// the calendar of its year.  From 1914 the terms were computed by a modern
// ephemeris at Beijing's meridian, and 1979's 大寒 by the ephemerides of 1978.
//
// Sources: the dialogue's compiled term table (data/compiled_tables.h, the
// rows of 1909, 1911, 1912, 1913 and 1979), which holds the days the
// calendars of those years printed; Yuk Tung Liu's computation page
// (ytliu0.github.io/ChineseCalendar, computation.html: the terms of 1912 and
// 1913 as the calendars listed them, the method of 1742 before 1914, 1979's
// 大寒); the npm package tyme4ts, which gives the four days of 1909 to 1912
// (tests/term_days_crosscheck.js); the Hong Kong Observatory's
// Gregorian-Lunar Calendar Conversion Tables (公曆與農曆日期對照表,
// https://www.hko.gov.hk/tc/gts/time/calendar/text/files/T1909c.txt, T1911c,
// T1912c, T1913c), which confirm all six days of 1909 to 1913
// (data/hko_term_days.txt, from the transcription of those tables in the
// repository HangboQuan/CommonUtils, src/main/resources/utils/
// lunar_solar_map.txt, commit 391f0905ef9c9da19174b1c8557f0f9b60a27435;
// tests/hko_terms_test.cpp).  The instants computed today, before midnight at
// Beijing's meridian (UTC+7:45:40): 1909 大寒 3 min 18 s, 1911 立夏 13 min
// 57 s, 1912 小寒 6 min 45 s, 1912 寒露 7 min 32 s, 1912 小雪 26 min 6 s, 1913
// 秋分 21 min 32 s; 1979 大寒 4 s before midnight at UTC+8.
#pragma once

namespace nongli::published {

struct TermDay {
  int year;        // Gregorian
  int term;        // 1 = 小寒 ... 24 = 冬至
  unsigned month;  // the published day
  unsigned day;
};

inline constexpr TermDay kTermDays[] = {
    {1909, 2, 1, 21},    // 大寒
    {1911, 9, 5, 7},     // 立夏
    {1912, 1, 1, 7},     // 小寒
    {1912, 19, 10, 9},   // 寒露
    {1912, 22, 11, 23},  // 小雪
    {1913, 18, 9, 24},   // 秋分
    {1979, 2, 1, 21},    // 大寒
};

}  // namespace nongli::published
