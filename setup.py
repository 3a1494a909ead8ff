"""The compiled part of the Python package nongli: nongli._nongli, from the
bindings in python/ over the header-only library in include/ (the rest of the
package's description is pyproject.toml's).  Its version is the library's,
read from include/nongli/version.h."""

import pathlib
import re

from pybind11.setup_helpers import ParallelCompile, Pybind11Extension, build_ext
from setuptools import setup

here = pathlib.Path(__file__).resolve().parent
version = re.search(r'#define NONGLI_VERSION "([^"]+)"',
                    (here / "include/nongli/version.h").read_text(encoding="utf-8")).group(1)
# Every binding source (one per area of the calendar), not the listing
# program days.cpp, which the tests build.
sources = sorted(str(path.relative_to(here)) for path in (here / "python").glob("*.cpp")
                 if path.name != "days.cpp")

# The sources compiled side by side, 4 at a time unless NONGLI_BUILD_JOBS says.
ParallelCompile("NONGLI_BUILD_JOBS", default=4).install()

setup(
    version=version,
    ext_modules=[Pybind11Extension(
        "nongli._nongli", sources,
        include_dirs=["include"], cxx_std=20)],
    cmdclass={"build_ext": build_ext},
)
