#include <nongli/calendar.h>

#include <chrono>

using namespace std::chrono;

// Four pillars of a moment given in UTC, read in Beijing time; each pillar 0..59, 0 = 甲子.
constexpr auto p = nongli::FourPillars(sys_days{2024y / February / 4} + 8h + 28min);  // 16:28 at UTC+8
static_assert(p && p->year == 40 && p->month == 2 && nongli::SexagenaryName(p->year) == "甲辰");
static_assert(nongli::SexagenaryName(nongli::FourPillars(sys_days{2024y / February / 4} + 8h + 26min)->month) == "乙丑");
static_assert(nongli::FourPillars(sys_days{1949y / October / 1} + 4h)->day == 0);    // 甲子
static_assert(nongli::SexagenaryName(nongli::FourPillars(sys_days{1999y / December / 31} + 16h + 30min)->hour) == "壬子");  // 2000-01-01 00:30 at UTC+8
static_assert(nongli::SexagenaryName(nongli::FourPillars(sys_days{2000y / January / 1} + 15h + 30min)->hour) == "甲子");    // 23:30 at UTC+8
static_assert(nongli::SexagenaryName(nongli::FourPillars(sys_days{2000y / January / 1} + 15h + 30min)->day) == "戊午");     // day turns at midnight by default

int main() {}
