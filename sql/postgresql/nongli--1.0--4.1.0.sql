-- From version 1.0 to 4.1.0: the calendar's functions take the calendar as
-- an optional last argument; lunar dates get a key that sorts in time; the
-- civil day of an instant; the years of the holidays' data.  The functions
-- of 1.0 stay (their comments now in ASCII, as the whole file is: see
-- nongli--4.1.0.sql).  Every function keeps its entry point, so that an
-- index on one of them stays valid; those on a holiday function are rebuilt
-- by a REINDEX when the data of the new build holds more years.
\echo Use "ALTER EXTENSION nongli UPDATE" to load this file. \quit

COMMENT ON FUNCTION nongli_lunar(date) IS
  'the lunar date of a day, ''2024-01-01'', a leap month written with the leap mark before the month; NULL outside 1900..2200';

COMMENT ON FUNCTION nongli_gregorian(text) IS
  'the day of a lunar date written ''YYYY-MM-DD'', a leap month ''YYYY-LMM-DD'' or with the leap mark; NULL when it names no day';

COMMENT ON FUNCTION nongli_lunar_name(date) IS
  'the lunar date of a day in the calendar''s own words (Chinese: year, month and day names); NULL outside 1900..2200';

COMMENT ON FUNCTION nongli_term(date) IS
  'the solar term that falls on a day, by its name, or NULL';

COMMENT ON FUNCTION nongli_festival(date) IS
  'the lunar festival of a day, by its name, or NULL';

COMMENT ON FUNCTION nongli_is_workday(date) IS
  'whether a day is a working day in China, by the State Council''s notices; NULL for a year beyond the data';

COMMENT ON FUNCTION nongli_holiday(date) IS
  'the public holiday a day off belongs to, by its Chinese name, or NULL';

COMMENT ON FUNCTION nongli_next_workday(date) IS
  'the first working day after a day; NULL when it lies beyond the data';

COMMENT ON FUNCTION nongli_workdays_between(date, date) IS
  'the working days from the first day (counted) to the second (not), negative backwards; NULL when a day counted lies beyond the data';

CREATE FUNCTION nongli_lunar(date, text) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_lunar' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_lunar(date, text) IS
  'the lunar date of a day, ''2024-01-01'', a leap month written with the leap mark before the month in the calendar named; NULL outside 1900..2200';

CREATE FUNCTION nongli_gregorian(text, text) RETURNS date
  AS 'MODULE_PATHNAME', 'nongli_gregorian' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_gregorian(text, text) IS
  'the day of a lunar date written ''YYYY-MM-DD'', a leap month ''YYYY-LMM-DD'' or with the leap mark in the calendar named; NULL when it names no day';

CREATE FUNCTION nongli_lunar_name(date, text) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_lunar_name' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_lunar_name(date, text) IS
  'the lunar date of a day in the calendar''s own words (Chinese: year, month and day names) in the calendar named; NULL outside 1900..2200';

CREATE FUNCTION nongli_term(date, text) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_term' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_term(date, text) IS
  'the solar term that falls on a day, by its name, or NULL, in the calendar named';

CREATE FUNCTION nongli_festival(date, text) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_festival' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_festival(date, text) IS
  'the lunar festival of a day, by its name, or NULL, in the calendar named';

CREATE FUNCTION nongli_lunar_key(date) RETURNS integer
  AS 'MODULE_PATHNAME', 'nongli_lunar_key' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_lunar_key(date) IS
  'a day''s lunar date as a number that sorts in time, year * 100000 + month * 1000 + 100 for a leap month + day; NULL outside 1900..2200';

CREATE FUNCTION nongli_lunar_key(date, text) RETURNS integer
  AS 'MODULE_PATHNAME', 'nongli_lunar_key' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_lunar_key(date, text) IS
  'a day''s lunar date as a number that sorts in time, year * 100000 + month * 1000 + 100 for a leap month + day in the calendar named; NULL outside 1900..2200';

CREATE FUNCTION nongli_lunar_text_key(text) RETURNS integer
  AS 'MODULE_PATHNAME', 'nongli_lunar_text_key' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_lunar_text_key(text) IS
  'a lunar date''s text as the number nongli_lunar_key gives, whether or not it names a day';

CREATE FUNCTION nongli_leap_month(integer) RETURNS integer
  AS 'MODULE_PATHNAME', 'nongli_leap_month' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_leap_month(integer) IS
  'the month a lunar year''s leap month follows, 1..12; NULL for a year without one or outside 1899..2200';

CREATE FUNCTION nongli_leap_month(integer, text) RETURNS integer
  AS 'MODULE_PATHNAME', 'nongli_leap_month' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_leap_month(integer, text) IS
  'the month a lunar year''s leap month follows in the calendar named, 1..12; NULL for a year without one or outside 1899..2200';

CREATE FUNCTION nongli_civil_day(timestamp with time zone) RETURNS date
  AS 'MODULE_PATHNAME', 'nongli_civil_day' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_civil_day(timestamp with time zone) IS
  'the civil day of an instant as the calendar reckons it: China''s date at UTC+8 by default; NULL for infinity';

CREATE FUNCTION nongli_civil_day(timestamp with time zone, text) RETURNS date
  AS 'MODULE_PATHNAME', 'nongli_civil_day' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_civil_day(timestamp with time zone, text) IS
  'the civil day of an instant as the calendar reckons it named; NULL for infinity';

CREATE FUNCTION nongli_holiday_years(OUT first_year integer, OUT last_year integer) RETURNS record
  AS 'MODULE_PATHNAME', 'nongli_holiday_years' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_holiday_years() IS
  'the first and the last year whose public holidays the data holds, by the State Council''s notices';

CREATE FUNCTION nongli_pentad(date) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_pentad' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_pentad(date) IS
  'the pentad (one of the 72) a day lies in, by name; NULL outside the calendar';

CREATE FUNCTION nongli_dog_days(date) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_dog_days' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_dog_days(date) IS
  'the dog days'' period and day of a day (chufu day 3 as in Chinese), or NULL';

CREATE FUNCTION nongli_nine(date) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_nine' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_nine(date) IS
  'the nine of winter and day of a day (the second nine, day 5), or NULL';

CREATE FUNCTION nongli_plum_rains(date) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_plum_rains' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_plum_rains(date) IS
  'the plum rains: the day counted from their beginning, or their end on its day; NULL outside';

CREATE FUNCTION nongli_day_officer(date) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_day_officer' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_day_officer(date) IS
  'the day officer (one of the twelve, jian to bi) of a day; NULL outside the calendar';

CREATE FUNCTION nongli_empty_branches(date) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_empty_branches' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_empty_branches(date) IS
  'the two empty branches of a day (xu and hai for a day of the jiazi decade); NULL outside the calendar';
