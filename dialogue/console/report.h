// The 24-line date report.
#pragma once

#include <cstdint>
#include "dialogue/library.h"

#include "dialogue/runtime/clock.h"
#include "dialogue/runtime/console_io.h"
#include "dialogue/runtime/locale_dates.h"

namespace dialogue {

// Writes the report of the entered date: each line the answer of one calendar
// operation, lines 1 to 23 ending in CR LF, line 24 flushed without one.
void PrintDateReport(ConsoleWriter& out, const LocaleDateSettings& dates, const Clock& clock,
                     TDateValue date, std::uint16_t year, std::uint16_t month, std::uint16_t day);

}  // namespace dialogue
