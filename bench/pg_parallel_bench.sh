#!/usr/bin/env bash
# The lunar-date column in PostgreSQL's parallel query: over a table of
# 10,000,000 dates (1900..2200 over and over), count(nongli_lunar(d)) with
# 0, 2 and 4 parallel workers, beside count(d), the scan alone, with as
# many.  Each query runs once to warm the cache, then five times in turn with
# the others; the figures are the medians, and EXPLAIN ANALYZE says how many
# workers each plan launched.  The server is one of its own on a private
# socket (as bench/sql_bench.sh runs it), the table in its shared buffers.
# Prints a Markdown table on standard output (docs/scale.md quotes it).  Needs
# postgresql-15 and postgresql-server-dev-15; run as root, the server runs as
# the user postgres.
#
#   bash bench/pg_parallel_bench.sh [BUILD] [ROWS]     (default build-release, 10000000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
rows=${2:-10000000}
runs=5

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DNONGLI_POSTGRESQL=ON >/dev/null
cmake --build "$build" -j 4 --target nongli_postgresql >/dev/null
work=$(mktemp -d)
chmod 755 "$work"
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --component postgresql >/dev/null
chmod -R a+rX "$stage"

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

source bench/pg_server.sh
start_pg_server -c shared_buffers=1GB -c max_worker_processes=8 -c max_parallel_workers=8
export PGHOST=$work
psql=(psql -X -q -A -t -v ON_ERROR_STOP=1 -U postgres -d postgres)

# The planner is left to choose a parallel plan whenever workers are allowed
# (its costs of starting them set to nothing), with as many as allowed.
settings() {
  printf 'SET max_parallel_workers_per_gather = %s; SET parallel_setup_cost = 0; ' "$1"
  printf 'SET parallel_tuple_cost = 0; SET jit = off;\n'
}
"${psql[@]}" >/dev/null <<SQL
CREATE EXTENSION nongli;
CREATE TABLE t AS SELECT date '1900-01-01' + (i % 109938) AS d FROM generate_series(0, $rows - 1) AS i;
ALTER TABLE t SET (parallel_workers = 4);
VACUUM ANALYZE t;
CREATE EXTENSION IF NOT EXISTS pg_prewarm;
SELECT pg_prewarm('t');
SQL

queries=("count(nongli_lunar(d))" "count(d)")
workers=(0 2 4)
# every query under every setting once
each() {
  for w in "${workers[@]}"; do
    settings "$w"
    for q in "${queries[@]}"; do echo "SELECT $q FROM t;"; done
  done
}
# Once to warm the cache and the server's workers, then the runs, timed.
each | "${psql[@]}" >"$work/warm"
{
  echo '\timing on'
  for _ in $(seq "$runs"); do each; done
} | "${psql[@]}" >"$work/out"
[[ $(grep -c "^$rows\$" "$work/out") == $((runs * ${#workers[@]} * ${#queries[@]})) ]] ||
  { cat "$work/out" >&2; exit 1; }
# psql prints a query's answer, then its time (and a time alone for each SET).
times=$(awk '/^[0-9]+$/ { want = 1; next } want && /^Time:/ { print $2; want = 0 }' "$work/out")
# How many workers the plan launched (none named: 0).
launched() {
  local n
  n=$({ settings "$1"; echo "EXPLAIN (ANALYZE, COSTS OFF) SELECT count(nongli_lunar(d)) FROM t;"; } |
    "${psql[@]}" | sed -n 's/.*Workers Launched: \([0-9]*\).*/\1/p' | head -1)
  echo "${n:-0}"
}
version=$("${psql[@]}" -c "SHOW server_version")

printf 'PostgreSQL %s, a table of %s dates in shared buffers (`bash bench/pg_parallel_bench.sh`, ' \
  "${version%% *}" "$rows"
printf 'the median of %s runs each; %s cores, load average %s at the end):\n\n' "$runs" "$(nproc)" \
  "$(cut -d' ' -f1 /proc/loadavg)"
printf '| parallel workers allowed (launched) | `count(nongli_lunar(d))` | a date | `count(d)`, the scan | the function a date, beyond the scan | speed against 0 workers |\n'
printf '|---|---|---|---|---|---|\n'
base=""
for i in "${!workers[@]}"; do
  w=${workers[$i]}
  # The times of this setting: query k of setting i in each run.
  per_run=$((${#workers[@]} * ${#queries[@]}))
  lunar=$(awk -v p="$per_run" -v k=$((i * 2 + 1)) 'NR % p == k % p' <<<"$times" | median)
  scan=$(awk -v p="$per_run" -v k=$((i * 2 + 2)) 'NR % p == k % p' <<<"$times" | median)
  [[ -n $base ]] || base=$lunar
  printf '| %s (%s) | %.0f ms | %.1f ns | %.0f ms | %.1f ns | %.2f× |\n' "$w" "$(launched "$w")" \
    "$lunar" "$(awk -v t="$lunar" -v n="$rows" 'BEGIN { print t * 1e6 / n }')" "$scan" \
    "$(awk -v t="$lunar" -v s="$scan" -v n="$rows" 'BEGIN { print (t - s) * 1e6 / n }')" \
    "$(awk -v a="$base" -v b="$lunar" 'BEGIN { print a / b }')"
done
