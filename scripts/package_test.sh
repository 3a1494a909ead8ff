#!/usr/bin/env bash
# Installs the calendar from a build folder into a fresh prefix and builds the
# examples against it as another project would: with find_package(nongli),
# with pkg-config, and with pkg-config and -fno-exceptions.  Runs what it
# built, lunar_date on good and bad arguments too.  Then the headers' own
# checks: the folder include/nongli copied alone compiles and runs; C++17 stops
# at exactly one error naming C++20 for every header; and pkg-config leaves
# the consumer's standard alone (-std=c++23 stays).  Last the SQLite
# extension installed by its component, where the build folder has it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "package test: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
echo "installed: $(cd "$work/prefix" && find . -type f | sort | tr '\n' ' ')"

# The core is exception-free: no header of it throws.  format.h alone, the
# bridge to std::format (not part of calendar.h), reports a bad format string as
# the standard asks, by std::format_error.
if grep -rnw throw "$work/prefix/include/nongli" --exclude=format.h; then
  fail "an installed header throws"
fi

# A user's strictest warnings must not fire in the calendar's headers.
strict="-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast -Werror"

# Each header stands alone, with the user's strictest warnings: it includes
# what it needs.
for header in "$work/prefix/include/nongli"/*.h; do
  name=$(basename "$header")
  printf '#include <nongli/%s>\nint main() {}\n' "$name" >"$work/alone.cpp"
  # shellcheck disable=SC2086
  c++ -std=c++20 $strict -I"$work/prefix/include" -fsyntax-only "$work/alone.cpp" ||
    fail "nongli/$name does not compile alone"
done
echo "each header compiles alone: $(cd "$work/prefix/include/nongli" && echo *.h)"

# The folder include/nongli, copied anywhere with nothing else (no build
# folder, no install), is the whole library: a program including every header
# and the version compiles against the copy alone and runs; the install holds
# the same files; the version is the project's.
mkdir -p "$work/copy"
cp -R include/nongli "$work/copy/"
{
  for header in "$work/copy/nongli"/*.h; do printf '#include <nongli/%s>\n' "${header##*/}"; done
  printf '#include <nongli/version.h>\n#include <cstdio>\n'
  printf 'int main() { std::puts(NONGLI_VERSION); return nongli::YearName(2024) == "甲辰" ? 0 : 1; }\n'
} >"$work/copy.cpp"
# shellcheck disable=SC2086
c++ -std=c++20 $strict -I"$work/copy" "$work/copy.cpp" -o "$work/copy-program" ||
  fail "a copy of include/nongli does not compile alone"
copy_version=$("$work/copy-program") || fail "the program on a copy of include/nongli failed"
project_version=$(sed -n 's/^project(nongli VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ "$copy_version" == "$project_version" ]] ||
  fail "a copy of include/nongli says version '$copy_version', the project $project_version"
diff -r "$work/copy/nongli" "$work/prefix/include/nongli" >&2 ||
  fail "the installed headers are not the folder include/nongli"
echo "a copy of include/nongli alone: every header and the version ($copy_version) compile and run"

# lunar_date ARGS... -> exit status, standard output and standard error.
run_lunar_date() {  # run_lunar_date PROGRAM STATUS OUT ERR ARGS...
  local program=$1 status=$2 out=$3 err=$4
  shift 4
  local seen_status=0 seen_out seen_err
  seen_out=$("$program" "$@" 2>"$work/err") || seen_status=$?
  seen_err=$(cat "$work/err")
  if [[ $seen_status != "$status" || "$seen_out" != "$out" || "$seen_err" != "$err" ]]; then
    fail "lunar_date $* gave status $seen_status, output '$seen_out', errors '$seen_err';" \
      "expected $status, '$out', '$err'"
  fi
}

check() {  # check PROGRAM_DIR HOW
  local dir=$1
  "$dir/contract"
  "$dir/library_queries"
  "$dir/pillars"
  local p=$dir/lunar_date
  local range="the calendar runs from 1900-01-01 to 2200-12-31"
  run_lunar_date "$p" 0 '2024-06-10: 甲辰年 五月初五 端午节' '' 2024 6 10
  run_lunar_date "$p" 0 '2033-12-22: 癸丑年 闰冬月初一' '' 2033 12 22
  run_lunar_date "$p" 2 '' "usage: $p YEAR MONTH DAY (as in 2024 6 10)" 2024 6
  run_lunar_date "$p" 2 '' "$p: the month is not from 1 to 12: 257" 2024 257 10
  run_lunar_date "$p" 2 '' "$p: the year is not a whole number: '2024abc'" 2024abc 6 10
  run_lunar_date "$p" 2 '' "$p: the year is not a whole number: 'abc'" abc 6 10
  run_lunar_date "$p" 2 '' "$p: the day is not a whole number: ''" 2024 6 ''
  run_lunar_date "$p" 2 '' "$p: the month is not a whole number: '+6'" 2024 +6 10
  run_lunar_date "$p" 2 '' "$p: the day is not from 1 to 31: 0" 2024 6 0
  run_lunar_date "$p" 2 '' "$p: 2023-02-29 is not a date" 2023 2 29
  run_lunar_date "$p" 1 '' "$p: no lunar date for 1899-12-31: $range" 1899 12 31
  run_lunar_date "$p" 1 '' "$p: no lunar date for 2201-01-01: $range" 2201 1 1
  run_lunar_date "$p" 1 '' "$p: no lunar date in the year 99999999999: $range" 99999999999 1 1
  echo "$2: the contract compiles and holds; lunar_date answers and refuses as it should"
}

cmake -S examples -B "$work/cmake" -DCMAKE_PREFIX_PATH="$work/prefix" \
  -DCMAKE_CXX_FLAGS="$strict" >/dev/null
cmake --build "$work/cmake" >/dev/null
check "$work/cmake" "find_package(nongli)"

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
cflags=$(pkg-config --cflags nongli)
if [[ " $cflags " == *" -std="* ]]; then
  fail "pkg-config --cflags nongli names a standard: $cflags"
fi
for variant in pc pc-no-exceptions; do
  extra=""
  [[ $variant == pc-no-exceptions ]] && extra="-fno-exceptions"
  mkdir -p "$work/$variant"
  for program in contract library_queries pillars lunar_date; do
    # shellcheck disable=SC2086  # the flags are words
    c++ -std=c++20 $strict $extra $cflags "examples/$program.cpp" -o "$work/$variant/$program"
  done
  check "$work/$variant" "pkg-config nongli $(pkg-config --modversion nongli) ${extra:-with exceptions}"
done

# Before C++20 each header says so, once, and nothing else fails: calendar.h
# and every other header alone give exactly one error, naming C++20 (version.h, macros
# only, compiles in any standard).
for header in "$work/prefix/include/nongli"/*.h; do
  name=${header##*/}
  [[ $name == version.h ]] && continue
  printf '#include <nongli/%s>\nint main() {}\n' "$name" >"$work/old.cpp"
  # shellcheck disable=SC2086
  if c++ -std=c++17 $cflags -c "$work/old.cpp" -o "$work/old.o" 2>"$work/old.log"; then
    fail "nongli/$name compiled as C++17"
  fi
  # The compiler's error lines ("file:line:column: error: ..."), not its quotes
  # of the source.
  errors=$(grep -E 'error:' "$work/old.log" || true)
  if [[ $(grep -c . <<<"$errors") != 1 || "$errors" != *C++20* ]]; then
    cat "$work/old.log" >&2
    fail "C++17 with nongli/$name: not exactly one error naming C++20"
  fi
done
echo "C++17: one error for each header: ${errors#*error: }"

# The consumer's standard stays: C++23 where the compiler has it.
if c++ -std=c++23 -fsyntax-only -x c++ /dev/null 2>/dev/null; then
  printf '#include <nongli/calendar.h>\nstatic_assert(__cplusplus > 202002L);\nint main() { return nongli::YearName(2024).empty() ? 1 : 0; }\n' \
    >"$work/new.cpp"
  # shellcheck disable=SC2086
  c++ $strict $cflags -std=c++23 "$work/new.cpp" -o "$work/new" || fail "C++23 with pkg-config's flags failed"
  "$work/new"
  echo "C++23: pkg-config's flags keep the consumer's standard"
else
  echo "C++23: the compiler has none; not checked"
fi

# The SQLite extension by its component, where the build folder has it:
# nongli.so alone, into the prefix's libdir/sqlite3, and the sqlite3 shell
# loads it from there (2025-01-28, 除夕, a day off of 春节).
if grep -qx 'NONGLI_SQLITE:BOOL=ON' "$build/CMakeCache.txt" && command -v sqlite3 >/dev/null; then
  libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
  cmake --install "$build" --component sqlite --prefix "$work/sqlite" >/dev/null
  installed=$(cd "$work/sqlite" && find . -type f -printf '%P\n')
  [[ "$installed" == "$libdir/sqlite3/nongli.so" ]] ||
    fail "--component sqlite installed '$installed', not $libdir/sqlite3/nongli.so"
  answer=$(sqlite3 -cmd ".load $work/sqlite/$libdir/sqlite3/nongli" :memory: \
    "SELECT nongli_holiday('2025-01-28'), nongli_lunar('2024-02-10')") ||
    fail "sqlite3 could not load the installed extension"
  [[ "$answer" == "春节|2024-01-01" ]] || fail "the installed SQLite extension answered '$answer'"
  echo "SQLite: --component sqlite installs $libdir/sqlite3/nongli.so alone; sqlite3 loads it: $answer"
fi
