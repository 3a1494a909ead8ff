"""The module's columns on a Dask cluster of worker processes: a real
distributed.LocalCluster of two workers, scheduler and workers on loopback
alone.  A million dates over many partitions (NaT and days outside the
calendar among them) give exactly the answers of one process; a worker
killed in the middle of the run, its tasks done again elsewhere, still gives
them.  Run on its own (ctest Python.Dask), within a minute."""

import datetime
import logging
import json
import os
import pathlib
import pickle
import signal
import subprocess
import sys
import time

import cloudpickle
import numpy as np
import pandas as pd
import psutil
import pytest

import dask.dataframe as dd
from distributed import Client, LocalCluster
from distributed.diagnostics.plugin import WorkerPlugin

import nongli

HOLIDAY_FILE = pathlib.Path(__file__).resolve().parents[2] / "tests" / "holiday_files" / "2099.txt"
DATES = 1_000_000
PARTITIONS = 100
EMPTY = pd.Series(np.array([], dtype="datetime64[ns]"))

# The test's own functions travel to the workers by value, as those of a
# user's script (__main__) do: the workers cannot import this file by name.
cloudpickle.register_pickle_by_value(sys.modules[__name__])


def calendar_columns(column):
    """A Dask column of dates as a Dask DataFrame of the same partitions: the
    lunar date's fields, the festival, the solar term, the working day, each
    the module's own function applied to each partition."""
    lunar = column.map_partitions(nongli.to_lunar, meta=nongli.to_lunar(EMPTY))
    return lunar.assign(
        festival=column.map_partitions(nongli.festival_on, meta=nongli.festival_on(EMPTY)),
        term=column.map_partitions(nongli.solar_term_on, meta=nongli.solar_term_on(EMPTY)),
        workday=column.map_partitions(nongli.is_workday, meta=nongli.is_workday(EMPTY)))


def assert_same(got, want):
    """The same frame: index, columns, dtypes, values and NA, exactly (as
    assert_frame_equal, which is slow on a million rows of nullable columns,
    then asked to show the rows that differ)."""
    assert list(got.dtypes.items()) == list(want.dtypes.items())
    if not got.equals(want):
        assert got.index.equals(want.index), "the index differs"
        differ = np.zeros(len(want), dtype=bool)
        for name in want.columns:
            g, w = got[name], want[name]
            fill = w.dropna().iloc[0]
            differ |= (g.isna() != w.isna()).to_numpy(dtype=bool)
            differ |= (g.fillna(fill) != w.fillna(fill)).to_numpy(dtype=bool)
        pd.testing.assert_frame_equal(got[differ][:10], want[differ][:10])
        raise AssertionError("the frames differ")


def pause(partition):
    """A partition as it is, a tenth of a second later: the run lasts long
    enough to lose a worker in its middle (Dask runs it and the calendar's
    functions after it as one task)."""
    time.sleep(0.1)
    return partition


@pytest.fixture(scope="module")
def dates():
    """A million days drawn from 1890..2210, about 1% NaT, and the calendar's
    edges on both sides."""
    rng = np.random.default_rng(20240210)
    first = np.datetime64("1890-01-01", "D").astype(np.int64)
    last = np.datetime64("2210-12-31", "D").astype(np.int64)
    days = rng.integers(first, last + 1, DATES).astype("datetime64[D]").astype("datetime64[ns]")
    days[rng.random(DATES) < 0.01] = np.datetime64("NaT")
    edges = np.array(["1899-12-31", "1900-01-01", "2200-12-31", "2201-01-01", "1677-09-22",
                      "2262-04-11", "NaT"], dtype="datetime64[ns]")
    days[:len(edges)] = edges
    return pd.Series(days, name="d")


@pytest.fixture(scope="module")
def expected(dates):
    """The answers of this process, each function called once on the whole
    column, pandas's form (NA where there is no answer) checked against
    NumPy's (0 or masked)."""
    frame = nongli.to_lunar(dates).assign(festival=nongli.festival_on(dates),
                                          term=nongli.solar_term_on(dates),
                                          workday=nongli.is_workday(dates))
    days = dates.to_numpy()
    lunar = nongli.to_lunar(days)
    for field, none in (("year", 0), ("month", 0), ("day", 0), ("leap", False)):
        assert (frame[field].fillna(none).to_numpy() == lunar[field]).all(), field
    assert (frame["festival"].fillna(0).to_numpy() == nongli.festival_on(days)).all()
    assert (frame["term"].fillna(0).to_numpy() == nongli.solar_term_on(days)).all()
    workday = nongli.is_workday(days)
    assert (frame["workday"].isna().to_numpy() == workday.mask).all()
    assert (frame["workday"].fillna(False).to_numpy() == workday.filled(False)).all()
    # The column holds what the test means it to: days of every kind.
    assert frame["year"].isna().sum() > 10_000  # NaT and days outside the calendar
    assert frame["leap"].sum() > 10_000
    assert set(frame["festival"].dropna()) == set(range(1, 9))
    assert set(frame["term"].dropna()) == set(range(1, 25))
    assert set(frame["workday"].dropna()) == {True, False} and frame["workday"].isna().any()
    return frame


def local_cluster(**worker_options):
    """Two worker processes, two threads each, scheduler and workers on loopback."""
    return LocalCluster(n_workers=2, threads_per_worker=2, processes=True, host="127.0.0.1",
                        dashboard_address="127.0.0.1:0", worker_dashboard_address="127.0.0.1:0",
                        silence_logs=logging.CRITICAL, **worker_options)


@pytest.fixture(scope="module")
def client():
    with local_cluster() as cluster, Client(cluster) as c:
        c.wait_for_workers(2)
        yield c


class HolidayFile(WorkerPlugin):
    """A holiday file carried to every worker, read there as the worker
    starts (a worker started again after a loss too)."""

    name = "nongli-holidays"

    def __init__(self, path):
        self.name_of_file = os.path.basename(path)
        with open(path, "rb") as file:
            self.text = file.read()

    def setup(self, worker):
        path = os.path.join(worker.local_directory, self.name_of_file)
        with open(path, "wb") as file:
            file.write(self.text)
        nongli.load_holidays(path)


def worker_pids(dask_scheduler):
    """The process ids of the workers the scheduler knows (run on it)."""
    return [worker.pid for worker in dask_scheduler.workers.values()]


def workdays_of_2099():
    """Each day of 2099 as a worker answers: True, False or None."""
    return [None if day is pd.NA else bool(day) for day in nongli.is_workday(
        pd.Series(pd.date_range("2099-01-01", "2099-12-31"))).tolist()]


def workdays_of_2099_in_a_process(environment):
    """The same days, answered by an interpreter of its own."""
    code = ("import json, sys; sys.path[:0] = json.loads(sys.argv[1]); import test_dask; "
            "print(json.dumps(test_dask.workdays_of_2099()))")
    run = subprocess.run([sys.executable, "-c", code, json.dumps([os.path.dirname(__file__)])],
                         capture_output=True, text=True, check=True,
                         env={**os.environ, **environment})
    return json.loads(run.stdout)


def test_the_cluster_is_two_worker_processes_on_loopback(client):
    info = client.scheduler_info()
    assert info["address"].startswith("tcp://127.0.0.1:")
    pids = client.run(os.getpid)
    assert len(pids) == 2 and len(set(pids.values())) == 2 and os.getpid() not in pids.values()
    assert all(address.startswith("tcp://127.0.0.1:") for address in pids)
    # Every socket listening, in this process (the scheduler, the nannies) and
    # in the workers, the web pages' too, listens on loopback alone.
    listening = [c.laddr for pid in [os.getpid(), *pids.values()]
                 for c in psutil.Process(pid).connections(kind="inet") if c.status == "LISTEN"]
    assert len(listening) >= 6
    assert {address.ip for address in listening} <= {"127.0.0.1", "::1"}, listening


def test_every_worker_has_the_same_calendar(client):
    """Each worker imports the same module, holding the same holiday years."""
    def state():
        return nongli.__file__, nongli.HOLIDAY_YEARS, nongli.FIRST_DAY, nongli.LAST_DAY

    assert set(client.run(state).values()) == {state()}


def test_a_worker_gets_the_modules_functions_as_themselves(client):
    """The module's functions pickle by name, its Python ones and its C++ ones:
    a worker calls its own nongli's."""
    for function in (nongli.to_lunar, nongli.is_workday, nongli.holiday_on, nongli.next_workday):
        assert pickle.loads(pickle.dumps(function)) is function
    day = datetime.date(2025, 1, 28)
    assert client.submit(nongli.holiday_on, day, pure=False).result() == nongli.holiday_on(day)
    days = pd.Series(pd.to_datetime(["2024-02-10", None]), index=[7, 9])
    got = client.submit(nongli.festival_on, days, pure=False).result()
    pd.testing.assert_series_equal(got, nongli.festival_on(days))
    assert got.tolist() == [1, pd.NA]


def test_a_million_dates_on_two_workers_are_one_process_s_answers(client, dates, expected):
    column = dd.from_pandas(dates, npartitions=PARTITIONS)
    assert column.npartitions == PARTITIONS
    got = calendar_columns(column).compute()
    assert_same(got, expected)


def test_a_worker_killed_mid_run_its_tasks_redone_gives_the_same_answers(client, dates, expected):
    column = dd.from_pandas(dates, npartitions=PARTITIONS).map_partitions(pause)
    pids = client.run(os.getpid)
    victim = sorted(pids)[0]
    future = client.compute(calendar_columns(column))
    # The victim dies holding answers and while working on more.
    deadline = time.monotonic() + 20
    while True:
        holding = client.has_what().get(victim, ())
        working = client.processing().get(victim, ())
        if len(holding) >= 4 and working:
            break
        assert time.monotonic() < deadline, "the victim never held answers while working"
        time.sleep(0.01)
    os.kill(pids[victim], signal.SIGKILL)
    got = future.result(timeout=40)
    assert future.status == "finished"
    # The victim is gone (its nanny started another worker in its place).
    assert pids[victim] not in client.run(os.getpid).values()
    assert_same(got, expected)


@pytest.fixture(scope="module")
def from_file():
    """2099's working days by the holiday file, in an interpreter of its own."""
    compiled = workdays_of_2099_in_a_process({"NONGLI_HOLIDAYS": ""})
    answers = workdays_of_2099_in_a_process({"NONGLI_HOLIDAYS": str(HOLIDAY_FILE)})
    # (The compiled data knows 2099's statutory days by law alone, no more.)
    assert None in compiled and set(answers) == {True, False}
    return answers


@pytest.mark.parametrize("how", ["NONGLI_HOLIDAYS", "a worker plugin"])
def test_a_holiday_file_reaches_every_worker_and_a_restarted_one(how, from_file):
    """Both ways of giving the workers a holiday file, each worker answering
    from it, a worker killed and started again by its nanny too."""
    options = {"env": {"NONGLI_HOLIDAYS": str(HOLIDAY_FILE)}} if how == "NONGLI_HOLIDAYS" else {}
    with local_cluster(**options) as cluster, Client(cluster) as c:
        c.wait_for_workers(2)
        if how == "a worker plugin":
            c.register_worker_plugin(HolidayFile(HOLIDAY_FILE))
        answers = c.run(workdays_of_2099)
        assert len(answers) == 2 and all(a == from_file for a in answers.values())
        pids = c.run(os.getpid)
        killed = pids[sorted(pids)[0]]
        os.kill(killed, signal.SIGKILL)
        # Until the scheduler knows two workers again, the killed one not among them.
        deadline = time.monotonic() + 20
        while True:
            now = set(c.run_on_scheduler(worker_pids))
            if len(now) == 2 and killed not in now:
                break
            assert time.monotonic() < deadline, "no worker took the killed one's place"
            time.sleep(0.05)
        answers = c.run(workdays_of_2099)
        assert len(answers) == 2 and all(a == from_file for a in answers.values())
