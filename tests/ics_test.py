#!/usr/bin/python3
"""nongli-cal --ics read back by an independent parser, python3-icalendar.

The calendar of 2025 (and of 2025 with a note on every day) must parse, and
every event in it must be what the program's JSON says of its day (another
path through the program: the day's facts as --json writes them), and no
other; each solar term's instant must put the sun at its longitude (a
formula of this file, not the program's); the UIDs must be unique and the
same from run to run and from range to range.  The writer itself is fed long
texts full of characters to escape and to fold (through ics_probe), and what
the parser reads back must be those texts.

Korea's and Vietnam's calendars (--calendar=korean, vietnamese) likewise,
against the JSON of the same calendar: their own months, term days (the
date of the instant at UTC+9, UTC+7) and festivals, and none of China's
days off.

The holidays and the weekend days worked are checked against the data's
source, data/holidays.txt, read here (the library's are generated from it).

The stamp is pinned by SOURCE_DATE_EPOCH (faketime, which the end-to-end
tests use for the clock, hangs a sanitized program at its start here).

Usage: ics_test.py NONGLI_CAL ICS_PROBE HOLIDAYS_TXT [--require]
Exit 77 (skipped) when python3-icalendar is missing, unless --require.
"""

import datetime
import json
import math
import os
import random
import re
import subprocess
import sys

try:
    import icalendar
except ImportError:
    if "--require" in sys.argv:
        print("python3-icalendar is missing (Debian: python3-icalendar)")
        sys.exit(1)
    print("python3-icalendar is not installed: skipped")
    sys.exit(77)

CAL, PROBE, HOLIDAYS = sys.argv[1:4]
ENV = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "LC_ALL": "C.UTF-8"}
# The sanitizers' settings of a sanitized build, as the test command gives them.
ENV.update({k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")})
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(args, epoch="1740816000"):
    """The program's output, its stamp that of SOURCE_DATE_EPOCH `epoch`
    (2025-03-01 08:00:00 UTC), or the clock's when None."""
    env = dict(ENV, SOURCE_DATE_EPOCH=epoch) if epoch else ENV
    result = subprocess.run([CAL] + args, env=env, capture_output=True, check=False)
    assert result.returncode == 0, (args, result.stderr)
    assert result.stderr == b"", (args, result.stderr)
    return result.stdout


# ---------------------------------------------------------------------------
# RFC 5545's lines, read strictly here


def physical_lines(raw):
    """The lines between CR LFs; a bare CR or LF is a fault."""
    check(raw.endswith(b"\r\n"), "the file does not end with CR LF")
    lines = raw[:-2].split(b"\r\n")
    for line in lines:
        check(b"\r" not in line and b"\n" not in line, f"a bare line end in {line!r}")
    return lines


def check_lines(raw, what):
    """Each line at most 75 octets and UTF-8 of its own (a fold never splits
    a character); a continuation begins with one space."""
    for line in physical_lines(raw):
        check(len(line) <= 75, f"{what}: a line of {len(line)} octets: {line!r}")
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            failures.append(f"{what}: a character split by a fold: {line!r}")


def unfold(raw):
    lines = []
    for line in physical_lines(raw):
        if line.startswith(b" ") and lines:
            lines[-1] += line[1:]
        else:
            lines.append(line)
    return [line.decode("utf-8") for line in lines]


def unescape(value):
    """A TEXT value, as RFC 5545 3.3.11 reads it; list values split at the
    commas that are not escaped."""
    items, item, i = [], "", 0
    while i < len(value):
        c = value[i]
        if c == "\\":
            n = value[i + 1]
            item += {"n": "\n", "N": "\n", "\\": "\\", ",": ",", ";": ";"}[n]
            i += 2
            continue
        if c == ",":
            items.append(item)
            item = ""
        else:
            item += c
        i += 1
    items.append(item)
    return items


def text(component, name):
    return str(component[name])


def date_of(component, name):
    return component.decoded(name)


# ---------------------------------------------------------------------------
# The sun's apparent longitude, after Meeus, Astronomical Algorithms, ch. 25
# (the low-accuracy method, about 0.01 degrees): a check of the instants
# independent of the program's ephemeris.


def sun_longitude(instant):
    delta_t = 69.0  # TT - UT in 2025, seconds
    jd = instant.timestamp() / 86400.0 + 2440587.5 + delta_t / 86400.0
    t = (jd - 2451545.0) / 36525.0
    l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t
    m = math.radians(357.52911 + 35999.05029 * t - 0.0001537 * t * t)
    c = ((1.914602 - 0.004817 * t - 0.000014 * t * t) * math.sin(m)
         + (0.019993 - 0.000101 * t) * math.sin(2 * m) + 0.000289 * math.sin(3 * m))
    omega = math.radians(125.04 - 1934.136 * t)
    return (l0 + c - 0.00569 - 0.00478 * math.sin(omega)) % 360.0


# ---------------------------------------------------------------------------
# What the JSON says the events are


FESTIVAL_KEYS = {
    "春节": "spring", "元宵节": "lantern", "端午节": "dragon-boat", "七夕节": "qixi",
    "中秋节": "mid-autumn", "重阳节": "double-ninth", "腊八节": "laba", "除夕": "new-years-eve",
}


# Each calendar's events (--calendar; China's without it): the UIDs' first
# word, the calendar's name, its words, and the festivals' keys by their names.
CALENDARS = {
    None: {
        "key": "", "name": "农历", "lunar": "农历", "terms": "节气", "festivals": "节日",
        "in_year": lambda year, what: f"{year}年{what}",
        "month_description": lambda year, animal, name, month, long, length:
            f"{year}{animal}年{name}\n{month}{'大' if long else '小'} {length}天",
        "festival_keys": FESTIVAL_KEYS,
    },
    "korean": {
        "key": "korea", "name": "음력", "lunar": "음력", "terms": "절기", "festivals": "명절",
        "in_year": lambda year, what: f"{year}년 {what}",
        "month_description": lambda year, animal, name, month, long, length:
            f"{year}년 {animal} {name}\n{month} {'큰달' if long else '작은달'} {length}일",
        "festival_keys": {
            "설날": "seollal", "정월 대보름": "daeboreum", "삼짇날": "samjinnal",
            "부처님오신날": "buddhas-birthday", "단오": "dano", "유두": "yudu", "칠석": "chilseok",
            "백중": "baekjung", "추석": "chuseok", "중양절": "jungyang",
            "섣달그믐": "seotdal-geumeum"},
    },
    "vietnamese": {
        "key": "vietnam", "name": "Âm lịch", "lunar": "Âm lịch", "terms": "Tiết khí",
        "festivals": "Lễ tết",
        "in_year": lambda year, what: f"{what} năm {year}",
        "month_description": lambda year, animal, name, month, long, length:
            f"{year} ({animal}) {name}\n{month} {'đủ' if long else 'thiếu'} {length} ngày",
        "festival_keys": {
            "Tết Nguyên Đán": "tet-nguyen-dan", "Tết Nguyên Tiêu": "tet-nguyen-tieu",
            "Tết Hàn Thực": "tet-han-thuc", "Giỗ Tổ Hùng Vương": "gio-to-hung-vuong",
            "Lễ Phật Đản": "phat-dan", "Tết Đoan Ngọ": "tet-doan-ngo", "Thất Tịch": "that-tich",
            "Lễ Vu Lan": "vu-lan", "Tết Trung Thu": "tet-trung-thu",
            "Tết Trùng Cửu": "tet-trung-cuu", "Tết Hạ Nguyên": "tet-ha-nguyen",
            "Ông Công Ông Táo": "ong-cong-ong-tao", "Tất Niên": "tat-nien"},
    },
}


def expected_events(days, first, last, daily_notes, calendar):
    """UID -> (date, summary, description or None, categories), for the days
    of first..last (ISO dates) of a calendar (None: China's), from the JSON
    of a wider range of days; holidays aside."""
    words = CALENDARS[calendar]
    key = words["key"] + "-" if words["key"] else ""
    events = {}
    index = {d["date"]: i for i, d in enumerate(days)}
    for i in range(index[first], index[last] + 1):
        d = days[i]
        date = datetime.date.fromisoformat(d["date"])
        lunar = d["lunar"]
        if lunar["day"] == 1:
            length = next(j for j in range(i + 1, len(days)) if days[j]["lunar"]["day"] == 1) - i
            uid = (f"{key}month-{lunar['year']}-{lunar['month']:02d}"
                   f"{'-leap' if lunar['leap'] else ''}@nongli")
            events[uid] = (date, words["in_year"](d["year_name"], lunar["month_name"]),
                           words["month_description"](d["year_name"], d["animal"], lunar["name"],
                                                      lunar["month_name"], length == 30, length),
                           [words["lunar"]])
        elif daily_notes:
            events[f"{key}day-{d['date']}@nongli"] = (date, lunar["name"], None, [words["lunar"]])
        if d["term"]:
            uid = f"{key}term-{date.year}-{d['term']['number']:02d}@nongli"
            events[uid] = (date, d["term"]["name"], "instant", [words["terms"]])
        if d["festival"]:
            uid = f"{key}festival-{lunar['year']}-{words['festival_keys'][d['festival']]}@nongli"
            events[uid] = (date, d["festival"], words["in_year"](d["year_name"], lunar["name"]),
                           [words["festivals"]])
    return events


HOLIDAY_NAMES = {"元旦": "元旦", "春节": "春节", "清明": "清明节", "劳动节": "劳动节", "端午": "端午节",
                 "中秋": "中秋节", "国庆": "国庆节", "抗战胜利纪念日": "抗战胜利纪念日"}
HOLIDAY_KEYS = {"元旦": "new-years-day", "春节": "spring-festival", "清明节": "qingming",
                "劳动节": "labour-day", "端午节": "dragon-boat", "中秋节": "mid-autumn",
                "国庆节": "national-day", "抗战胜利纪念日": "victory-day"}


def days_of(field):
    """DATE or DATE..DATE."""
    first, _, last = field.partition("..")
    day = datetime.date.fromisoformat(first)
    end = datetime.date.fromisoformat(last or first)
    while day <= end:
        yield day
        day += datetime.timedelta(days=1)


def holiday_data():
    """From data/holidays.txt: day -> (holiday name, statutory, notice) for
    the days off, day -> (holiday name, notice) for the days worked, and the
    stretches of days off, (holiday name, days, notice) a line."""
    lines = {}
    notice = None
    for line in open(HOLIDAYS, encoding="utf-8"):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "notice":
            notice = "《" + words[2] + "》" + ("" if words[1] == "?" else " " + words[1])
            continue
        name = HOLIDAY_NAMES[words[0]]
        fields = {"off": words[1]}
        key = None
        for word in words[2:]:
            if word.startswith("共"):  # the count the notice states
                key = None
            elif word in ("法定", "中秋", "班"):
                key = word
            else:
                fields.setdefault(key, []).append(word)
        statutory = {d for f in fields["法定"] for d in days_of(f)}
        # A later line for the same holiday of the same year replaces it.
        lines[(name, min(statutory).year)] = (name, fields, statutory, notice)
    off, worked, periods = {}, {}, []
    for name, fields, statutory, notice in lines.values():
        periods.append((name, list(days_of(fields["off"])), notice))
        mid_autumn = {d for f in fields.get("中秋", []) for d in days_of(f)}
        for day in days_of(fields["off"]):
            if day in mid_autumn and day not in statutory:
                off[day] = ("中秋节", True, notice)
            else:
                off[day] = (name, day in statutory or day in mid_autumn, notice)
        for f in fields.get("班", []):
            for day in days_of(f):
                worked[day] = (name, notice)
    return off, worked, periods


def expected_holidays(first, last):
    """UID -> (first day, last day, summary, description) of the stretches of
    days off (a line of the data each) that reach into first..last, and of
    the days worked in it."""
    off, worked, periods = holiday_data()
    events = {}
    for name, days, notice in periods:
        if days[-1] < first or days[0] > last:
            continue
        names = []
        for d in days:
            if off[d][0] not in names:
                names.append(off[d][0])
        statutory = next(d for d in days if off[d][1])
        uid = f"holiday-{statutory.year}-{HOLIDAY_KEYS[name]}@nongli"
        span = f"{days[0]} 至 {days[-1]} " if len(days) > 1 else f"{days[0]} "
        events[uid] = (days[0], days[-1], "、".join(names) + " 放假",
                       f"{span}{len(days)}天\n{notice}")
    for day, (name, notice) in worked.items():
        if first <= day <= last:
            events[f"workday-{day}@nongli"] = (day, day, name + " 调休上班", notice)
    return events


def check_term_instant(uid, date, description, term_number, calendar=None):
    # China's time from 1929; before, Beijing's mean time.  Korea's from 1962
    # and Vietnam's from 1968 (the years checked here): UTC+9, UTC+7.
    if calendar == "korean":
        zone, offset, hours = "한국 시간", "UTC+9", datetime.timedelta(hours=9)
    elif calendar == "vietnamese":
        zone, offset, hours = "giờ Việt Nam", "UTC+7", datetime.timedelta(hours=7)
    else:
        zone, offset, hours = (("北京时间", "UTC+8", datetime.timedelta(hours=8))
                               if date.year >= 1929
                               else ("北京地方平时", "UTC+7:45:40",
                                     datetime.timedelta(hours=7, minutes=45, seconds=40)))
    match = re.fullmatch(r"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d) UTC\n" + zone +
                         r" (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d) \(" + re.escape(offset) + r"\)",
                         description)
    check(match is not None, f"{uid}: description {description!r}")
    if not match:
        return
    utc = datetime.datetime.fromisoformat(match[1] + "+00:00")
    china = datetime.datetime.fromisoformat(match[2])
    check(china == utc.replace(tzinfo=None) + hours, f"{uid}: {match[2]} is not {match[1]} at {offset}")
    check(china.date() == date, f"{uid}: the instant falls on {china.date()}, the event on {date}")
    # 1 = 小寒 at 285 degrees, 15 degrees a term.
    target = (285 + 15 * (term_number - 1)) % 360
    off = (sun_longitude(utc) - target + 180) % 360 - 180
    # 0.01 degrees is about 15 minutes of the sun's motion.
    check(abs(off) < 0.01, f"{uid}: the sun is {off:+.4f} degrees from {target} at {utc}")


def check_calendar(args, first, last, daily_notes, stamp, calendar=None):
    """`calendar`: None for China's, else "korean" or "vietnamese", which
    --calendar is given."""
    if calendar:
        args = [f"--calendar={calendar}"] + args
    raw = run(args)
    what = " ".join(args)
    check_lines(raw, what)
    region = calendar
    calendar = icalendar.Calendar.from_ical(raw)
    check(calendar.name == "VCALENDAR", f"{what}: not a VCALENDAR")
    check(text(calendar, "VERSION") == "2.0", f"{what}: VERSION")
    check(text(calendar, "PRODID").startswith("-//nongli//nongli-cal "), f"{what}: PRODID")
    check(text(calendar, "CALSCALE") == "GREGORIAN", f"{what}: CALSCALE")
    check(text(calendar, "X-WR-CALNAME") == CALENDARS[region]["name"],
          f"{what}: X-WR-CALNAME")
    check(not calendar.errors, f"{what}: {calendar.errors}")

    start = datetime.date.fromisoformat(first)
    end = datetime.date.fromisoformat(last)
    # The days from the month before to the month after next: each month's
    # length is the days to the next first day.
    months = (end.year - start.year) * 12 + end.month - start.month + 2
    wide = json.loads(run((["--calendar=" + region] if region else []) +
                          ["--json", "-B1", f"-A{months}", start.strftime("%Y-%m")]))
    expected = expected_events(wide, first, last, daily_notes, region)
    if not region:  # China's days off are China's: none in the others
        for uid, (day, end, summary, description) in expected_holidays(start, end).items():
            expected[uid] = (day, summary, description, ["节假日"], end)
        # In a year without its notice, the law's statutory days, as the JSON
        # gives them: events of their own kind.
        for d in wide:
            day = datetime.date.fromisoformat(d["date"])
            holiday = d["holiday"]
            if start <= day <= end and holiday and holiday.get("by_law_alone"):
                check(d["holiday_notice"] is False, f"{day}: by law alone in a year with its notice")
                expected[f"law-{day}@nongli"] = (
                    day, holiday["name"] + " 法定假日",
                    f"《全国年节及纪念日放假办法》\n{day.year}年的放假安排尚未公布", ["法定假日"])

    events = calendar.walk("VEVENT")
    uids = [text(e, "UID") for e in events]
    check(len(uids) == len(set(uids)), f"{what}: UIDs repeated")
    check(set(uids) == set(expected),
          f"{what}: events missing {sorted(set(expected) - set(uids))[:5]}, "
          f"unexpected {sorted(set(uids) - set(expected))[:5]}")
    # The events in the order of their days.
    dates = [date_of(e, "DTSTART") for e in events]
    check(dates == sorted(dates), f"{what}: events out of order")
    lines = unfold(raw)
    categories = iter([unescape(line.split(":", 1)[1]) for line in lines
                       if line.startswith("CATEGORIES:")])
    for event, uid in zip(events, uids):
        if uid not in expected:
            continue
        date, summary, description, cats, *last_day = expected[uid] + ()
        last_day = last_day[0] if last_day else date
        check(isinstance(date_of(event, "DTSTART"), datetime.date)
              and not isinstance(date_of(event, "DTSTART"), datetime.datetime),
              f"{uid}: DTSTART is not a DATE")
        check(date_of(event, "DTSTART") == date, f"{uid}: DTSTART {date_of(event, 'DTSTART')}")
        check(date_of(event, "DTEND") == last_day + datetime.timedelta(days=1), f"{uid}: DTEND")
        check(date_of(event, "DTSTAMP") == stamp, f"{uid}: DTSTAMP {date_of(event, 'DTSTAMP')}")
        check(text(event, "SUMMARY") == summary, f"{uid}: SUMMARY {text(event, 'SUMMARY')!r}")
        check(text(event, "TRANSP") == "TRANSPARENT", f"{uid}: TRANSP")
        check(next(categories) == cats, f"{uid}: CATEGORIES")
        if description == "instant":
            check_term_instant(uid, date, text(event, "DESCRIPTION"),
                               int(uid.split("@")[0].split("-")[-1]), region)
        elif description is None:
            check("DESCRIPTION" not in event, f"{uid}: a DESCRIPTION")
        else:
            check(text(event, "DESCRIPTION") == description,
                  f"{uid}: DESCRIPTION {text(event, 'DESCRIPTION')!r}, not {description!r}")
    return raw, uids, len(expected)


STAMP = datetime.datetime(2025, 3, 1, 8, 0, tzinfo=datetime.timezone.utc)

# The year: 24 terms, 12 months' first days (2025's 闰六月 among them; 腊月
# begins in 2026), 8 festivals (腊八 and 除夕 of 甲辰 in January).
year, year_uids, count = check_calendar(["--ics", "2025"], "2025-01-01", "2025-12-31", False, STAMP)
# 6 stretches of days off (国庆 and 中秋 one) and 5 weekend days worked.
check(count == 24 + 12 + 8 + 6 + 5, f"2025: {count} events")
check("month-2025-06-leap@nongli" in year_uids, "2025: no 闰六月")
# 2025-01-26, a Sunday, worked for 春节; 除夕 (2025-01-28) the first day off.
check("workday-2025-01-26@nongli" in year_uids and "holiday-2025-spring-festival@nongli" in year_uids,
      "2025: 春节's days")
check("SUMMARY:国庆节、中秋节 放假\r\n".encode() in year, "2025: no 国庆节、中秋节")
# Before 1929 the terms' days are Beijing's mean time's; before the first
# notice no holidays, never a guess.
check_calendar(["--ics", "1928"], "1928-01-01", "1928-12-31", False, STAMP)
check_calendar(["--ics", "2000"], "2000-01-01", "2000-12-31", False, STAMP)
check_calendar(["--ics", "2027"], "2027-01-01", "2027-12-31", False, STAMP)
# 2028, whose notice is not in: the law's 13 statutory days alone (中秋 on
# 国庆's third day, 10-03: 12 events), nothing of stretches or days worked.
_, later_uids, _ = check_calendar(["--ics", "2028"], "2028-01-01", "2028-12-31", False, STAMP)
check(not [u for u in later_uids if u.startswith(("holiday-", "workday-"))], "2028: holidays")
check(len([u for u in later_uids if u.startswith("law-")]) == 12, "2028: the law's days")
# Years of other arrangements: 2008's first 清明, 端午 and 中秋; 2015's
# 抗战胜利纪念日; 2020's 春节 lengthened by a later notice; 2023's 国庆
# begun by 中秋.
for y in (2008, 2015, 2020, 2023):
    check_calendar(["--ics", str(y)], f"{y}-01-01", f"{y}-12-31", False, STAMP)
# A range that begins inside a stretch of days off still has it, whole.
check_calendar(["--ics", "2025-02"], "2025-02-01", "2025-02-28", False, STAMP)
# With the lunar date of every other day.
_, _, with_days = check_calendar(["--ics-days", "2025"], "2025-01-01", "2025-12-31", True, STAMP)
check(with_days == count + 365 - 12, f"2025 with days: {with_days} events")
# A range, by -B and -A as the grid takes them.
check_calendar(["--ics", "-B1", "-A1", "2025-06"], "2025-05-01", "2025-07-31", False, STAMP)

# Korea's calendar of 2024 and Vietnam's of 2023: every event against the
# program's JSON of that calendar, each term's day the date of its instant
# at UTC+9 or UTC+7 (checked above), no holidays.  2024's 대설 is on 12-07
# in Korea, 大雪 on 12-06 in China; 2023's Lập Đông on 11-07 in Vietnam, 立冬
# on 11-08 in China; 2023's leap month is the 2nd in both.
_, korea_uids, korea_count = check_calendar(["--ics", "2024"], "2024-01-01", "2024-12-31", False,
                                            STAMP, "korean")
# 13 months' first days (섣달 of 계묘 from 01-11 to 갑진's 섣달 from 12-31), 24
# terms, 11 festivals (섣달그믐 of 계묘 in February).
check(korea_count == 13 + 24 + 11, f"Korea 2024: {korea_count} events")
check("korea-term-2024-23@nongli" in korea_uids, "Korea 2024: no 대설")
# 2012: Korea's leap month the 3rd (from 04-21), China's the 4th.
_, korea_2012, _ = check_calendar(["--ics", "2012"], "2012-01-01", "2012-12-31", False, STAMP,
                                  "korean")
check("korea-month-2012-03-leap@nongli" in korea_2012, "Korea 2012: no leap 3rd month")
_, vietnam_uids, vietnam_count = check_calendar(["--ics", "2023"], "2023-01-01", "2023-12-31",
                                                False, STAMP, "vietnamese")
check("vietnam-month-2023-02-leap@nongli" in vietnam_uids, "Vietnam 2023: no leap 2nd month")
check(not set(korea_uids) & set(year_uids) and not set(vietnam_uids) & set(year_uids),
      "a UID shared with China's calendar")
china_2024 = run(["--ics", "2024"])
check("DTSTART;VALUE=DATE:20241206\r\nDTEND;VALUE=DATE:20241207\r\nSUMMARY:大雪".encode()
      in china_2024
      and b"UID:korea-" not in china_2024, "China's 2024 大雪")

# Stable: another run at another time (now, by the clock) differs in its
# DTSTAMPs alone; a month's events are the year's, byte for byte.
before = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
later = run(["--ics", "2025"], epoch=None)
after = datetime.datetime.now(datetime.timezone.utc)
strip = re.compile(rb"DTSTAMP:[0-9TZ]+\r\n")
check(strip.sub(b"", later) == strip.sub(b"", year), "a second run differs beyond DTSTAMP")
stamps = {m.decode() for m in re.findall(rb"DTSTAMP:([0-9TZ]+)\r\n", later)}
check(len(stamps) == 1 and before <= datetime.datetime.strptime(
    stamps.pop(), "%Y%m%dT%H%M%SZ").replace(tzinfo=datetime.timezone.utc) <= after,
      "the second run's DTSTAMP is not the time of the run")
march = run(["--ics", "2025-03"])
events_of = re.compile(rb"BEGIN:VEVENT\r\n.*?END:VEVENT\r\n", re.S)
march_events = events_of.findall(march)
check(march_events and all(e in events_of.findall(year) for e in march_events),
      "March's events are not the year's")

# ---------------------------------------------------------------------------
# The writer on long texts: every character TEXT escapes, line ends of
# every kind, characters of one to four octets, up to 2000 octets.

rng = random.Random(24)
alphabet = list("abc xyz019,;\\:\"'\t") + ["\n", "\r\n", "é", "ß", "节", "闰", "，", "😀", "𠀋"]
texts = [("长" * 30 + ",;\\" + "x" * 80 + "\n" + "😀" * 40)]
for n in range(300):
    # Every other text without a backslash, for the parser's own reading below.
    letters = alphabet if n % 2 else [c for c in alphabet if c != "\\"]
    texts.append("".join(rng.choice(letters) for _ in range(rng.randint(1, 2000 // 3))))
probe = subprocess.run([PROBE], input="".join(t + "\0" for t in texts).encode(),
                       capture_output=True, check=True).stdout
check_lines(probe, "probe")
lines = unfold(probe)
parsed = icalendar.Calendar.from_ical(probe).walk("VEVENT")
check(len(parsed) == len(texts), f"probe: {len(parsed)} events of {len(texts)}")
summaries = [unescape(line.split(":", 1)[1]) for line in lines if line.startswith("SUMMARY:")]
categories = [unescape(line.split(":", 1)[1]) for line in lines if line.startswith("CATEGORIES:")]
compared = 0
for i, original in enumerate(texts):
    expected = original.replace("\r\n", "\n")
    check(summaries[i] == [expected], f"probe {i}: the summary read strictly")
    check(categories[i] == [expected, "b,c"], f"probe {i}: the categories read strictly")
    # python3-icalendar's own reading.  It unescapes with one replacement
    # after another, which misreads a backslash written before a character
    # that is escaped or before n (a\;b, written a\\\;b, it reads as a;b):
    # those texts are left to the strict reading above.
    if not re.search(r"\\[\\;,nN]", original):
        compared += 1
        check(text(parsed[i], "SUMMARY") == expected, f"probe {i}: SUMMARY")
        check(text(parsed[i], "DESCRIPTION") == expected + "\n" + expected,
              f"probe {i}: DESCRIPTION")
check(max(len(t.encode()) for t in texts) > 1000, "probe: no long text")
check(compared >= len(texts) // 2, f"probe: {compared} texts read by the parser")

for failure in failures[:40]:
    print("FAIL:", failure)
if failures:
    print(f"{len(failures)} failures")
    sys.exit(1)
print(f"ok: {count} events in 2025, {with_days} with the days' notes, {korea_count} in Korea's "
      f"2024, {vietnam_count} in Vietnam's 2023, {len(texts)} probe texts "
      f"({compared} read by the parser too)")
