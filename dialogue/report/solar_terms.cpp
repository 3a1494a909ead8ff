// The 24 solar terms.

#include "dialogue/report/date_facts.h"
#include "dialogue/report/dialogue_calendar.h"
#include "dialogue/report/gbk_names.h"
#include "dialogue/report/operations.h"
#include "dialogue/report/same_month.h"

namespace dialogue {

// The extern declaration in operations.h gives this constexpr array external linkage.
constexpr std::array<std::string_view, 24> SolarTermNames = gbk::Views(gbk_names::kSolarTermNames);

// CivilDay filters the fields before the change to sys_days, so 31 April returns 0 here, while the
// forms built on EncodeDate raise an error.
std::uint16_t GetSolarTermIndex(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  const auto date = CivilDay(year, month, day);
  return date ? static_cast<std::uint16_t>(
                    dialogue::tables::SolarTermOn(std::chrono::sys_days{*date}).value_or(0))
              : 0;
}

Text GetSolarTermName(TDateValue date) {
  return Text(TermText(dialogue::tables::SolarTermOn(DayOf(date))));
}

}  // namespace dialogue
