"""The module as Python's and NumPy's and pandas's users expect it: pickling
and copying, NumPy's numbers, errors of the right type, rows and dates one
call apart, checked structured input, the leap byte as NumPy reads it, the
shapes, units and masks of columns, pandas objects in and out, the working
day column that cannot be misread, the everyday holiday functions, and
Korea's and Vietnam's calendars against the C++ library on every day."""

import copy
import datetime
import os
import pickle
import subprocess
import tracemalloc

import numpy as np
import pandas as pd
import pytest

import nongli

D = datetime.date
EPOCH = D(1970, 1, 1).toordinal()
FIRST_YEAR, LAST_YEAR = nongli.HOLIDAY_YEARS


# --- LunarDate: pickled, copied, built from NumPy's numbers and from a row.

def test_lunar_date_pickles_and_copies():
    for date in (nongli.LunarDate(2023, 2, 1, leap=True), nongli.LunarDate(2024, 12, 30)):
        for protocol in range(pickle.HIGHEST_PROTOCOL + 1):
            again = pickle.loads(pickle.dumps(date, protocol))
            assert again == date and again.leap == date.leap and again is not date
        assert copy.copy(date) == date and copy.deepcopy([date])[0] == date
    assert nongli.to_gregorian(pickle.loads(pickle.dumps(nongli.LunarDate(2023, 2, 1, True)))) \
        == D(2023, 3, 22)


@pytest.mark.parametrize("kind", [np.int8, np.int16, np.int32, np.int64, np.uint16, np.uint64])
def test_numpy_integers_are_integers(kind):
    year = np.int16(2023) if kind in (np.int8,) else kind(2023)
    assert nongli.to_gregorian(year, kind(2), kind(1), leap=np.bool_(True)) == D(2023, 3, 22)
    assert nongli.LunarDate(year, kind(2), kind(1), np.bool_(True)) == nongli.to_lunar(
        D(2023, 3, 22))
    assert nongli.leap_month(year) == 2
    assert nongli.month_name(kind(12)) == "腊月"
    assert nongli.festival_name(kind(5)) == "中秋节"


def test_a_row_is_a_date_and_back():
    days = np.arange("2023-01-01", "2024-01-01", dtype="datetime64[D]")
    column = nongli.to_lunar(days)
    assert column.dtype.names == ("year", "month", "day", "leap")
    for row, day in zip(column, days):
        date = nongli.LunarDate(*row)
        assert date == nongli.to_lunar(day.astype(datetime.date))
        assert np.array(tuple(date), dtype=nongli.LUNAR_DTYPE) == row


# --- Errors: TypeError for a type, ValueError naming the value.

class Ordinal(D):
    """A date whose toordinal answers what it is told to."""
    answer = None

    def toordinal(self):
        return self.answer


def odd_day(answer):
    day = Ordinal(2024, 1, 1)
    day.answer = answer
    return day


@pytest.mark.parametrize("call, error, words", [
    (lambda: nongli.to_gregorian(2**40, 1, 1), ValueError, "1099511627776"),
    (lambda: nongli.to_gregorian(2024, -2**70, 1), ValueError, str(-2**70)),
    (lambda: nongli.to_gregorian(2024, 1, 1, leap=2), ValueError, "leap"),
    (lambda: nongli.to_gregorian(2024.0, 1, 1), TypeError, "float"),
    (lambda: nongli.to_gregorian("2024", 1, 1), TypeError, "str"),
    (lambda: nongli.LunarDate(2**63, 1, 1), ValueError, str(2**63)),
    (lambda: nongli.month_name(2**40), ValueError, "1099511627776"),
    (lambda: nongli.solar_term_instant(2024, 2**31), ValueError, "2147483648"),
    (lambda: nongli.workday_after(D(2025, 1, 1), 2**40), ValueError, "1099511627776"),
    (lambda: nongli.to_lunar(odd_day(None)), TypeError, "NoneType"),
    (lambda: nongli.to_lunar(odd_day("738886")), TypeError, "str"),
    (lambda: nongli.to_lunar(odd_day(738886.0)), TypeError, "float"),
    (lambda: nongli.to_lunar(odd_day(2**80)), ValueError, str(2**80)),
    (lambda: nongli.to_lunar(odd_day(2**62)), ValueError, str(2**62)),
    (lambda: nongli.is_workday(odd_day(0)), ValueError, "gave 0"),
    (lambda: nongli.to_lunar(D(2024, 1, 1), calendar="japanese"), ValueError,
     "'chinese', 'korean' or 'vietnamese'"),
    (lambda: nongli.to_gregorian(2024, 1, 1, calendar="hebrew"), ValueError,
     "'chinese', 'korean' or 'vietnamese'"),
    (lambda: nongli.festival_on(np.array(["2024-01-01"], "M8[D]"), calendar="x"), ValueError,
     "'chinese', 'korean' or 'vietnamese'"),
])
def test_error_types(call, error, words):
    with pytest.raises(error) as raised:
        call()
    assert words in str(raised.value)
    assert type(raised.value) is not RuntimeError


# --- Structured input: wide fields checked, the leap byte as NumPy reads it.

def test_wider_fields_are_checked_not_wrapped():
    wide = np.zeros(2, dtype=[("year", "<i8"), ("month", "<i8"), ("day", "<i8"), ("leap", "?")])
    wide[0] = (2023, 2, 1, True)
    wide[1] = (2**33 + 2023, 2, 1, True)
    with pytest.raises(ValueError, match=str(2**33 + 2023)):
        nongli.to_gregorian(wide)
    assert nongli.to_gregorian(wide[:1]).tolist() == [D(2023, 3, 22)]
    # Narrower, unsigned, another order of fields: the same days.
    other = np.zeros(1, dtype=[("leap", "u1"), ("day", "u1"), ("month", "<i2"), ("year", "<u2")])
    other[0] = (1, 1, 2, 2023)
    assert nongli.to_gregorian(other).tolist() == [D(2023, 3, 22)]


def test_leap_byte_is_read_as_numpy_reads_it():
    column = nongli.to_lunar(np.array(["2023-03-22", "2023-04-20", "2024-02-10"], "M8[D]"))
    raw = column.view(np.uint8).reshape(len(column), 16)
    leap_at = column.dtype.fields["leap"][1]
    for byte in (2, 0x80, 0xFF):
        raw[0, leap_at] = byte
        assert bool(column["leap"][0]) is True  # NumPy's reading
        assert nongli.to_gregorian(column)[0] == np.datetime64("2023-03-22")
        assert nongli.LunarDate(*column[0]).leap is True
    raw[2, leap_at] = 7  # 2024 has no leap first month: no day
    assert np.isnat(nongli.to_gregorian(column)[2])


def test_to_gregorian_reads_its_input_in_place():
    days = np.arange("1950-01-01", "2200-01-01", dtype="datetime64[D]")[:1_000_000]
    column = nongli.to_lunar(days)
    tracemalloc.start()
    try:
        back = nongli.to_gregorian(column)
        _, peak = tracemalloc.get_traced_memory()
    finally:
        tracemalloc.stop()
    assert (back == days).all()
    # The answer's 8 bytes a day, not one more copy of the 16 of the input.
    assert peak < 12 * len(days), peak


# --- Shapes, units and masks.

@pytest.mark.parametrize("function", [nongli.to_lunar, nongli.solar_term_on, nongli.festival_on,
                                      nongli.is_workday])
def test_zero_dimensional_arrays_keep_their_shape(function):
    day = np.array(np.datetime64("2024-02-10"))
    assert day.shape == ()
    assert np.asarray(function(day)).shape == ()
    assert nongli.to_gregorian(nongli.to_lunar(day)).shape == ()


@pytest.mark.parametrize("unit", ["D", "h", "s", "ms", "us", "ns", "ps", "fs", "as", "10as"])
def test_every_unit(unit):
    # 1969-12-31 23:59:59.x and 1970-01-01 00:00:00.x in every unit that reaches them.
    stamps = np.array([-1, 0, "NaT"], dtype=f"datetime64[{unit}]")
    expected = [nongli.to_lunar(D(1969, 12, 31)), nongli.to_lunar(D(1970, 1, 1))]
    got = nongli.to_lunar(stamps)
    assert [nongli.LunarDate(*row) for row in got[:2]] == expected
    assert got[2].tolist() == (0, 0, 0, False)


def test_masked_arrays_keep_their_mask():
    days = np.ma.masked_array(np.array(["2024-02-10", "2024-02-04", "2025-01-28", "NaT"], "M8[D]"),
                              mask=[False, True, False, False])
    for function in (nongli.solar_term_on, nongli.festival_on, nongli.is_workday):
        answer = function(days)
        assert isinstance(answer, np.ma.MaskedArray)
        assert np.ma.getmaskarray(answer)[1]
    lunar = nongli.to_lunar(days)
    assert isinstance(lunar, np.ma.MaskedArray) and lunar.mask[1]["year"]
    assert not lunar.mask[0]["year"]
    back = nongli.to_gregorian(lunar)
    assert isinstance(back, np.ma.MaskedArray)
    assert np.ma.getmaskarray(back).tolist() == [False, True, False, False]
    assert back[0] == np.datetime64("2024-02-10")


# --- The working day column: unknown stays unknown.

def test_workday_column_cannot_be_misread():
    days = np.array(["2025-01-26", "2025-01-28", f"{LAST_YEAR + 1}-03-03", "NaT"], "M8[D]")
    column = nongli.is_workday(days)
    assert isinstance(column, np.ma.MaskedArray) and column.dtype == np.bool_
    assert np.ma.getmaskarray(column).tolist() == [False, False, True, True]
    # Taken as bools, counted, summed: the unknown days are left out, not taken for True.
    assert np.ma.getmaskarray(column.astype(bool)).tolist() == [False, False, True, True]
    assert column.sum() == 1 and column.count() == 2
    assert column.filled(True).tolist() == [True, False, True, True]
    # pandas: NA refuses to be read as either.
    series = nongli.is_workday(pd.Series(days))
    assert series.dtype == "boolean" and series.isna().tolist() == [False, False, True, True]
    with pytest.raises(TypeError):
        bool(series[2])
    with pytest.raises((TypeError, ValueError)):
        series.astype(bool)


# --- pandas in and out.

def test_pandas_columns_keep_their_index():
    days = pd.date_range("2024-02-03", "2024-02-11", freq="D")
    index = pd.Index([f"row{i}" for i in range(len(days))])
    numpy_days = days.to_numpy()
    for column in (pd.Series(days, index=index), days, days.array):
        terms = nongli.solar_term_on(column)
        festivals = nongli.festival_on(column)
        lunar = nongli.to_lunar(column)
        expected_index = index if isinstance(column, pd.Series) else \
            (days if isinstance(column, pd.Index) else pd.RangeIndex(len(days)))
        for answer in (terms, festivals, lunar):
            assert answer.index.equals(expected_index)
        # NA where NumPy gives 0.
        plain = nongli.solar_term_on(numpy_days)
        assert terms.isna().tolist() == (plain == 0).tolist()
        assert terms.dropna().astype(int).tolist() == plain[plain != 0].tolist()
        assert festivals.isna().tolist() == (nongli.festival_on(numpy_days) == 0).tolist()
        assert list(lunar.columns) == ["year", "month", "day", "leap"]
        rows = nongli.to_lunar(numpy_days)
        assert lunar["day"].tolist() == rows["day"].tolist()
        back = nongli.to_gregorian(lunar)
        assert back.index.equals(expected_index)
        assert (back.to_numpy() == numpy_days).all()


def test_pandas_unknowns_are_na():
    days = pd.Series(pd.to_datetime(["1899-06-01", "2024-02-10", None]))
    lunar = nongli.to_lunar(days)
    assert lunar.isna().all(axis=1).tolist() == [True, False, True]
    back = nongli.to_gregorian(lunar)
    assert back.isna().tolist() == [True, False, True]


def test_pandas_zone_aware_days_are_their_own_civil_dates():
    instant = pd.Timestamp("2024-02-09T17:00", tz="UTC")  # 2024-02-10 01:00 in Beijing
    for zone, day in (("Asia/Shanghai", D(2024, 2, 10)), ("America/New_York", D(2024, 2, 9))):
        series = pd.Series([instant.tz_convert(zone)])
        lunar = nongli.to_lunar(series)
        assert nongli.LunarDate(*lunar.iloc[0]) == nongli.to_lunar(day)
        assert nongli.to_lunar(pd.DatetimeIndex(series)).iloc[0]["day"] == nongli.to_lunar(day).day


# --- The everyday functions.

@pytest.mark.parametrize("year, leap", [(2020, 4), (2023, 2), (2024, None), (2025, 6),
                                        (2033, 11), (1900, 8)])
def test_leap_month_and_month_lengths(year, leap):
    # Published: 2020 闰四月, 2023 闰二月, 2025 闰六月, 2033 闰十一月, 1900 闰八月.
    assert nongli.leap_month(year) == leap
    months = nongli.month_lengths(year)
    assert len(months) == (13 if leap else 12)
    assert [m for m, is_leap, _ in months if is_leap] == ([leap] if leap else [])
    # Each month's length is the days from its first day to the next month's.
    first = nongli.to_gregorian(year, 1, 1)
    for (month, is_leap, length), following in zip(months, months[1:] + [None]):
        start = nongli.to_gregorian(year, month, 1, leap=is_leap)
        end = nongli.to_gregorian(year + 1, 1, 1) if following is None else \
            nongli.to_gregorian(year, following[0], 1, leap=following[1])
        assert (end - start).days == length in (29, 30)
    assert sum(length for *_, length in months) == \
        (nongli.to_gregorian(year + 1, 1, 1) - first).days


def test_working_day_walks_agree_with_is_workday():
    days = [D(FIRST_YEAR, 1, 1) + datetime.timedelta(n)
            for n in range((D(LAST_YEAR + 1, 1, 1) - D(FIRST_YEAR, 1, 1)).days)]
    work = {day: nongli.is_workday(day) for day in days}
    working = [day for day in days if work[day]]
    for before, after in zip(working, working[1:]):
        assert nongli.previous_workday(after) == before
        assert nongli.workday_after(after, -1) == before
    for i in range(0, len(working) - 30, 97):
        for n in (1, 5, 22):
            assert nongli.workday_after(working[i], n) == working[i + n]
            assert nongli.workday_after(working[i + n], -n) == working[i]
    assert nongli.previous_workday(D(FIRST_YEAR, 1, 1)) is None
    assert nongli.previous_workday(D(FIRST_YEAR, 1, 1), "weekends") is not None
    with pytest.raises(ValueError):
        nongli.workday_after(D(2025, 1, 1), 0)
    # int's ends: counted back or on, past the notices' years or datetime.date's days.
    for n in (-2**31, 2**31 - 1):
        assert nongli.workday_after(D(2025, 1, 1), n) is None
        with pytest.raises(ValueError, match=f"the working day {n} from 2025-01-01 falls outside"):
            nongli.workday_after(D(2025, 1, 1), n, "weekends")


def test_year_and_range_lists():
    for year in (FIRST_YEAR, 2015, 2025, LAST_YEAR):
        every = [D(year, 1, 1) + datetime.timedelta(n)
                 for n in range((D(year + 1, 1, 1) - D(year, 1, 1)).days)]
        assert nongli.workdays(year) == [d for d in every if nongli.is_workday(d)]
        assert len(nongli.workdays(year)) == nongli.workdays_between(D(year, 1, 1),
                                                                     D(year + 1, 1, 1))
        listed = nongli.holidays(year)
        assert [d for d, _ in listed] == [d for d in every if nongli.holiday_on(d)]
        assert all(info == nongli.holiday_on(d) for d, info in listed)
    assert nongli.workdays(D(2024, 10, 1), D(2024, 10, 8)) == []
    assert [d for d, _ in nongli.holidays(D(2024, 9, 30), D(2024, 10, 3))] == [
        D(2024, 10, 1), D(2024, 10, 2)]
    with pytest.raises(ValueError, match="unknown"):
        nongli.workdays(LAST_YEAR + 1)
    assert len(nongli.workdays(LAST_YEAR + 1, beyond_data="weekends")) > 250


def test_working_weekend_holiday():
    day = D(FIRST_YEAR, 1, 1)
    found = 0
    while day.year <= LAST_YEAR:
        holiday = nongli.working_weekend_holiday(day)
        worked_weekend = day.weekday() >= 5 and nongli.is_workday(day)
        assert (holiday is not None) == worked_weekend, day
        found += holiday is not None
        day += datetime.timedelta(1)
    assert found > 50
    assert nongli.working_weekend_holiday(D(2025, 1, 26)) == "spring_festival"
    assert nongli.working_weekend_holiday(D(2024, 10, 12)) == "national_day"


# --- Korea and Vietnam against the C++ library, every day.

@pytest.mark.parametrize("calendar", ["chinese", "korean", "vietnamese"])
def test_every_day_of_each_calendar_is_the_library(calendar):
    program = os.environ.get("NONGLI_DAYS")
    if not program:
        pytest.skip("NONGLI_DAYS does not name nongli_python_days (run through ctest)")
    out = subprocess.run([program, calendar], capture_output=True, check=True).stdout
    table = np.loadtxt(out.decode().splitlines(), dtype=np.int64)
    days = table[:, 0].astype("datetime64[D]")
    lunar = nongli.to_lunar(days, calendar=calendar)
    for column, field in zip(table[:, 1:5].T, ("year", "month", "leap", "day")):
        np.testing.assert_array_equal(lunar[field], column)
    np.testing.assert_array_equal(nongli.to_gregorian(lunar, calendar=calendar), days)
    np.testing.assert_array_equal(nongli.solar_term_on(days, calendar=calendar), table[:, 5])
    np.testing.assert_array_equal(nongli.festival_on(days, calendar=calendar), table[:, 6])
    # One at a time, every 7th day (all of them is the column above).
    for count, year, month, leap, day, term, festival in table[::7].tolist():
        date = D.fromordinal(count + EPOCH)
        got = nongli.to_lunar(date, calendar)
        assert tuple(got) == (year, month, day, bool(leap))
        assert nongli.to_gregorian(year, month, day, bool(leap), calendar=calendar) == date
        assert (nongli.solar_term_on(date, calendar) or 0) == term
        name = nongli.festival_on(date, calendar=calendar)
        assert name == (nongli.festival_name(festival, calendar=calendar) if festival else None)
    # Leap months by year, as the days give them.
    for year in range(1900, 2200):
        leaps = set(table[(table[:, 1] == year) & (table[:, 3] == 1), 2].tolist())
        assert nongli.leap_month(year, calendar) == (leaps.pop() if leaps else None)


def test_korea_and_vietnam_differ_from_china_where_published():
    # 2012: Korea's leap month is the 3rd, China's the 4th.
    assert nongli.leap_month(2012, "korean") == 3 and nongli.leap_month(2012) == 4
    # Vietnam's Tết of 1985 fell a month after China's (UTC+7 against UTC+8): 1985-01-21.
    assert nongli.to_lunar(D(1985, 1, 21), "vietnamese") == nongli.LunarDate(1985, 1, 1)
    assert nongli.to_lunar(D(1985, 1, 21)) != nongli.LunarDate(1985, 1, 1)
    assert nongli.festival_on(D(2024, 9, 17), calendar="korean") == "추석"
    assert nongli.zodiac(2023, calendar="vietnamese") == "Mèo"
    assert nongli.year_name(2024, calendar="vietnamese") == "Giáp Thìn"
    assert nongli.year_name(2024, calendar="korean") == "갑진"
    assert nongli.month_name(4, True, calendar="korean") == "윤사월"


@pytest.mark.parametrize("calendar", ["chinese", "korean", "vietnamese"])
def test_day_names_of_each_calendar_are_the_library(calendar):
    program = os.environ.get("NONGLI_DAYS")
    if not program:
        pytest.skip("NONGLI_DAYS does not name nongli_python_days (run through ctest)")
    out = subprocess.run([program, "names", calendar], capture_output=True, check=True).stdout
    rows = [line.split("\t") for line in out.decode().splitlines()]
    assert [int(day) for day, _, _ in rows] == list(range(1, 31))
    for day, simplified, traditional in rows:
        assert nongli.day_name(int(day), calendar=calendar) == simplified
        assert nongli.day_name(np.int8(day), "traditional", calendar) == traditional
    for day in (0, 31):
        with pytest.raises(ValueError, match=f"day {day} is not 1..30"):
            nongli.day_name(day, calendar=calendar)


def test_day_names_in_korea_and_vietnam():
    assert nongli.day_name(15, calendar="korean") == "15일"
    assert nongli.day_name(5, calendar="vietnamese") == "mùng 5"
    assert nongli.day_name(11, calendar="vietnamese") == "11"
    assert nongli.day_name(15) == nongli.day_name(15, calendar="chinese") == "十五"


CHOICES = "'chinese', 'korean' or 'vietnamese'"


@pytest.mark.parametrize("call", [
    lambda calendar: nongli.day_name(1, calendar=calendar),
    lambda calendar: nongli.month_name(1, calendar=calendar),
    lambda calendar: nongli.to_lunar(D(2024, 1, 1), calendar=calendar),
    lambda calendar: nongli.solar_term_on(np.array(["2024-01-06"], "M8[D]"), calendar=calendar),
    lambda calendar: nongli.four_pillars(
        datetime.datetime(2024, 1, 1, tzinfo=datetime.timezone.utc), calendar=calendar),
])
def test_an_unknown_calendar_is_refused_naming_the_three(call):
    for name in ("japanese", "Korean", "chinese "):
        with pytest.raises(ValueError) as raised:
            call(name)
        assert str(raised.value) == f"calendar must be {CHOICES}, not {name!r}"
    with pytest.raises(TypeError) as raised:
        call(1)
    assert str(raised.value) == f"calendar must be {CHOICES} (a str), not int"


@pytest.mark.parametrize("calendar, clock", [
    ("chinese", "at UTC+8"),
    ("korean", "by Korea's clocks"),
    ("vietnamese", "by Vietnam's clocks"),
])
def test_four_pillars_outside_each_calendar_names_its_clock(calendar, clock):
    utc = datetime.timezone.utc
    with pytest.raises(ValueError) as raised:
        nongli.four_pillars(datetime.datetime(1899, 12, 31, 12, tzinfo=utc), calendar=calendar)
    assert str(raised.value) == ("the moment is outside the calendar: 1900-01-01 00:00 to "
                                 "2200-12-31 23:59:59 " + clock)
    # Noon UTC of the last day is inside every calendar's clock.
    assert nongli.four_pillars(datetime.datetime(2200, 12, 31, 12, tzinfo=utc),
                               calendar=calendar)[0] == nongli.year_name(2200)
