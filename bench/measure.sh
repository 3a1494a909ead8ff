#!/usr/bin/env bash
# Measures the figures the README quotes and writes them to bench/figures.md,
# which the README holds word for word (scripts/check_readme.py compares).
# Needs Google Benchmark, ICU and hyperfine (Debian: libbenchmark-dev
# libicu-dev hyperfine), and for the SQL functions' figures SQLite and
# PostgreSQL 15 (libsqlite3-dev sqlite3 postgresql-15
# postgresql-server-dev-15), and for the Python module's figures
# (bench/python_bench.py) python3-dev python3-pybind11 python3-numpy; takes
# about four minutes.  Absolute figures are the
# machine's own; ratios are measured within one run.
#
#   bash bench/measure.sh
set -euo pipefail
cd "$(dirname "$0")/.."
out=bench/figures.md
build=build-release

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DNONGLI_BUILD_TESTS=OFF \
  -DNONGLI_BUILD_EXAMPLES=OFF -DNONGLI_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
cmake --build "$build" -j "$(nproc)" --target nongli_bench print_line nongli_python >/dev/null
# The program alone, from clean, as the build-and-run command builds it.
cmake --build "$build" --target clean >/dev/null
start=$(date +%s.%N)
cmake --build "$build" -j "$(nproc)" --target nongli >/dev/null
build_seconds=$(awk -v a="$(date +%s.%N)" -v b="$start" 'BEGIN { printf "%.1f", a - b }')
cmake --build "$build" -j "$(nproc)" --target nongli_bench print_line nongli_python >/dev/null

# Each benchmark five times, the repetitions interleaved at random; the
# ratios are of medians.
table=$("$build/bench/nongli_bench" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  2>/dev/null | sed -n '/^| over all/,$p')
python_table=$(PYTHONPATH="$build/python" /usr/bin/python3 bench/python_bench.py)
compile=$(bash bench/compile_cost.sh)
printf '2013\n5\n21\n\n\n' >"$build/bench/input.txt"
# A run takes about a millisecond, as long as the shell hyperfine subtracts
# varies: each command runs the program 100 times, one after another.
runs100() { printf 'for i in $(seq 100); do %s < %s > /dev/null; done' "$1" "$build/bench/input.txt"; }
hyperfine --warmup 3 --runs 30 --style none --export-markdown "$build/bench/startup.md" \
  "$(runs100 "$build/bench/print_line")" "$(runs100 "$build/nongli")" >/dev/null
startup=$(cat "$build/bench/startup.md")
# The SQL functions in SQLite and PostgreSQL (bench/sql_bench.sh).
sql=$(bash bench/sql_bench.sh "$build")

{
  printf 'Measured by `bash bench/measure.sh` on %s: %s, %s cores, %s. ' \
    "$(date -u +%Y-%m-%d)" "$(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -1)" \
    "$(nproc)" "$(g++ --version | head -1)"
  printf 'The absolute figures are this machine'"'"'s; each ratio is measured in one run.\n\n'
  printf '%s\n\n' "$table"
  printf 'The Python module on the same days (`bench/python_bench.py`, the fewest seconds of several runs):\n\n'
  printf '%s\n\n' "$python_table"
  printf 'Including the calendar (`bash bench/compile_cost.sh`, %s):\n\n' "the same unit without it as the base"
  printf '```\n%s\n```\n\n' "$compile"
  printf 'The dialogue program built alone, from clean, Release: %s s.\n\n' "$build_seconds"
  printf 'The dialogue fed a date on a pipe 100 times, against a program that only prints a line (`hyperfine`; a run is a hundredth of the time):\n\n'
  printf '%s\n' "$startup"
  printf '\n%s\n' "$sql"
} >"$out"
echo "wrote $out"
