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
expected=$(realpath "$2")
readme=$(realpath "$(dirname "$0")/../README.md")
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
# The server's programs start in a folder the user postgres may enter (else
# each says it cannot change to the checkout).
cd "$work"

"${server[@]}" "$bin/initdb" -D "$work/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 \
  >"$work/initdb.log" 2>&1 || { cat "$work/initdb.log"; exit 1; }
"${server[@]}" "$bin/pg_ctl" -D "$work/data" -l "$work/data/server.log" -w -s \
  -o "-c listen_addresses='' -k $work -c extension_destdir=$stage" start ||
  { cat "$work/data/server.log"; exit 1; }
export PGHOST=$work PGUSER=postgres PGDATABASE=postgres PGOPTIONS="-c DateStyle=ISO"
psql=(psql -X -q -v ON_ERROR_STOP=1)
"${psql[@]}" -c "CREATE EXTENSION nongli"
version=$("${psql[@]}" -Atc "SELECT extversion FROM pg_extension WHERE extname = 'nongli'")
echo "server $("${psql[@]}" -Atc "SHOW server_version") on $work, extension $version"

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
check malformed-lunar 3 "SELECT nongli_gregorian('2023-闰02-31');" \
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
# The almanac of the seasons on days tyme4ts and lunar-javascript agree on
# (tests/almanac_crosscheck.js): 2024-07-20 in 小暑's third pentad and 初伏's
# sixth day, 2025-01-01 in 二九, 入梅 from 2024-06-11 and 出梅 on 07-18, the
# day officer and empty branches; NULL outside their seasons and for NULL.
check almanac 0 "SELECT nongli_pentad('2024-07-20'), nongli_dog_days('2024-07-20'), nongli_nine('2025-01-01'), nongli_plum_rains('2024-06-15'), nongli_plum_rains('2024-07-18');
SELECT nongli_day_officer('2024-01-01'), nongli_empty_branches('2024-07-20'), nongli_dog_days('2024-08-13'), nongli_dog_days('2024-01-01'), nongli_nine(NULL), nongli_pentad('2201-01-01');" \
"鹰始鸷|初伏第6天|二九第3天|入梅第5天|出梅
建|午未|中伏第20天|NULL|NULL|NULL"
# 2027 by its notice, 248 working days; 2028 without one: the law's days off
# (元旦, 除夕 to 初三, 清明, two of 劳动节, 端午, three of 国庆节, which
# 中秋 of 2028-10-03 falls within) and every other day unknown.
check beyond-notices 0 "SELECT nongli_workdays_between('2027-01-01', '2028-01-01'), nongli_is_workday('2027-01-31'), nongli_holiday('2027-02-13'), nongli_is_workday('2027-10-08');
SELECT nongli_is_workday('2028-01-01'), nongli_holiday('2028-01-01'), nongli_is_workday('2028-01-04'), nongli_workdays_between('2028-01-01', '2029-01-01'), nongli_next_workday('2027-12-31');
SELECT string_agg(d::date::text, ' ' ORDER BY d), count(*) FROM generate_series(date '2028-01-01', date '2028-12-31', interval '1 day') AS g(d) WHERE NOT nongli_is_workday(d::date);
SELECT count(*) FILTER (WHERE nongli_is_workday(d::date) IS NULL), count(*) FILTER (WHERE nongli_is_workday(d::date)) FROM generate_series(date '2028-01-01', date '2028-12-31', interval '1 day') AS g(d);" \
"248|t|春节|t
f|元旦|NULL|NULL|NULL
2028-01-01 2028-01-25 2028-01-26 2028-01-27 2028-01-28 2028-04-04 2028-05-01 2028-05-02 2028-05-28 2028-10-01 2028-10-02 2028-10-03|12
354|0"

# The version is the library's (include/nongli/version.h).
library_version=$(sed -n 's/^#define NONGLI_VERSION "\(.*\)"$/\1/p' "$(dirname "$readme")/include/nongli/version.h")
if [[ "$version" != "$library_version" ]]; then
  echo "FAIL version: the extension installs $version, the library is $library_version"
  failures=$((failures + 1))
fi

# psql's \dx says so too (it said 1.0 while the library was 4.0.0).
check dx 0 "\\dx nongli" \
"nongli|$library_version|public|the traditional Chinese calendar, 1900 to 2200, and Korea's and Vietnam's: lunar dates, solar terms, festivals, public holidays and working days in China"

# The marks: IMMUTABLE, STRICT, PARALLEL SAFE, each function.
check marks 0 "SELECT oid::regprocedure, provolatile, proisstrict, proparallel FROM pg_proc
WHERE proname LIKE 'nongli%' ORDER BY 1::text;" \
"nongli_civil_day(timestamp with time zone)|i|t|s
nongli_civil_day(timestamp with time zone,text)|i|t|s
nongli_day_officer(date)|i|t|s
nongli_dog_days(date)|i|t|s
nongli_empty_branches(date)|i|t|s
nongli_festival(date)|i|t|s
nongli_festival(date,text)|i|t|s
nongli_gregorian(text)|i|t|s
nongli_gregorian(text,text)|i|t|s
nongli_holiday(date)|i|t|s
nongli_holiday_years()|i|t|s
nongli_is_workday(date)|i|t|s
nongli_leap_month(integer)|i|t|s
nongli_leap_month(integer,text)|i|t|s
nongli_lunar(date)|i|t|s
nongli_lunar(date,text)|i|t|s
nongli_lunar_key(date)|i|t|s
nongli_lunar_key(date,text)|i|t|s
nongli_lunar_name(date)|i|t|s
nongli_lunar_name(date,text)|i|t|s
nongli_lunar_text_key(text)|i|t|s
nongli_next_workday(date)|i|t|s
nongli_nine(date)|i|t|s
nongli_pentad(date)|i|t|s
nongli_plum_rains(date)|i|t|s
nongli_term(date)|i|t|s
nongli_term(date,text)|i|t|s
nongli_workdays_between(date,date)|i|t|s"

# The calendar named: Korea's 설날 and Vietnam's Tết of 2024 on China's
# Spring Festival, in their words, and a leap month read with the ASCII mark
# L; an unknown name an error listing the three (22023).
check calendars 0 "SELECT nongli_lunar('2024-02-10', 'korean'), nongli_festival('2024-02-10', 'korean'), nongli_lunar_name('2024-02-10', 'korean');
SELECT nongli_festival('2024-02-10', 'vietnamese'), nongli_lunar_name('2024-02-10', 'vietnamese'), nongli_term('2024-02-04', 'vietnamese');
SELECT nongli_gregorian('2024-01-01', 'korean'), nongli_gregorian('2023-L02-01', 'chinese'), nongli_festival(NULL, 'korean'), nongli_lunar('2024-02-10', NULL);" \
"2024-01-01|설날|갑진년 정월 1일
Tết Nguyên Đán|mùng 1 Tháng Giêng năm Giáp Thìn|Lập Xuân
2024-02-10|2023-03-22|NULL|NULL"
check unknown-calendar 3 "\\set VERBOSITY default
SELECT nongli_lunar('2024-02-10', 'japanese');" \
"psql:<stdin>:4: ERROR:  nongli_lunar: 'japanese' is not a calendar: chinese, korean or vietnamese"
check unknown-calendar-state 3 "SELECT nongli_term('2024-02-10', 'Korean');" \
"psql:<stdin>:3: ERROR:  22023"
# The calendar is read first: its error before a malformed lunar date's.
check calendar-first 3 "SELECT nongli_gregorian('2023-13-01', 'japanese');" \
"psql:<stdin>:3: ERROR:  22023"

# The leap month of a lunar year: 2023's follows the 2nd month; 1984's the
# 10th in China, none in Vietnam, whose leap month came in 1985 (the 2nd), so
# that Vietnam's Tết of 1985 came a month before China's; none in 2024 or
# outside the calendar.
check leap-month 0 "SELECT nongli_leap_month(2023), nongli_leap_month(1984), nongli_leap_month(1984, 'vietnamese'), nongli_leap_month(1985, 'vietnamese'), nongli_leap_month(2033, 'korean');
SELECT nongli_leap_month(2024), nongli_leap_month(1898), nongli_leap_month(2201), nongli_leap_month(-2147483648), nongli_leap_month(NULL, 'korean');" \
"2|10|NULL|2|11
NULL|NULL|NULL|NULL|NULL"

# Lunar dates in time order: the key of 2023's leap 2nd month between its
# 2nd and 3rd months, a bound that names no day (2023-02-30; the 2nd month
# has 29 days) still a bound.
check lunar-key 0 "SELECT nongli_lunar_key('2023-03-22'), nongli_lunar_text_key('2023-闰02-01'), nongli_lunar_text_key('2023-L02-01'), nongli_lunar_text_key('2023-02-30');
SELECT nongli_lunar_key('2023-03-21') < nongli_lunar_key('2023-03-22'), nongli_lunar_key('2023-04-19') < nongli_lunar_key('2023-04-20'), nongli_lunar_key('1899-12-31');" \
"202302101|202302101|202302101|202302030
t|t|NULL"

# The civil day of an instant: China's at UTC+8 (the 10th from 16:00 UTC of
# the 9th), Korea's at UTC+9, Vietnam's at UTC+7; infinity NULL.
check civil-day 0 "SELECT nongli_civil_day('2024-02-09 15:59:59+00'), nongli_civil_day('2024-02-09 16:00:00+00'), nongli_civil_day('2024-02-09 15:00:00+00', 'korean'), nongli_civil_day('2024-02-09 16:30:00+00', 'vietnamese');
SELECT nongli_lunar(nongli_civil_day('2024-02-09 16:00:00+00')), nongli_civil_day('infinity'), nongli_lunar(nongli_civil_day(now())) IS NOT NULL;" \
"2024-02-09|2024-02-10|2024-02-10|2024-02-09
2024-01-01|NULL|t"
# (An instant itself is no date: PostgreSQL says so and how to cast.)
check instant-argument 3 "SELECT nongli_lunar(now());" "psql:<stdin>:3: ERROR:  42883"

# The holidays' years, the first and the last of the data.
"$expected" holidays >"$work/want"
first_year=$(($(head -1 "$work/want" | cut -c1-4) + 1))
last_year=$(($(tail -1 "$work/want" | cut -c1-4) - 1))
check holiday-years 0 "SELECT * FROM nongli_holiday_years();
SELECT (nongli_holiday_years()).last_year >= 2026;" "$first_year|$last_year
t"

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

# The almanac's functions on every day of the calendar, against
# nongli/almanac.h's answers.
"$expected" almanac >"$work/want"
"${psql[@]}" -A -t -F '|' -P null='\N' -c "SELECT d, nongli_pentad(d), nongli_dog_days(d),
  nongli_nine(d), nongli_plum_rains(d), nongli_day_officer(d), nongli_empty_branches(d)
  FROM generate_series(date '1900-01-01', date '2200-12-31', interval '1 day') AS g(t),
       LATERAL (SELECT t::date AS d) AS day" >"$work/got"
if ! cmp -s "$work/got" "$work/want"; then
  echo "FAIL every-day-almanac: the answers differ from the core's:"
  diff "$work/want" "$work/got" | head -20
  failures=$((failures + 1))
fi
echo "every day, the almanac: $(wc -l <"$work/got") days compared"

# Korea's and Vietnam's days, every one, against their headers' answers.
for calendar in korean vietnamese; do
  "$expected" "$calendar" >"$work/want"
  "${psql[@]}" -A -t -F '|' -P null='\N' -c "SELECT d, nongli_lunar(d, '$calendar'),
    nongli_gregorian(nongli_lunar(d, '$calendar'), '$calendar'), nongli_term(d, '$calendar'),
    nongli_festival(d, '$calendar'), nongli_lunar_name(d, '$calendar')
    FROM generate_series(date '1900-01-01', date '2200-12-31', interval '1 day') AS g(t),
         LATERAL (SELECT t::date AS d) AS day" >"$work/got"
  if ! cmp -s "$work/got" "$work/want"; then
    echo "FAIL every-day-$calendar: the answers differ from the headers':"
    diff "$work/want" "$work/got" | head -20
    failures=$((failures + 1))
  fi
  echo "every day, $calendar: $(wc -l <"$work/got") days compared"
done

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

# The key sorts every day of every calendar in time, and an index on it
# ranges over a leap month: 2023-02-28 to 2023-03-02 holds the whole of 闰二月
# (29 days) beside the 3 days of the 2nd month and 2 of the 3rd, which the
# text's order misses.
for calendar in chinese korean vietnamese; do
  check "key-order-$calendar" 0 "SELECT count(*) FROM (SELECT nongli_lunar_key(d, '$calendar') AS k,
  lag(nongli_lunar_key(d, '$calendar')) OVER (ORDER BY d) AS previous FROM days) AS keys
  WHERE k <= previous OR k IS NULL;" "0"
done
"${psql[@]}" -c "CREATE INDEX days_lunar_key ON days (nongli_lunar_key(d)); ANALYZE days;"
check key-range 0 "SET enable_seqscan = off;
SELECT count(*), min(d), max(d) FROM days
  WHERE nongli_lunar_key(d) BETWEEN nongli_lunar_text_key('2023-02-28') AND nongli_lunar_text_key('2023-03-02');
SELECT count(*) FROM days WHERE d BETWEEN nongli_gregorian('2023-02-28') AND nongli_gregorian('2023-03-02');
SELECT count(*) FROM days WHERE nongli_lunar(d) BETWEEN '2023-02-28' AND '2023-03-02';
EXPLAIN (COSTS OFF) SELECT d FROM days WHERE nongli_lunar_key(d) BETWEEN 202302028 AND 202303002 ORDER BY nongli_lunar_key(d);" \
"34|2023-03-19|2023-04-21
34
5
Index Scan using days_lunar_key on days
  Index Cond: ((nongli_lunar_key(d) >= 202302028) AND (nongli_lunar_key(d) <= 202303002))"

# A database in another encoding (GB18030's EUC_CN subset): text converted
# both ways (psql asks for UTF-8).
"${psql[@]}" -c "CREATE DATABASE euc_cn ENCODING 'EUC_CN' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0"
PGDATABASE=euc_cn "${psql[@]}" -c "CREATE EXTENSION nongli"
PGDATABASE=euc_cn PGCLIENTENCODING=UTF8 check other-encoding 0 "SELECT nongli_lunar('2023-03-22'), nongli_festival('2024-02-10'),
  nongli_gregorian('2023-闰02-01'), convert_to(nongli_term('2024-02-04'), 'EUC_CN'),
  nongli_lunar_name('2023-03-22');" \
"2023-闰02-01|春节|2023-03-22|\\xc1a2b4ba|癸卯年闰二月初一"
PGDATABASE=euc_cn PGCLIENTENCODING=UTF8 check other-encoding-error 3 "\\set VERBOSITY default
SELECT nongli_gregorian('2023-闰02-31');" \
"psql:<stdin>:4: ERROR:  nongli_gregorian: '2023-闰02-31' is not a lunar date written YYYY-MM-DD (a leap month YYYY-闰MM-DD)"

# The README's session, statement by statement, in a database of its own:
# what psql prints (trailing spaces aside) must be what the README shows.
"${psql[@]}" -c "CREATE DATABASE readme"
if ! PGDATABASE=readme python3 - "$readme" <<'PY'; then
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

# Every encoding a database may have: the extension installs (its script
# is ASCII) and answers in dates and numbers.
encodings="SQL_ASCII UTF8 EUC_JP EUC_CN EUC_KR EUC_TW EUC_JIS_2004 MULE_INTERNAL LATIN1 LATIN2
  LATIN3 LATIN4 LATIN5 LATIN6 LATIN7 LATIN8 LATIN9 LATIN10 WIN1256 WIN1258 WIN866 WIN874 KOI8R
  WIN1251 WIN1252 ISO_8859_5 ISO_8859_6 ISO_8859_7 ISO_8859_8 WIN1250 WIN1253 WIN1254 WIN1255
  WIN1257 KOI8U"
installed=0
for encoding in $encodings; do
  name=enc_$(tr 'A-Z' 'a-z' <<<"$encoding")
  "${psql[@]}" -c "CREATE DATABASE $name ENCODING '$encoding' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0"
  PGDATABASE=$name check "install-$encoding" 0 "CREATE EXTENSION nongli;
SELECT nongli_lunar('2024-02-10'), nongli_gregorian('2023-L02-01'), nongli_lunar_key('2023-03-22');" \
    "2024-01-01|2023-03-22|202302101"
  installed=$((installed + 1))
done
echo "installed in $installed encodings"

# LATIN1 (no Chinese, no Hangul, not Vietnamese's ă) and EUC_KR (Hangul and
# the traditional characters of KS X 1001, not 闰 or 节): an answer the
# encoding cannot write is an error naming the function (22P05), what it can
# write is converted; a malformed lunar date's message, in an encoding
# without 闰, in ASCII.
PGDATABASE=enc_latin1 PGCLIENTENCODING=UTF8 check latin1 0 "SELECT nongli_lunar('2024-02-10'), nongli_lunar('2024-02-10', 'korean') IS NULL, nongli_gregorian('2023-L02-01'), nongli_lunar_key('2023-03-22', 'vietnamese');" \
  "2024-01-01|f|2023-03-22|202302101"
PGDATABASE=enc_latin1 PGCLIENTENCODING=UTF8 check latin1-unwritable 3 "\\set VERBOSITY default
SELECT nongli_festival('2024-02-10');" \
  "psql:<stdin>:4: ERROR:  nongli_festival: the answer cannot be written in the database's encoding LATIN1
HINT:  Its text is Chinese, Korean or Vietnamese: use a database in UTF8 (or one whose encoding holds the calendar's script), or the functions answering with dates and numbers."
PGDATABASE=enc_latin1 PGCLIENTENCODING=UTF8 check latin1-leap 3 "SELECT nongli_lunar('2023-03-22');" \
  "psql:<stdin>:3: ERROR:  22P05"
PGDATABASE=enc_latin1 PGCLIENTENCODING=UTF8 check latin1-malformed 3 "\\set VERBOSITY default
SELECT nongli_gregorian('2023-é2-01');" \
  "psql:<stdin>:4: ERROR:  nongli_gregorian: '2023-\\xC3\\xA92-01' is not a lunar date written YYYY-MM-DD (a leap month YYYY-LMM-DD)"
PGDATABASE=enc_euc_kr PGCLIENTENCODING=UTF8 check euc-kr 0 "SELECT nongli_festival('2024-02-10', 'korean'), nongli_lunar_name('2023-03-22', 'korean'), nongli_term('2024-02-04', 'korean'), nongli_lunar('2023-04-20', 'korean');
SELECT nongli_gregorian('2023-L02-01', 'korean'), nongli_term('2024-02-04'), nongli_lunar_name('2024-02-10');" \
  "설날|계묘년 윤이월 1일|입춘|2023-03-01
2023-03-22|立春|甲辰年正月初一"
PGDATABASE=enc_euc_kr PGCLIENTENCODING=UTF8 check euc-kr-unwritable 3 "\\set VERBOSITY default
SELECT nongli_lunar('2023-03-22', 'korean');" \
  "psql:<stdin>:4: ERROR:  nongli_lunar: the answer cannot be written in the database's encoding EUC_KR
HINT:  Its text is Chinese, Korean or Vietnamese: use a database in UTF8 (or one whose encoding holds the calendar's script), or the functions answering with dates and numbers."
# SQL_ASCII checks no bytes: text that is no UTF-8 is a malformed lunar date
# like any other (22007), its bytes quoted.
PGDATABASE=enc_sql_ascii check sql-ascii 3 "\\set VERBOSITY default
SELECT nongli_gregorian(E'2023-\\xff02-01');" \
  "psql:<stdin>:4: ERROR:  nongli_gregorian: '2023-\\xFF02-01' is not a lunar date written YYYY-MM-DD (a leap month YYYY-闰MM-DD)"
PGDATABASE=enc_sql_ascii check sql-ascii-state 3 "SELECT nongli_gregorian(convert_to('2023-闰02-01', 'GBK')::text);" \
  "psql:<stdin>:3: ERROR:  22007"

# Relocatable: a superuser moves it to another schema.  The owner of a
# database who created it (trusted) owns the extension but not its
# functions, which belong to the superuser who installed it on their
# behalf, so PostgreSQL refuses them SET SCHEMA; they drop and create it in
# the schema wanted (as the README says).
"${psql[@]}" -c "CREATE DATABASE relocate"
PGDATABASE=relocate check set-schema 0 "CREATE EXTENSION nongli; CREATE SCHEMA calendar;
ALTER EXTENSION nongli SET SCHEMA calendar;
SELECT calendar.nongli_festival('2024-02-10'), extnamespace::regnamespace FROM pg_extension WHERE extname = 'nongli';" \
  "春节|calendar"
PGUSER=app PGDATABASE=app check set-schema-owner 3 "\\set VERBOSITY default
CREATE SCHEMA calendar;
ALTER EXTENSION nongli SET SCHEMA calendar;" \
  "psql:<stdin>:5: ERROR:  must be owner of function nongli_lunar"
PGUSER=app PGDATABASE=app check set-schema-owner-recreate 0 "DROP EXTENSION nongli;
CREATE EXTENSION nongli SCHEMA calendar;
SELECT calendar.nongli_festival('2024-02-10');" "春节"

# An update from 1.0 (versions 3 and 4.0) on a server holding indexes on
# the functions, a holiday function's among them: the indexes stay valid and
# used, REINDEX rebuilds them with the new data's answers, and the functions
# are then those of a fresh install, marks, entry points and comments.
"${psql[@]}" -c "CREATE DATABASE upgrade"
PGDATABASE=upgrade "${psql[@]}" -c "CREATE EXTENSION nongli VERSION '1.0'" \
  -c "CREATE TABLE work AS SELECT t::date AS d
      FROM generate_series(date '2024-01-01', date '2028-12-31', interval '1 day') AS g(t)" \
  -c "CREATE INDEX work_days ON work (nongli_is_workday(d))" \
  -c "CREATE INDEX work_lunar ON work (nongli_lunar(d))" -c "ANALYZE work"
upgrade_count="SELECT count(*) FROM work WHERE nongli_is_workday(d) AND d < '2025-01-01';"
PGDATABASE=upgrade check upgrade 0 "SELECT extversion FROM pg_extension WHERE extname = 'nongli';
ALTER EXTENSION nongli UPDATE;
SELECT extversion FROM pg_extension WHERE extname = 'nongli';
SET enable_seqscan = off; SET enable_bitmapscan = off;
$upgrade_count
REINDEX TABLE work;
$upgrade_count
EXPLAIN (COSTS OFF) SELECT d FROM work WHERE nongli_lunar(d) = '2024-01-01';
SELECT nongli_lunar('2024-02-10', 'korean'), nongli_lunar_key('2023-03-22');" \
  "1.0
$library_version
251
251
Index Scan using work_lunar on work
  Index Cond: (nongli_lunar(d) = '2024-01-01'::text)
2024-01-01|202302101"
# 1.0 in an EUC_CN database (its script read as UTF-8, by its own control
# file), then updated (the later scripts ASCII, read in the database's own).
"${psql[@]}" -c "CREATE DATABASE upgrade_euc_cn ENCODING 'EUC_CN' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0"
PGDATABASE=upgrade_euc_cn PGCLIENTENCODING=UTF8 check upgrade-euc-cn 0 "CREATE EXTENSION nongli VERSION '1.0';
SELECT obj_description('nongli_festival(date)'::regprocedure, 'pg_proc');
ALTER EXTENSION nongli UPDATE;
SELECT extversion, nongli_festival('2024-02-10'), nongli_lunar('2023-03-22'), nongli_lunar_key('2023-03-22') FROM pg_extension WHERE extname = 'nongli';" \
  "the lunar festival of a day ('春节'), or NULL
$library_version|春节|2023-闰02-01|202302101"
functions="SELECT oid::regprocedure, prosrc, probin, provolatile, proisstrict, proparallel,
  obj_description(oid, 'pg_proc'), (SELECT deptype FROM pg_depend WHERE objid = p.oid AND
  refobjid = (SELECT oid FROM pg_extension WHERE extname = 'nongli'))
  FROM pg_proc AS p WHERE proname LIKE 'nongli%' ORDER BY 1::text"
PGDATABASE=upgrade "${psql[@]}" -A -t -c "$functions" >"$work/upgraded"
"${psql[@]}" -A -t -c "$functions" >"$work/fresh"
if ! cmp -s "$work/upgraded" "$work/fresh" || [[ $(wc -l <"$work/fresh") != 28 ]]; then
  echo "FAIL upgrade-functions: updated from 1.0 they differ from a fresh install:"
  diff "$work/fresh" "$work/upgraded" | head -20
  failures=$((failures + 1))
fi

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
