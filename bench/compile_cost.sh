#!/usr/bin/env bash
# What including the calendar costs the compiler: one translation unit that
# includes <nongli/calendar.h> and calls ToLunar, against the same unit
# without the calendar (the standard headers the calendar includes, and the
# same date arithmetic).  GCC, -O2, C++20; each compiled RUNS times (default
# 15), the median wall time of each and the difference printed.
#
#   bash bench/compile_cost.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
cxx=${CXX:-g++}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/without.cpp" <<'CPP'
#include <array>
#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>
int Answer(int y, unsigned m, unsigned d) {
  const std::chrono::sys_days day{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
  return static_cast<int>(day.time_since_epoch().count());
}
CPP
cat >"$work/with.cpp" <<'CPP'
#include <nongli/calendar.h>
int Answer(int y, unsigned m, unsigned d) {
  const std::chrono::sys_days day{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
  const auto lunar = nongli::ToLunar(day);
  return lunar ? lunar->day : 0;
}
CPP

# Median wall seconds of compiling a unit RUNS times.
median() {
  local unit=$1 times=()
  for ((i = 0; i < runs; ++i)); do
    local start end
    start=$(date +%s.%N)
    "$cxx" -std=c++20 -O2 -Iinclude -c "$work/$unit.cpp" -o "$work/$unit.o"
    end=$(date +%s.%N)
    times+=("$(awk -v a="$end" -v b="$start" 'BEGIN { print a - b }')")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'
}

without=$(median without)
with=$(median with)
printf 'compile time, median of %d runs (%s -O2 -std=c++20):\n' "$runs" "$("$cxx" -dumpfullversion)"
printf '  without the calendar  %.3f s\n' "$without"
printf '  with the calendar     %.3f s\n' "$with"
printf '  the calendar costs    %+.3f s\n' "$(awk -v a="$with" -v b="$without" 'BEGIN { print a - b }')"
