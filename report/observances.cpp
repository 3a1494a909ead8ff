// Gregorian observances.

#include <algorithm>

#include "report/gbk_names.h"
#include "report/operations.h"
#include "report/same_month.h"

namespace nongli {

namespace {

// Whether the month holds one of the core's movable observances (the second
// Sunday of May ...).
bool HasMovableObservance(int month) {
  return std::ranges::any_of(detail::kMovableObservances, [month](const auto& movable) {
    return static_cast<unsigned>(movable.month) == static_cast<unsigned>(month);
  });
}

}  // namespace

Text GetGregorianFestival(std::uint16_t day, TDateValue date) {
  const CivilDate d = DecodeDate(date);
  // In a month with a movable day the day is encoded, to find its weekday, so
  // a day the month lacks fails there; elsewhere it is only compared and
  // names nothing.
  if (HasMovableObservance(d.month)) static_cast<void>(EncodeDate(d.year, d.month, day));
  const auto civil = CivilDay(d.year, d.month, day);
  const std::optional<Observance> observance = civil ? ObservanceOn(*civil) : std::nullopt;
  if (!observance) return {};
  return Text(gbk_names::kObservanceNames[static_cast<std::size_t>(*observance)].View());
}

}  // namespace nongli
