#!/usr/bin/env python3
"""Speed of the Python module on a column of every day of 1900..2200, in one
run: nongli.to_lunar on the NumPy column, a Python loop of scalar calls on
the same days, and the C++ column form on the same array (timed inside the
module, without Python).  Prints a Markdown table (bench/measure.sh puts it
in bench/figures.md).  The fewest seconds of several runs of each.

  PYTHONPATH=build-release/python python3 bench/python_bench.py
"""
import datetime
import time

import numpy as np

import nongli

REPEATS = 21
LOOP_REPEATS = 3


def fewest(function, repeats):
    best = None
    for _ in range(repeats):
        start = time.perf_counter()
        function()
        took = time.perf_counter() - start
        best = took if best is None or took < best else best
    return best


def main():
    in_order = np.arange("1900-01-01", "2201-01-01", dtype="datetime64[D]")
    shuffled = np.random.default_rng(20130521).permutation(in_order)
    n = len(in_order)
    print(f"| a column of the {n} days, `nongli.to_lunar` | this machine | ratio, same run |")
    print("|---|---|---|")
    for name, days in (("date order", in_order), ("random order", shuffled)):
        dates = days.tolist()  # datetime.date objects
        column = fewest(lambda: nongli.to_lunar(days), REPEATS) / n
        loop = fewest(lambda: [nongli.to_lunar(d) for d in dates], LOOP_REPEATS) / n
        cpp = nongli._nongli._column_seconds(days, REPEATS)[0] / n
        print(f"| the NumPy column, {name} | {column * 1e9:.2f} ns a day | "
              f"{column / cpp:.2f}× the C++ column form's time; {loop / column:.0f}× the scalar "
              f"loop's speed |")
        print(f"| a Python loop of `to_lunar(date)`, {name} | {loop * 1e9:.0f} ns a day | |")
        print(f"| the C++ column form on the same array, {name} | {cpp * 1e9:.2f} ns a day | 1 |")
    assert isinstance(dates[0], datetime.date)


if __name__ == "__main__":
    main()
