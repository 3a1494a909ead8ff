// The report rendered in memory for a spread of dates: the lines that name
// the same fact agree, and each line holds to the calendar's rules: the day of
// the year by the months' lengths, the found days on the date's lunar month
// and day, the days since the end of last year by counting.

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <string>
#include <vector>

#include "dates.h"
#include "dialogue/console/report.h"
#include "dialogue/report/operations.h"
#include "text.h"

namespace dialogue {
namespace {

using test::D;

constexpr int kClockYear = 2024;

std::vector<std::string> RenderReport(int year, int month, int day) {
  StringSink sink;
  ConsoleWriter out(sink);
  const LocaleDateSettings dates = LocaleDateSettings::Classic();
  const Clock clock = [] { return D(kClockYear, 7, 1) + 0.5; };
  PrintDateReport(out, dates, clock, EncodeDate(year, month, day), static_cast<std::uint16_t>(year),
                  static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day));
  return test::SplitCrLf(sink.Bytes());  // line 24 has no line end
}

int Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << text;
  return value;
}

// The day of the classic short date m/d/yy whose year lies in near..near + 99.
TDateValue ParseShortDate(const std::string& text, int near) {
  const std::size_t first = text.find('/');
  const std::size_t second = text.find('/', first + 1);
  EXPECT_NE(second, std::string::npos) << text;
  const int month = Number(text.substr(0, first));
  const int day = Number(text.substr(first + 1, second - first - 1));
  const int yy = Number(text.substr(second + 1));
  const int year = near + ((yy - near % 100) % 100 + 100) % 100;
  return D(year, month, day);
}

// Whether the day holds lunar month `month` (leap or not) and day `day`, day 30
// standing for the last day of a 29-day month.
bool HoldsLunarDay(TDateValue found, int month, int day) {
  if (GetLunarMonth(found) != month) return false;
  const int lunar_day = GetLunarDay(found);
  return lunar_day == day || (day == 30 && lunar_day == 29 && GetLunarDay(found + 1.0) == 1);
}

int DayOfYearByMonthLengths(int year, int month, int day) {
  constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDaysBefore[month - 1] + day + (leap && month > 2 ? 1 : 0);
}

TEST(ReportPropertyTest, TwinLinesAgreeAndEachLineHoldsToTheRules) {
  for (int year = 1901; year <= 2050; ++year) {
    for (const auto& [month, day] :
         {std::pair{1, 1}, std::pair{2, 14}, std::pair{3, 31}, std::pair{5, year % 28 + 1},
          std::pair{8, 23}, std::pair{10, year % 31 + 1}, std::pair{12, 31}}) {
      SCOPED_TRACE(testing::Message() << year << "-" << month << "-" << day);
      const auto l = RenderReport(year, month, day);
      ASSERT_EQ(l.size(), 24U);
      // Twins.
      EXPECT_EQ(l[1], l[2]);
      EXPECT_EQ(l[5], l[6]);
      EXPECT_EQ(l[5], l[9]);
      EXPECT_EQ(l[5], l[12]);
      EXPECT_EQ(l[7], l[8]);
      EXPECT_EQ(l[10], l[11]);
      EXPECT_EQ(l[10], l[2] + l[5]);
      EXPECT_EQ(l[22], l[23]);
      EXPECT_FALSE(l[23].empty());

      EXPECT_EQ(Number(l[0]), DayOfYearByMonthLengths(year, month, day));
      // Every day of 1901..2050 has a lunar date, its names and year.
      const int lunar_month = Number(l[3]);
      const int lunar_day = Number(l[4]);
      ASSERT_TRUE(lunar_month >= 1 && lunar_month <= 12) << l[3];
      ASSERT_TRUE(lunar_day >= 1 && lunar_day <= 30) << l[4];
      EXPECT_FALSE(l[2].empty() || l[5].empty() || l[13].empty() || l[15].empty());
      // The year's name ends in its animal's branch.
      EXPECT_EQ(l[15].substr(2), l[13].substr(0, 2));
      EXPECT_EQ(l[13], ZodiacAnimals.at(static_cast<std::size_t>(Number(l[14]))));
      // A solar term has a name exactly when it has a number.
      EXPECT_EQ(l[16].empty(), l[17] == "0");

      // Line 19: the day of the date's lunar month and day found from the
      // clock's year on; there always is one before 2050.
      ASSERT_FALSE(l[18].empty());
      EXPECT_TRUE(HoldsLunarDay(ParseShortDate(l[18], kClockYear - 1), lunar_month, lunar_day))
          << l[18];
      // Line 20: the typed month and day read as a lunar date, found after the
      // typed date; none for day 31 and none after 2050.
      if (l[19].empty()) {
        EXPECT_TRUE(day == 31 || year >= 2049);
      } else {
        const TDateValue found = ParseShortDate(l[19], year - 1);
        EXPECT_TRUE(HoldsLunarDay(found, month, day)) << l[19];
        EXPECT_GT(found, month == 12 ? D(year - 1, 12, day) : D(year, month, day));
        EXPECT_LT(found, D(year + 1, month, 1) + 60);
      }

      // Line 22: days since 31 December of the year before the clock's.
      const auto since = std::chrono::sys_days{std::chrono::year{year} / month / day} -
                         std::chrono::sys_days{std::chrono::year{kClockYear - 1} / 12 / 31};
      EXPECT_EQ(std::stold(l[21]), static_cast<long double>(since.count())) << l[21];
    }
  }
}

}  // namespace
}  // namespace dialogue
