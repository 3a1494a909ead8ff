#!/usr/bin/env bash
# The optional parts' configure errors name the Debian packages they need,
# and run.sh's configure (scripts/configure_programs.sh) still configures the
# programs in a build folder whose earlier configure failed that way.  A
# part's dependency is made missing by its cache entry: an empty one is
# taken as given and not searched for, an interpreter that does not exist
# finds no Python.
#   bash tests/configure_programs_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
# part option:cache-entry packages
cases=("python NONGLI_PYTHON=ON:Python3_EXECUTABLE=$work/no/python3 python3-dev python3-pybind11 python3-numpy"
       "sqlite NONGLI_SQLITE=ON:SQLite3_INCLUDE_DIR= libsqlite3-dev"
       "postgresql NONGLI_POSTGRESQL=ON:NONGLI_PG_CONFIG= postgresql-server-dev-15")
for case in "${cases[@]}"; do
  read -r part settings packages <<<"$case"
  build=$work/$part
  args=()
  IFS=: read -ra entries <<<"$settings"
  for entry in "${entries[@]}"; do args+=("-D$entry"); done
  if cmake -S . -B "$build" "${args[@]}" >"$work/$part.log" 2>&1; then
    echo "FAIL $part: the configure with ${settings//:/ } succeeded"
    status=1
    continue
  fi
  if ! tr -s ' \n' ' ' <"$work/$part.log" | grep -qF "apt-get install $packages"; then
    echo "FAIL $part: the configure error does not name $packages:"
    cat "$work/$part.log"
    status=1
  fi
done

# The Python case's folder, as run.sh finds it: configured again for the programs.
source scripts/configure_programs.sh
if ! configure_programs "$work/python" 2>"$work/again.log" >&2; then
  echo "FAIL: configure_programs did not configure over the failed configure:"
  cat "$work/again.log"
  status=1
elif ! grep -q '^NONGLI_PYTHON:BOOL=OFF$' "$work/python/CMakeCache.txt" ||
     ! cmake --build "$work/python" --target help >"$work/targets" ||
     ! grep -qx '\.\.\. nongli-cal' "$work/targets"; then
  echo "FAIL: the folder configured again has no nongli-cal or keeps the Python module on"
  status=1
elif ! grep -q 'python3-dev python3-pybind11 python3-numpy' "$work/again.log"; then
  echo "FAIL: configure_programs does not show why the earlier configure failed:"
  cat "$work/again.log"
  status=1
fi
((status == 0)) && echo "configure_programs: every optional part's error names its packages"
exit "$status"
