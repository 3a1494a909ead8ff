// What the calendar promises, checked while compiling against the installed
// package.
#include <nongli/calendar.h>

#include <chrono>

using namespace std::chrono;
using nongli::LunarDate;

static_assert(nongli::ToLunar(2013y / May / 21) == LunarDate{.year = 2013, .month = 4, .leap = false, .day = 12});
static_assert(nongli::ToLunar(2013y / January / 15) == LunarDate{.year = 2012, .month = 12, .leap = false, .day = 4});
static_assert(nongli::ToLunar(sys_days{2033y / December / 22}) == LunarDate{.year = 2033, .month = 11, .leap = true, .day = 1});
static_assert(!nongli::ToLunar(2013y / February / 30));
static_assert(nongli::ToGregorian(LunarDate{.year = 2013, .month = 4, .leap = false, .day = 12}) == sys_days{2013y / May / 21});
static_assert(!nongli::ToGregorian(LunarDate{.year = 2013, .month = 4, .leap = true, .day = 1}));
static_assert(!nongli::ToGregorian(LunarDate{.year = 2013, .month = 2, .leap = false, .day = 30}));
static_assert(nongli::SolarTermOn(2013y / May / 21) == 10);
static_assert(!nongli::SolarTermOn(2013y / May / 22));
static_assert(nongli::ToLunar(1900y / January / 1) == LunarDate{.year = 1899, .month = 12, .leap = false, .day = 1});
static_assert(nongli::ToLunar(1900y / September / 24) == LunarDate{.year = 1900, .month = 8, .leap = true, .day = 1});
static_assert(nongli::ToLunar(1989y / August / 2) == LunarDate{.year = 1989, .month = 7, .leap = false, .day = 1});
static_assert(nongli::ToLunar(2013y / June / 8) == LunarDate{.year = 2013, .month = 5, .leap = false, .day = 1});
static_assert(nongli::ToLunar(2051y / January / 1) == LunarDate{.year = 2050, .month = 11, .leap = false, .day = 19});
static_assert(nongli::ToLunar(2052y / September / 23) == LunarDate{.year = 2052, .month = 8, .leap = true, .day = 1});
static_assert(nongli::ToLunar(2200y / December / 31) == LunarDate{.year = 2200, .month = 11, .leap = false, .day = 25});
static_assert(!nongli::ToLunar(1899y / December / 31));
static_assert(!nongli::ToLunar(2201y / January / 1));
static_assert(nongli::SolarTermOn(1995y / August / 23) == 16);
static_assert(nongli::SolarTermInstant(2024, 3) > sys_days{2024y / February / 4} + 8h + 26min);  // 立春 2024,
static_assert(nongli::SolarTermInstant(2024, 3) < sys_days{2024y / February / 4} + 8h + 28min);  // 16:27 at UTC+8

int main() {}
