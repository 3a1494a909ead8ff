-- The calendar's functions.  IMMUTABLE: a day's answer never changes, so
-- that indexes on expressions may use them; STRICT: NULL gives NULL without
-- a call; PARALLEL SAFE: parallel scans run them in their workers.
--
-- The holiday functions answer from the data of the library the module was
-- built with, which each year's notice extends (a year's days go from NULL
-- to an answer): IMMUTABLE within one installed build, as PostgreSQL treats a
-- collation; an index on an expression using one is rebuilt (REINDEX) after
-- installing a newer one.
\echo Use "CREATE EXTENSION nongli" to load this file. \quit

CREATE FUNCTION nongli_lunar(date) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_lunar' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_lunar(date) IS
  'the lunar date of a day, ''2024-01-01'', a leap month ''2023-闰02-01''; NULL outside 1900..2200';

CREATE FUNCTION nongli_gregorian(text) RETURNS date
  AS 'MODULE_PATHNAME', 'nongli_gregorian' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_gregorian(text) IS
  'the day of a lunar date written ''YYYY-MM-DD'' or ''YYYY-闰MM-DD''; NULL when it names no day';

CREATE FUNCTION nongli_lunar_name(date) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_lunar_name' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_lunar_name(date) IS
  'the lunar date of a day in Chinese, ''甲辰年正月初一''; NULL outside 1900..2200';

CREATE FUNCTION nongli_term(date) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_term' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_term(date) IS 'the solar term that falls on a day (''立春''), or NULL';

CREATE FUNCTION nongli_festival(date) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_festival' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_festival(date) IS 'the lunar festival of a day (''春节''), or NULL';

CREATE FUNCTION nongli_is_workday(date) RETURNS boolean
  AS 'MODULE_PATHNAME', 'nongli_is_workday' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_is_workday(date) IS
  'whether a day is a working day in China, by the State Council''s notices; NULL for a year beyond the data';

CREATE FUNCTION nongli_holiday(date) RETURNS text
  AS 'MODULE_PATHNAME', 'nongli_holiday' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_holiday(date) IS
  'the public holiday a day off belongs to (''春节'', ''国庆节''), or NULL';

CREATE FUNCTION nongli_next_workday(date) RETURNS date
  AS 'MODULE_PATHNAME', 'nongli_next_workday' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_next_workday(date) IS
  'the first working day after a day; NULL when it lies beyond the data';

CREATE FUNCTION nongli_workdays_between(date, date) RETURNS integer
  AS 'MODULE_PATHNAME', 'nongli_workdays_between' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION nongli_workdays_between(date, date) IS
  'the working days from the first day (counted) to the second (not), negative backwards; NULL when a day counted lies beyond the data';
