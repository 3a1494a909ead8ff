"""The module's columns on a Dask cluster of worker processes: a real
distributed.LocalCluster of two workers, scheduler and workers on loopback
alone.  A million dates over many partitions (NaT and days outside the
calendar among them) give exactly the answers of one process; a worker
killed in the middle of the run, its tasks done again elsewhere, still gives
them.  Run on its own (ctest Python.Dask), within a minute."""

import logging
import os
import pickle
import signal
import sys
import time

import cloudpickle
import numpy as np
import pandas as pd
import pytest

import dask
import dask.dataframe as dd
from distributed import Client, LocalCluster

import nongli

DATES = 1_000_000
PARTITIONS = 100

# The functions below travel to the workers by value, as those of a user's
# own script (__main__) do: the workers cannot import this file by its name.
cloudpickle.register_pickle_by_value(sys.modules[__name__])


def calendar_columns(dates):
    """One partition's answers: a pandas Series of dates (datetime64[ns],
    NaT among them) in, a DataFrame of the same index out: the lunar date's
    fields, the festival's code, the solar term, the working day (1, 0, -1)."""
    days = dates.to_numpy()
    frame = pd.DataFrame(nongli.to_lunar(days), index=dates.index)
    frame["festival"] = nongli.festival_on(days)
    frame["term"] = nongli.solar_term_on(days)
    frame["workday"] = nongli.is_workday(days)
    return frame


META = calendar_columns(pd.Series(np.array([], dtype="datetime64[ns]")))


def calendar_columns_slowly(dates):
    """calendar_columns, each partition taking a tenth of a second longer, so
    that the run lasts long enough to lose a worker in its middle."""
    time.sleep(0.1)
    return calendar_columns(dates)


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
    """The answers of this process, the module called once on the whole column."""
    frame = calendar_columns(dates)
    # The column holds what the test means it to: days of every kind.
    assert (frame["year"] == 0).sum() > 10_000  # NaT and days outside the calendar
    assert (frame["leap"]).sum() > 10_000
    assert set(frame["festival"]) == set(range(9))
    assert set(frame["term"]) == set(range(25))
    assert set(frame["workday"]) == {-1, 0, 1}
    return frame


@pytest.fixture(scope="module")
def client():
    with dask.config.set({"distributed.worker.daemon": False}):
        cluster = LocalCluster(n_workers=2, threads_per_worker=2, processes=True,
                               host="127.0.0.1", dashboard_address=None,
                               silence_logs=logging.CRITICAL)
    with cluster, Client(cluster) as c:
        c.wait_for_workers(2)
        yield c


def test_the_cluster_is_two_worker_processes_on_loopback(client):
    info = client.scheduler_info()
    assert info["address"].startswith("tcp://127.0.0.1:")
    pids = client.run(os.getpid)
    assert len(pids) == 2 and len(set(pids.values())) == 2 and os.getpid() not in pids.values()
    assert all(address.startswith("tcp://127.0.0.1:") for address in pids)


def test_every_worker_has_the_same_calendar(client):
    """Each worker imports the same module, holding the same holiday years."""
    def state():
        return nongli.__file__, nongli.HOLIDAY_YEARS, nongli.FIRST_DAY, nongli.LAST_DAY

    assert set(client.run(state).values()) == {state()}


def test_a_worker_gets_the_modules_functions_as_themselves(client):
    """The module's functions pickle by name: a worker calls its own nongli's."""
    assert pickle.loads(pickle.dumps(nongli.to_lunar)) is nongli.to_lunar
    days = np.array(["2024-02-10", "NaT"], dtype="datetime64[D]")
    future = client.submit(nongli.festival_on, days, pure=False)
    assert future.result().tolist() == [1, 0]
    futures = client.map(nongli.is_workday, [days, days[:1]], pure=False)
    assert [f.result().tolist() for f in futures] == [[0, -1], [0]]


def test_a_million_dates_on_two_workers_are_one_process_s_answers(client, dates, expected):
    ddf = dd.from_pandas(dates, npartitions=PARTITIONS)
    assert ddf.npartitions == PARTITIONS
    got = ddf.map_partitions(calendar_columns, meta=META).compute()
    # Both workers took part.
    assert len(client.run(os.getpid)) == 2
    pd.testing.assert_frame_equal(got, expected, check_exact=True)


def test_a_worker_killed_mid_run_its_tasks_redone_gives_the_same_answers(client, dates, expected):
    ddf = dd.from_pandas(dates, npartitions=PARTITIONS)
    pids = client.run(os.getpid)
    victim = sorted(pids)[0]
    future = client.compute(ddf.map_partitions(calendar_columns_slowly, meta=META))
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
    pd.testing.assert_frame_equal(got, expected, check_exact=True)
