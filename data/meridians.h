// The zones at which Korea's and Vietnam's lunar calendars reckon their days:
// facts, not computed.  Each change takes effect at 00:00 of its date in the
// zone before it (the date and the zones as the law gave them); the first
// entry's date is a placeholder before every day of the calendar.  The
// generator reads them to find the day of each new moon and term.  This file
// includes nothing of nongli.
//
// Korea: the zones of the Korean peninsula's standard time, Seoul's local mean
// time before 1908, as the IANA time zone database records them (tzdata,
// file `asia`, zone Asia/Seoul, with its sources): UTC+8:30 from 1908-04-01
// (the Korean Empire's standard time), UTC+9 from 1912-01-01 (Japan's standard
// time, by the Government-General), UTC+8:30 from 1954-03-21 (by presidential
// decree), UTC+9 from 1961-08-10 (by the Act on Standard Time).
// Summer time (1948-1951, 1955-1960, 1987-1988) moves the clocks, not the
// calendar's days: it is not applied.  Korea's calendar reckons its own days
// from kKoreaOwnMonthsFrom on; the months beginning before are China's as
// published (the Korean Empire's almanacs kept the Qing's calendar): the
// Korea Astronomy and Space Science Institute's tables give China's published
// months on every day of 1900-1911, the 4th month of 1906 too, which China
// published from 1906-04-24 though its new moon fell at 23:52 at Beijing's
// meridian, and the 11th month of 1911 from 1911-12-20 (its new moon at
// 23:40 at UTC+8, past midnight at UTC+8:30).  The zones before 1912 below
// number no month.
//
// Vietnam: the lunar calendar was reckoned at UTC+8, China's meridian, until
// 1967, and at UTC+7, Vietnam's own, from 1968: the Government of the
// Democratic Republic of Vietnam's decision No. 121-CP of 8 August 1967 made
// the calendar's meridian 105°E from 1968, which is why the North kept Tết
// Mậu Thân on 1968-01-29 and the South, still at UTC+8, on 1968-01-30; the
// reunified country has kept UTC+7 since 1976 (as Hồ Ngọc Đức's account of
// the Vietnamese calendar tells it, http://www.informatik.uni-leipzig.de/~duc/amlich/).
// The calendar here is the one in use today: the North's, from 1968 on.
#pragma once

namespace nongli::meridians {

struct ZoneChange {
  int year;  // the date of the change, 00:00 in the zone before it
  unsigned month;
  unsigned day;
  int offset_seconds;  // east of Greenwich, from that date on
};

inline constexpr ZoneChange kKorea[] = {
    {1800, 1, 1, 8 * 3600 + 27 * 60 + 52},  // Seoul's local mean time, 126°58′E
    {1908, 4, 1, 8 * 3600 + 30 * 60},      {1912, 1, 1, 9 * 3600},
    {1954, 3, 21, 8 * 3600 + 30 * 60},     {1961, 8, 10, 9 * 3600},
};

struct CivilDate {
  int year;
  unsigned month;
  unsigned day;
};
inline constexpr CivilDate kKoreaOwnMonthsFrom = {1912, 1, 1};

inline constexpr ZoneChange kVietnam[] = {
    {1800, 1, 1, 8 * 3600},
    {1968, 1, 1, 7 * 3600},
};

}  // namespace nongli::meridians
