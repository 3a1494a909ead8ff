"""The Python module against the C++ library's own answers (every day of the
calendar, listed by nongli_python_days, whose path NONGLI_DAYS gives) and
against published dates; its types, errors, columns, stubs and help."""

import ast
import datetime
import os
import subprocess
import zoneinfo

import numpy as np
import pytest

import nongli

UTC = datetime.timezone.utc
EPOCH_ORDINAL = datetime.date(1970, 1, 1).toordinal()


@pytest.fixture(scope="module")
def library_days():
    """(days since 1970-01-01, year, month, leap, day) for every day, from C++."""
    program = os.environ.get("NONGLI_DAYS")
    if not program:
        pytest.skip("NONGLI_DAYS does not name nongli_python_days (run through ctest)")
    out = subprocess.run([program], capture_output=True, check=True).stdout
    table = np.loadtxt(out.decode().splitlines(), dtype=np.int64)
    assert len(table) == (nongli.LAST_DAY - nongli.FIRST_DAY).days + 1 == 109938
    return table


def test_every_day_scalar_is_the_library(library_days):
    wrong = []
    for count, year, month, leap, day in library_days.tolist():
        lunar = nongli.to_lunar(datetime.date.fromordinal(count + EPOCH_ORDINAL))
        if (lunar.year, lunar.month, lunar.leap, lunar.day) != (year, month, bool(leap), day):
            wrong.append((count, lunar))
    assert wrong[:5] == []


def test_every_day_column_is_the_library(library_days):
    days = library_days[:, 0].astype("datetime64[D]")
    for order in (np.arange(len(days)), np.arange(len(days))[::-1],
                  np.random.default_rng(20240210).permutation(len(days))):
        lunar = nongli.to_lunar(days[order])
        expected = library_days[order]
        assert lunar.dtype.names == ("year", "month", "day", "leap")
        np.testing.assert_array_equal(lunar["year"], expected[:, 1])
        np.testing.assert_array_equal(lunar["month"], expected[:, 2])
        np.testing.assert_array_equal(lunar["leap"], expected[:, 3].astype(bool))
        np.testing.assert_array_equal(lunar["day"], expected[:, 4])
        # And back, the whole column at once.
        np.testing.assert_array_equal(nongli.to_gregorian(lunar), days[order])


# Dates as China's published calendars print them (not the library's output).
PUBLISHED = [
    (datetime.date(1900, 1, 31), (1900, 1, False, 1)),   # 春节 1900
    (datetime.date(2000, 2, 5), (2000, 1, False, 1)),    # 春节 2000
    (datetime.date(2020, 5, 23), (2020, 4, True, 1)),    # 闰四月初一 2020
    (datetime.date(2023, 3, 22), (2023, 2, True, 1)),    # 闰二月初一 2023
    (datetime.date(2024, 2, 10), (2024, 1, False, 1)),   # 春节 2024
    (datetime.date(2024, 6, 10), (2024, 5, False, 5)),   # 端午节 2024
    (datetime.date(2024, 9, 17), (2024, 8, False, 15)),  # 中秋节 2024
    (datetime.date(2033, 12, 22), (2033, 11, True, 1)),  # 闰十一月初一 2033
]


@pytest.mark.parametrize("day, lunar", PUBLISHED)
def test_published_dates_both_ways(day, lunar):
    year, month, leap, number = lunar
    got = nongli.to_lunar(day)
    assert (got.year, got.month, got.leap, got.day) == lunar
    assert got == nongli.LunarDate(year, month, number, leap=leap)
    assert nongli.to_gregorian(year, month, number, leap=leap) == day
    assert nongli.to_gregorian(got) == day
    column = nongli.to_lunar(np.array([day], dtype="datetime64[D]"))
    # A row is the date's fields in the constructor's order, both ways.
    assert column[0].tolist() == (year, month, number, leap) == tuple(got)
    assert nongli.LunarDate(*column[0]) == got
    assert nongli.LunarDate(*column[0].tolist()) == got


def test_text_and_str():
    new_year = nongli.to_lunar(datetime.date(2024, 2, 10))
    leap = nongli.to_lunar(datetime.date(2023, 3, 22))
    assert (str(new_year), str(leap)) == ("2024-01-01", "2023-闰02-01")
    assert new_year.text() == "甲辰年正月初一"
    assert leap.text() == "癸卯年闰二月初一"
    assert leap.text("traditional") == "癸卯年閏二月初一"
    assert repr(leap) == "nongli.LunarDate(year=2023, month=2, day=1, leap=True)"
    with pytest.raises(ValueError, match="script"):
        leap.text("cyrillic")


def test_order_and_hash():
    # The leap 2nd month follows the 2nd month and precedes the 3rd.
    dates = [nongli.LunarDate(2023, 3, 1), nongli.LunarDate(2023, 2, 1, leap=True),
             nongli.LunarDate(2023, 2, 29), nongli.LunarDate(2022, 12, 30)]
    assert sorted(dates) == [dates[3], dates[2], dates[1], dates[0]]
    assert nongli.LunarDate(2023, 2, 1) < nongli.LunarDate(2023, 2, 1, leap=True)
    same = nongli.to_lunar(datetime.date(2023, 3, 22))
    assert same == dates[1] and hash(same) == hash(dates[1])
    assert len({same, dates[1], dates[0]}) == 2
    assert same != (2023, 2, True, 1)
    with pytest.raises(TypeError):
        _ = same < (2023, 2, True, 1)


@pytest.mark.parametrize("args, why", [
    ((2025, 5, 1, True), "2025 has no leap 5th month (its leap month is the 6th)"),
    ((2024, 1, 1, True), "2024 has no leap 1st month (it has no leap month)"),
    ((2024, 3, 30), "the 3rd month of 2024 has 29 days"),
    ((2024, 13, 1), "month 13 is not 1..12"),
    ((2024, 1, 31), "day 31 is not 1..30"),
    ((1899, 11, 1), "outside the calendar"),
    ((2201, 1, 1), "outside the calendar"),
])
def test_lunar_dates_that_do_not_exist(args, why):
    with pytest.raises(ValueError) as error:
        nongli.to_gregorian(*args)
    assert why in str(error.value)
    assert str(nongli.LunarDate(args[0], args[1], args[2], *args[3:])) in str(error.value)


def test_days_outside_the_calendar():
    for day in (datetime.date(1899, 12, 31), datetime.date(2201, 1, 1)):
        with pytest.raises(ValueError, match=f"{day.isoformat()} is outside the calendar"):
            nongli.to_lunar(day)
    assert nongli.to_lunar(nongli.FIRST_DAY) == nongli.LunarDate(1899, 12, 1)
    assert nongli.to_lunar(nongli.LAST_DAY).ok()


@pytest.mark.parametrize("call", [
    lambda: nongli.to_lunar("2024-02-10"),
    lambda: nongli.to_lunar(20240210),
    lambda: nongli.to_lunar(datetime.datetime(2024, 2, 10, 12, 0)),
    lambda: nongli.to_lunar(np.array([1, 2])),
    lambda: nongli.to_gregorian("2024", 1, 1),
    lambda: nongli.to_gregorian(2024, 1.5, 1),
    lambda: nongli.to_gregorian((2024, 1, 1)),
    lambda: nongli.solar_term_on(None),
    lambda: nongli.solar_term_on(np.array([1, 2])),
    lambda: nongli.festival_on(np.array(["2024-06-10"])),
    lambda: nongli.four_pillars(datetime.date(2024, 2, 4)),
    lambda: nongli.to_gregorian(np.array([2024, 1, 1])),
    lambda: nongli.to_gregorian(np.zeros(2, dtype=[("y", "i4"), ("m", "i4")])),
])
def test_wrong_types(call):
    with pytest.raises(TypeError):
        call()


def test_a_datetime_is_refused_saying_what_to_pass():
    with pytest.raises(TypeError, match=r"\.date\(\)"):
        nongli.to_lunar(datetime.datetime(2024, 2, 10, 12, 0))


def test_column_shapes_nat_and_units():
    days = np.array([["2024-02-10", "NaT"], ["1899-12-31", "2201-01-01"]], dtype="datetime64[D]")
    lunar = nongli.to_lunar(days)
    assert lunar.shape == (2, 2)
    assert lunar[0, 0].tolist() == (2024, 1, 1, False)
    for outside in (lunar[0, 1], lunar[1, 0], lunar[1, 1]):
        assert outside.tolist() == (0, 0, 0, False)
    # A pandas column of timestamps comes as datetime64[ns]: its civil dates.
    stamps = np.array(["2024-02-10T23:59:59", "2023-03-22T00:00", "1969-12-31T12:00"],
                      dtype="datetime64[ns]")
    assert nongli.to_lunar(stamps).tolist() == [
        (2024, 1, 1, False), (2023, 2, 1, True),
        tuple(getattr(nongli.to_lunar(datetime.date(1969, 12, 31)), f)
              for f in ("year", "month", "day", "leap"))]
    # Not contiguous.
    every_other = np.arange("2024-02-01", "2024-03-01", dtype="datetime64[D]")[::2]
    assert nongli.to_lunar(every_other)["day"].tolist() == [
        nongli.to_lunar(d.astype(datetime.date)).day for d in every_other]
    # Back: dates that name no day are NaT.
    back = nongli.to_gregorian(np.array([(2025, 5, True, 1), (2023, 2, True, 1)],
                                        dtype=nongli.LUNAR_DTYPE))
    assert back.dtype == np.dtype("datetime64[D]")
    assert np.isnat(back[0]) and back[1] == np.datetime64("2023-03-22")
    assert nongli.to_lunar(np.array([], dtype="datetime64[D]")).shape == (0,)


def test_solar_terms_published():
    # 立春 2024: 2024-02-04 16:27 at UTC+8; 夏至 2024: 2024-06-20 20:51 UTC
    # (to the minute, as almanacs publish them).
    for year, term, published in [(2024, 3, datetime.datetime(2024, 2, 4, 8, 27, tzinfo=UTC)),
                                  (2024, 12, datetime.datetime(2024, 6, 20, 20, 51, tzinfo=UTC))]:
        instant = nongli.solar_term_instant(year, term)
        assert instant.tzinfo is not None and instant.utcoffset() == datetime.timedelta(0)
        assert abs(instant - published) < datetime.timedelta(minutes=1)
    assert nongli.solar_term_on(datetime.date(2024, 6, 21)) == 12
    assert nongli.solar_term_on(datetime.date(2024, 6, 20)) is None
    assert nongli.solar_term_name(12) == "夏至"
    assert nongli.solar_term_name(3, "traditional") == "立春"
    assert nongli.solar_term_name(8, "traditional") == "穀雨"
    assert nongli.solar_term_name(5, "traditional") == "驚蟄"
    with pytest.raises(ValueError, match="term 25"):
        nongli.solar_term_instant(2024, 25)
    with pytest.raises(ValueError, match="year 2201"):
        nongli.solar_term_instant(2201, 1)


def test_festivals():
    assert nongli.festival_on(datetime.date(2024, 2, 9)) == "除夕"
    assert nongli.festival_on(datetime.date(2024, 6, 10)) == "端午节"
    assert nongli.festival_on(datetime.date(2024, 6, 10), "traditional") == "端午節"
    assert nongli.festival_on(datetime.date(2024, 6, 11)) is None


@pytest.fixture(scope="module")
def every_day():
    """Every day of the calendar, as a datetime64[D] column."""
    return np.arange(np.datetime64(nongli.FIRST_DAY), np.datetime64(nongli.LAST_DAY) + 1)


def test_term_and_festival_columns_are_the_scalar_calls(every_day):
    dates = every_day.astype(object)
    terms = np.array([nongli.solar_term_on(d) or 0 for d in dates])
    festivals = np.array([nongli.festival_on(d) or "" for d in dates])
    names = np.array([""] + [nongli.festival_name(code) for code in range(1, 9)])
    # In date order (the column forms keep the window of the day before),
    # backwards, and in no order (day by day).
    for order in (np.arange(len(every_day)), np.arange(len(every_day))[::-1],
                  np.random.default_rng(20240621).permutation(len(every_day))):
        term_column = nongli.solar_term_on(every_day[order])
        festival_column = nongli.festival_on(every_day[order])
        assert term_column.dtype == festival_column.dtype == np.int8
        np.testing.assert_array_equal(term_column, terms[order])
        np.testing.assert_array_equal(names[festival_column], festivals[order])
    # Each term falls once in every Gregorian year, 1900..2200; each festival
    # once in every lunar year whose day the calendar holds (腊八 and 除夕 of
    # 1899's lunar year fall in January 1900; none of lunar 2200's 12th month
    # does), never in a leap month.
    assert np.bincount(terms).tolist() == [len(every_day) - 24 * 301] + [301] * 24
    festival_codes = nongli.festival_on(every_day)
    assert np.bincount(festival_codes).tolist() == [len(every_day) - 8 * 301] + [301] * 8


def test_term_and_festival_columns_published_nat_shapes_and_units():
    # 夏至 2024-06-21, 立春 2024-02-04; 端午 2024-06-10, 除夕 2024-02-09;
    # 2020's 端午 is 2020-06-25, not 闰四月初五 (2020-05-27); 冬至 1899
    # (1899-12-22) and 2201-01-01 lie outside the calendar.
    days = np.array([["2024-06-21", "2024-02-04", "NaT", "2024-06-10"],
                     ["2024-02-09", "2020-06-25", "2020-05-27", "1899-12-22"],
                     ["2201-01-01", "2024-02-10", "2024-06-20", "NaT"]], dtype="datetime64[D]")
    assert nongli.solar_term_on(days).tolist() == [[12, 3, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]]
    festivals = nongli.festival_on(days)
    assert festivals.shape == (3, 4)
    assert [[nongli.festival_name(c) if c else None for c in row] for row in festivals.tolist()] == [
        [None, None, None, "端午节"], ["除夕", "端午节", None, None], [None, "春节", None, None]]
    assert nongli.festival_name(3, "traditional") == "端午節"
    for code in (0, 9):
        with pytest.raises(ValueError, match=f"festival code {code}"):
            nongli.festival_name(code)
    # Other units: the civil date of each instant, as to_lunar(array) takes it.
    stamps = np.array(["2024-06-21T23:59:59", "2024-02-09T00:00", "1969-12-22T12:00", "NaT"],
                      dtype="datetime64[s]")
    assert nongli.solar_term_on(stamps).tolist() == [
        12, 0, nongli.solar_term_on(datetime.date(1969, 12, 22)), 0]
    assert nongli.festival_on(stamps.astype("datetime64[ns]")).tolist() == [0, 8, 0, 0]
    every_other = np.arange("2024-06-01", "2024-07-01", dtype="datetime64[D]")[::2]
    assert nongli.solar_term_on(every_other).tolist() == [
        nongli.solar_term_on(d.astype(datetime.date)) or 0 for d in every_other]
    for column in (nongli.solar_term_on, nongli.festival_on):
        assert column(np.array([], dtype="datetime64[D]")).shape == (0,)


def test_four_pillars():
    # 2000-01-01 was a 戊午 day, before 小寒 (so in 1999's 丙子 month) and
    # before 立春 (so in the 己卯 year); noon is the 午 hour, 戊午 on a 戊 day.
    noon = datetime.datetime(2000, 1, 1, 12, 0, tzinfo=zoneinfo.ZoneInfo("Asia/Shanghai"))
    assert nongli.four_pillars(noon) == ("己卯", "丙子", "戊午", "戊午")
    # The same instant in any zone.
    assert nongli.four_pillars(noon.astimezone(UTC)) == ("己卯", "丙子", "戊午", "戊午")
    with pytest.raises(ValueError, match="aware"):
        nongli.four_pillars(datetime.datetime(2000, 1, 1, 12, 0))
    with pytest.raises(ValueError, match="outside the calendar"):
        nongli.four_pillars(datetime.datetime(1899, 12, 31, 12, tzinfo=UTC))


def test_names():
    assert nongli.month_name(4, leap=True) == "闰四月"
    assert nongli.month_name(12, script="traditional") == "臘月"
    assert nongli.day_name(25) == "廿五"
    assert nongli.year_name(2024) == "甲辰"
    assert nongli.zodiac(2024) == "龙"
    assert nongli.zodiac(2024, "traditional") == "龍"
    with pytest.raises(ValueError):
        nongli.day_name(31)


def test_stubs_name_every_function_and_help_explains():
    stub = os.path.join(os.path.dirname(nongli.__file__), "__init__.pyi")
    tree = ast.parse(open(stub, encoding="utf-8").read())
    stubbed = {node.name for node in tree.body
               if isinstance(node, (ast.FunctionDef, ast.ClassDef))}
    stubbed |= {node.target.id for node in tree.body if isinstance(node, ast.AnnAssign)}
    public = {name for name in dir(nongli) if not name.startswith("_")}
    assert public == {name for name in stubbed if not name.startswith("_")} == set(nongli.__all__)
    # Every public name of the compiled module is the package's and has its stub.
    compiled = {name for name in dir(nongli._nongli) if not name.startswith("_")}
    assert compiled - set(nongli.__all__) == set() and compiled - stubbed == set()
    assert all(getattr(nongli, name) is getattr(nongli._nongli, name)
               for name in compiled - {"to_lunar", "to_gregorian", "solar_term_on",
                                       "festival_on", "is_workday", "HOLIDAY_YEARS"})
    assert "structured array" in nongli.to_lunar.__doc__
    assert "leap=True" in nongli.to_gregorian.__doc__
    assert "naive" in nongli.four_pillars.__doc__
    assert "int8" in nongli.solar_term_on.__doc__ and "festival_name" in nongli.festival_on.__doc__
    assert "beyond_data='weekends'" in nongli.is_workday.__doc__
    assert "statutory" in nongli.HolidayInfo.__doc__
