// The library's calendar against the dialogue's compiled tables: they differ
// only where the tables depart from the sky.  A test of the program's layer:
// the library's own tests (core_test.cpp) need the library alone.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/report/dialogue_calendar.h"
#include "nongli/calendar.h"
#include "nongli/iso_date.h"

namespace dialogue {
namespace {

using namespace std::chrono;  // NOLINT(google-build-using-namespace): dates as <chrono> writes them

std::string Show(year_month_day d) { return IsoDate(d); }
std::string Show(sys_days d) { return IsoDate(year_month_day{d}); }

// The library's calendar and the dialogue's compiled tables differ exactly
// where the tables depart from the sky (the README lists them): two months,
// and the term days of the errata; before 1929 the terms' days at Beijing's
// mean time.  The seven term days the calendars of their years published
// against today's instant (1909 大寒, 1911 立夏, 1912 小寒, 寒露 and 小雪, 1913
// 秋分, 1979 大寒) are the tables'.
TEST(CoreTest, DepartsFromTheCompiledTablesOnlyHere) {
  std::vector<std::string> stretches;
  std::optional<sys_days> from;
  for (sys_days d = dialogue::tables::kFirstDay; d <= dialogue::tables::kLastDay + days{1};
       d += days{1}) {
    const bool differs =
        d <= dialogue::tables::kLastDay && ToLunar(d) != dialogue::tables::ToLunar(d);
    if (differs && !from) from = d;
    if (!differs && from) {
      stretches.push_back(Show(*from) + ".." + Show(d - days{1}));
      from.reset();
    }
  }
  EXPECT_EQ(stretches,
            (std::vector<std::string>{"1989-08-01..1989-08-30", "2013-06-08..2013-07-07"}));

  std::vector<std::string> terms;
  for (int year = dialogue::tables::kFirstYear; year <= dialogue::tables::kLastYear; ++year) {
    for (int term = 1; term <= kSolarTerms; ++term) {
      const auto ours = SolarTermDate(year, term);
      const auto table = dialogue::tables::SolarTermDate(year, term);
      if (ours != table) {
        terms.push_back(std::to_string(year) + " " + std::string(*SolarTermName(term)) + " " +
                        Show(*table) + " -> " + Show(*ours));
      }
    }
  }
  EXPECT_EQ(terms, (std::vector<std::string>{
                       "1904 寒露 1904-10-08 -> 1904-10-09",
                       "1929 寒露 1929-10-08 -> 1929-10-09",
                       "1929 小雪 1929-11-22 -> 1929-11-23",
                       "1949 处暑 1949-08-24 -> 1949-08-23",
                       "1954 霜降 1954-10-23 -> 1954-10-24",
                       "1962 大寒 1962-01-21 -> 1962-01-20",
                       "1973 雨水 1973-02-20 -> 1973-02-19",
                       "1976 处暑 1976-08-24 -> 1976-08-23",
                       "1977 立夏 1977-05-06 -> 1977-05-05",
                       "1981 立冬 1981-11-08 -> 1981-11-07",
                       "1991 立夏 1991-05-07 -> 1991-05-06",
                       "1995 处暑 1995-08-21 -> 1995-08-23",
                       "2033 大暑 2033-07-23 -> 2033-07-22",
                       "2034 立秋 2034-08-08 -> 2034-08-07",
                       "2049 清明 2049-04-05 -> 2049-04-04",
                       "2049 谷雨 2049-04-20 -> 2049-04-19",
                       "2050 白露 2050-09-08 -> 2050-09-07",
                   }));
}

}  // namespace
}  // namespace dialogue
