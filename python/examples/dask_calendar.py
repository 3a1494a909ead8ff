"""A Dask DataFrame of dates and their lunar dates, festivals and working
days, computed by two worker processes and written to Parquet (where pyarrow
is installed) or else to CSV, one file a partition, in the folder given."""
import logging
import pathlib
import sys

import pandas as pd
import dask.dataframe as dd
from distributed import Client, LocalCluster

import nongli


def calendar(dates):
    """A Dask column of dates as a Dask DataFrame of the calendar's columns,
    each partition answered by the module's own functions."""
    empty = dates._meta  # an empty partition: each function's answer to it is its meta
    lunar = dates.map_partitions(nongli.to_lunar, meta=nongli.to_lunar(empty))
    festival = dates.map_partitions(nongli.festival_on, meta=nongli.festival_on(empty))
    return lunar.assign(
        date=dates,
        festival=festival.map_partitions(lambda codes: codes.map(nongli.festival_name,
                                                                 na_action="ignore"),
                                         meta=("festival", "object")),
        workday=dates.map_partitions(nongli.is_workday, meta=nongli.is_workday(empty)))


def main(folder):
    # Every worker imports nongli (installed, or on its PYTHONPATH); a holiday
    # file reaches it as NONGLI_HOLIDAYS in its environment (docs/scale.md).
    # Scheduler, workers and their web pages on this machine alone.
    with LocalCluster(n_workers=2, threads_per_worker=1, host="127.0.0.1",
                      dashboard_address="127.0.0.1:0",
                      worker_dashboard_address="127.0.0.1:0",
                      silence_logs=logging.ERROR) as cluster, Client(cluster):
        dates = dd.from_pandas(pd.Series(pd.date_range("2025-01-25", "2025-02-08"), name="date"),
                               npartitions=3)
        frame = calendar(dates)[["date", "year", "month", "day", "leap", "festival", "workday"]]
        try:
            import pyarrow  # noqa: F401
            frame.to_parquet(folder, write_index=False)
        except ImportError:
            pathlib.Path(folder).mkdir(parents=True, exist_ok=True)
            frame.to_csv(pathlib.Path(folder) / "part-*.csv", index=False)
    for path in sorted(pathlib.Path(folder).iterdir()):
        print(path.name)
    print(pd.concat(pd.read_parquet(p) if p.suffix == ".parquet" else pd.read_csv(p)
                    for p in sorted(pathlib.Path(folder).iterdir())).to_string(index=False))


if __name__ == "__main__":
    main(sys.argv[1])
