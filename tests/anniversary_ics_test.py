#!/usr/bin/python3
"""nongli-cal's lunar anniversaries as iCalendar, read back by python3-icalendar.

A birthday on 闰四月三十 and a memorial day on 八月三十, from a file, over the
lunar years 2027..2060: one all-day event a year for each, as RFC 5545 has
all-day events (DTSTART and DTEND VALUE=DATE, DTEND the day after, a
DTSTAMP, a UID unique in the file and the same in every run and every range);
each on the day the JSON of the same run gives, and that day's lunar date
(nongli-cal --json of the day, another path through the program) is the
regular month when the year lacks the leap month and the 29th when the month
lacks a 30th; the lunar date in the description.

Usage: anniversary_ics_test.py NONGLI_CAL [--require]
Exit 77 (skipped) when python3-icalendar is missing, unless --require.
"""

import datetime
import json
import os
import subprocess
import sys
import tempfile

try:
    import icalendar
except ImportError:
    print("python3-icalendar is missing")
    sys.exit(1 if "--require" in sys.argv else 77)

CAL = sys.argv[1]
ENV = dict(os.environ, SOURCE_DATE_EPOCH="1800000000", LC_ALL="C.UTF-8")


def run(*args):
    done = subprocess.run([CAL, *args], capture_output=True, env=ENV, check=True)
    return done.stdout


def main():
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False, encoding="utf-8") as f:
        f.write("# family\n2020-L4-30 外婆生日\n\n1990-8-30 爷爷忌日\n")
        path = f.name
    try:
        ics = run(f"--repeat-file={path}", "--repeat-years=2027-2060", "--ics")
        days = json.loads(run(f"--repeat-file={path}", "--repeat-years=2027-2060", "--json"))
        again = run(f"--repeat-file={path}", "--repeat-years=2030-2031", "--ics")
    finally:
        os.unlink(path)
    assert b"\r\n" in ics and b"\n" not in ics.replace(b"\r\n", b""), "lines end with CR LF"
    cal = icalendar.Calendar.from_ical(ics)
    events = [e for e in cal.walk("VEVENT")]
    assert len(events) == 2 * 34 == len(days), (len(events), len(days))
    uids = set()
    for event, day in zip(events, days):
        start, end = event["DTSTART"], event["DTEND"]
        assert start.params.get("VALUE") == "DATE" and end.params.get("VALUE") == "DATE"
        assert type(start.dt) is datetime.date and type(end.dt) is datetime.date
        assert end.dt == start.dt + datetime.timedelta(days=1), "DTEND is the day after"
        assert "DTSTAMP" in event
        uid = str(event["UID"])
        assert uid not in uids, uid
        uids.add(uid)
        assert start.dt.isoformat() == day["date"], (start.dt, day)
        assert str(event["SUMMARY"]) == day["title"]
        lunar = json.loads(run("--json", day["date"]))["lunar"]
        assert (lunar["month"], lunar["leap"], lunar["day"]) == (
            day["lunar"]["month"], day["lunar"]["leap"], day["lunar"]["day"]), (lunar, day)
        asked_leap = day["asked"].split("-")[1].startswith("L")
        asked_day = int(day["asked"].split("-")[2])
        # The regular month exactly when the year has no leap 四月.
        assert lunar["leap"] == (asked_leap and not day["regular_month"]), day
        # The 29th exactly when the month has no 30th: the next day is a 1st.
        following = json.loads(run("--json", (start.dt + datetime.timedelta(days=1)).isoformat()))
        if lunar["day"] == 29 and asked_day == 30:
            assert following["lunar"]["day"] == 1 and day["moved_day"], day
        else:
            assert lunar["day"] == asked_day and not day["moved_day"], day
        assert lunar["name"] in str(event["DESCRIPTION"]), event["DESCRIPTION"]
    assert any(d["regular_month"] for d in days) and any(d["moved_day"] for d in days)
    # The same event, the same UID, in another range.
    for event in icalendar.Calendar.from_ical(again).walk("VEVENT"):
        assert str(event["UID"]) in uids, event["UID"]
    print(f"{len(events)} anniversaries read back")


main()
