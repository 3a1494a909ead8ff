// The dialogue's calendar: its compile-time index against the table walk on
// every day, and the compiled lunar table's rows against each other.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "reference_walk.h"
#include "report/legacy_calendar.h"

namespace nongli::legacy {
namespace {

using namespace std::chrono;  // NOLINT(google-build-using-namespace): dates as <chrono> writes them

std::int32_t Code(const LunarDate& d) { return (d.leap ? -1 : 1) * (d.month * 100 + d.day); }

std::vector<sys_days> EveryDay() {
  std::vector<sys_days> all;
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) all.push_back(d);
  return all;
}

std::string Show(year_month_day d) {
  return std::to_string(static_cast<int>(d.year())) + "-" +
         std::to_string(static_cast<unsigned>(d.month())) + "-" +
         std::to_string(static_cast<unsigned>(d.day()));
}

TEST(LegacyCalendarTest, IndexEqualsTheTableWalkOnEveryDay) {
  const std::vector<sys_days> all = EveryDay();
  ASSERT_EQ(all.size(), 54'787U);
  int year = 1900;  // the lunar year runs on from one first month to the next
  for (const sys_days d : all) {
    const std::optional<LunarDate> lunar = ToLunar(d);
    ASSERT_TRUE(lunar) << Show(d);
    ASSERT_EQ(Code(*lunar), test::WalkLunarDateCode(year_month_day{d})) << Show(d);
    if (lunar->month == 1 && !lunar->leap && lunar->day == 1) ++year;
    ASSERT_EQ(lunar->year, year) << Show(d);
  }
  EXPECT_FALSE(ToLunar(kFirstDay - days{1}));
  EXPECT_FALSE(ToLunar(kLastDay + days{1}));
  EXPECT_FALSE(ToLunar(1900y / 12 / 31));
  EXPECT_FALSE(ToLunar(9999y / 1 / 1));
}

// A row describes sixteen months, more than its year holds; those beyond the
// year are described again by the next row, which governs their days.  Where
// two rows describe the same month they must agree, so that a changed bit of
// either shows.  One month does not: the row of 1915 gives the month from
// 5 January 1916 30 days, the row of 1916 (whose days these are) 29.
TEST(LegacyCalendarTest, LunarTableRowsAgreeWhereTheyOverlap) {
  std::vector<std::string> disagreements;
  int overlapping = 0;
  for (int year = kFirstYear; year < kLastYear; ++year) {
    const sys_days next_year{std::chrono::year{year + 1} / 1 / 1};
    const auto next = test::RowMonths(year + 1);
    for (const test::RowMonth& m : test::RowMonths(year)) {
      if (m.first < next_year) continue;
      for (const test::RowMonth& n : next) {
        if (n.first != m.first) continue;
        ++overlapping;
        if (n.length != m.length || n.number != m.number || n.leap != m.leap) {
          disagreements.push_back(std::to_string(year) + ": " + Show(year_month_day{m.first}) +
                                  " " + std::to_string(m.length) + " days, next row " +
                                  std::to_string(n.length));
        }
      }
    }
  }
  EXPECT_EQ(overlapping, 397);
  EXPECT_EQ(disagreements, std::vector<std::string>{"1915: 1916-1-5 30 days, next row 29"});
}

}  // namespace
}  // namespace nongli::legacy
