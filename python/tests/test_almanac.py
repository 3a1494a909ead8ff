"""The almanac of the seasons, lunar anniversaries and the pillars of a place
in Python: each scalar against its rule or the other forms, the columns
against the scalars day by day."""

import datetime

import numpy as np
import pytest

import nongli

DAYS_2024 = [datetime.date(2024, 1, 1) + datetime.timedelta(days=n) for n in range(366)]
OFFICERS = "建除满平定执破危成收开闭"


def test_columns_agree_with_the_scalars_every_day_of_a_year():
    column = np.array([d.isoformat() for d in DAYS_2024] + ["NaT"], dtype="datetime64[D]")
    pentads = nongli.pentad_code(column)
    officers = nongli.day_officer_code(column)
    assert pentads[-1] == -1 and officers[-1] == -1
    for i, day in enumerate(DAYS_2024):
        name, number, term, place, _ = nongli.pentad(day)
        assert pentads[i] == number == (term - 1) * 3 + place
        assert nongli.pentad_name(number) == name
        assert OFFICERS[officers[i]] == nongli.day_officer(day)


def test_dog_days_and_nines_count_on_day_by_day():
    # 2024's dog days as published: 07-15, 07-25 (twenty days), 08-14 for ten.
    fu = [nongli.dog_days(d) for d in DAYS_2024]
    assert fu[DAYS_2024.index(datetime.date(2024, 7, 15))] == "初伏第1天"
    assert fu[DAYS_2024.index(datetime.date(2024, 8, 13))] == "中伏第20天"
    assert fu[DAYS_2024.index(datetime.date(2024, 8, 23))] == "末伏第10天"
    assert sum(f is not None for f in fu) == 40
    assert nongli.nine(datetime.date(2024, 12, 21)) == "一九第1天"
    assert nongli.nine(datetime.date(2024, 12, 20)) is None
    with pytest.raises(ValueError):
        nongli.dog_days(datetime.date(1899, 7, 20))
    with pytest.raises(TypeError):
        nongli.nine(datetime.datetime(2024, 12, 21))


def test_anniversaries_by_their_policies():
    birthday = nongli.LunarDate(2020, 4, 30, leap=True)
    days = nongli.anniversaries(birthday, 2027, 2060)
    assert len(days) == 34
    for day in days:
        lunar = nongli.to_lunar(day)
        assert lunar.month == 4 and lunar.day in (29, 30)
    # Only 2058 of those years has a leap 四月: the only day kept when the
    # others are skipped.
    in_leap = [d for d in days if nongli.to_lunar(d).leap]
    assert [d.year for d in in_leap] == [2058]
    assert nongli.anniversaries(birthday, 2027, 2060, leap="skip") == in_leap
    skipped = nongli.anniversaries_column(birthday, 2027, 2060, missing_day="skip")
    assert skipped.dtype == np.dtype("datetime64[D]") and len(skipped) == 34
    kept = [d for d in skipped if not np.isnat(d)]
    assert all(nongli.to_lunar(d.astype(datetime.date)).day == 30 for d in kept)
    assert len(kept) == sum(nongli.to_lunar(d).day == 30 for d in days)
    following = nongli.anniversaries(birthday, 2027, 2060, missing_day="next")
    for day, next_day in zip(days, following):
        assert next_day == day or (next_day == day + datetime.timedelta(days=1)
                                   and nongli.to_lunar(next_day).day == 1)
    with pytest.raises(ValueError):
        nongli.anniversaries(birthday, 2027, 2028, leap="nearest")


def test_pillars_of_a_place():
    moment = datetime.datetime(2024, 11, 2, 15, 50, tzinfo=datetime.timezone.utc)
    # 23:50 at UTC+8 is 00:06 the next day at 120° E's apparent solar time.
    assert nongli.four_pillars(moment) == ("甲辰", "甲戌", "庚午", "戊子")
    assert nongli.four_pillars(moment, longitude=120.0) == ("甲辰", "甲戌", "辛未", "戊子")
    # 87.6° E: 21:57 apparent, the 亥 hour.
    assert nongli.four_pillars(moment, longitude=87.6)[2:] == ("庚午", "丁亥")
    with pytest.raises(ValueError):
        nongli.four_pillars(moment, longitude=200.0)
