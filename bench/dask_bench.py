#!/usr/bin/env python3
"""The lunar-date column at scale, in one run: 10 million and 100 million
dates in one Python process against a Dask cluster (distributed.LocalCluster
on loopback) of one worker process and of two, then the cost of a
partition to Dask's scheduler as partitions shrink, and the size from which
two workers beat one process.  Prints Markdown tables (docs/scale.md quotes
them).  The fewest seconds of a few runs of each.

Each partition makes its own dates on the worker that runs it (1900..2200
over and over, a pandas column of datetime64[ns], as a Parquet file or a
database would hand them over), converts them with nongli.to_lunar (pandas in,
pandas out) and sends back one number, the sum of the lunar days, the same in every form, so that
each answer is made and the figures are of the calendar and of Dask, not of
moving a hundred million answers to one process.  One process runs the same
function over the same partitions one after another.

  PYTHONPATH=build/python /usr/bin/python3 bench/dask_bench.py
"""
import logging
import itertools
import os
import time

import numpy as np
import pandas as pd

import dask
import dask.dataframe as dd
from distributed import Client, LocalCluster

import nongli

SPAN = (nongli.LAST_DAY - nongli.FIRST_DAY).days + 1
EPOCH = np.datetime64(nongli.FIRST_DAY.isoformat(), "D")
PARTITION = 1_000_000
REPEATS = 3


def dates(start, n):
    """The partition of n dates from the start'th."""
    days = EPOCH + (np.arange(start, start + n, dtype=np.int64) % SPAN)
    return pd.Series(days.astype("datetime64[ns]"), name="d")


def lunar_day_sum(column):
    """The column's lunar dates made (the pandas form: a DataFrame of
    nullable columns), and one number of them sent back."""
    lunar = nongli.to_lunar(column)
    return pd.Series([int(lunar["day"].sum())])


def partitions(total, size):
    starts = list(range(0, total, size))
    return starts, [min(size, total - s) for s in starts]


def one_process(total, size):
    starts, sizes = partitions(total, size)
    return sum(int(lunar_day_sum(dates(s, n)).iloc[0]) for s, n in zip(starts, sizes))


RUN = itertools.count()


def on_dask(total, size):
    """The sum over the column on the cluster; each run a graph of its own
    names, so that the scheduler cannot hand back what an earlier run left."""
    starts, sizes = partitions(total, size)
    column = dd.from_map(dates, starts, sizes, meta=pd.Series([], dtype="datetime64[ns]", name="d"),
                         enforce_metadata=False, token=f"dates-{total}-{size}-{next(RUN)}")
    sums = column.map_partitions(lunar_day_sum, meta=pd.Series([], dtype=np.int64))
    return int(sums.sum().compute())


def fewest(function, repeats=REPEATS):
    best, answer = None, None
    for _ in range(repeats):
        start = time.perf_counter()
        answer = function()
        took = time.perf_counter() - start
        best = took if best is None or took < best else best
    return best, answer


def cluster(workers, threads):
    return LocalCluster(n_workers=workers, threads_per_worker=threads, processes=True,
                        host="127.0.0.1", dashboard_address="127.0.0.1:0", worker_dashboard_address="127.0.0.1:0", silence_logs=logging.CRITICAL)


def main():
    totals = (10_000_000, 100_000_000)
    expected = {}
    base = {}
    rows = []
    for total in totals:
        base[total], expected[total] = fewest(lambda: one_process(total, PARTITION))
        rows.append((f"{total:,} dates", "one process", base[total], base[total]))

    # The calendar's share: to_lunar alone, on a column made beforehand, in
    # pandas's form and in NumPy's.
    column = dates(0, totals[0])
    alone, _ = fewest(lambda: nongli.to_lunar(column))
    rows.append((f"{totals[0]:,} dates", "one process, `to_lunar(series)` alone on the column "
                 "made beforehand", alone, base[totals[0]]))
    array = column.to_numpy()
    alone, _ = fewest(lambda: nongli.to_lunar(array))
    rows.append((f"{totals[0]:,} dates", "one process, `to_lunar(array)` alone, NumPy's form",
                 alone, base[totals[0]]))

    sweep = {}
    small = {}
    for workers, threads in ((1, 1), (2, 1), (1, 2)):
        started = time.perf_counter()
        with cluster(workers, threads) as c, Client(c) as client:
            client.wait_for_workers(workers)
            up = time.perf_counter() - started
            on_dask(1_000_000, PARTITION)  # the workers' first import and warm-up
            for total in totals:
                took, answer = fewest(lambda: on_dask(total, PARTITION))
                assert answer == expected[total], (answer, expected[total])
                rows.append((f"{total:,} dates", f"Dask, {workers} worker{'s' * (workers > 1)} × "
                             f"{threads} thread{'s' * (threads > 1)} (cluster up in {up:.1f} s)",
                             took, base[total]))
            if (workers, threads) == (2, 1):
                total = 10_000_000
                for size in (5_000_000, 1_000_000, 250_000, 100_000, 25_000, 10_000, 2_500):
                    took, answer = fewest(lambda: on_dask(total, size))
                    assert answer == expected[total]
                    sweep[size] = took
                for total in (10_000, 100_000, 1_000_000, 10_000_000):
                    size = min(PARTITION, total // 2)
                    took, answer = fewest(lambda: on_dask(total, size), 5)
                    mine, theirs = fewest(lambda: one_process(total, total), 5)
                    assert answer == theirs
                    small[total] = (size, took, mine)

    load = os.getloadavg()[0]
    print(f"Partitions of {PARTITION:,} dates; the fewest seconds of {REPEATS} runs; "
          f"{os.cpu_count()} cores, load average {load:.1f} at the end; "
          f"Dask {dask.__version__}.\n")
    print("| dates | where | seconds | a date | speed against one process |")
    print("|---|---|---|---|---|")
    for what, where, took, one in rows:
        n = int(what.split()[0].replace(",", ""))
        print(f"| {what} | {where} | {took:.2f} s | {took / n * 1e9:.1f} ns | {one / took:.2f}× |")

    print("\n10,000,000 dates on 2 workers × 1 thread, the partitions shrinking; the workers' "
          "time is twice the seconds:\n")
    print("| a partition | partitions | seconds | a date | the workers' time a partition |")
    print("|---|---|---|---|---|")
    counts, spent = [], []
    for size, took in sweep.items():
        count = -(-10_000_000 // size)
        counts.append(count)
        spent.append(took * 2)
        print(f"| {size:,} dates | {count:,} | {took:.2f} s | {took / 1e7 * 1e9:.1f} ns | "
              f"{took * 2 / count * 1e3:.2f} ms |")
    # The workers' time as a straight line in the number of partitions (least
    # squares): its slope is what a partition costs beyond its dates, the
    # scheduler's overhead; its value at no partitions, the dates' own cost.
    slope, at_none = np.polyfit(np.array(counts, float), np.array(spent), 1)
    print(f"\nThe workers' time as a straight line through these (least squares): "
          f"{at_none / 1e7 * 1e9:.1f} ns a date + {slope * 1e3:.2f} ms a partition.")

    print("\nA column of a given length, one process (in one call) against 2 workers × 1 thread "
          "(the column in 2 partitions up to 2,000,000 dates, then partitions of 1,000,000); "
          "the fewest seconds of 5 runs:\n")
    print("| dates | one process | 2 Dask workers | Dask against one process |")
    print("|---|---|---|---|")
    for total, (size, took, mine) in small.items():
        print(f"| {total:,} | {mine * 1e3:.1f} ms | {took * 1e3:.1f} ms | {mine / took:.2f}× |")


if __name__ == "__main__":
    main()
