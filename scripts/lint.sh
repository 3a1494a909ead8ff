#!/usr/bin/env bash
# clang-format and clang-tidy over every C++ file of the tree; fails on any
# finding.  Needs clang, clang-format, clang-tidy and the test packages.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"
# A configuration with clang, every target included, for the compile commands.
CXX=clang++ cmake -S . -B build-tidy -DNONGLI_BUILD_FUZZ=ON -DNONGLI_REQUIRE_TEST_TOOLS=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
git ls-files '*.cpp' | xargs -P "$(nproc)" -n 4 clang-tidy -p build-tidy --quiet
echo "lint: clean"
