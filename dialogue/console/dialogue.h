// The dialogue: three prompts, the date report, a wait, the listing of the
// coming days, a second wait.
#pragma once

#include <cstdint>
#include <string_view>
#include "dialogue/library.h"

#include "dialogue/runtime/clock.h"
#include "dialogue/runtime/console_io.h"
#include "dialogue/runtime/locale_dates.h"

namespace dialogue {

struct Console {
  ConsoleReader& in;
  ConsoleWriter& out;
  const LocaleDateSettings& dates;
  Clock clock;
};

// Writes the prompt, reads one integer and discards the rest of its line, then
// raises the input error the read recorded, if any.
std::int32_t AskNumber(Console& console, std::string_view prompt);

// Today and the following seven days: each row the date in the short date
// pattern, four blanks and the lunar date name.
void PrintComingDays(Console& console);

// The whole run; an error that ends it is raised to the caller.
void RunDialogue(Console& console);

}  // namespace dialogue
