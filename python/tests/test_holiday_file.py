"""Holiday data without a rebuild: load_holidays and NONGLI_HOLIDAYS over the
compiled data, bad files refused with the library's message and nothing
used; and the law's statutory days beyond the notices, by law alone.  Each
case runs in an interpreter of its own, whose holidays it may change."""

import datetime
import json
import os
import pathlib
import subprocess
import sys

import pytest

import nongli

FILES = pathlib.Path(__file__).resolve().parents[2] / "tests" / "holiday_files"
D = datetime.date

# What a Python prints of the holidays of 2099 (an invented arrangement in
# tests/holiday_files/2099.txt): the years, 2099-01-02 (a day of its 元旦
# stretch, not statutory), 2099-01-10 (a Saturday worked), 2099-01-05.
PROBE = """
import datetime, json, sys, nongli
if len(sys.argv) > 1:
    try:
        nongli.load_holidays(sys.argv[1])
    except ValueError as error:
        print(json.dumps({"error": str(error), "type": type(error).__name__}))
D = datetime.date
info = nongli.holiday_on(D(2099, 1, 2))
print(json.dumps({
    "years": list(nongli.HOLIDAY_YEARS),
    "jan2": None if info is None else [info.holiday, info.statutory, info.by_law_alone,
                                       str(info.first), str(info.last), info.notice_title],
    "jan1_law": nongli.holiday_on(D(2099, 1, 1)).by_law_alone,
    "jan10": nongli.is_workday(D(2099, 1, 10)),
    "jan5": nongli.is_workday(D(2099, 1, 5)),
    "weekend_for": nongli.working_weekend_holiday(D(2099, 1, 10)),
}))
"""


def probe(*args, env=None):
    run = subprocess.run([sys.executable, "-c", PROBE, *map(str, args)], capture_output=True,
                         text=True, env={**os.environ, **(env or {})})
    return run, [json.loads(line) for line in run.stdout.splitlines()]


def test_compiled_data_gives_2099_by_law_alone():
    run, (answer,) = probe()
    assert run.returncode == 0, run.stderr
    assert answer["jan2"] is None and answer["jan1_law"] is True
    assert answer["jan10"] is None and answer["jan5"] is None and answer["weekend_for"] is None


@pytest.mark.parametrize("how", ["load_holidays", "NONGLI_HOLIDAYS"])
def test_a_holiday_file_gives_its_year(how):
    path = FILES / "2099.txt"
    run, (answer,) = probe(path) if how == "load_holidays" else \
        probe(env={"NONGLI_HOLIDAYS": str(path)})
    assert run.returncode == 0, run.stderr
    assert answer["years"][1] == 2099 and answer["years"][0] == nongli.HOLIDAY_YEARS[0]
    assert answer["jan2"] == ["new_years_day", False, False, "2099-01-01", "2099-01-04",
                              "国务院办公厅关于2099年部分节假日安排的通知（试例）"]
    assert answer["jan1_law"] is False
    assert answer["jan10"] is True and answer["weekend_for"] == "new_years_day"


@pytest.mark.parametrize("name", ["bad_date", "bad_law", "bad_name", "bad_order", "bad_overlap"])
def test_a_bad_file_is_refused_and_changes_nothing(name):
    path = FILES / f"{name}.txt"
    run, (error, answer) = probe(path)
    assert run.returncode == 0, run.stderr
    assert error["type"] == "ValueError"
    assert error["error"].startswith(f"{path}:") and "\n" not in error["error"]
    _, (untouched,) = probe()
    assert answer == untouched
    # At import: the same message, and no module.
    run = subprocess.run([sys.executable, "-c", "import nongli"], capture_output=True, text=True,
                         env={**os.environ, "NONGLI_HOLIDAYS": str(path)})
    assert run.returncode == 1
    assert f"ValueError: {error['error']}" in run.stderr


def test_a_missing_file_is_an_os_error():
    with pytest.raises(FileNotFoundError):
        nongli.load_holidays(FILES / "no such file.txt")


def test_statutory_days_beyond_the_notices():
    last = nongli.HOLIDAY_YEARS[1]
    assert last >= 2027
    # 2027's notice: 春节 2027-02-05..02-13, Sunday 2027-01-31 worked.
    spring = nongli.holiday_on(D(2027, 2, 5))
    assert spring.holiday == "spring_festival" and not spring.by_law_alone
    assert (spring.first, spring.last) == (D(2027, 2, 5), D(2027, 2, 13))
    assert nongli.is_workday(D(2027, 1, 31)) is True
    # The year after: the law's statutory days alone are known (days off).
    year = last + 1
    law = [(d, info) for d, info in nongli.holidays(year)]
    assert len(law) >= 11 and all(info.by_law_alone and info.statutory for _, info in law)
    assert all(info.first is None and info.notice_date is None for _, info in law)
    assert law[0][0] == D(year, 1, 1) and law[0][1].holiday == "new_years_day"
    assert nongli.is_workday(D(year, 1, 1)) is False
    assert nongli.is_workday(D(year, 10, 1)) is False
    plain = D(year, 3, 1) + datetime.timedelta(days=(7 - D(year, 3, 1).weekday()) % 7)
    assert nongli.is_workday(plain) is None
    assert nongli.is_workday(plain, beyond_data="weekends") is True
    assert nongli.is_workday(D(year, 10, 1), beyond_data="weekends") is False
