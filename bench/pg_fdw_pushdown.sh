#!/usr/bin/env bash
# Which of the calendar's functions PostgreSQL's postgres_fdw sends to the
# server that holds the rows: a database "shard" holding a table of dates
# and the extension, a database "front" reading it as a foreign table,
# in one server of its own on a private socket (as bench/sql_bench.sh runs
# it).  Prints, for a filter on nongli_festival(d), the plan's Remote SQL
# with the foreign server's option extensions 'nongli' and without it, and
# the count it gives both ways.  Needs postgresql-15 and
# postgresql-server-dev-15; run as root, the server runs as the user postgres.
#
#   bash bench/pg_fdw_pushdown.sh [BUILD]      (default build-release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DNONGLI_POSTGRESQL=ON >/dev/null
cmake --build "$build" -j 4 --target nongli_postgresql >/dev/null
work=$(mktemp -d)
chmod 755 "$work"
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --component postgresql >/dev/null
chmod -R a+rX "$stage"
source bench/pg_server.sh
start_pg_server
export PGHOST=$work
psql=(psql -X -q -A -t -v ON_ERROR_STOP=1 -U postgres)

"${psql[@]}" -d postgres -c "CREATE DATABASE shard" -c "CREATE DATABASE front"
"${psql[@]}" -d shard <<SQL
CREATE EXTENSION nongli;
CREATE TABLE t AS SELECT date '2000-01-01' + i AS d FROM generate_series(0, 36524) AS i;
SQL
"${psql[@]}" -d front <<SQL
CREATE EXTENSION nongli;
CREATE EXTENSION postgres_fdw;
CREATE SERVER shard FOREIGN DATA WRAPPER postgres_fdw OPTIONS (host '$work', dbname 'shard');
CREATE USER MAPPING FOR postgres SERVER shard OPTIONS (user 'postgres');
CREATE FOREIGN TABLE t (d date) SERVER shard;
SQL

# A filter on a boolean answer, and one on a text answer (compared as text
# under the database's collation).
queries=("SELECT count(*) FROM t WHERE nongli_is_workday(d)"
         "SELECT count(*) FROM t WHERE nongli_festival(d) = '春节'"
         "SELECT count(*) FROM t WHERE nongli_festival(d) IS NOT NULL")
show() {
  echo "$1:"
  for query in "${queries[@]}"; do
    echo "  $query"
    "${psql[@]}" -d front -c "EXPLAIN (VERBOSE, COSTS OFF) $query" | grep -E 'Remote SQL|Filter' |
      sed 's/^ */    /'
    echo "    count: $("${psql[@]}" -d front -c "$query")"
  done
}
show "without the option extensions"
"${psql[@]}" -d front -c "ALTER SERVER shard OPTIONS (ADD extensions 'nongli')"
show "with OPTIONS (extensions 'nongli')"
