// The module's functions pickled by name, as Python's own are, so that a
// function handed to another process (a Dask worker, a multiprocessing pool)
// reaches it as `nongli.to_lunar` there.  pybind11's functions (before its
// 3.0) keep their C++ side in a capsule, which pickle cannot carry: it
// writes a function as getattr(capsule, name), and fails on the capsule.
// Here the capsules of this module's own functions, and those alone, are
// written as the module itself (imported again by its name on reading), so
// getattr(module, name) gives the function back.  Every other capsule is
// refused as before, or handed to a reducer registered earlier.

#ifndef NONGLI_PYTHON_PICKLE_BY_NAME_H_
#define NONGLI_PYTHON_PICKLE_BY_NAME_H_

#include <pybind11/eval.h>
#include <pybind11/pybind11.h>

inline void PickleFunctionsByName(pybind11::module_& m) {
  namespace py = pybind11;
  py::dict scope;
  scope["module"] = m;
  py::exec(R"(
import copyreg
import importlib
import types


def install(module):
    owned = {}
    for function in vars(module).values():
        capsule = getattr(function, "__self__", None)
        if isinstance(function, types.BuiltinFunctionType) and capsule is not module:
            owned[id(capsule)] = capsule
    if not owned:
        return
    kind = type(next(iter(owned.values())))
    earlier = copyreg.dispatch_table.get(kind)
    name = module.__name__

    def reduce(capsule):
        if owned.get(id(capsule)) is capsule:
            return importlib.import_module, (name,)
        if earlier is not None:
            return earlier(capsule)
        raise TypeError(f"cannot pickle {type(capsule).__name__!r} object")

    copyreg.dispatch_table[kind] = reduce


install(module)
)",
           scope);
}

#endif  // NONGLI_PYTHON_PICKLE_BY_NAME_H_
