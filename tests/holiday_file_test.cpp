// A holiday file read at run time (nongli/holiday_file.h): data/holidays.txt
// itself read so gives every day the compiled data gives; an invented year
// 2099 gives its own days and leaves the others as they were; a bad file is
// refused whole, each with its own message.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "nongli/holiday_file.h"

namespace nongli {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year;

sys_days Day(int y, unsigned m, unsigned d) {
  return sys_days{year{y} / std::chrono::month{m} / std::chrono::day{d}};
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::string kFiles = NONGLI_SOURCE_DIR "/tests/holiday_files/";

TEST(HolidayFileTest, TheDataFileReadAtRunTimeIsTheCompiledData) {
  HolidayFileError error;
  const auto table = ParseHolidayFile(Read(NONGLI_SOURCE_DIR "/data/holidays.txt"), "holidays.txt",
                                      error, HolidayTable{});
  ASSERT_TRUE(table.has_value()) << error.Message();
  EXPECT_EQ(table->Years().first, HolidayYears().first);
  EXPECT_EQ(table->Years().last, HolidayYears().last);
  for (sys_days d = Day(2000, 1, 1); d < Day(2031, 1, 1); d += days{1}) {
    for (const BeyondData beyond : {BeyondData::Unknown, BeyondData::Weekends}) {
      ASSERT_EQ(IsWorkday(*table, d, beyond), IsWorkday(d, beyond)) << d.time_since_epoch().count();
    }
    ASSERT_EQ(HolidayOn(*table, d), HolidayOn(d));
    ASSERT_EQ(WorkingWeekendOn(*table, d), WorkingWeekendOn(d));
    const auto p = HolidayPeriodOn(*table, d);
    const auto q = HolidayPeriodOn(d);
    ASSERT_EQ(p.has_value(), q.has_value());
    if (p) {
      EXPECT_EQ(p->first, q->first);
      EXPECT_EQ(p->last, q->last);
      EXPECT_EQ(p->notice.title, q->notice.title);
    }
  }
  EXPECT_EQ(WorkdaysBetween(*table, Day(2001, 1, 1), Day(2028, 1, 1)),
            WorkdaysBetween(Day(2001, 1, 1), Day(2028, 1, 1)));
}

TEST(HolidayFileTest, AnInventedYearJoinsTheCompiledOnes) {
  HolidayFileError error;
  const auto table = ParseHolidayFile(Read(kFiles + "2099.txt"), "2099.txt", error);
  ASSERT_TRUE(table.has_value()) << error.Message();
  EXPECT_EQ(table->Years().first, HolidayYears().first);
  EXPECT_EQ(table->Years().last, 2099);
  EXPECT_TRUE(HolidayYearPublished(*table, 2099));
  EXPECT_TRUE(HolidayYearPublished(*table, 2027));
  EXPECT_FALSE(HolidayYearPublished(*table, 2050));
  EXPECT_FALSE(HolidayYearPublished(2099));
  // Its days: "元旦 2099-01-01..2099-01-04 ... 班 2099-01-10".
  EXPECT_EQ(IsWorkday(*table, Day(2099, 1, 2)), false);
  EXPECT_EQ(HolidayOn(*table, Day(2099, 1, 2)), (HolidayInfo{Holiday::NewYearsDay, false}));
  EXPECT_EQ(IsWorkday(*table, Day(2099, 1, 10)), true);  // a Saturday worked
  EXPECT_EQ(WorkingWeekendOn(*table, Day(2099, 1, 10)), Holiday::NewYearsDay);
  EXPECT_EQ(IsWorkday(*table, Day(2099, 1, 5)), true);
  EXPECT_EQ(HolidayNoticeOn(*table, Day(2099, 10, 10))->date, "2098-11-05");
  EXPECT_EQ(HolidayPeriodOn(*table, Day(2099, 10, 4))->last, Day(2099, 10, 7));
  // The compiled answers for 2099: the law's days alone.
  EXPECT_EQ(IsWorkday(Day(2099, 1, 2)), std::nullopt);
  EXPECT_EQ(HolidayOn(Day(2099, 1, 1)), (HolidayInfo{Holiday::NewYearsDay, true, true}));
  // Its working days one by one, and counted over the year.
  int count = 0;
  for (sys_days d = Day(2099, 1, 1); d < Day(2100, 1, 1); d += days{1}) {
    count += *IsWorkday(*table, d) ? 1 : 0;
  }
  // 261 weekdays; off: 1.1, 1.2; 1.19..1.23; 4.6; 5.1, 5.4, 5.5; 6.23; 9.29;
  // 10.1, 10.2, 10.5..10.7: 18; worked: 1.10, 1.17, 5.9, 10.10.
  EXPECT_EQ(count, 261 - 18 + 4);
  EXPECT_EQ(WorkdaysBetween(*table, Day(2099, 1, 1), Day(2100, 1, 1)), count);
  EXPECT_EQ(WorkdaysBetween(*table, Day(2027, 1, 1), Day(2100, 1, 1)), std::nullopt);
  // The years between it and the data: the law's days.
  EXPECT_EQ(HolidayOn(*table, Day(2050, 10, 1)), (HolidayInfo{Holiday::NationalDay, true, true}));
  EXPECT_EQ(IsWorkday(*table, Day(2050, 10, 4)), std::nullopt);
  EXPECT_EQ(IsWorkday(*table, Day(2027, 1, 31)), true);
  // A second file over the first: its own year replaces the one read before.
  const auto again = ParseHolidayFile(
      "notice 2098-12-01 改\n元旦   2099-01-01 法定 2099-01-01\n春节   2099-01-20..2099-01-23 "
      "法定 2099-01-20..2099-01-23\n清明 2099-04-04 法定 2099-04-04\n劳动节 2099-05-01..2099-05-02 "
      "法定 2099-05-01..2099-05-02\n端午 2099-06-23 法定 2099-06-23\n中秋 2099-09-29 法定 "
      "2099-09-29\n国庆 2099-10-01..2099-10-03 法定 2099-10-01..2099-10-03\n",
      "again.txt", error, *table);
  ASSERT_TRUE(again.has_value()) << error.Message();
  EXPECT_EQ(IsWorkday(*again, Day(2099, 1, 2)), true);
  EXPECT_EQ(IsWorkday(*again, Day(2099, 1, 10)), false);
  EXPECT_EQ(IsWorkday(*table, Day(2099, 1, 2)), false);  // the first table unchanged
}

TEST(HolidayFileTest, ABadFileIsRefusedWhole) {
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"bad_name.txt", "bad_name.txt:8: not a holiday's name: 元宵"},
      {"bad_date.txt", "bad_date.txt:6: not a date or a range of dates: 2099-04-04..2099-13-06"},
      {"bad_overlap.txt", "bad_overlap.txt:10: days off shared with line 9"},
      {"bad_order.txt", "bad_order.txt:6: days off before those of line 5 (out of order)"},
      {"bad_law.txt",
       "bad_law.txt:4: 2099: the law's statutory day 2099-05-02 (劳动节) is missing"},
  };
  for (const Case& c : cases) {
    HolidayFileError error;
    EXPECT_EQ(ParseHolidayFile(Read(kFiles + c.file), c.file, error), std::nullopt) << c.file;
    EXPECT_EQ(error.Message(), c.message);
  }
  HolidayFileError error;
  EXPECT_EQ(ParseHolidayFile("", "empty.txt", error), std::nullopt);
  EXPECT_EQ(error.Message(), "empty.txt: no arrangements");
  EXPECT_EQ(ParseHolidayFile("元旦 2099-01-01 法定 2099-01-01\n", "x", error), std::nullopt);
  EXPECT_EQ(error.Message(), "x:1: an arrangement before any notice");
  EXPECT_EQ(ParseHolidayFile("notice ? t\n元旦 2099-01-01..2099-01-03 共2 法定 2099-01-01\n", "x",
                             error),
            std::nullopt);
  EXPECT_EQ(error.Message(), "x:2: 共2 but 3 days listed");
  EXPECT_EQ(ParseHolidayFile("notice ? t\n元旦 2099-01-01 法定 2099-01-01 班 2099-01-05\n", "x",
                             error),
            std::nullopt);
  EXPECT_EQ(error.Message(), "x:2: a working day that is not a Saturday or Sunday: 2099-01-05");
}

}  // namespace
}  // namespace nongli
