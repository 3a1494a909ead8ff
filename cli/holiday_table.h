// The holidays nongli-cal answers from: the compiled data, or the compiled
// data with a holiday file read over it (--holidays=FILE, NONGLI_HOLIDAYS),
// chosen once before anything is written.
#pragma once

#include <optional>
#include <string>

#include "nongli/holiday_file.h"

namespace nongli::cli {

[[nodiscard]] const HolidayTable& Holidays() noexcept;
void UseHolidays(const HolidayTable& table);

// Reads and uses the holiday file at `path`: nothing on success, else the
// one-line message (without the program's name): "FILE:LINE: fault", or
// "cannot read FILE: reason".  On a fault nothing changes.
[[nodiscard]] std::optional<std::string> ReadHolidayFile(const std::string& path);

}  // namespace nongli::cli
