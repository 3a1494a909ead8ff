-- The calendar's functions.  IMMUTABLE: a day's answer never changes, so
-- that indexes on expressions may use them; STRICT: NULL gives NULL without
-- a call; PARALLEL SAFE: parallel scans run them in their workers.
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
