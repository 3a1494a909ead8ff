// The year of the twelve branches (with their animals) and of the sixty
// stem-and-branch names.  Both turn at the lunar new year: the cycle year is
// the lunar year of the day, and the Gregorian year where the day has no
// lunar date (outside 1901..2050).

#include "report/gbk_names.h"
#include "report/operations.h"

namespace nongli {

constexpr std::array<std::string_view, 12> ZodiacAnimals = gbk::Views(gbk_names::kBranchAnimals);
constexpr std::array<std::string_view, 10> HeavenlyStems = gbk::Views(gbk_names::kStemNames);

namespace {

int CycleYear(TDateValue date) {
  const std::chrono::sys_days day = DayOf(date);
  const std::optional<LunarDate> lunar = legacy::ToLunar(day);
  return lunar ? lunar->year : static_cast<int>(std::chrono::year_month_day{day}.year());
}

}  // namespace

Text GetZodiacAnimal(TDateValue date) {
  return Text(ZodiacAnimals[static_cast<std::size_t>(YearBranch(CycleYear(date)))]);
}

std::int32_t GetZodiacIndex(TDateValue date) {
  return static_cast<std::int32_t>(YearBranch(CycleYear(date)));
}

Text GetCyclicalYearName(TDateValue date) {
  const int year = CycleYear(date);
  return Text(HeavenlyStems[static_cast<std::size_t>(YearStem(year))])
      .append(gbk_names::kBranchNames[static_cast<std::size_t>(YearBranch(year))].View());
}

}  // namespace nongli
