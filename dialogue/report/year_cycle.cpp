// The year of the twelve branches (with their animals) and of the sixty
// stem-and-branch names.  Both turn at the lunar new year: the cycle year is
// the lunar year of the day, and the Gregorian year where the day has no
// lunar date (outside 1901..2050).

#include "dialogue/report/date_facts.h"
#include "dialogue/report/gbk_names.h"
#include "dialogue/report/operations.h"

namespace dialogue {

constexpr std::array<std::string_view, 12> ZodiacAnimals = gbk::Views(gbk_names::kBranchAnimals);
constexpr std::array<std::string_view, 10> HeavenlyStems = gbk::Views(gbk_names::kStemNames);

Text GetZodiacAnimal(TDateValue date) { return Text(AnimalText(CycleYearOf(DayOf(date)))); }

std::int32_t GetZodiacIndex(TDateValue date) {
  return static_cast<std::int32_t>(YearBranch(CycleYearOf(DayOf(date))));
}

Text GetCyclicalYearName(TDateValue date) { return CycleYearText(CycleYearOf(DayOf(date))); }

}  // namespace dialogue
