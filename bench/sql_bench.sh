#!/usr/bin/env bash
# The SQL functions' speed in the databases themselves: over a table of
# 1,000,000 dates (1900..2200 over and over), nongli_lunar against the
# database's own text of a date, in the same session: PostgreSQL's d::text,
# SQLite's date(d) (which reads and writes the date again).  Each query is
# run once to warm the cache, then five times in turn with the other; the
# figures are the medians.  PostgreSQL runs in a server of its own on a
# private socket, without parallel workers.  Prints a Markdown section on
# standard output (bench/measure.sh puts it in bench/figures.md).  Needs
# libsqlite3-dev, sqlite3 and postgresql-server-dev-15 (and postgresql-15);
# run as root, the server runs as the user postgres.
#
#   bash bench/sql_bench.sh [BUILD]      (default build-release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
rows=1000000
runs=5

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DNONGLI_BUILD_TESTS=OFF \
  -DNONGLI_BUILD_EXAMPLES=OFF -DNONGLI_SQLITE=ON -DNONGLI_POSTGRESQL=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target nongli_sqlite nongli_postgresql >/dev/null
work=$(mktemp -d)
chmod 755 "$work"
# (Staged in the server's folder, which the user postgres can read wherever the checkout lies.)
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --component postgresql >/dev/null
chmod -R a+rX "$stage"

# median of the numbers on standard input
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# --- SQLite: seconds of each query, by the shell's timer.
{
  printf '.load %s/sqlite/nongli\n' "$build"
  cat <<SQL
CREATE TABLE t(d TEXT);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $rows - 1)
INSERT INTO t SELECT date('1900-01-01', '+' || (i % 109938) || ' days') FROM n;
SELECT count(nongli_lunar(d)) FROM t;
SELECT count(date(d)) FROM t;
.timer on
SQL
  for _ in $(seq "$runs"); do
    echo "SELECT count(nongli_lunar(d)) FROM t;"
    echo "SELECT count(date(d)) FROM t;"
  done
} | sqlite3 -batch :memory: >"$work/sqlite.out"
grep -q "^$rows\$" "$work/sqlite.out" || { cat "$work/sqlite.out" >&2; exit 1; }
sqlite_times=$(sed -n 's/^Run Time: real \([0-9.]*\).*/\1/p' "$work/sqlite.out")
sqlite_lunar=$(awk 'NR % 2 == 1' <<<"$sqlite_times" | median)
sqlite_date=$(awk 'NR % 2 == 0' <<<"$sqlite_times" | median)

# --- PostgreSQL: milliseconds of each query, by psql's \timing.
source bench/pg_server.sh
start_pg_server -c shared_buffers=128MB
{
  cat <<SQL
SET max_parallel_workers_per_gather = 0;
CREATE EXTENSION nongli;
CREATE TABLE t AS SELECT date '1900-01-01' + (i % 109938) AS d FROM generate_series(0, $rows - 1) AS i;
VACUUM ANALYZE t;
SELECT count(nongli_lunar(d)) FROM t;
SELECT count(d::text) FROM t;
\\timing on
SQL
  for _ in $(seq "$runs"); do
    echo "SELECT count(nongli_lunar(d)) FROM t;"
    echo "SELECT count(d::text) FROM t;"
  done
} | PGHOST=$work psql -X -q -A -t -v ON_ERROR_STOP=1 -U postgres -d postgres >"$work/pg.out"
grep -q "^$rows\$" "$work/pg.out" || { cat "$work/pg.out" >&2; exit 1; }
pg_times=$(sed -n 's/^Time: \([0-9.]*\) ms.*/\1/p' "$work/pg.out")
pg_lunar=$(awk 'NR % 2 == 1' <<<"$pg_times" | median)
pg_text=$(awk 'NR % 2 == 0' <<<"$pg_times" | median)
pg_version=$(PGHOST=$work psql -X -A -t -U postgres -d postgres -c "SHOW server_version")

# --- PostgreSQL in an EUC_CN database: nongli_lunar_name's Chinese converted
# from UTF-8 on each call, against the date's text there.
{
  cat <<SQL
SET max_parallel_workers_per_gather = 0;
CREATE EXTENSION nongli;
CREATE TABLE t AS SELECT date '1900-01-01' + (i % 109938) AS d FROM generate_series(0, $rows - 1) AS i;
VACUUM ANALYZE t;
SELECT count(nongli_lunar_name(d)) FROM t;
SELECT count(d::text) FROM t;
\\timing on
SQL
  for _ in $(seq "$runs"); do
    echo "SELECT count(nongli_lunar_name(d)) FROM t;"
    echo "SELECT count(d::text) FROM t;"
  done
} >"$work/euc_cn.sql"
PGHOST=$work psql -X -q -U postgres -d postgres \
  -c "CREATE DATABASE euc_cn ENCODING 'EUC_CN' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0"
PGHOST=$work psql -X -q -A -t -v ON_ERROR_STOP=1 -U postgres -d euc_cn -f "$work/euc_cn.sql" \
  >"$work/euc_cn.out"
grep -q "^$rows\$" "$work/euc_cn.out" || { cat "$work/euc_cn.out" >&2; exit 1; }
euc_times=$(sed -n 's/^Time: \([0-9.]*\) ms.*/\1/p' "$work/euc_cn.out")
euc_name=$(awk 'NR % 2 == 1' <<<"$euc_times" | median)
euc_text=$(awk 'NR % 2 == 0' <<<"$euc_times" | median)

# ns a date, and the ratio to the database's own text of a date.
ns() { awk -v t="$1" -v scale="$2" -v n="$rows" 'BEGIN { printf "%.0f", t * scale / n }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf 'The SQL functions over a table of %s dates (`bash bench/sql_bench.sh`, ' "$rows"
printf 'the median of %s runs each; SQLite %s, PostgreSQL %s without parallel workers):\n\n' \
  "$runs" "$(sqlite3 --version | cut -d' ' -f1)" "${pg_version%% *}"
printf '| query | time | a date | ratio, same run |\n|---|---|---|---|\n'
printf '| PostgreSQL `count(nongli_lunar(d))` | %.0f ms | %s ns | %s× `d::text` |\n' \
  "$pg_lunar" "$(ns "$pg_lunar" 1e6)" "$(ratio "$pg_lunar" "$pg_text")"
printf '| PostgreSQL `count(d::text)` | %.0f ms | %s ns | 1 |\n' "$pg_text" "$(ns "$pg_text" 1e6)"
printf '| PostgreSQL, EUC_CN database, `count(nongli_lunar_name(d))` | %.0f ms | %s ns | %s× `d::text` there |\n' \
  "$euc_name" "$(ns "$euc_name" 1e6)" "$(ratio "$euc_name" "$euc_text")"
printf '| PostgreSQL, EUC_CN database, `count(d::text)` | %.0f ms | %s ns | 1 |\n' "$euc_text" "$(ns "$euc_text" 1e6)"
printf '| SQLite `count(nongli_lunar(d))` | %.0f ms | %s ns | %s× `date(d)` |\n' \
  "$(awk -v t="$sqlite_lunar" 'BEGIN { print t * 1000 }')" "$(ns "$sqlite_lunar" 1e9)" \
  "$(ratio "$sqlite_lunar" "$sqlite_date")"
printf '| SQLite `count(date(d))` | %.0f ms | %s ns | 1 |\n' \
  "$(awk -v t="$sqlite_date" 'BEGIN { print t * 1000 }')" "$(ns "$sqlite_date" 1e9)"
