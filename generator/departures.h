// Where the dialogue's compiled tables depart from the calendar computed from
// the sky, as the header the dialogue's layer reads
// (dialogue/report/compiled_departures.h).
#pragma once

#include <string>

#include "calendar_build.h"

namespace nongli::generator {

// The header: the stretches of days whose lunar date the compiled lunar table
// gives otherwise than `calendar`, and the solar terms whose day the compiled
// term table gives otherwise, 1901..2050.
std::string CompiledDeparturesHeader(const Calendar& calendar);

}  // namespace nongli::generator
