#!/usr/bin/env bash
# What including the calendar costs the compiler: a translation unit that
# includes <nongli/lunar.h> (all a conversion needs) and calls ToLunar, and
# the same with the whole library, <nongli/calendar.h>, against the same unit
# without the calendar (the standard headers the calendar includes, and the
# same date arithmetic); and Korea's and Vietnam's calendars, each alone
# (<nongli/korea.h>, <nongli/vietnam.h>).  GCC, -O2, C++20.  The units are compiled in
# turn RUNS times (default 21); printed are the fewest CPU seconds (user +
# system) each took, and the differences.  The fewest, not the median: on a
# shared machine the same compilation takes anything from its own time to
# half as long again, as other work takes the processor, and that only ever
# adds.
#
#   bash bench/compile_cost.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
cxx=${CXX:-g++}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/without.cpp" <<'CPP'
#include <array>
#include <bit>
#include <chrono>
#include <compare>
#include <concepts>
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
for header in lunar calendar; do
  cat >"$work/$header.cpp" <<CPP
#include <nongli/$header.h>
int Answer(int y, unsigned m, unsigned d) {
  const std::chrono::sys_days day{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
  const auto lunar = nongli::ToLunar(day);
  return lunar ? lunar->day : 0;
}
CPP
done
# Korea's and Vietnam's calendars, each in its own header.
for country in korea vietnam; do
  cat >"$work/$country.cpp" <<CPP
#include <nongli/$country.h>
int Answer(int y, unsigned m, unsigned d) {
  const std::chrono::sys_days day{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
  const auto lunar = nongli::$country::ToLunar(day);
  return lunar ? lunar->day : 0;
}
CPP
done

# CPU seconds of one compilation.
seconds() {
  local TIMEFORMAT='%U %S'
  { time "$cxx" -std=c++20 -O2 -Iinclude -c "$work/$1.cpp" -o "$work/$1.o"; } 2>&1 |
    awk '{ print $1 + $2 }'
}
units=(without lunar calendar korea vietnam)
for ((i = 0; i < runs; ++i)); do
  for unit in "${units[@]}"; do seconds "$unit" >>"$work/$unit.times"; done
done
fewest() { sort -n "$work/$1.times" | head -n 1; }
without=$(fewest without)
lunar=$(fewest lunar)
calendar=$(fewest calendar)
printf 'compile time, CPU seconds, the fewest of %d runs in turn (%s -O2 -std=c++20):\n' "$runs" \
  "$("$cxx" -dumpfullversion)"
printf '  without the calendar                    %.3f s\n' "$without"
printf '  with <nongli/lunar.h>, calling ToLunar  %.3f s  (%+.3f s)\n' "$lunar" \
  "$(awk -v a="$lunar" -v b="$without" 'BEGIN { print a - b }')"
printf '  with <nongli/calendar.h>, the same      %.3f s  (%+.3f s)\n' "$calendar" \
  "$(awk -v a="$calendar" -v b="$without" 'BEGIN { print a - b }')"
korea=$(fewest korea)
vietnam=$(fewest vietnam)
printf '  with <nongli/korea.h>, korea::ToLunar   %.3f s  (%+.3f s)\n' "$korea" \
  "$(awk -v a="$korea" -v b="$without" 'BEGIN { print a - b }')"
printf '  with <nongli/vietnam.h>, the same       %.3f s  (%+.3f s)\n' "$vietnam" \
  "$(awk -v a="$vietnam" -v b="$without" 'BEGIN { print a - b }')"
