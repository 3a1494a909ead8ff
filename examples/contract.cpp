// What the calendar promises, checked while compiling against the installed
// package.
#include <nongli/calendar.h>

#include <chrono>

using namespace std::chrono;
using nongli::LunarDate;

static_assert(nongli::ToLunar(2013y / May / 21) == LunarDate{.year = 2013, .month = 4, .leap = false, .day = 12});
static_assert(nongli::ToLunar(2013y / January / 15) == LunarDate{.year = 2012, .month = 12, .leap = false, .day = 4});
static_assert(nongli::ToLunar(sys_days{2033y / December / 22}) == LunarDate{.year = 2033, .month = 11, .leap = true, .day = 1});
static_assert(!nongli::ToLunar(2051y / January / 1));
static_assert(!nongli::ToLunar(2013y / February / 30));
static_assert(nongli::ToGregorian(LunarDate{.year = 2013, .month = 4, .leap = false, .day = 12}) == sys_days{2013y / May / 21});
static_assert(!nongli::ToGregorian(LunarDate{.year = 2013, .month = 4, .leap = true, .day = 1}));
static_assert(!nongli::ToGregorian(LunarDate{.year = 2013, .month = 2, .leap = false, .day = 30}));
static_assert(nongli::SolarTermOn(2013y / May / 21) == 10);
static_assert(!nongli::SolarTermOn(2013y / May / 22));

int main() {}
