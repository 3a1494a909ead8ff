// What the library answers beyond conversion, checked while compiling against
// the installed package: lunar dates in the order of time, the year queries,
// the neighbouring months and the year's term days.
#include <nongli/calendar.h>

#include <chrono>

using namespace std::chrono;
using nongli::LunarDate;
using nongli::LunarMonth;

// Ordered as time runs: the leap 11th month of 2033 follows the 11th.
static_assert(LunarDate{.year = 2033, .month = 11, .day = 30} < LunarDate{.year = 2033, .month = 11, .leap = true, .day = 1});
static_assert(LunarDate{.year = 2033, .month = 11, .leap = true, .day = 29} < LunarDate{.year = 2033, .month = 12, .day = 1});
static_assert(LunarDate{} == LunarDate{.year = 0, .month = 0, .leap = false, .day = 0} && !LunarDate{}.ok());
static_assert(LunarDate{.year = 2024, .month = 5, .day = 5}.ok() && !LunarDate{.year = 2024, .month = 4, .leap = true, .day = 1}.ok());
// chrono's other calendar forms are dates too.
static_assert(nongli::ToLunar(2024y / February / last) == LunarDate{.year = 2024, .month = 1, .day = 20});
static_assert(nongli::LunarFestivalOn(2024y / June / Monday[2]) == nongli::LunarFestival::DragonBoatFestival);
// The year queries.
static_assert(nongli::LeapMonth(2023) == 2 && !nongli::LeapMonth(2024));
static_assert(nongli::LunarNewYear(2024) == sys_days{2024y / February / 10});
static_assert(nongli::MonthsInLunarYear(2023) == 13 && nongli::DaysInLunarYear(2023) == 384);
static_assert(nongli::NextLunarMonth({.year = 2023, .month = 2}) == LunarMonth{.year = 2023, .month = 2, .leap = true});
static_assert(nongli::PreviousLunarMonth({.year = 2024, .month = 1}) == LunarMonth{.year = 2023, .month = 12});
static_assert(nongli::SolarTermDates(2024)->at(2) == 2024y / February / 4);  // 立春
static_assert(nongli::NewMoonInstant(2024, 1) < sys_days{2024y / February / 10});
// Every year has its stem and branch, however far.
static_assert(nongli::YearName(-2147483647 - 1) == "壬子");

int main() {}
