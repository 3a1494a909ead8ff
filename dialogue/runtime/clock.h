// The local clock.  Only the program reads it; everything else takes the
// current date or year as an argument.
#pragma once

#include <functional>
#include "dialogue/library.h"

#include "dialogue/runtime/date.h"

namespace dialogue {

// The clock as the program sees it: a function giving the current local date
// and time, so that a run can be replayed at a fixed moment.
using Clock = std::function<TDateValue()>;

// The current local date and time, to the millisecond.
[[nodiscard]] TDateValue Now();

}  // namespace dialogue
