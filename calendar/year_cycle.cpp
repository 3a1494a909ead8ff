// The year of the twelve branches (with their animals) and of the sixty
// stem-and-branch names.  Both turn at the lunar new year: a day of January to
// March that still lies in the 11th or 12th lunar month belongs to the year
// before.

#include <algorithm>

#include "calendar/gbk.h"
#include "calendar/nongli.h"

namespace nongli {

using gbk_literals::operator""_gbk;

// clang-format off
constexpr std::array<std::string_view, 12> ZodiacAnimals = {
    "子鼠"_gbk, "丑牛"_gbk, "寅虎"_gbk, "卯兔"_gbk, "辰龙"_gbk, "巳蛇"_gbk,
    "午马"_gbk, "未羊"_gbk, "申猴"_gbk, "酉鸡"_gbk, "戌狗"_gbk, "亥猪"_gbk,
};
// clang-format on

constexpr std::array<std::string_view, 10> HeavenlyStems = {
    "甲"_gbk, "乙"_gbk, "丙"_gbk, "丁"_gbk, "戊"_gbk,
    "己"_gbk, "庚"_gbk, "辛"_gbk, "壬"_gbk, "癸"_gbk,
};

namespace {

constexpr int kBranchAnchorYear = 1972;  // 子
constexpr int kStemAnchorYear = 1974;    // 甲
// The stems of the 12th and 11th lunar months, leap or not.
constexpr std::string_view kTwelfthMonthStem = "腊"_gbk;
constexpr std::string_view kEleventhMonthStem = "冬"_gbk;

// Whether a day of January to March still lies in the 11th or 12th lunar month
// of the year before.  A date without a lunar month (outside 1901..2050) has
// an empty month name and so belongs to its Gregorian year.
bool BelongsToPreviousYear(TDateValue date) {
  if (GetMonth(date) > 3) return false;
  const Text month_name = GetLunarMonthName(date);
  return month_name.find(kTwelfthMonthStem) != Text::npos ||
         month_name.find(kEleventhMonthStem) != Text::npos;
}

// (year − anchor) mod cycle, from 0 to cycle − 1, one lower in the previous-year
// case.
std::size_t CyclePosition(TDateValue date, int anchor, int cycle) {
  const int shift = BelongsToPreviousYear(date) ? 1 : 0;
  const int position = ((GetYear(date) - anchor - shift) % cycle + cycle) % cycle;
  return static_cast<std::size_t>(position);
}

}  // namespace

Text GetZodiacAnimal(TDateValue date) {
  return Text(ZodiacAnimals[CyclePosition(date, kBranchAnchorYear, 12)]);
}

std::int32_t GetZodiacIndex(TDateValue date) {
  const Text animal = GetZodiacAnimal(date);
  const auto* found = std::find(ZodiacAnimals.begin(), ZodiacAnimals.end(), animal);
  return static_cast<std::int32_t>(found - ZodiacAnimals.begin());
}

Text GetCyclicalYearName(TDateValue date) {
  Text name(HeavenlyStems[CyclePosition(date, kStemAnchorYear, 10)]);
  // The branch: the first character (two bytes) of the animal text.
  return name.append(GetZodiacAnimal(date), 0, 2);
}

}  // namespace nongli
