// Gregorian observances.

#include "report/gbk_names.h"
#include "report/operations.h"
#include "report/same_month.h"

namespace nongli {

Text GetGregorianFestival(std::int32_t day, TDateValue date) {
  const CivilDate d = DecodeDate(date);
  // In the months with a movable day the day is encoded, so a day the month
  // lacks fails there; elsewhere it is only compared and names nothing.
  constexpr int kMay = 5;
  constexpr int kJune = 6;
  constexpr int kNovember = 11;
  if (d.month == kMay || d.month == kJune || d.month == kNovember) {
    static_cast<void>(EncodeDate(d.year, d.month, day));
  }
  const auto civil = CivilDay(d.year, d.month, day);
  const std::optional<Observance> observance = civil ? ObservanceOn(*civil) : std::nullopt;
  if (!observance) return {};
  return Text(gbk_names::kObservanceNames[static_cast<std::size_t>(*observance)].View());
}

}  // namespace nongli
