#!/usr/bin/env bash
# clang-format over every C++ file of the tree, and clang-tidy over every C++
# unit the build compiles; fails on any finding.  Needs clang, clang-format,
# clang-tidy and the test packages, and a git checkout.
#
#   bash scripts/lint.sh [BUILD]
#
# BUILD is a clang tree whose compile_commands.json lists the units, compile
# options and all (default build-clang/, the test command's clang tree; it is
# configured here if it has none).  clang-tidy reads .clang-tidy: the whole
# set for the library's users (programs, layers, generator, fuzz targets,
# benchmarks, examples) and tests/.clang-tidy, a lighter one, for the tests;
# the headers are checked through the units that include them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-clang}
# The contract examples are the library's promises word for word, kept as written.
mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.inc' ':!examples/contract.cpp' ':!examples/library_queries.cpp' ':!examples/pillars.cpp')
clang-format --dry-run --Werror "${sources[@]}"

if [[ ! -f "$build/compile_commands.json" ]]; then
  CXX=clang++ cmake -S . -B "$build" -DNONGLI_BUILD_FUZZ=ON -DNONGLI_REQUIRE_TEST_TOOLS=ON >/dev/null
fi
# The units of the compile database inside this tree (each once), the
# analyzer's first: they take the longest.
mapfile -t units < <(python3 - "$build/compile_commands.json" <<'PY'
import json, os, sys
root = os.getcwd()
unlinted = {"examples/contract.cpp", "examples/library_queries.cpp", "examples/pillars.cpp"}
units = set()
for entry in json.load(open(sys.argv[1])):
    path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
    if not path.startswith("..") and not path.startswith("build") and path not in unlinted:
        units.add(path)
for path in sorted(units, key=lambda p: (p.startswith("tests/"), p)):
    print(path)
PY
)
if ((${#units[@]} == 0)); then
  echo "lint: no units in $build/compile_commands.json"
  exit 1
fi
# clang-tidy counts the warnings it was told to leave out ("N warnings
# generated."); only its findings are shown.
status=0
printf '%s\n' "${units[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet \
  >"$build/clang-tidy.log" 2>&1 || status=$?
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$build/clang-tidy.log" || true
if ((status != 0)); then
  echo "lint: clang-tidy found problems"
  exit 1
fi
echo "lint: clean (${#units[@]} units)"
