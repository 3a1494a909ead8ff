// The clock as the dialogue sees it: a function giving the current local date
// and time, so that a run can be replayed at a fixed moment.
#pragma once

#include <functional>

#include "platform/date.h"

namespace nongli {

using Clock = std::function<TDateValue()>;

}  // namespace nongli
