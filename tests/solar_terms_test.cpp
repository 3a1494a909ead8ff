#include <gtest/gtest.h>

#include "dates.h"
#include "dialogue/report/operations.h"
#include "text.h"

namespace dialogue {
namespace {

using test::D;
using test::Gbk;

TEST(SolarTermsTest, AllTermsOf2013AndNoOtherDay) {
  const int term_days[24] = {5, 20, 4, 18, 5, 20, 4, 20, 5, 21, 5, 21,
                             7, 22, 7, 23, 7, 23, 8, 23, 7, 22, 7, 22};
  int terms = 0;
  for (TDateValue v = D(2013, 1, 1); v <= D(2013, 12, 31); v += 1.0) {
    const CivilDate d = DecodeDate(v);
    const auto index = GetSolarTermIndex(2013, static_cast<std::uint16_t>(d.month),
                                         static_cast<std::uint16_t>(d.day));
    const int first = 2 * d.month - 1;
    if (d.day == term_days[first - 1]) {
      EXPECT_EQ(index, first) << d.month << "/" << d.day;
    } else if (d.day == term_days[first]) {
      EXPECT_EQ(index, first + 1) << d.month << "/" << d.day;
    } else {
      EXPECT_EQ(index, 0) << d.month << "/" << d.day;
      EXPECT_EQ(GetSolarTermName(v), "");
      continue;
    }
    ++terms;
    // The core's name of the term, encoded by iconv.
    EXPECT_EQ(GetSolarTermName(v + 0.75), Gbk(*SolarTermName(index))) << d.month << "/" << d.day;
  }
  EXPECT_EQ(terms, 24);
}

TEST(SolarTermsTest, TableEdges) {
  EXPECT_EQ(GetSolarTermIndex(1901, 1, 6), 1);
  EXPECT_EQ(GetSolarTermName(D(1901, 1, 6)), Gbk("小寒"));
  EXPECT_EQ(GetSolarTermIndex(2050, 12, 22), 24);
  EXPECT_EQ(GetSolarTermName(D(2050, 12, 22)), Gbk("冬至"));
  EXPECT_EQ(GetSolarTermIndex(2050, 12, 21), 0);
  EXPECT_EQ(GetSolarTermName(D(2050, 12, 21)), "");
  EXPECT_EQ(GetSolarTermIndex(2013, 1, 6), 0);
  EXPECT_EQ(GetSolarTermIndex(2013, 1, 21), 0);
}

TEST(SolarTermsTest, TheFifteenthIsNeverATermDay) {
  for (std::uint16_t year = 1901; year <= 2050; ++year) {
    for (std::uint16_t month = 1; month <= 12; ++month) {
      ASSERT_EQ(GetSolarTermIndex(year, month, 15), 0) << year << "/" << month;
    }
  }
}

// Every month of the table has exactly its two terms, the first on day 3..9
// and the second on day 18..24.
TEST(SolarTermsTest, EveryMonthHasItsTwoTerms) {
  for (std::uint16_t year = 1901; year <= 2050; ++year) {
    for (std::uint16_t month = 1; month <= 12; ++month) {
      int found = 0;
      for (std::uint16_t day = 1; day <= 31; ++day) {
        const int index = GetSolarTermIndex(year, month, day);
        if (index == 0) continue;
        ++found;
        ASSERT_EQ(index, day < 15 ? 2 * month - 1 : 2 * month);
        ASSERT_TRUE(day < 15 ? day >= 3 && day <= 9 : day >= 18 && day <= 24);
      }
      ASSERT_EQ(found, 2) << year << "/" << month;
    }
  }
}

TEST(SolarTermsTest, NothingOutsideTheTable) {
  EXPECT_EQ(GetSolarTermIndex(1900, 1, 6), 0);
  EXPECT_EQ(GetSolarTermIndex(2051, 1, 5), 0);
  EXPECT_EQ(GetSolarTermIndex(9999, 12, 22), 0);
  EXPECT_EQ(GetSolarTermIndex(0, 0, 0), 0);
  EXPECT_EQ(GetSolarTermIndex(2013, 13, 5), 0);
  EXPECT_EQ(GetSolarTermIndex(2013, 0, 5), 0);
  EXPECT_EQ(GetSolarTermIndex(65535, 65535, 65535), 0);
  EXPECT_EQ(GetSolarTermName(D(1850, 1, 6)), "");
}

}  // namespace
}  // namespace dialogue
