#!/usr/bin/env bash
# The Python package as a user installs it, offline, with Debian 12's
# packages alone: `python3 -m build --no-isolation` (a source distribution,
# then a wheel built from it) and `pip install --no-build-isolation .` into a
# virtual environment.  Then, from the installed package: its version is the
# library's (nongli.__version__ and the metadata), its stubs and py.typed are
# where type checkers find them (mypy --strict on a user's file), stubtest
# finds the stubs true to the module, and pip uninstalls it.
# Usage: python_package_test.sh SOURCE_DIR [PYTHON]
set -euo pipefail
source_dir=$(cd "$1" && pwd)
python=${2:-/usr/bin/python3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of what the package is built from, so the checkout stays as it was.
mkdir "$work/src"
cp -r "$source_dir"/{include,python,pyproject.toml,setup.py,setup.cfg,MANIFEST.in,README.md,LICENSE} \
  "$work/src/"
rm -rf "$work/src/python/tests"
version=$(sed -n 's/^#define NONGLI_VERSION "\(.*\)"$/\1/p' "$source_dir/include/nongli/version.h")

(cd "$work/src" && "$python" -m build --no-isolation --outdir "$work/dist" . >"$work/build.log" 2>&1) ||
  { cat "$work/build.log"; exit 1; }
ls "$work/dist/nongli-$version.tar.gz" "$work/dist/nongli-$version"-*.whl >/dev/null

"$python" -m venv --system-site-packages "$work/venv"
venv_python=$work/venv/bin/python3
(cd "$work/src" && "$venv_python" -m pip install --no-build-isolation --no-index -q .) ||
  exit 1

cd "$work"
"$venv_python" - "$version" <<'PY'
import importlib.metadata
import os
import sys

import nongli

version = sys.argv[1]
assert nongli.__version__ == version, (nongli.__version__, version)
assert importlib.metadata.version("nongli") == version
folder = os.path.dirname(nongli.__file__)
assert "site-packages" in folder, folder
for name in ("__init__.pyi", "py.typed"):
    assert os.path.isfile(os.path.join(folder, name)), name
print("installed", nongli.__version__, "in", folder)
PY
cat >"$work/user.py" <<'PY'
import datetime

import numpy as np

import nongli

lunar: nongli.LunarDate = nongli.to_lunar(datetime.date(2024, 2, 10))
day: datetime.date = nongli.to_gregorian(2023, 2, 1, leap=True)
again: datetime.date = nongli.to_gregorian(lunar, calendar="korean")
column = nongli.to_lunar(np.array(["2024-02-10"], dtype="datetime64[D]"))
work: bool | None = nongli.is_workday(datetime.date(2025, 1, 26))
leap: int | None = nongli.leap_month(2023)
months: list[tuple[int, bool, int]] = nongli.month_lengths(2023)
print(nongli.__version__, lunar.text(), day, again, column.shape, work, leap, months[0])
PY
"$venv_python" -m mypy --strict --no-incremental "$work/user.py"
# A mistake in the user's file is found through the stubs.
echo 'wrong: str = nongli.leap_month(2023)' >>"$work/user.py"
if "$venv_python" -m mypy --strict --no-incremental "$work/user.py" >/dev/null; then
  echo "mypy found no fault in a user's file assigning int | None to str" >&2
  exit 1
fi
"$venv_python" -m mypy.stubtest --allowlist "$source_dir/python/stubtest-allowlist.txt" nongli
"$venv_python" -m pip uninstall -y -q nongli
if "$venv_python" -c 'import nongli' 2>/dev/null; then
  echo "nongli still imports after pip uninstall" >&2
  exit 1
fi
echo "the package: built, installed, typed and uninstalled"
