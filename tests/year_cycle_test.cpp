#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "dates.h"
#include "dialogue/report/operations.h"
#include "text.h"

namespace dialogue {
namespace {

using test::D;
using test::Gbk;
using test::Utf8;

TEST(YearCycleTest, TurnsAtTheLunarNewYear) {
  struct Case {
    int year, month, day;
    const char* animal;
    std::int32_t index;
    const char* name;
  };
  const Case cases[] = {
      {1901, 1, 1, "子鼠", 0, "庚子"},
      {1901, 2, 18, "子鼠", 0, "庚子"},
      {1901, 2, 19, "丑牛", 1, "辛丑"},
      {1971, 12, 31, "亥猪", 11, "辛亥"},
      {1972, 1, 1, "亥猪", 11, "辛亥"},
      {1972, 2, 14, "亥猪", 11, "辛亥"},
      {1972, 2, 15, "子鼠", 0, "壬子"},
      {1984, 2, 1, "亥猪", 11, "癸亥"},
      {1984, 2, 2, "子鼠", 0, "甲子"},
      {2013, 2, 4, "辰龙", 4, "壬辰"},
      {2013, 2, 10, "巳蛇", 5, "癸巳"},
      {2013, 5, 21, "巳蛇", 5, "癸巳"},
      {2013, 12, 31, "巳蛇", 5, "癸巳"},
      {2034, 1, 5, "丑牛", 1, "癸丑"},
      {1979, 6, 1, "未羊", 7, "己未"},
      {2050, 1, 5, "巳蛇", 5, "己巳"},
      {1960, 6, 1, "子鼠", 0, "庚子"},
      {1971, 6, 1, "亥猪", 11, "辛亥"},
      {1973, 6, 1, "丑牛", 1, "癸丑"},
      // Outside 1901..2050 a date belongs to its Gregorian year, January included.
      {1900, 1, 10, "子鼠", 0, "庚子"},
      {2051, 2, 1, "未羊", 7, "辛未"},
      {1, 1, 1, "酉鸡", 9, "辛酉"},
      {9999, 12, 31, "亥猪", 11, "己亥"},
  };
  for (const Case& c : cases) {
    const TDateValue date = D(c.year, c.month, c.day) + 0.5;
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(Utf8(GetZodiacAnimal(date)), c.animal);
    EXPECT_EQ(GetZodiacIndex(date), c.index);
    EXPECT_EQ(Utf8(GetCyclicalYearName(date)), c.name);
  }
}

// Over every day of the table the index matches the animal, the name's branch
// is the animal's, and the cycle moves only at the lunar new year, each time
// to the next stem and the next branch.
TEST(YearCycleTest, SweepMovesOnlyOnTheFirstDayOfTheFirstMonth) {
  const auto stem_of = [](const Text& name) {
    const auto* const stem =
        std::find(HeavenlyStems.begin(), HeavenlyStems.end(), std::string_view{name}.substr(0, 2));
    return stem - HeavenlyStems.begin();
  };
  Text previous = GetCyclicalYearName(D(1901, 1, 1));
  std::int32_t previous_index = GetZodiacIndex(D(1901, 1, 1));
  int changes = 0;
  for (TDateValue v = D(1901, 1, 2); v <= D(2050, 12, 31); v += 1.0) {
    const Text name = GetCyclicalYearName(v);
    const Text animal = GetZodiacAnimal(v);
    const std::int32_t index = GetZodiacIndex(v);
    ASSERT_EQ(animal, ZodiacAnimals[static_cast<std::size_t>(index)]);
    ASSERT_EQ(name.substr(2), animal.substr(0, 2));
    ASSERT_LT(stem_of(name), 10) << Utf8(name);
    ASSERT_EQ(name != previous, GetLunarDateCode(v) == 101) << v;
    if (name != previous) {
      ++changes;
      ASSERT_EQ(stem_of(name), (stem_of(previous) + 1) % 10) << v;
      ASSERT_EQ(index, (previous_index + 1) % 12) << v;
    }
    previous = name;
    previous_index = index;
  }
  EXPECT_EQ(changes, 150);  // the lunar new years of 1901 .. 2050
}

}  // namespace
}  // namespace dialogue
