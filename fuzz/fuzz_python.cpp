// The Python module's conversions, embedded: an interpreter of our own runs
// fuzz_python.py's one(data) on every input, over the module's bindings
// compiled into this program (sanitized and covered as the rest), with
// Debian's NumPy and pandas.  Every hostile value must give an answer or a
// TypeError or ValueError; any other exception (a RuntimeError from the
// binding, an assertion of one()'s that the answers agree) stops the run.

#include <pybind11/embed.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bindings.h"

namespace py = pybind11;

PYBIND11_EMBEDDED_MODULE(_nongli_fuzz, m) { nongli_python::BindModule(m); }

namespace {

py::object& One() {
  static py::object one;
  return one;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The interpreter lives as long as the process: libFuzzer ends it by exit().
  static py::scoped_interpreter interpreter{false};
  py::module_ sys = py::module_::import("sys");
  // The package's Python from the source tree, its compiled part this program's.
  sys.attr("path").attr("insert")(0, NONGLI_PYTHON_SOURCE_DIR);
  sys.attr("path").attr("insert")(0, NONGLI_FUZZ_SOURCE_DIR);
  sys.attr("modules")["nongli._nongli"] = py::module_::import("_nongli_fuzz");
  One() = py::module_::import("fuzz_python").attr("one");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    One()(py::bytes(reinterpret_cast<const char*>(data), size));
  } catch (py::error_already_set& error) {
    (void)std::fprintf(stderr, "fuzz_python: %s\n", error.what());
    std::abort();
  }
  return 0;
}
