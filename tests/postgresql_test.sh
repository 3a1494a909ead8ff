#!/usr/bin/env bash
# The PostgreSQL extension in a real PostgreSQL 15 server of the test's own: a
# temporary cluster listening on a private socket alone (no TCP), the
# extension loaded from where `cmake --install` staged it (DESTDIR), so that
# nothing of the system changes.  Checks known days and errors byte for byte
# through psql, every day of the calendar and of the holidays' years against
# the core's answers, the functions' marks, an index on an expression, a
# parallel plan that runs them in its workers, a non-UTF-8 database and a
# database owner who is not a superuser; then stops the server.
#
#   bash tests/postgresql_test.sh STAGE EXPECTED
#
# STAGE is the DESTDIR the postgresql component was installed into
# (DESTDIR=STAGE cmake --install build --component postgresql), EXPECTED the
# program that writes the core's answers (sql_expected).  Run as root, the
# server runs as the user postgres.  Needs Debian's postgresql-15, whose
# server reads the extension_destdir setting.
set -euo pipefail
stage=$(realpath "$1")
expected=$2
bin=$(pg_config --bindir)
work=$(mktemp -d)
chmod 755 "$work"
server=()
# The server reads the staged extension from a copy of its own, wherever the
# checkout lies (a folder the user postgres cannot enter, as /root).
cp -R "$stage" "$work/stage"
chmod -R a+rX "$work/stage"
stage=$work/stage
if ((EUID == 0)); then
  chown postgres "$work"
  server=(runuser -u postgres --)
fi
stop() {
  "${server[@]}" "$bin/pg_ctl" -D "$work/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap stop EXIT

"${server[@]}" "$bin/initdb" -D "$work/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 \
  >"$work/initdb.log" 2>&1 || { cat "$work/initdb.log"; exit 1; }
"${server[@]}" "$bin/pg_ctl" -D "$work/data" -l "$work/data/server.log" -w -s \
  -o "-c listen_addresses='' -k $work -c extension_destdir=$stage" start ||
  { cat "$work/data/server.log"; exit 1; }
export PGHOST=$work PGUSER=postgres PGDATABASE=postgres PGOPTIONS="-c DateStyle=ISO"
psql=(psql -X -q -v ON_ERROR_STOP=1)
"${psql[@]}" -c "CREATE EXTENSION nongli"
echo "server $("${psql[@]}" -Atc "SHOW server_version") on $work, extension $("${psql[@]}" -Atc \
  "SELECT extversion FROM pg_extension WHERE extname = 'nongli'")"

failures=0
# check NAME STATUS SQL EXPECTED: psql's output (unaligned, '|' between
# columns, NULL as NULL, errors with their SQLSTATE) and exit status.
check() {
  local name=$1 status=$2 sql=$3 want=$4 got=0
  printf '\\pset null NULL\n\\set VERBOSITY sqlstate\n%s\n' "$sql" |
    "${psql[@]}" -A -t -F '|' -f - >"$work/out" 2>&1 || got=$?
  if [[ "$(cat "$work/out"; echo .)" != "$want"$'\n.' || $got != "$status" ]]; then
    echo "FAIL $name: status $got (want $status), printed:"
    cat "$work/out"
    echo "want:"
    printf '%s\n' "$want"
    failures=$((failures + 1))
  fi
}

# Days whose answers are well known: the Spring Festival of 2024, its eve and
# 立春 before it; 2023's leap 2nd month; the Dragon Boat Festival of 2024.
check known-days 0 "SELECT nongli_lunar('2024-02-10'), nongli_festival('2024-02-10');
SELECT nongli_lunar('2024-02-09'), nongli_festival('2024-02-09'), nongli_term('2024-02-04');
SELECT nongli_gregorian('2023-闰02-01'), nongli_gregorian('2023-02-01'), nongli_lunar('2023-03-22');
SELECT nongli_festival('2024-06-10'), pg_typeof(nongli_gregorian('2024-01-01'));
SELECT nongli_lunar_name('2024-02-10'), nongli_lunar_name('2023-03-22'), nongli_lunar_name('2024-06-10');" \
"2024-01-01|春节
2023-12-30|除夕|立春
2023-03-22|2023-02-20|2023-闰02-01
端午节|date
甲辰年正月初一|癸卯年闰二月初一|甲辰年五月初五"

# NULL in, NULL out; outside 1900..2200 (infinity too), a lunar date that
# names no day (2025's leap month is the 6th; 2024's 1st month has 29 days),
# a day without a term or festival: NULL.  1900-01-01 is the 1st of 1899's
# 12th month.
check nulls 0 "SELECT nongli_lunar(NULL), nongli_gregorian(NULL), nongli_term(NULL), nongli_festival(NULL), nongli_lunar_name(NULL);
SELECT nongli_lunar('1899-12-31'), nongli_lunar('2201-01-01'), nongli_term('infinity'), nongli_festival('-infinity'), nongli_lunar_name('infinity');
SELECT nongli_gregorian('2025-闰05-01'), nongli_gregorian('2024-01-30'), nongli_gregorian('2201-01-01');
SELECT nongli_lunar('1900-01-01'), nongli_lunar('2200-12-31') IS NOT NULL;
SELECT nongli_term('2024-02-05'), nongli_festival('2024-02-11');" \
"NULL|NULL|NULL|NULL|NULL
NULL|NULL|NULL|NULL|NULL
NULL|NULL|NULL
1899-12-01|t
NULL|NULL"

# Text that is no lunar date: invalid_datetime_format (22007), naming it.
check malformed-lunar 3 "SELECT nongli_gregorian('2023-闰2-01');" \
"psql:<stdin>:3: ERROR:  22007"
check malformed-message 3 "\\set VERBOSITY default
SELECT nongli_gregorian(E'2023-13-01\\n');" \
"psql:<stdin>:4: ERROR:  nongli_gregorian: '2023-13-01\\x0A' is not a lunar date written YYYY-MM-DD (a leap month YYYY-闰MM-DD)"
# (A malformed date is PostgreSQL's own error, before the function.)
check malformed-date 3 "SELECT nongli_lunar('2024-13-01');" \
"psql:<stdin>:3: ERROR:  22008"

# China's days off and working days, as the State Council's notices set
# them: 2025-01-26, a Sunday, worked for 春节; 2025-01-28, 除夕, a day off of
# 春节 (the eve is one from 2025), which lasts to 02-04; 2024's 国庆节 from
# 10-01 to 10-07; 2024's 251 working days, counted either way.  A day beyond
# the data (2000, 2100, infinity) is NULL, never a guess from the weekdays; a
# span that holds no day counts none.
check holidays 0 "SELECT nongli_is_workday('2025-01-26'), nongli_holiday('2025-01-26'), nongli_is_workday('2025-01-25'), nongli_next_workday('2025-01-25');
SELECT nongli_is_workday('2025-01-28'), nongli_holiday('2025-01-28'), nongli_next_workday('2025-01-27'), pg_typeof(nongli_next_workday('2025-01-27'));
SELECT nongli_holiday('2024-10-01'), nongli_holiday('2024-10-07'), nongli_is_workday('2024-10-07'), nongli_next_workday('2024-09-30'), nongli_holiday('2024-10-08');
SELECT nongli_workdays_between('2024-01-01', '2025-01-01'), nongli_workdays_between('2025-01-01', '2024-01-01'), pg_typeof(nongli_workdays_between('2024-01-01', '2025-01-01'));
SELECT nongli_is_workday('2100-06-01'), nongli_is_workday('2000-01-04'), nongli_holiday('2100-10-01'), nongli_next_workday('2100-06-01'), nongli_workdays_between('2024-01-01', '2100-06-01');
SELECT nongli_workdays_between('2100-06-01', '2100-06-01'), nongli_workdays_between('20000-01-01', '20000-01-01'), nongli_workdays_between('2024-01-01', '20000-01-01'), nongli_is_workday('infinity'), nongli_next_workday('-infinity'), nongli_workdays_between('infinity', 'infinity');
SELECT nongli_is_workday('2100-10-01'), nongli_is_workday('2100-10-04'), nongli_workdays_between('2100-10-01', '2100-10-04'), nongli_holiday('2100-01-01');" \
"t|NULL|f|2025-01-26
f|春节|2025-02-05|date
国庆节|国庆节|f|2024-10-08|NULL
251|-251|integer
NULL|NULL|国庆节|NULL|NULL
0|0|NULL|NULL|NULL|NULL
f|NULL|0|元旦"

# The marks: IMMUTABLE, STRICT, PARALLEL SAFE, each function.
check marks 0 "SELECT proname, provolatile, proisstrict, proparallel FROM pg_proc
WHERE proname LIKE 'nongli%' ORDER BY proname;" \
"nongli_festival|i|t|s
nongli_gregorian|i|t|s
nongli_holiday|i|t|s
nongli_is_workday|i|t|s
nongli_lunar|i|t|s
nongli_lunar_name|i|t|s
nongli_next_workday|i|t|s
nongli_term|i|t|s
nongli_workdays_between|i|t|s"

# Every day of the calendar, against the core's answers.
"$expected" >"$work/want"
"${psql[@]}" -A -t -F '|' -P null='\N' -c "SELECT d, nongli_lunar(d), nongli_gregorian(nongli_lunar(d)),
  nongli_term(d), nongli_festival(d), nongli_lunar_name(d)
  FROM generate_series(date '1900-01-01', date '2200-12-31', interval '1 day') AS g(t),
       LATERAL (SELECT t::date AS d) AS day" >"$work/got"
if ! cmp -s "$work/got" "$work/want"; then
  echo "FAIL every-day: the answers differ from the core's:"
  diff "$work/want" "$work/got" | head -20
  failures=$((failures + 1))
fi
echo "every day: $(wc -l <"$work/got") days compared"

# Every day of the holidays' years and a month either side, against the
# core's answers.
"$expected" holidays >"$work/want"
first=$(head -1 "$work/want" | cut -d'|' -f1)
last=$(tail -1 "$work/want" | cut -d'|' -f1)
"${psql[@]}" -A -t -F '|' -P null='\N' -c "SELECT d, nongli_is_workday(d)::int, nongli_holiday(d),
  nongli_next_workday(d), nongli_workdays_between(d, d + 7), nongli_workdays_between(d + 40, d)
  FROM generate_series(date '$first', date '$last', interval '1 day') AS g(t),
       LATERAL (SELECT t::date AS d) AS day" >"$work/got"
if ! cmp -s "$work/got" "$work/want"; then
  echo "FAIL every-holiday-day: the answers differ from the core's:"
  diff "$work/want" "$work/got" | head -20
  failures=$((failures + 1))
fi
echo "holidays: $(wc -l <"$work/got") days compared ($first to $last)"

# A table of every day: an index on the lunar date is used, and a parallel
# plan runs the functions in its workers.  The Spring Festival falls once in
# each Gregorian year, 301 times from 1900 to 2200.
"${psql[@]}" -c "CREATE TABLE days AS SELECT t::date AS d
  FROM generate_series(date '1900-01-01', date '2200-12-31', interval '1 day') AS g(t);
  CREATE INDEX days_lunar ON days (nongli_lunar(d)); ANALYZE days;"
check index 0 "SET enable_seqscan = off;
SELECT d FROM days WHERE nongli_lunar(d) = '2024-01-01';
EXPLAIN (COSTS OFF) SELECT d FROM days WHERE nongli_lunar(d) = '2024-01-01';" \
"2024-02-10
Index Scan using days_lunar on days
  Index Cond: (nongli_lunar(d) = '2024-01-01'::text)"
parallel="SET parallel_setup_cost = 0; SET parallel_tuple_cost = 0;
SET min_parallel_table_scan_size = 0; SET max_parallel_workers_per_gather = 2;"
check parallel-plan 0 "$parallel
EXPLAIN (COSTS OFF, VERBOSE) SELECT count(*) FROM days WHERE nongli_festival(d) = '春节';" \
"Finalize Aggregate
  Output: count(*)
  ->  Gather
        Output: (PARTIAL count(*))
        Workers Planned: 2
        ->  Partial Aggregate
              Output: PARTIAL count(*)
              ->  Parallel Seq Scan on public.days
                    Output: d
                    Filter: (nongli_festival(days.d) = '春节'::text)"
"${psql[@]}" -A -t -c "$parallel" -c "EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF, SUMMARY OFF)
  SELECT count(*) FROM days WHERE nongli_festival(d) = '春节'" >"$work/analyze"
if ! grep -q "Workers Launched: [12]" "$work/analyze"; then
  echo "FAIL parallel-run: no worker launched:"
  cat "$work/analyze"
  failures=$((failures + 1))
fi
check parallel-count 0 "$parallel
SELECT count(*) FROM days WHERE nongli_festival(d) = '春节';" "301"
# The holiday functions too: 2024's 251 working days, counted in the workers.
check parallel-holidays 0 "$parallel
EXPLAIN (COSTS OFF) SELECT count(*) FROM days WHERE nongli_is_workday(d) AND nongli_holiday(d) IS NULL
  AND nongli_workdays_between(d, nongli_next_workday(d)) = 1 AND d BETWEEN '2024-01-01' AND '2024-12-31';
SELECT count(*) FROM days WHERE nongli_is_workday(d) AND nongli_holiday(d) IS NULL
  AND nongli_workdays_between(d, nongli_next_workday(d)) = 1 AND d BETWEEN '2024-01-01' AND '2024-12-31';" \
"Aggregate
  ->  Gather
        Workers Planned: 2
        ->  Parallel Seq Scan on days
              Filter: (nongli_is_workday(d) AND (nongli_holiday(d) IS NULL) AND (d >= '2024-01-01'::date) AND (d <= '2024-12-31'::date) AND (nongli_workdays_between(d, nongli_next_workday(d)) = 1))
251"

# A database in another encoding (GB18030's EUC_CN subset): text converted
# both ways (psql asks for UTF-8).
"${psql[@]}" -c "CREATE DATABASE euc_cn ENCODING 'EUC_CN' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0"
PGDATABASE=euc_cn "${psql[@]}" -c "CREATE EXTENSION nongli"
PGDATABASE=euc_cn PGCLIENTENCODING=UTF8 check other-encoding 0 "SELECT nongli_lunar('2023-03-22'), nongli_festival('2024-02-10'),
  nongli_gregorian('2023-闰02-01'), convert_to(nongli_term('2024-02-04'), 'EUC_CN'),
  nongli_lunar_name('2023-03-22');" \
"2023-闰02-01|春节|2023-03-22|\\xc1a2b4ba|癸卯年闰二月初一"
PGDATABASE=euc_cn PGCLIENTENCODING=UTF8 check other-encoding-error 3 "\\set VERBOSITY default
SELECT nongli_gregorian('2023-闰2-01');" \
"psql:<stdin>:4: ERROR:  nongli_gregorian: '2023-闰2-01' is not a lunar date written YYYY-MM-DD (a leap month YYYY-闰MM-DD)"

# The README's session, statement by statement, in a database of its own:
# what psql prints (trailing spaces aside) must be what the README shows.
"${psql[@]}" -c "CREATE DATABASE readme"
if ! PGDATABASE=readme python3 - "$(dirname "$0")/../README.md" <<'PY'; then
import re
import subprocess
import sys

text = open(sys.argv[1], encoding="utf-8").read()
section = text.split("\n## PostgreSQL\n", 1)[1].split("\n## ", 1)[0]
fenced = re.findall(r"^```(\w*)\n(.*?)^```", section, re.S | re.M)
block = next(body for info, body in fenced if not info and body.startswith("postgres=# "))
statements = re.split(r"^postgres=# ", block, flags=re.M)[1:]
problems = 0
for chunk in statements:
    sql, _, shown = chunk.partition("\n")
    result = subprocess.run(["psql", "-X", "-c", sql], capture_output=True, text=True, check=False)
    printed = (result.stdout + result.stderr).rstrip("\n").split("\n")
    got = "\n".join(line.rstrip() for line in printed)
    if got != shown.rstrip("\n"):
        print(f"FAIL readme: {sql}\nprinted:\n{got}\nthe README shows:\n{shown}")
        problems += 1
print(f"the README's session: {len(statements)} statements compared")
sys.exit(1 if problems or not statements else 0)
PY
  failures=$((failures + 1))
fi

# Trusted: the owner of a database, not a superuser, creates it there.
"${psql[@]}" -c "CREATE ROLE app LOGIN" -c "CREATE DATABASE app OWNER app"
PGUSER=app PGDATABASE=app check trusted 0 "CREATE EXTENSION nongli;
SELECT nongli_festival('2024-02-10'), rolsuper FROM pg_roles WHERE rolname = current_user;" \
"春节|f"

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
