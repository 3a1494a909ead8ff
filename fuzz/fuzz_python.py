"""The Python module's side of fuzz_python: one(data) turns the fuzzer's bytes
into calls of the module's functions with hostile values (huge and negative
integers, NumPy scalars, floats, strings, None, dates whose toordinal answers
anything, datetime64 columns of any unit and any bits, lunar date columns of
any bytes (the leap byte too), structured arrays with wide fields, masked
arrays, pandas columns, holiday file texts) and checks that each answers or
raises TypeError or ValueError, nothing else, and that what it answers is
consistent (a day's lunar date leads back to the day)."""

import datetime
import struct

import numpy as np

import nongli

UNITS = ["D", "h", "m", "s", "ms", "us", "ns", "ps", "fs", "as", "W", "M", "Y", "3h", "10as"]
CALENDARS = ["chinese", "korean", "vietnamese", "klingon"]


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def byte(self):
        if self.at >= len(self.data):
            return 0
        self.at += 1
        return self.data[self.at - 1]

    def take(self, n):
        chunk = self.data[self.at:self.at + n]
        self.at += n
        return chunk.ljust(n, b"\0")

    def int(self):
        kind = self.byte() % 8
        if kind == 0:
            return self.byte() - 128
        if kind == 1:
            return struct.unpack("<i", self.take(4))[0]
        if kind == 2:
            return int.from_bytes(self.take(self.byte() % 24), "little", signed=True)
        if kind == 3:
            return 1900 + self.byte() + self.byte()
        if kind == 4:
            return np.int64(struct.unpack("<q", self.take(8))[0])
        if kind == 5:
            return np.uint8(self.byte())
        if kind == 6:
            return self.byte() % 31
        return [None, 1.5, "7", True, np.bool_(True), b"x", 2**63, -2**64][self.byte() % 8]


class Odd(datetime.date):
    answer = None

    def toordinal(self):
        return self.answer


def day(reader):
    kind = reader.byte() % 4
    if kind == 0:
        odd = Odd(2024, 1, 1)
        odd.answer = reader.int()
        return odd
    if kind == 1:
        return reader.int()
    ordinal = struct.unpack("<I", reader.take(4))[0] % 3652059 + 1
    return datetime.date.fromordinal(ordinal)


def days_column(reader):
    n = reader.byte() % 9
    unit = UNITS[reader.byte() % len(UNITS)]
    raw = np.frombuffer(reader.take(8 * n), dtype="<i8")
    if reader.byte() % 2:
        # Near the calendar's days, where the answers are.
        raw = raw % 200_000 - 100_000 if unit == "D" else raw
    column = raw.astype(np.int64).view(f"datetime64[{unit}]")
    shape = reader.byte() % 3
    if shape == 1 and n == 0:
        column = np.array(np.datetime64("2024-02-10", unit if unit[0].isalpha() else "D"))
    elif shape == 2 and n % 2 == 0 and n:
        column = column.reshape(2, n // 2)
    if reader.byte() % 4 == 0:
        column = np.ma.masked_array(column, mask=np.frombuffer(reader.take(column.size),
                                                                np.uint8).reshape(column.shape) % 2)
    if reader.byte() % 5 == 0 and column.ndim == 1 and column.dtype == "datetime64[ns]":
        import pandas
        column = pandas.Series(column, dtype="datetime64[ns]")
    return column


def lunar_column(reader):
    n = reader.byte() % 9
    kind = reader.byte() % 3
    if kind == 0:
        # Any bytes, the leap byte among them, as LUNAR_DTYPE.
        return np.frombuffer(bytearray(reader.take(16 * n)), dtype=nongli.LUNAR_DTYPE)
    if kind == 1:
        wide = np.zeros(n, dtype=[("year", "<i8"), ("month", "<u2"), ("day", "i1"),
                                  ("leap", "<u4")])
        for i in range(n):
            wide[i] = (struct.unpack("<q", reader.take(8))[0] % (2**40) - 2**39,
                       reader.byte(), reader.byte() - 128, reader.byte() % 3)
        return wide
    return nongli.to_lunar((np.arange(n) + 19000 + 97 * n).astype("datetime64[D]"))


def check(call):
    try:
        return call()
    except (TypeError, ValueError):
        return None


def one(data):
    reader = Reader(data)
    for _ in range(4):
        which = reader.byte() % 14
        calendar = CALENDARS[reader.byte() % len(CALENDARS)] if reader.byte() % 4 else "chinese"
        if which == 0:
            value = day(reader)
            lunar = check(lambda: nongli.to_lunar(value, calendar))
            if lunar is not None:
                # (The day the date names: its toordinal's, for a date that says another.)
                same = datetime.date.fromordinal(value.toordinal())
                assert nongli.to_gregorian(lunar, calendar=calendar) == same
                assert nongli.to_gregorian(*lunar, calendar=calendar) == same
        elif which == 1:
            args = [reader.int() for _ in range(4)]
            check(lambda: nongli.to_gregorian(*args, calendar=calendar))
            check(lambda: nongli.LunarDate(*args))
        elif which == 2:
            column = days_column(reader)
            lunar = check(lambda: nongli.to_lunar(column, calendar))
            if isinstance(lunar, np.ndarray) and not isinstance(lunar, np.ma.MaskedArray):
                assert lunar.shape == np.shape(column)
                back = nongli.to_gregorian(lunar, calendar=calendar)
                days = np.asarray(column).astype("datetime64[D]") if \
                    np.datetime_data(np.asarray(column).dtype)[0] not in ("ps", "fs", "as", "10as") \
                    else None
                if days is not None:
                    known = lunar["month"] != 0
                    assert (back[known] == days[known]).all()
        elif which == 3:
            column = days_column(reader)
            check(lambda: nongli.solar_term_on(column, calendar))
            check(lambda: nongli.festival_on(column, calendar=calendar))
            check(lambda: nongli.is_workday(column, ["unknown", "weekends", "x"][reader.byte() % 3]))
        elif which == 4:
            column = lunar_column(reader)
            back = check(lambda: nongli.to_gregorian(column, calendar=calendar))
            if back is not None and column.dtype == nongli.LUNAR_DTYPE:
                for row, got in zip(column, back):
                    date = nongli.LunarDate(*row)
                    one_day = check(lambda: nongli.to_gregorian(date, calendar=calendar))
                    assert (one_day is None) == np.isnat(got)
        elif which == 5:
            value = day(reader)
            beyond = ["unknown", "weekends", "?"][reader.byte() % 3]
            check(lambda: nongli.is_workday(value, beyond))
            check(lambda: nongli.holiday_on(value))
            check(lambda: nongli.next_workday(value, beyond))
            check(lambda: nongli.previous_workday(value, beyond))
            check(lambda: nongli.working_weekend_holiday(value))
            n = reader.int()
            if not isinstance(n, int) or abs(n) < 400:
                check(lambda: nongli.workday_after(value, n, beyond))
        elif which == 6:
            first, last = day(reader), day(reader)
            check(lambda: nongli.workdays_between(first, last, "weekends"))
        elif which == 7:
            year = reader.int()
            check(lambda: nongli.leap_month(year, calendar))
            check(lambda: nongli.month_lengths(year, calendar))
            check(lambda: nongli.year_name(year, calendar=calendar))
            check(lambda: nongli.zodiac(year, calendar=calendar))
        elif which == 8:
            a, b = reader.int(), reader.int()
            check(lambda: nongli.solar_term_instant(a, b))
            check(lambda: nongli.solar_term_name(a, calendar=calendar))
            check(lambda: nongli.festival_name(a, calendar=calendar))
            check(lambda: nongli.month_name(a, b, calendar=calendar))
            check(lambda: nongli.day_name(a, calendar=calendar))
        elif which == 9:
            seconds = struct.unpack("<q", reader.take(8))[0] % (2**40) - 2**39
            moment = check(lambda: datetime.datetime.fromtimestamp(seconds, datetime.timezone.utc))
            if moment is not None:
                check(lambda: nongli.four_pillars(moment, calendar=calendar))
        elif which == 10:
            year = reader.byte() % 4 + 2024
            if reader.byte() % 2:
                check(lambda: nongli.holidays(year))
            else:
                check(lambda: nongli.workdays(year, beyond_data="weekends"))
        elif which == 11:
            # A holiday file's text, read over the compiled data and put back.
            text = reader.take(reader.byte() * 2)
            check(lambda: nongli._nongli._load_holidays(text, "fuzz.txt"))
            nongli._nongli._reset_holidays()
        elif which == 12:
            date = check(lambda: nongli.LunarDate(reader.int(), reader.int(), reader.int()))
            if date is not None:
                import copy
                import pickle
                assert pickle.loads(pickle.dumps(date)) == date == copy.deepcopy(date)
                check(lambda: date.text())
        else:
            value = [reader.int(), "2024-01-01", None, 3.0, np.array([1, 2]), object()][
                reader.byte() % 6]
            for function in (nongli.to_lunar, nongli.solar_term_on, nongli.festival_on,
                             nongli.is_workday, nongli.holiday_on, nongli.to_gregorian):
                check(lambda: function(value))
