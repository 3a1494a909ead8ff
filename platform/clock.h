// The local clock.  Only the program reads it; everything else takes the
// current date or year as an argument.
#pragma once

#include "platform/date.h"

namespace nongli {

// The current local date and time, to the millisecond.
[[nodiscard]] TDateValue Now();

}  // namespace nongli
