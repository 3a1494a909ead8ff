// The report rendered in memory for a spread of dates: each line is the
// operation it prints, and the lines that name the same fact agree.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/report.h"
#include "dates.h"
#include "report/operations.h"
#include "text.h"

namespace nongli {
namespace {

using test::D;

std::vector<std::string> RenderReport(int year, int month, int day, int clock_year) {
  StringSink sink;
  ConsoleWriter out(sink);
  const RegionalSettings regional = RegionalSettings::Classic();
  const Clock clock = [clock_year] { return D(clock_year, 7, 1) + 0.5; };
  PrintDateReport(out, regional, clock, EncodeDate(year, month, day),
                  static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                  static_cast<std::uint16_t>(day));
  return test::SplitCrLf(sink.Bytes());  // line 24 has no line end
}

std::string DateText(const std::optional<TDateValue>& date) {
  return date ? RegionalSettings::Classic().FormatShortDate(*date) : "";
}

TEST(ReportPropertyTest, EachLineIsItsOperationAndTwinLinesAgree) {
  const int clock_year = 2024;
  for (int year = 1901; year <= 2050; ++year) {
    for (const auto& [month, day] :
         {std::pair{1, 1}, std::pair{2, 14}, std::pair{3, 31}, std::pair{5, year % 28 + 1},
          std::pair{8, 23}, std::pair{10, year % 31 + 1}, std::pair{12, 31}}) {
      SCOPED_TRACE(testing::Message() << year << "-" << month << "-" << day);
      const auto l = RenderReport(year, month, day, clock_year);
      ASSERT_EQ(l.size(), 24U);
      const TDateValue d = D(year, month, day);
      // Twins.
      EXPECT_EQ(l[1], l[2]);
      EXPECT_EQ(l[5], l[6]);
      EXPECT_EQ(l[5], l[9]);
      EXPECT_EQ(l[5], l[12]);
      EXPECT_EQ(l[7], l[8]);
      EXPECT_EQ(l[10], l[11]);
      EXPECT_EQ(l[22], l[23]);
      // Each line and its operation.
      EXPECT_EQ(l[0], std::to_string(GetDayOfYear(d)));
      EXPECT_EQ(l[2], GetLunarMonthName(d));
      EXPECT_EQ(l[3], std::to_string(GetLunarMonth(d)));
      EXPECT_EQ(l[4], std::to_string(GetLunarDay(d)));
      EXPECT_EQ(l[5], GetLunarDayName(d));
      EXPECT_EQ(l[7], GetLunarFestival(d));
      EXPECT_EQ(l[10], GetLunarDateName(d));
      EXPECT_EQ(l[10], l[2] + l[5]);
      EXPECT_EQ(l[13], GetZodiacAnimal(d));
      EXPECT_EQ(l[14], std::to_string(GetZodiacIndex(d)));
      EXPECT_EQ(l[15], GetCyclicalYearName(d));
      EXPECT_EQ(l[16], GetSolarTermName(d));
      EXPECT_EQ(l[17], std::to_string(GetSolarTermIndex(static_cast<std::uint16_t>(year),
                                                        static_cast<std::uint16_t>(month),
                                                        static_cast<std::uint16_t>(day))));
      EXPECT_EQ(l[18], DateText(GetLunarDateThisYear(d, clock_year)));
      EXPECT_EQ(l[19], DateText(LunarToGregorian(year, static_cast<std::uint16_t>(month),
                                                 static_cast<std::uint16_t>(day))));
      EXPECT_EQ(l[20], GetGregorianFestival(day, d));
      EXPECT_EQ(l[21], FormatReal(DaysSinceLastYearEnd(d, clock_year)));
      EXPECT_EQ(l[23], GetStarSign(d));
      // Found dates are whole days, written without a time.
      EXPECT_EQ(l[18].find(':'), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace nongli
