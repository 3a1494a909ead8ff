"""The traditional Chinese calendar, 1900-01-01 to 2200-12-31 (the C++ library nongli),
with Korea's and Vietnam's calendars beside it."""

import datetime
import os
from collections.abc import Iterator
from typing import Any, Literal, NamedTuple, overload

import numpy
import numpy.typing

_Script = Literal["simplified", "traditional"]
_BeyondData = Literal["unknown", "weekends"]
_CalendarName = Literal["chinese", "korean", "vietnamese"]
# A pandas column of days (a Series, a DatetimeIndex or a DatetimeArray), and
# a pandas answer: typed Any, as Debian's pandas has no type stubs.
_PandasDays = Any
_Pandas = Any
_Int = int | numpy.integer[Any]
_Leap = bool | numpy.bool_ | int

__version__: str
__all__ = [
    "FIRST_DAY",
    "HOLIDAY_YEARS",
    "HolidayInfo",
    "LAST_DAY",
    "LUNAR_DTYPE",
    "LunarDate",
    "anniversaries",
    "anniversaries_column",
    "day_name",
    "day_officer",
    "day_officer_code",
    "dog_days",
    "empty_branches",
    "festival_name",
    "festival_on",
    "four_pillars",
    "holiday_on",
    "holidays",
    "is_workday",
    "leap_month",
    "load_holidays",
    "month_lengths",
    "month_name",
    "next_workday",
    "nine",
    "pentad",
    "pentad_code",
    "pentad_instant",
    "pentad_name",
    "plum_rains",
    "previous_workday",
    "solar_term_instant",
    "solar_term_name",
    "solar_term_on",
    "sound",
    "to_gregorian",
    "to_lunar",
    "workday_after",
    "workdays",
    "workdays_between",
    "working_weekend_holiday",
    "year_name",
    "zodiac",
]
FIRST_DAY: datetime.date
LAST_DAY: datetime.date
LUNAR_DTYPE: numpy.dtype[numpy.void]
HOLIDAY_YEARS: tuple[int, int]

class LunarDate:
    """A day of the lunar calendar: year, month 1..12 (leap marks a leap month), day 1..30."""

    def __init__(self, year: _Int, month: _Int, day: _Int, leap: _Leap = False) -> None: ...
    @property
    def year(self) -> int: ...
    @property
    def month(self) -> int: ...
    @property
    def day(self) -> int: ...
    @property
    def leap(self) -> bool: ...
    def ok(self) -> bool: ...
    def text(self, script: _Script = "simplified") -> str: ...
    def __len__(self) -> int: ...
    def __iter__(self) -> Iterator[int | bool]: ...
    def __hash__(self) -> int: ...
    def __eq__(self, other: object) -> bool: ...
    def __ne__(self, other: object) -> bool: ...
    def __lt__(self, other: LunarDate) -> bool: ...
    def __le__(self, other: LunarDate) -> bool: ...
    def __gt__(self, other: LunarDate) -> bool: ...
    def __ge__(self, other: LunarDate) -> bool: ...
    def __copy__(self) -> LunarDate: ...
    def __deepcopy__(self, memo: Any) -> LunarDate: ...
    def __reduce__(self) -> tuple[type[LunarDate], tuple[int, int, int, bool]]: ...

@overload
def to_lunar(date: datetime.date, calendar: _CalendarName = "chinese") -> LunarDate: ...
@overload
def to_lunar(
    date: numpy.typing.NDArray[numpy.datetime64], calendar: _CalendarName = "chinese"
) -> numpy.typing.NDArray[numpy.void]: ...
@overload
def to_lunar(date: _PandasDays, calendar: _CalendarName = "chinese") -> _Pandas: ...
@overload
def to_gregorian(
    year: _Int, month: _Int, day: _Int, leap: _Leap = False, *, calendar: _CalendarName = "chinese"
) -> datetime.date: ...
@overload
def to_gregorian(date: LunarDate, *, calendar: _CalendarName = "chinese") -> datetime.date: ...
@overload
def to_gregorian(
    date: numpy.typing.NDArray[numpy.void], *, calendar: _CalendarName = "chinese"
) -> numpy.typing.NDArray[numpy.datetime64]: ...
@overload
def to_gregorian(
    date: _Pandas, *, calendar: _CalendarName = "chinese"
) -> _Pandas: ...
def leap_month(lunar_year: _Int, calendar: _CalendarName = "chinese") -> int | None: ...
def month_lengths(
    lunar_year: _Int, calendar: _CalendarName = "chinese"
) -> list[tuple[int, bool, int]]: ...
@overload
def solar_term_on(date: datetime.date, calendar: _CalendarName = "chinese") -> int | None: ...
@overload
def solar_term_on(
    date: numpy.typing.NDArray[numpy.datetime64], calendar: _CalendarName = "chinese"
) -> numpy.typing.NDArray[numpy.int8]: ...
@overload
def solar_term_on(date: _PandasDays, calendar: _CalendarName = "chinese") -> _Pandas: ...
def solar_term_instant(year: _Int, term: _Int) -> datetime.datetime: ...
def solar_term_name(
    term: _Int, script: _Script = "simplified", calendar: _CalendarName = "chinese"
) -> str: ...
@overload
def festival_on(
    date: datetime.date, script: _Script = "simplified", calendar: _CalendarName = "chinese"
) -> str | None: ...
@overload
def festival_on(
    date: numpy.typing.NDArray[numpy.datetime64],
    script: _Script = "simplified",
    calendar: _CalendarName = "chinese",
) -> numpy.typing.NDArray[numpy.int8]: ...
@overload
def festival_on(
    date: _PandasDays, script: _Script = "simplified", calendar: _CalendarName = "chinese"
) -> _Pandas: ...
def festival_name(
    code: _Int, script: _Script = "simplified", calendar: _CalendarName = "chinese"
) -> str: ...
@overload
def four_pillars(
    moment: datetime.datetime, script: _Script = "simplified", calendar: _CalendarName = "chinese"
) -> tuple[str, str, str, str]: ...
@overload
def four_pillars(
    moment: datetime.datetime,
    *,
    longitude: float,
    script: _Script = "simplified",
    zi_hour: bool = False,
) -> tuple[str, str, str, str]: ...
def month_name(
    month: _Int,
    leap: _Leap = False,
    script: _Script = "simplified",
    calendar: _CalendarName = "chinese",
) -> str: ...
def day_name(day: _Int, script: _Script = "simplified") -> str: ...
def year_name(
    lunar_year: _Int, script: _Script = "simplified", calendar: _CalendarName = "chinese"
) -> str: ...
def zodiac(
    lunar_year: _Int, script: _Script = "simplified", calendar: _CalendarName = "chinese"
) -> str: ...

class HolidayInfo(NamedTuple):
    """A day off in China: its holiday, name, statutory mark, stretch and notice."""

    holiday: str
    name: str
    statutory: bool
    first: datetime.date | None
    last: datetime.date | None
    notice_date: datetime.date | None
    notice_title: str
    by_law_alone: bool = False

def load_holidays(path: str | os.PathLike[str]) -> None: ...
def holiday_on(date: datetime.date, script: _Script = "simplified") -> HolidayInfo | None: ...
@overload
def is_workday(date: datetime.date, beyond_data: _BeyondData = "unknown") -> bool | None: ...
@overload
def is_workday(
    date: numpy.typing.NDArray[numpy.datetime64], beyond_data: _BeyondData = "unknown"
) -> numpy.ma.MaskedArray[Any, numpy.dtype[numpy.bool_]]: ...
@overload
def is_workday(date: _PandasDays, beyond_data: _BeyondData = "unknown") -> _Pandas: ...
def next_workday(
    date: datetime.date, beyond_data: _BeyondData = "unknown"
) -> datetime.date | None: ...
def previous_workday(
    date: datetime.date, beyond_data: _BeyondData = "unknown"
) -> datetime.date | None: ...
def workday_after(
    date: datetime.date, n: _Int, beyond_data: _BeyondData = "unknown"
) -> datetime.date | None: ...
def workdays_between(
    first: datetime.date, last: datetime.date, beyond_data: _BeyondData = "unknown"
) -> int | None: ...
@overload
def holidays(
    first: _Int, last: None = None, script: _Script = "simplified"
) -> list[tuple[datetime.date, HolidayInfo]]: ...
@overload
def holidays(
    first: datetime.date, last: datetime.date, script: _Script = "simplified"
) -> list[tuple[datetime.date, HolidayInfo]]: ...
@overload
def workdays(
    first: _Int, last: None = None, beyond_data: _BeyondData = "unknown"
) -> list[datetime.date]: ...
@overload
def workdays(
    first: datetime.date, last: datetime.date, beyond_data: _BeyondData = "unknown"
) -> list[datetime.date]: ...
def working_weekend_holiday(date: datetime.date) -> str | None: ...

# The almanac of the seasons, lunar anniversaries.
def pentad(date: datetime.date) -> tuple[str, int, int, int, int]: ...
def pentad_instant(year: _Int, term: _Int, place: _Int) -> datetime.datetime: ...
def pentad_name(number: _Int) -> str: ...
def dog_days(date: datetime.date) -> str | None: ...
def nine(date: datetime.date) -> str | None: ...
def plum_rains(date: datetime.date) -> str | None: ...
def day_officer(date: datetime.date) -> str: ...
def sound(place: _Int) -> str: ...
def empty_branches(date: datetime.date) -> str: ...
def pentad_code(
    days: numpy.typing.NDArray[numpy.datetime64],
) -> numpy.typing.NDArray[numpy.int8]: ...
def day_officer_code(
    days: numpy.typing.NDArray[numpy.datetime64],
) -> numpy.typing.NDArray[numpy.int8]: ...
def anniversaries(
    lunar_date: LunarDate,
    first_year: _Int,
    last_year: _Int,
    leap: Literal["regular", "skip"] = "regular",
    missing_day: Literal["last", "next", "skip"] = "last",
) -> list[datetime.date]: ...
def anniversaries_column(
    lunar_date: LunarDate,
    first_year: _Int,
    last_year: _Int,
    leap: Literal["regular", "skip"] = "regular",
    missing_day: Literal["last", "next", "skip"] = "last",
) -> numpy.typing.NDArray[numpy.datetime64]: ...
