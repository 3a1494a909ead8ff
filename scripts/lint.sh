#!/usr/bin/env bash
# clang-format and clang-tidy over every C++ file of the tree; fails on any
# finding.  Needs clang, clang-format, clang-tidy and the test packages.
set -euo pipefail
cd "$(dirname "$0")/.."
# The contract examples are the library's promises word for word, kept as written.
mapfile -t sources < <(git ls-files '*.cpp' '*.h' ':!examples/contract.cpp' ':!examples/library_queries.cpp' ':!examples/pillars.cpp')
clang-format --dry-run --Werror "${sources[@]}"
# A configuration with clang, every target included, for the compile commands.
CXX=clang++ cmake -S . -B build-tidy -DNONGLI_BUILD_FUZZ=ON -DNONGLI_BUILD_BENCH=ON -DNONGLI_REQUIRE_TEST_TOOLS=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# clang-tidy counts the warnings it was told to leave out ("N warnings
# generated."); only its findings are shown.
status=0
git ls-files '*.cpp' ':!examples/contract.cpp' ':!examples/library_queries.cpp' ':!examples/pillars.cpp' | xargs -P "$(nproc)" -n 4 clang-tidy -p build-tidy --quiet \
  >build-tidy/clang-tidy.log 2>&1 || status=$?
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' build-tidy/clang-tidy.log || true
if ((status != 0)); then
  echo "lint: clang-tidy found problems"
  exit 1
fi
echo "lint: clean"
