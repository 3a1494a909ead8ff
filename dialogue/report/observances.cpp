// Gregorian observances.

#include <chrono>

#include "dialogue/report/date_facts.h"
#include "dialogue/report/operations.h"
#include "dialogue/report/same_month.h"

namespace dialogue {

Text GetGregorianFestival(std::uint16_t day, TDateValue date) {
  const CivilDate d = DecodeDate(date);
  // In a month with a movable day the day is encoded, to find its weekday, so
  // a day the month lacks fails there; elsewhere it is only compared and
  // names nothing.
  if (HasMovableObservance(std::chrono::month{static_cast<unsigned>(d.month)}))
    static_cast<void>(EncodeDate(d.year, d.month, day));
  const auto civil = CivilDay(d.year, d.month, day);
  // By the rule alone, in any year (the library's ObservanceOn answers only
  // from the year each was first kept).
  const std::optional<Observance> observance = civil ? ObservanceRuleOn(*civil) : std::nullopt;
  return Text(ObservanceText(observance));
}

}  // namespace dialogue
