// Test helper: the dialogue's dates written as year, month, day.
#pragma once

#include "dialogue/runtime/date.h"

namespace nongli::test {

inline dialogue::TDateValue D(int year, int month, int day) {
  return dialogue::DateValueOf(std::chrono::year{year} / month / day);
}

}  // namespace nongli::test
