#!/usr/bin/env bash
# The SQLite extension through the sqlite3 shell, as a user runs it: SQL in,
# the exact bytes of standard output and error and the exit status out; then
# every day of the calendar against the core's answers, and every day of the
# holidays' years.
#
#   bash tests/sqlite_test.sh SQLITE3 EXTENSION EXPECTED
#
# EXTENSION is the extension's path without .so (build/sqlite/nongli),
# EXPECTED the program that writes the core's answers (sql_expected).
set -euo pipefail
sqlite3=$1
extension=$2
expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME STATUS SQL EXPECTED: runs SQL after loading the extension.
check() {
  local name=$1 status=$2 sql=$3 want=$4 got=0
  printf '.load %s\n%s\n' "$extension" "$sql" | "$sqlite3" -batch >"$work/out" 2>&1 || got=$?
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
SELECT nongli_festival('2024-06-10'), typeof(nongli_lunar('2024-06-10'));
SELECT nongli_lunar_name('2024-02-10'), nongli_lunar_name('2023-03-22'), nongli_lunar_name('2024-06-10');" \
"2024-01-01|春节
2023-12-30|除夕|立春
2023-03-22|2023-02-20|2023-闰02-01
端午节|text
甲辰年正月初一|癸卯年闰二月初一|甲辰年五月初五"

# NULL in, NULL out; a day outside 1900..2200, a lunar date that names no day
# (2025's leap month is the 6th; 2024's 1st month has 29 days), a day without
# a term or festival: NULL.  1900-01-01 is the 1st of 1899's 12th month.
check nulls 0 ".nullvalue NULL
SELECT nongli_lunar(NULL), nongli_gregorian(NULL), nongli_term(NULL), nongli_festival(NULL), nongli_lunar_name(NULL);
SELECT nongli_lunar('1899-12-31'), nongli_lunar('2201-01-01'), nongli_term('0001-01-01'), nongli_lunar_name('2201-01-01');
SELECT nongli_gregorian('2025-闰05-01'), nongli_gregorian('2024-01-30'), nongli_gregorian('2201-01-01');
SELECT nongli_lunar('1900-01-01'), nongli_lunar('2200-12-31') IS NOT NULL;
SELECT nongli_term('2024-02-05'), nongli_festival('2024-02-11');" \
"NULL|NULL|NULL|NULL|NULL
NULL|NULL|NULL|NULL
NULL|NULL|NULL
1899-12-01|1
NULL|NULL"

# Text that is no date: an error naming the value, and the shell's status 1.
check malformed-date 1 "SELECT nongli_lunar('2024-13-01');" \
"Runtime error near line 2: nongli_lunar: '2024-13-01' is not a date written YYYY-MM-DD"
check malformed-time 1 "SELECT nongli_festival('2024-02-10 08:00:00');" \
"Runtime error near line 2: nongli_festival: '2024-02-10 08:00:00' is not a date written YYYY-MM-DD"
check malformed-number 1 "SELECT nongli_term(20240204);" \
"Runtime error near line 2: nongli_term: '20240204' is not a date written YYYY-MM-DD"
check malformed-name 1 "SELECT nongli_lunar_name('2024-2-10');" \
"Runtime error near line 2: nongli_lunar_name: '2024-2-10' is not a date written YYYY-MM-DD"
check malformed-lunar 1 "SELECT nongli_gregorian('2023-闰02-31');" \
"Runtime error near line 2: nongli_gregorian: '2023-闰02-31' is not a lunar date written YYYY-MM-DD (a leap month YYYY-闰MM-DD)"
check malformed-bytes 1 "SELECT nongli_gregorian(x'323032330a27ff');" \
"Runtime error near line 2: nongli_gregorian: '2023\\x0A\\x27\\xFF' is not a lunar date written YYYY-MM-DD (a leap month YYYY-闰MM-DD)"

# Deterministic: an index on an expression takes the function (SQLite
# refuses a function that is not).  Innocuous: a view uses it with the
# schema untrusted (SQLite refuses one that is not).
check deterministic 0 "CREATE TABLE t(d TEXT);
INSERT INTO t VALUES ('2024-02-10'), ('2024-02-09');
CREATE INDEX by_lunar ON t(nongli_lunar(d));
SELECT d FROM t WHERE nongli_lunar(d) = '2024-01-01';
EXPLAIN QUERY PLAN SELECT d FROM t WHERE nongli_lunar(d) = '2024-01-01';" \
"2024-02-10
QUERY PLAN
\`--SEARCH t USING INDEX by_lunar (<expr>=?)"
check innocuous 0 "PRAGMA trusted_schema = OFF;
CREATE VIEW v AS SELECT nongli_festival('2024-02-10') AS f;
SELECT f FROM v;" \
"春节"

# China's days off and working days, as the State Council's notices set
# them: 2025-01-26, a Sunday, worked for 春节; 2025-01-28, 除夕, a day off of
# 春节 (the eve is one from 2025), which lasts to 02-04; 2024's 国庆节 from
# 10-01 to 10-07; 2024's 251 working days, counted either way.  A day beyond
# the data (2000, 2100) is NULL, never a guess from the weekdays, but for the
# law's statutory days (2100-10-01 is one of 国庆节's three); a span that
# holds no day counts none.
check holidays 0 ".nullvalue NULL
SELECT nongli_is_workday('2025-01-26'), nongli_holiday('2025-01-26'), nongli_is_workday('2025-01-25'), nongli_next_workday('2025-01-25');
SELECT nongli_is_workday('2025-01-28'), nongli_holiday('2025-01-28'), nongli_next_workday('2025-01-27'), typeof(nongli_is_workday('2025-01-28'));
SELECT nongli_holiday('2024-10-01'), nongli_holiday('2024-10-07'), nongli_is_workday('2024-10-07'), nongli_next_workday('2024-09-30'), nongli_holiday('2024-10-08');
SELECT nongli_workdays_between('2024-01-01', '2025-01-01'), nongli_workdays_between('2025-01-01', '2024-01-01'), typeof(nongli_workdays_between('2024-01-01', '2025-01-01'));
SELECT nongli_is_workday('2100-06-01'), nongli_is_workday('2000-01-04'), nongli_holiday('2100-10-01'), nongli_next_workday('2100-06-01'), nongli_workdays_between('2024-01-01', '2100-06-01');
SELECT nongli_workdays_between('2100-06-01', '2100-06-01'), nongli_is_workday(NULL), nongli_holiday(NULL), nongli_next_workday(NULL), nongli_workdays_between(NULL, '2024-01-01'), nongli_workdays_between('2024-01-01', NULL);
SELECT nongli_is_workday('2100-10-01'), nongli_is_workday('2100-10-04'), nongli_workdays_between('2100-10-01', '2100-10-04'), nongli_holiday('2100-01-01');" \
"1|NULL|0|2025-01-26
0|春节|2025-02-05|integer
国庆节|国庆节|0|2024-10-08|NULL
251|-251|integer
NULL|NULL|国庆节|NULL|NULL
0|NULL|NULL|NULL|NULL|NULL
0|NULL|0|元旦"
# The almanac of the seasons on days tyme4ts and lunar-javascript agree on
# (tests/almanac_crosscheck.js): 2024-07-20 in 小暑's third pentad and 初伏's
# sixth day, 2025-01-01 in 二九, 入梅 from 2024-06-11 and 出梅 on 07-18, the
# day officer and empty branches; NULL outside their seasons and for NULL.
check almanac 0 ".nullvalue NULL
SELECT nongli_pentad('2024-07-20'), nongli_dog_days('2024-07-20'), nongli_nine('2025-01-01'), nongli_plum_rains('2024-06-15'), nongli_plum_rains('2024-07-18');
SELECT nongli_day_officer('2024-01-01'), nongli_empty_branches('2024-07-20'), nongli_dog_days('2024-08-13'), nongli_dog_days('2024-01-01'), nongli_nine(NULL), nongli_pentad('2201-01-01');" \
"鹰始鸷|初伏第6天|二九第3天|入梅第5天|出梅
建|午未|中伏第20天|NULL|NULL|NULL"
# 2027 by its notice, 248 working days; 2028 without one: the law's days off
# (元旦, 除夕 to 初三, 清明, two of 劳动节, 端午, three of 国庆节, which
# 中秋 of 2028-10-03 falls within) and every other day unknown.
check beyond-notices 0 ".nullvalue NULL
SELECT nongli_workdays_between('2027-01-01', '2028-01-01'), nongli_is_workday('2027-01-31'), nongli_holiday('2027-02-13'), nongli_is_workday('2027-10-08');
SELECT nongli_is_workday('2028-01-01'), nongli_holiday('2028-01-01'), nongli_is_workday('2028-01-04'), nongli_workdays_between('2028-01-01', '2029-01-01'), nongli_next_workday('2027-12-31');
WITH RECURSIVE d(x) AS (SELECT '2028-01-01' UNION ALL SELECT date(x, '+1 day') FROM d WHERE x < '2028-12-31')
SELECT group_concat(x, ' '), count(*) FROM d WHERE nongli_is_workday(x) = 0;
WITH RECURSIVE d(x) AS (SELECT '2028-01-01' UNION ALL SELECT date(x, '+1 day') FROM d WHERE x < '2028-12-31')
SELECT count(*) FROM d WHERE nongli_is_workday(x) IS NULL;" \
"248|1|春节|1
0|元旦|NULL|NULL|NULL
2028-01-01 2028-01-25 2028-01-26 2028-01-27 2028-01-28 2028-04-04 2028-05-01 2028-05-02 2028-05-28 2028-10-01 2028-10-02 2028-10-03|12
354"
# The calendar named (China's by default): Korea's 설날 and Vietnam's Tết on
# China's Spring Festival of 2024, their names, a leap month read with L; an
# unknown calendar an error listing the three; NULL for NULL.
check calendars 0 ".nullvalue NULL
SELECT nongli_lunar('2024-02-10', 'korean'), nongli_festival('2024-02-10', 'korean'), nongli_lunar_name('2024-02-10', 'korean'), nongli_term('2024-02-04', 'korean');
SELECT nongli_festival('2024-02-10', 'vietnamese'), nongli_lunar_name('2024-02-10', 'vietnamese'), nongli_gregorian('2023-L02-01', 'vietnamese'), nongli_lunar(NULL, 'korean'), nongli_lunar('2024-02-10', NULL);" \
"2024-01-01|설날|갑진년 정월 1일|입춘
Tết Nguyên Đán|mùng 1 Tháng Giêng năm Giáp Thìn|2023-03-22|NULL|NULL"
check unknown-calendar 1 "SELECT nongli_festival('2024-02-10', 'japanese');" \
"Runtime error near line 2: nongli_festival: 'japanese' is not a calendar: chinese, korean or vietnamese"
# The calendar is read before the other arguments: its error comes first,
# before a NULL or a malformed date answers.
check calendar-first 1 "SELECT nongli_lunar(NULL, 'Korean');" \
"Runtime error near line 2: nongli_lunar: 'Korean' is not a calendar: chinese, korean or vietnamese"
check calendar-first-malformed 1 "SELECT nongli_gregorian('2023-13-01', 'japanese');" \
"Runtime error near line 2: nongli_gregorian: 'japanese' is not a calendar: chinese, korean or vietnamese"
# The leap month of a lunar year: 2023's follows the 2nd month; 1984's the
# 10th in China, none in Vietnam, whose leap month came in 1985 (the 2nd); a
# year is an integer (or text SQLite reads as one); one beyond 32 bits names
# none (2^32 + 2023 is not 2023).
check leap-month 0 ".nullvalue NULL
SELECT nongli_leap_month(2023), nongli_leap_month(1984), nongli_leap_month(1984, 'vietnamese'), nongli_leap_month(1985, 'vietnamese'), nongli_leap_month('2033', 'korean');
SELECT nongli_leap_month(2024), nongli_leap_month(1898), nongli_leap_month(9223372036854775807), nongli_leap_month(NULL);
SELECT nongli_leap_month(4294969319), nongli_leap_month(-4294965273, 'korean');" \
"2|10|NULL|2|11
NULL|NULL|NULL|NULL
NULL|NULL"
check leap-month-malformed 1 "SELECT nongli_leap_month(2023.5);" \
"Runtime error near line 2: nongli_leap_month: '2023.5' is not a year"

# Lunar dates in time order: the key puts 2023's leap 2nd month between its
# 2nd and 3rd months (the text sorts it after the 12th), on every day of
# every calendar; a range over it by an index on the key holds the whole
# leap month (34 days from 2023-02-28 to 03-02, the text's order 5).
for calendar in chinese korean vietnamese; do
  check "key-order-$calendar" 0 "WITH RECURSIVE d(x) AS (SELECT '1900-01-01' UNION ALL SELECT date(x, '+1 day') FROM d WHERE x < '2200-12-31'),
k AS (SELECT nongli_lunar_key(x, '$calendar') AS key, lag(nongli_lunar_key(x, '$calendar')) OVER (ORDER BY x) AS previous FROM d)
SELECT count(*) FROM k WHERE key <= previous OR key IS NULL;" "0"
done
check key-range 0 "CREATE TABLE t(d TEXT);
WITH RECURSIVE d(x) AS (SELECT '2022-01-01' UNION ALL SELECT date(x, '+1 day') FROM d WHERE x < '2024-12-31') INSERT INTO t SELECT x FROM d;
CREATE INDEX by_key ON t(nongli_lunar_key(d));
SELECT count(*), min(d), max(d) FROM t INDEXED BY by_key
  WHERE nongli_lunar_key(d) BETWEEN nongli_lunar_text_key('2023-02-28') AND nongli_lunar_text_key('2023-03-02');
SELECT count(*) FROM t WHERE nongli_lunar(d) BETWEEN '2023-02-28' AND '2023-03-02';
SELECT nongli_lunar_key('2023-03-22'), nongli_lunar_text_key('2023-闰02-01'), nongli_lunar_text_key('2023-02-30');" \
"34|2023-03-19|2023-04-21
5
202302101|202302101|202302030"
check malformed-key 1 "SELECT nongli_lunar_text_key('2023-02');" \
"Runtime error near line 2: nongli_lunar_text_key: '2023-02' is not a lunar date written YYYY-MM-DD (a leap month YYYY-闰MM-DD)"
check malformed-workday 1 "SELECT nongli_is_workday('2025-02-29');" \
"Runtime error near line 2: nongli_is_workday: '2025-02-29' is not a date written YYYY-MM-DD"
check malformed-span-end 1 "SELECT nongli_workdays_between('2024-01-01', '2024-1-31');" \
"Runtime error near line 2: nongli_workdays_between: '2024-1-31' is not a date written YYYY-MM-DD"
check holidays-indexed 0 "CREATE TABLE t(d TEXT);
INSERT INTO t VALUES ('2025-01-26'), ('2025-01-28');
CREATE INDEX by_workday ON t(nongli_is_workday(d), nongli_workdays_between(d, '2025-02-10'));
PRAGMA trusted_schema = OFF;
CREATE VIEW v AS SELECT d, nongli_holiday(d) AS h, nongli_next_workday(d) AS n FROM t;
SELECT d, h, n FROM v WHERE d IN (SELECT d FROM t INDEXED BY by_workday WHERE nongli_is_workday(d) = 0);" \
"2025-01-28|春节|2025-02-05"

# Every day of the calendar, against the core's answers.
"$expected" >"$work/want"
{
  printf '.load %s\n' "$extension"
  cat <<'SQL'
.nullvalue '\N'
WITH RECURSIVE days(d) AS (
  SELECT '1900-01-01' UNION ALL SELECT date(d, '+1 day') FROM days WHERE d < '2200-12-31')
SELECT d, nongli_lunar(d), nongli_gregorian(nongli_lunar(d)), nongli_term(d), nongli_festival(d),
  nongli_lunar_name(d)
FROM days;
SQL
} | "$sqlite3" -batch >"$work/got"
if ! cmp -s "$work/got" "$work/want"; then
  echo "FAIL every-day: the answers differ from the core's:"
  diff "$work/want" "$work/got" | head -20
  failures=$((failures + 1))
fi
echo "every day: $(wc -l <"$work/got") days compared"

# The almanac's functions on every day of the calendar, against
# nongli/almanac.h's answers.
"$expected" almanac >"$work/want"
{
  printf '.load %s\n' "$extension"
  cat <<'SQL'
.nullvalue '\N'
WITH RECURSIVE days(d) AS (
  SELECT '1900-01-01' UNION ALL SELECT date(d, '+1 day') FROM days WHERE d < '2200-12-31')
SELECT d, nongli_pentad(d), nongli_dog_days(d), nongli_nine(d), nongli_plum_rains(d),
  nongli_day_officer(d), nongli_empty_branches(d)
FROM days;
SQL
} | "$sqlite3" -batch >"$work/got"
if ! cmp -s "$work/got" "$work/want"; then
  echo "FAIL every-day-almanac: the answers differ from the core's:"
  diff "$work/want" "$work/got" | head -20
  failures=$((failures + 1))
fi
echo "every day, the almanac: $(wc -l <"$work/got") days compared"

# Korea's and Vietnam's days, every one, against their headers' answers.
for calendar in korean vietnamese; do
  "$expected" "$calendar" >"$work/want"
  {
    printf '.load %s\n' "$extension"
    cat <<SQL
.nullvalue '\\N'
WITH RECURSIVE days(d) AS (
  SELECT '1900-01-01' UNION ALL SELECT date(d, '+1 day') FROM days WHERE d < '2200-12-31')
SELECT d, nongli_lunar(d, '$calendar'), nongli_gregorian(nongli_lunar(d, '$calendar'), '$calendar'),
  nongli_term(d, '$calendar'), nongli_festival(d, '$calendar'), nongli_lunar_name(d, '$calendar')
FROM days;
SQL
  } | "$sqlite3" -batch >"$work/got"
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
{
  printf '.load %s\n' "$extension"
  cat <<SQL
.nullvalue '\\N'
WITH RECURSIVE days(d) AS (
  SELECT '$first' UNION ALL SELECT date(d, '+1 day') FROM days WHERE d < '$last')
SELECT d, nongli_is_workday(d), nongli_holiday(d), nongli_next_workday(d),
  nongli_workdays_between(d, date(d, '+7 days')), nongli_workdays_between(date(d, '+40 days'), d)
FROM days;
SQL
} | "$sqlite3" -batch >"$work/got"
if ! cmp -s "$work/got" "$work/want"; then
  echo "FAIL every-holiday-day: the answers differ from the core's:"
  diff "$work/want" "$work/got" | head -20
  failures=$((failures + 1))
fi
echo "holidays: $(wc -l <"$work/got") days compared ($first to $last)"

# The holidays' years, the first and the last of the data (those the days
# above run a month beyond), one row of a table-valued function, its columns
# those of PostgreSQL's OUT arguments, usable in a view of a schema that is
# not trusted.
check holiday-years 0 "SELECT * FROM nongli_holiday_years();
SELECT group_concat(name || ' ' || type, ', ') FROM pragma_table_info('nongli_holiday_years');
PRAGMA trusted_schema = OFF;
CREATE VIEW covered AS SELECT last_year - first_year + 1 AS years FROM nongli_holiday_years;
SELECT years FROM covered;" "$((${first:0:4} + 1))|$((${last:0:4} - 1))
first_year INTEGER, last_year INTEGER
$((${last:0:4} - ${first:0:4} - 1))"

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
