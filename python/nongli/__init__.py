"""The traditional Chinese calendar, 1900-01-01 to 2200-12-31, computed from the sky by
China's rules for the calendar (the C++ library nongli, in Python), with Korea's and
Vietnam's calendars beside it (calendar='korean', calendar='vietnamese').

Days are datetime.date (the civil date as the calendar's country writes it), instants
aware datetime.datetime (answers in UTC).  Columns of days are NumPy datetime64 arrays
(any unit and shape, masked arrays keeping their mask) or pandas objects (a Series, a
DatetimeIndex or a DatetimeArray, naive or zone-aware: a day is its civil date in its
own zone), answered in the same form.  A day or lunar date the calendar does not have
raises ValueError saying which and why; an argument of the wrong type raises TypeError.
Names are in simplified characters, or traditional ones with script='traditional'.
China's public holidays and working days, by the State Council's notices, for the years
HOLIDAY_YEARS.
"""

from typing import Any as _Any

import os as _os
from datetime import date as _date

import numpy as _np

from . import _nongli

# Every public name of the compiled module is the package's, under the same
# name; the functions that also take columns of days (to_lunar, to_gregorian,
# solar_term_on, festival_on, is_workday) are defined again below, over the
# module's.  The package's own additions, written in Python here, are named
# in _PYTHON_NAMES.
_MODULE_NAMES = sorted(name for name in dir(_nongli) if not name.startswith("_"))
globals().update({name: getattr(_nongli, name) for name in _MODULE_NAMES})
_PYTHON_NAMES = ["load_holidays"]

__version__: str = _nongli.__version__

__all__ = sorted({*_MODULE_NAMES, *_PYTHON_NAMES})

_NAT = _np.iinfo(_np.int64).min
# Units finer than the microsecond, whose days NumPy's own cast to days
# would overflow in: attoseconds, femtoseconds, picoseconds per day.
_FINE_UNITS = {"ps": 86_400 * 10**12, "fs": 86_400 * 10**15, "as": 86_400 * 10**18}


# ---------------------------------------------------------------------------
# Columns in: any of the column forms brought to a vector of day counts.

def _is_pandas(value: _Any) -> bool:
    return type(value).__module__.split(".", 1)[0] == "pandas"


def _day_counts(values: _np.ndarray, function: str) -> _np.ndarray:
    """A datetime64 array (any unit, any shape) as a flat C-ordered int64
    vector of days since 1970-01-01, NaT as int64's least value."""
    if values.dtype.kind != "M":
        raise TypeError(f"{function}() takes a datetime.date or a column of days "
                        f"(datetime64), not an array of {values.dtype}")
    unit, count = _np.datetime_data(values.dtype)
    if unit in _FINE_UNITS:
        raw = values.view(_np.int64).ravel()
        per_day = _FINE_UNITS[unit]
        if per_day % count == 0 and per_day // count > _np.iinfo(_np.int64).max:
            # Attoseconds: int64 holds less than a day of them either side.
            counts = _np.where(raw < 0, -1, 0).astype(_np.int64)
        elif per_day % count == 0:
            counts = raw // _np.int64(per_day // count)
        else:
            # An odd multiple of the unit: counted in Python's ints, exactly.
            counts = _np.array([v * count // per_day for v in raw.tolist()], dtype=_np.int64)
        counts = _np.where(raw == _NAT, _NAT, counts)
        return _np.ascontiguousarray(counts, dtype=_np.int64)
    in_days = values.astype("datetime64[D]", copy=False)
    return _np.ascontiguousarray(in_days.view(_np.int64).ravel())


def _pandas_days(value: _Any, function: str) -> tuple[_np.ndarray, _Any, _Any]:
    """A pandas column of days as (datetime64 array, index, pandas)."""
    import pandas

    if isinstance(value, pandas.Series):
        index = value.index
        values = value.array
    elif isinstance(value, pandas.Index):
        index = value
        values = value.array
    elif isinstance(value, pandas.api.extensions.ExtensionArray):
        index = None
        values = value
    else:
        raise TypeError(f"{function}() takes a pandas Series, DatetimeIndex or DatetimeArray, "
                        f"not {type(value).__name__}")
    if isinstance(values, pandas.arrays.DatetimeArray):
        # An aware day is the civil date in its own zone: its wall time.
        if values.tz is not None:
            values = values.tz_localize(None)
        return values.to_numpy(dtype="datetime64[ns]"), index, pandas
    raise TypeError(f"{function}() takes a column of datetime64 days, not a pandas column "
                    f"of {getattr(value, 'dtype', type(value).__name__)}")


def _column(value: _Any, function: str, kernel: _Any, *args: _Any) -> tuple[_Any, _Any, _Any, _Any]:
    """Runs a kernel over a column: (answers shaped as the column, mask or
    None, pandas index or None, pandas or None)."""
    if _is_pandas(value):
        values, index, pandas = _pandas_days(value, function)
        flat = _day_counts(values, function)
        return kernel(flat, *args), None, (index, len(flat)), pandas
    mask = None
    if isinstance(value, _np.ma.MaskedArray):
        mask = _np.ma.getmaskarray(value)
        value = value.data
    array = _np.asarray(value)
    flat = _day_counts(array, function)
    return kernel(flat, *args).reshape(array.shape), mask, None, None


def _is_column(value: _Any) -> bool:
    # A date (the common call) is answered at once.
    kind = type(value)
    if kind is _date:
        return False
    return isinstance(value, _np.ndarray) or kind.__module__.startswith("pandas")


def _pandas_series(pandas: _Any, data: _Any, where: _Any) -> _Any:
    index, _ = where
    return pandas.Series(data, index=index, copy=False) if index is not None \
        else pandas.Series(data, copy=False)


def _masked(pandas: _Any, values: _np.ndarray, unknown: _np.ndarray, dtype: str) -> _Any:
    """A NumPy column as a pandas nullable array of dtype (Int8, Int32 or
    boolean), NA where unknown: made from the values and the mask at once, in
    NumPy's time (pandas.array() looks at every value in Python's, holding
    the interpreter's lock, fifty times as long as the calendar's own work)."""
    if dtype == "boolean":
        return pandas.arrays.BooleanArray(_np.ascontiguousarray(values, dtype=bool), unknown)
    return pandas.arrays.IntegerArray(_np.ascontiguousarray(values, dtype=dtype.lower()), unknown)


def _nullable(pandas: _Any, codes: _np.ndarray, none: int, dtype: str, where: _Any) -> _Any:
    """int8 codes as a pandas nullable column, NA where the code is `none`."""
    array = _masked(pandas, codes == 1 if dtype == "boolean" else codes, codes == none, dtype)
    return _pandas_series(pandas, array, where)


# ---------------------------------------------------------------------------
# The functions that take columns.

def to_lunar(date: _Any, calendar: str = "chinese") -> _Any:
    """The lunar date of a day.

    to_lunar(datetime.date(2024, 2, 10)) is LunarDate(year=2024, month=1, day=1):
    正月初一 of 2024.  The day is a civil date (a date, not a datetime: for an
    instant, take its date in the calendar's country first).  ValueError for a day
    outside 1900-01-01..2200-12-31.  calendar: 'chinese' (the default), 'korean' or
    'vietnamese'.

    Given a NumPy datetime64 array (any unit and shape), converts the whole column at
    once and returns a structured array of the same shape with fields year, month, day
    and leap (dtype nongli.LUNAR_DTYPE, the order of LunarDate's fields:
    LunarDate(*row) is a row's date); a day outside the calendar, or NaT, gets all
    four 0 (month 0).  A masked array gives a masked array with the same mask.  A
    pandas Series, DatetimeIndex or DatetimeArray gives a DataFrame with the same
    index, columns year, month, day (Int32) and leap (boolean), NA for a day that has
    no lunar date.
    """
    if not _is_column(date):
        return _nongli.to_lunar(date, calendar)
    out, mask, where, pandas = _column(date, "to_lunar", _nongli._lunar_column, calendar)
    if pandas is not None:
        known = out["month"] != 0
        columns = {}
        for field, dtype in (("year", "Int32"), ("month", "Int32"), ("day", "Int32"),
                             ("leap", "boolean")):
            columns[field] = _masked(pandas, out[field], ~known, dtype)
        index, n = where
        return pandas.DataFrame(columns, index=index if index is not None else
                                pandas.RangeIndex(n))
    if mask is not None:
        return _np.ma.MaskedArray(out, mask=_np.broadcast_to(mask[..., None], mask.shape + (4,))
                                  .copy().view([(n, "?") for n in _nongli.LUNAR_DTYPE.names])
                                  .reshape(mask.shape))
    return out


def _lunar_fields(value: _np.ndarray) -> _np.ndarray:
    """A structured array with fields year, month, day and leap (any order,
    any integer or bool type) as LUNAR_DTYPE, checked: no copy where it is
    LUNAR_DTYPE already; a value a field of LUNAR_DTYPE cannot hold is a
    ValueError (not a date wrapped into another)."""
    names = value.dtype.names
    if names is None or set(names) != {"year", "month", "day", "leap"}:
        raise TypeError("to_gregorian() takes a structured array with fields year, month, day, "
                        "leap (nongli.LUNAR_DTYPE, as to_lunar gives), not an array of "
                        f"{value.dtype}")
    if value.dtype == _nongli.LUNAR_DTYPE:
        return value
    out = _np.zeros(value.shape, dtype=_nongli.LUNAR_DTYPE)
    int32 = _np.iinfo(_np.int32)
    for name in names:
        field = value[name]
        if field.dtype.kind not in "iub":
            raise TypeError(f"to_gregorian(): the field {name} is of {field.dtype}, not of "
                            f"integers")
        if name == "leap":
            out["leap"] = field != 0
            continue
        if field.dtype.kind != "b" and not _np.can_cast(field.dtype, _np.int32):
            wide = (field < int32.min) | (field > int32.max)
            if wide.any():
                raise ValueError(f"to_gregorian(): {name} {field[wide].flat[0]} is out of "
                                 f"range")
        out[name] = field
    return out


def to_gregorian(*args: _Any, calendar: str = "chinese", **kwargs: _Any) -> _Any:
    """The Gregorian day of a lunar date, as a datetime.date.

    to_gregorian(2023, 2, 1, leap=True) is datetime.date(2023, 3, 22): 闰二月初一 of
    2023.  ValueError, saying why, for a date that does not exist (a leap month the
    year lacks, day 30 of a 29-day month) or lies outside the calendar.  Also
    to_gregorian(lunar_date), and to_gregorian(array) for a structured array of lunar
    dates (fields year, month, day, leap: nongli.LUNAR_DTYPE as to_lunar gives, read
    in place; wider integer fields are checked), which returns a datetime64[D] array
    of the same shape with NaT where a date names no day (a masked array keeps its
    mask); a pandas DataFrame with those columns (as to_lunar gives) returns a Series
    of datetime64[ns] with the same index, NaT where a date names no day or holds NA.
    calendar: 'chinese', 'korean' or 'vietnamese'.
    """
    if len(args) + len(kwargs) != 1 or (kwargs and "date" not in kwargs):
        return _nongli.to_gregorian(*args, calendar=calendar, **kwargs)
    value = args[0] if args else kwargs["date"]
    if _is_pandas(value):
        return _gregorian_pandas(value, calendar)
    if not isinstance(value, _np.ndarray):
        return _nongli._to_gregorian_date(value, calendar)
    mask = None
    if isinstance(value, _np.ma.MaskedArray):
        mask = _np.ma.getmaskarray(value)
        if mask.dtype.names is not None:
            mask = _np.logical_or.reduce([mask[n] for n in mask.dtype.names])
        value = value.data
    dates = _lunar_fields(value)
    shape = dates.shape
    counts = _nongli._gregorian_column(_np.ascontiguousarray(dates).reshape(-1), calendar)
    out = counts.view("datetime64[D]").reshape(shape)
    return out if mask is None else _np.ma.MaskedArray(out, mask=mask)


def _gregorian_pandas(frame: _Any, calendar: str) -> _Any:
    import pandas

    if not isinstance(frame, pandas.DataFrame) or \
            not {"year", "month", "day", "leap"} <= set(frame.columns):
        raise TypeError("to_gregorian() takes a pandas DataFrame with columns year, month, day "
                        f"and leap (as to_lunar gives), not {type(frame).__name__}")
    missing = frame[["year", "month", "day", "leap"]].isna().any(axis=1).to_numpy()
    dates = _np.zeros(len(frame), dtype=_nongli.LUNAR_DTYPE)
    for name in ("year", "month", "day"):
        column = frame[name]
        if not (pandas.api.types.is_integer_dtype(column.dtype)
                or pandas.api.types.is_bool_dtype(column.dtype)):
            raise TypeError(f"to_gregorian(): the column {name} is of {column.dtype}, not of "
                            f"integers")
        values = column.fillna(0).to_numpy(dtype=_np.int64)
        wide = (values < _np.iinfo(_np.int32).min) | (values > _np.iinfo(_np.int32).max)
        if wide.any():
            raise ValueError(f"to_gregorian(): {name} {values[wide][0]} is out of range")
        dates[name] = values
    leap = frame["leap"]
    if not (pandas.api.types.is_bool_dtype(leap.dtype)
            or pandas.api.types.is_integer_dtype(leap.dtype)):
        raise TypeError(f"to_gregorian(): the column leap is of {leap.dtype}, not of bools")
    dates["leap"] = leap.fillna(False).to_numpy(dtype=_np.int64) != 0
    counts = _nongli._gregorian_column(dates, calendar)
    counts[missing] = _NAT
    return pandas.Series(counts.view("datetime64[D]").astype("datetime64[ns]"),
                         index=frame.index, copy=False)


def solar_term_on(date: _Any, calendar: str = "chinese") -> _Any:
    """The solar term (1 = 小寒 ... 24 = 冬至) that falls on a day, or None.

    The day is the term's in the calendar's country (calendar='korean': Korea's).
    ValueError for a day outside 1900-01-01..2200-12-31.  Given a NumPy datetime64
    array (any unit and shape), returns an int8 array of the same shape with the term
    of each day, 0 where none falls, on NaT and on a day outside the calendar (a
    masked array keeps its mask); a pandas column gives a Series of Int8 with the same
    index, NA where no term falls.
    """
    if not _is_column(date):
        return _nongli.solar_term_on(date, calendar)
    out, mask, where, pandas = _column(date, "solar_term_on", _nongli._term_column, calendar)
    if pandas is not None:
        return _nullable(pandas, out, 0, "Int8", where)
    return out if mask is None else _np.ma.MaskedArray(out, mask=mask)


def festival_on(date: _Any, script: str = "simplified", calendar: str = "chinese") -> _Any:
    """The traditional lunar festival of a day, or None.

    China's festivals: 春节, 元宵节, 端午节, 七夕节, 中秋节, 重阳节, 腊八节, 除夕;
    Korea's (calendar='korean', in Hangul) and Vietnam's (calendar='vietnamese') their
    own.  ValueError for a day outside 1900-01-01..2200-12-31.  Given a NumPy
    datetime64 array (any unit and shape), returns an int8 array of the same shape
    with each day's festival by its code, 1..8 for China's in the order above
    (festival_name(code, calendar=...) names it), 0 where there is none, on NaT and on
    a day outside the calendar (a masked array keeps its mask); a pandas column gives
    a Series of Int8 with the same index, NA where there is none.
    """
    if not _is_column(date):
        return _nongli.festival_on(date, script, calendar)
    out, mask, where, pandas = _column(date, "festival_on", _nongli._festival_column, calendar)
    if pandas is not None:
        return _nullable(pandas, out, 0, "Int8", where)
    return out if mask is None else _np.ma.MaskedArray(out, mask=mask)


def is_workday(date: _Any, beyond_data: str = "unknown") -> _Any:
    """Whether a day is a working day in China: True, False, or None.

    Monday to Friday unless a day off, Saturday and Sunday only when worked in place
    of a holiday's day by the State Council's notice (调休):
    is_workday(datetime.date(2025, 1, 26)), a Sunday, is True.  For a day of a year
    outside HOLIDAY_YEARS the answer is None (no notice known: never a guess), unless
    beyond_data='weekends' asks for Monday to Friday there.  None is false: test
    `is True`, `is False` and `is None`, never `if not is_workday(d)`.

    Given a NumPy datetime64 array (any unit and shape), returns a masked bool array
    (numpy.ma) of the same shape: True a working day, False a day off, masked where
    unknown (a day beyond the data, NaT, a masked day).  Why masked: an unknown day
    must not pass for either answer, and a masked array keeps it apart through what is
    done with a column: .astype(bool), sum(), count() and mean() leave it out and
    printing shows it as --; .filled(False) or .filled(True) is the caller's own
    choice, made in writing.  (The raw data under the mask is False: read .mask with
    .data.)  A pandas column gives a Series of the nullable boolean dtype with the
    same index, NA where unknown, which refuses to be taken as either (bool(NA) and
    .astype(bool) raise).
    """
    if not _is_column(date):
        return _nongli.is_workday(date, beyond_data)
    out, mask, where, pandas = _column(date, "is_workday", _nongli._workday_column, beyond_data)
    if pandas is not None:
        return _nullable(pandas, out, -1, "boolean", where)
    unknown = out < 0
    if mask is not None:
        unknown |= mask
    return _np.ma.MaskedArray(out == 1, mask=unknown)


# ---------------------------------------------------------------------------
# Holiday data without a rebuild.

def load_holidays(path: "str | _os.PathLike[str]") -> None:
    """Reads a holiday file (data/holidays.txt's format) over the compiled data.

    Each year the file gives replaces that year of the compiled data, or adds it;
    the other years stay.  From then on every holiday and working-day function
    answers from it, and HOLIDAY_YEARS is its first and last year with a notice.
    A bad file (a malformed line, an unknown holiday's name, days out of order or
    overlapping, a year whose statutory days are not the law's) raises ValueError
    with the file, the line and the fault, and nothing of it is used; a file that
    cannot be read raises OSError.  Another call replaces what an earlier one
    read.  At import, the file named by the environment variable NONGLI_HOLIDAYS
    is read the same way (as nongli-cal reads it).
    """
    global HOLIDAY_YEARS
    name = _os.fspath(path)
    with open(name, "rb") as file:
        text = file.read()
    _nongli._load_holidays(text, name)
    HOLIDAY_YEARS = _nongli._holiday_years()


if _os.environ.get("NONGLI_HOLIDAYS"):
    load_holidays(_os.environ["NONGLI_HOLIDAYS"])
