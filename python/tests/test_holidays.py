"""China's public holidays and working days in the Python module, against the
State Council's notices (data/holidays.txt cites each one) and the law's
number of statutory days; the column form against the scalar calls."""

import datetime

import numpy as np
import pytest

import nongli

D = datetime.date
FIRST_YEAR, LAST_YEAR = nongli.HOLIDAY_YEARS

# Days as the notices set them (for 2024 the notice of 2023-10-25, for 2025
# that of 2024-11-12, for 2015's 抗战胜利纪念日 its own): the day, whether
# it is worked, and the holiday and statutory mark of a day off.
NOTICE_DAYS = [
    (D(2025, 1, 26), True, None, None),                    # a Sunday worked for 春节
    (D(2025, 1, 28), False, "spring_festival", True),      # 除夕, statutory from 2025
    (D(2025, 2, 4), False, "spring_festival", False),      # the stretch's last day
    (D(2024, 2, 9), True, None, None),                     # 2024's 除夕, a Friday worked
    (D(2024, 2, 18), True, None, None),                    # a Sunday worked for 春节
    (D(2024, 10, 1), False, "national_day", True),
    (D(2024, 10, 5), False, "national_day", False),        # a Saturday in the stretch
    (D(2024, 10, 7), False, "national_day", False),        # a Monday given off
    (D(2024, 10, 8), True, None, None),
    (D(2024, 10, 12), True, None, None),                   # a Saturday worked for 国庆
    (D(2024, 10, 19), False, None, None),                  # an ordinary Saturday
    (D(2024, 10, 21), True, None, None),                   # an ordinary Monday
    (D(2025, 10, 6), False, "mid_autumn_festival", True),  # 中秋 inside 国庆's stretch
    (D(2025, 10, 8), False, "national_day", False),
    (D(2015, 9, 3), False, "victory_day", True),
]


@pytest.mark.parametrize("day, work, holiday, statutory", NOTICE_DAYS)
def test_days_as_the_notices_set_them(day, work, holiday, statutory):
    assert nongli.is_workday(day) is work
    info = nongli.holiday_on(day)
    if holiday is None:
        assert info is None
    else:
        assert (info.holiday, info.statutory) == (holiday, statutory)


def test_holiday_names_stretches_and_notices():
    national = nongli.holiday_on(D(2024, 10, 5))
    assert isinstance(national, nongli.HolidayInfo)
    assert (national.name, national.first, national.last) == ("国庆节", D(2024, 10, 1),
                                                               D(2024, 10, 7))
    assert national.notice_date == D(2023, 10, 25)
    assert "2024年部分节假日安排" in national.notice_title
    assert nongli.holiday_on(D(2024, 10, 5), "traditional").name == "國慶節"
    eve = nongli.holiday_on(D(2025, 1, 28))
    assert (eve.name, eve.first, eve.last, eve.notice_date) == ("春节", D(2025, 1, 28),
                                                                D(2025, 2, 4), D(2024, 11, 12))
    # 中秋 2025 is its own statutory day, in 国庆's stretch of 10-01..10-08.
    mid_autumn = nongli.holiday_on(D(2025, 10, 6))
    assert (mid_autumn.name, mid_autumn.first, mid_autumn.last) == ("中秋节", D(2025, 10, 1),
                                                                    D(2025, 10, 8))


def test_statutory_days_by_the_law():
    # 全国年节及纪念日放假办法: 10 days a year to 2007 (元旦 1, 春节 3, 劳动节
    # 3, 国庆 3), 11 from 2008 (清明, 端午, 中秋 1 each; 劳动节 1), 13 from
    # 2025 (春节 4, 劳动节 2); one fewer where 中秋 is one of 国庆's days
    # (2009, 2020), one more in 2015 (抗战胜利纪念日).
    days = np.arange(np.datetime64(f"{FIRST_YEAR}-01-01"), np.datetime64(f"{LAST_YEAR + 1}-01-01"))
    mid_autumn = days[nongli.festival_on(days) == 5]
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        expected = 10 if year < 2008 else 11 if year < 2025 else 13
        moon = mid_autumn[mid_autumn.astype("datetime64[Y]").astype(int) + 1970 == year][0]
        if year >= 2008 and np.datetime64(f"{year}-10-01") <= moon <= np.datetime64(f"{year}-10-03"):
            expected -= 1
        expected += year == 2015
        statutory = sum(1 for d in days[days.astype("datetime64[Y]").astype(int) + 1970 == year]
                        if (info := nongli.holiday_on(d.astype(D))) and info.statutory)
        assert (year, statutory) == (year, expected)


def test_festival_days_are_statutory_days_off():
    # Each lunar festival that is a holiday is a statutory day off on the day
    # the calendar gives it: 春节 always; 端午 and 中秋 from 2008 (中秋 may
    # be one of 国庆's own days).
    days = np.arange(np.datetime64(f"{FIRST_YEAR}-01-01"), np.datetime64(f"{LAST_YEAR + 1}-01-01"))
    codes = nongli.festival_on(days)
    for code, holidays, since in [(1, {"spring_festival"}, FIRST_YEAR),
                                  (3, {"dragon_boat_festival"}, 2008),
                                  (5, {"mid_autumn_festival", "national_day"}, 2008)]:
        for day in days[codes == code].astype(D):
            if day.year >= since:
                info = nongli.holiday_on(day)
                assert info is not None and info.statutory and info.holiday in holidays, day


def test_beyond_the_data_is_unknown_unless_asked_for_weekends():
    assert FIRST_YEAR == 2001 and LAST_YEAR >= 2026  # the notices for 2001..2026 at least
    for year in (FIRST_YEAR - 1, LAST_YEAR + 1):
        monday = D(year, 1, 1) + datetime.timedelta(days=(7 - D(year, 1, 1).weekday()) % 7)
        saturday = monday + datetime.timedelta(days=5)
        assert nongli.is_workday(monday) is None and nongli.is_workday(saturday) is None
        assert nongli.is_workday(monday, beyond_data="weekends") is True
        assert nongli.is_workday(saturday, beyond_data="weekends") is False
        assert nongli.holiday_on(monday) is None
        assert nongli.workdays_between(monday, saturday) is None
        assert nongli.workdays_between(monday, saturday + datetime.timedelta(days=2),
                                       beyond_data="weekends") == 5
        assert nongli.next_workday(saturday) is None
        assert nongli.next_workday(saturday, beyond_data="weekends") == saturday + datetime.timedelta(days=2)
    # Leaving the data: the search stops rather than guess.
    assert nongli.next_workday(D(LAST_YEAR, 12, 31)) is None
    # (up to the first day after the data that is neither a working day by
    # the weekday rule nor a statutory day by law: a weekend or weekday the
    # next notice will settle.)
    first_unknown = D(LAST_YEAR + 1, 1, 1)
    while nongli.is_workday(first_unknown) is not None:
        first_unknown += datetime.timedelta(days=1)
    assert nongli.workdays_between(D(LAST_YEAR, 12, 1), first_unknown) is not None
    assert nongli.workdays_between(D(LAST_YEAR, 12, 1),
                                   first_unknown + datetime.timedelta(days=1)) is None


def test_next_workday_and_workdays_between():
    # 国庆 2024: 10-01..10-07 off, Sunday 09-29 and Saturday 10-12 worked.
    assert nongli.next_workday(D(2024, 9, 30)) == D(2024, 10, 8)
    assert nongli.next_workday(D(2024, 9, 27)) == D(2024, 9, 29)
    assert nongli.next_workday(D(2024, 10, 11)) == D(2024, 10, 12)
    # October 2024: 23 days Monday to Friday, less 10-01..10-04 and 10-07
    # off, and the Saturday 10-12 worked: 19.
    october, november = D(2024, 10, 1), D(2024, 11, 1)
    assert nongli.workdays_between(october, november) == 19
    assert nongli.workdays_between(november, october) == -19
    assert nongli.workdays_between(october, october) == 0
    # 2025-01-26 (a Sunday worked) counted, 2025-01-28 (除夕) not.
    assert nongli.workdays_between(D(2025, 1, 25), D(2025, 1, 29)) == 2


def codes(column):
    """A masked working-day column as 1 working, 0 off, -1 unknown (masked)."""
    assert isinstance(column, np.ma.MaskedArray) and column.dtype == np.bool_
    return np.where(np.ma.getmaskarray(column), -1, column.data.astype(np.int8))


def test_workday_column_is_the_scalar_calls():
    days = np.arange(np.datetime64(f"{FIRST_YEAR - 1}-01-01"),
                     np.datetime64(f"{LAST_YEAR + 2}-01-01"))
    dates = days.astype(D)
    code = {True: 1, False: 0, None: -1}
    for beyond in ("unknown", "weekends"):
        column = codes(nongli.is_workday(days, beyond_data=beyond))
        assert column.shape == days.shape
        np.testing.assert_array_equal(
            column, [code[nongli.is_workday(d, beyond_data=beyond)] for d in dates])
    # Unknown: every day of the year before the data and of the year after,
    # but the statutory days by law of the year after (days off).
    outside = [(D(year + 1, 1, 1) - D(year, 1, 1)).days for year in (FIRST_YEAR - 1, LAST_YEAR + 1)]
    by_law = [d for d in dates if (info := nongli.holiday_on(d)) and info.by_law_alone]
    assert len(by_law) >= 11 and {d.year for d in by_law} == {LAST_YEAR + 1}
    assert (codes(nongli.is_workday(days)) == -1).sum() == sum(outside) - len(by_law)


def test_workday_column_nat_units_and_shapes():
    stamps = np.array([["2025-01-26T23:59:59", "NaT"], ["2025-01-28T00:00", "2024-10-19T12:00"]],
                      dtype="datetime64[s]")
    assert codes(nongli.is_workday(stamps)).tolist() == [[1, -1], [0, 0]]
    far = np.array(["NaT", "10000-01-03", "2027-01-04"], dtype="datetime64[D]")
    assert codes(nongli.is_workday(far, beyond_data="weekends")).tolist()[:2] == [-1, -1]
    assert nongli.is_workday(np.array([], dtype="datetime64[D]")).shape == (0,)


@pytest.mark.parametrize("call, error", [
    (lambda: nongli.is_workday("2025-01-26"), TypeError),
    (lambda: nongli.is_workday(datetime.datetime(2025, 1, 26, 9)), TypeError),
    (lambda: nongli.is_workday(np.array([1, 2])), TypeError),
    (lambda: nongli.holiday_on(None), TypeError),
    (lambda: nongli.next_workday(20250126), TypeError),
    (lambda: nongli.workdays_between(D(2025, 1, 1), "2025-02-01"), TypeError),
    (lambda: nongli.is_workday(D(2025, 1, 26), beyond_data="guess"), ValueError),
    (lambda: nongli.is_workday(np.array(["2025-01-26"], dtype="datetime64[D]"), "guess"),
     ValueError),
    (lambda: nongli.holiday_on(D(2025, 1, 28), "cyrillic"), ValueError),
    (lambda: nongli.next_workday(D(9999, 12, 31), beyond_data="weekends"), ValueError),
])
def test_errors(call, error):
    with pytest.raises(error):
        call()
