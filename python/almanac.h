// The almanac of the seasons, lunar anniversaries and the pillars of a place
// in the Python module (python/almanac.cpp), added to it by one call.
#pragma once

#include <pybind11/pybind11.h>

namespace nongli::python {

void AddAlmanac(pybind11::module_& m);

}  // namespace nongli::python
