#!/usr/bin/env bash
# Installs the calendar from a build folder into a fresh prefix and builds the
# examples against it twice, as another project would: with
# find_package(nongli) and with pkg-config.  Runs what it built.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
echo "installed: $(cd "$work/prefix" && find . -type f | sort | tr '\n' ' ')"

# A user's strictest warnings must not fire in the calendar's headers.
strict="-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast -Werror"
expected='2024-06-10: 甲辰年 五月初五 端午节'
check() {  # check PROGRAM_DIR HOW
  "$1/contract"
  "$1/library_queries"
  "$1/pillars"
  local seen
  seen=$("$1/lunar_date" 2024 6 10)
  if [[ "$seen" != "$expected" ]]; then
    echo "$2: lunar_date printed '$seen', not '$expected'" >&2
    exit 1
  fi
  echo "$2: the contract compiles and holds; lunar_date prints: $seen"
}

cmake -S examples -B "$work/cmake" -DCMAKE_PREFIX_PATH="$work/prefix" \
  -DCMAKE_CXX_FLAGS="$strict" >/dev/null
cmake --build "$work/cmake" >/dev/null
check "$work/cmake" "find_package(nongli)"

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
mkdir -p "$work/pc"
for program in contract library_queries pillars lunar_date; do
  # shellcheck disable=SC2046,SC2086  # the flags are words
  c++ $strict $(pkg-config --cflags nongli) "examples/$program.cpp" \
    -o "$work/pc/$program"
done
check "$work/pc" "pkg-config nongli $(pkg-config --modversion nongli)"
