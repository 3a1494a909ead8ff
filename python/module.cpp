// The Python module nongli._nongli, which the package nongli (nongli/
// __init__.py) re-exports: the calendar core with Python's types.  Dates are
// datetime.date, instants aware datetime.datetime in UTC; columns go through
// the kernels of columns.cpp.  Errors: ValueError for a value the calendar
// does not have or cannot take (saying which and why), TypeError for an
// argument of the wrong type.  Each area of the calendar binds its own
// functions, one Bind call each: a new area is one more file and one line.

#include <chrono>
#include <span>
#include <vector>

#include "almanac.h"
#include "bindings.h"
#include "nongli/batch.h"
#include "nongli/version.h"
#include "pickle_by_name.h"

namespace nongli_python {
namespace {

// The C++ column form alone on a column, for bench/python_bench.py: the
// fewest seconds of `repeats` conversions of the whole column into a
// LunarDate array, and a sum of the answers (so that none is left unmade).
py::tuple ColumnSeconds(const py::array& values, int repeats) {
  const py::array counts = py::module_::import("numpy")
                               .attr("ascontiguousarray")(values.attr("astype")("datetime64[D]"))
                               .attr("view")("int64");
  const auto n = static_cast<std::size_t>(counts.size());
  const std::span<const sys_days> in{static_cast<const sys_days*>(counts.data()), n};
  std::vector<nongli::LunarDate> out(n);
  double fewest = 0;
  long long sum = 0;
  for (int r = 0; r < repeats; ++r) {
    const auto start = std::chrono::steady_clock::now();
    nongli::ToLunar(in, out);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (r == 0 || took.count() < fewest) fewest = took.count();
    for (const nongli::LunarDate& date : out) sum += date.day;
  }
  return py::make_tuple(fewest, sum);
}

}  // namespace

void BindModule(py::module_& m) {
  m.attr("__version__") = NONGLI_VERSION;
  m.attr("FIRST_DAY") = DateOf(nongli::kFirstDay);
  m.attr("LAST_DAY") = DateOf(nongli::kLastDay);
  BindLunarDate(m);
  BindConversions(m);
  BindColumns(m);
  BindTerms(m);
  BindHolidays(m);
  // The almanac of the seasons, anniversaries and the pillars of a place.
  nongli::python::AddAlmanac(m);
  m.def("_column_seconds", &ColumnSeconds, py::arg("days"), py::arg("repeats"),
        "For the benchmark: the fewest seconds the C++ column form takes on a column.");
  PickleFunctionsByName(m);
}

}  // namespace nongli_python

PYBIND11_MODULE(_nongli, m) { nongli_python::BindModule(m); }
