#!/usr/bin/env python3
"""nongli-cal --ics --seasons: the almanac's events, exact bytes for July 2024
and whole years read back by python3-icalendar, each event against the
rules it follows (the pentads' days against their instants in China's time,
初伏 the third 庚 day from 夏至, 中伏 ten days on, 末伏 the first 庚 day from
立秋, 一九 on the 冬至 day and each nine nine days on), and the output without
the almanac's events the same bytes as without --seasons.

Usage: almanac_ics_test.py NONGLI_CAL [--require]
Exit 77 (skipped) when python3-icalendar is missing, unless --require.
"""

import datetime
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

CAL = sys.argv[1]
ENV = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "LC_ALL": "C.UTF-8",
       "SOURCE_DATE_EPOCH": "1740816000"}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(args):
    result = subprocess.run([CAL] + args, env=ENV, capture_output=True, check=False)
    assert result.returncode == 0, (args, result.stderr)
    assert result.stderr == b"", (args, result.stderr)
    return result.stdout


def stem(day):
    """0 = 甲 ... 6 = 庚: 1900-01-01 was a 甲 day (甲戌)."""
    return (day - datetime.date(1900, 1, 1)).days % 10


ALMANAC_UID = re.compile(rb"UID:(pentad|dog-days|nine)-")


def without_almanac(text):
    """The output with the almanac's VEVENT blocks taken out."""
    body, end = text[: text.rindex(b"END:VCALENDAR")], text[text.rindex(b"END:VCALENDAR"):]
    blocks = re.split(rb"(?=BEGIN:VEVENT\r\n)", body)
    return b"".join(b for b in blocks if not ALMANAC_UID.search(b)) + end


# July 2024, every byte of the almanac's events (the rest is --ics's own).
JULY = (
    "BEGIN:VEVENT\r\nUID:pentad-2024-36@nongli\r\nDTSTAMP:20250301T080000Z\r\n"
    "DTSTART;VALUE=DATE:20240701\r\nDTEND;VALUE=DATE:20240702\r\nSUMMARY:半夏生\r\n"
    "DESCRIPTION:夏至三候\\n2024-07-01 08:31:09 UTC\\n北京时间 2024-07-01 \r\n"
    " 16:31:09 (UTC+8)\r\nCATEGORIES:七十二候\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"
)
july = run(["--ics", "--seasons", "2024-07"])
check(JULY.encode() in july, "July 2024: 半夏生's event, byte for byte")
for uid, start, summary in [
    (b"pentad-2024-37", b"20240706", "温风至"), (b"pentad-2024-38", b"20240712", "蟋蟀居宇"),
    (b"pentad-2024-39", b"20240717", "鹰始鸷"), (b"pentad-2024-40", b"20240722", "腐草为萤"),
    (b"pentad-2024-41", b"20240727", "土润溽暑"), (b"dog-days-2024-chufu", b"20240715", "初伏"),
    (b"dog-days-2024-zhongfu", b"20240725", "中伏")]:
    block = re.search(rb"UID:" + uid + rb"@nongli\r\n.*?END:VEVENT", july, re.S)
    check(block is not None and b"DTSTART;VALUE=DATE:" + start in block.group(0)
          and b"SUMMARY:" + summary.encode() in block.group(0), f"July 2024: {uid}")
check(len(ALMANAC_UID.findall(july)) == 8, "July 2024: 8 almanac events")
check(without_almanac(july) == run(["--ics", "2024-07"]),
      "July 2024: without the almanac's events, the bytes of --ics alone")

for year in (1928, 2024, 2025):
    text = run(["--ics", "--seasons", str(year)])
    check(without_almanac(text) == run(["--ics", str(year)]),
          f"{year}: without the almanac's events, the bytes of --ics alone")
    cal = icalendar.Calendar.from_ical(text)
    events = [e for e in cal.walk("VEVENT")]
    uids = [str(e["UID"]) for e in events]
    check(len(uids) == len(set(uids)), f"{year}: UIDs unique")
    day_of = lambda e: e.decoded("DTSTART")
    terms = {str(e["SUMMARY"]): day_of(e) for e in events if str(e["UID"]).startswith("term-")}
    pentads = sorted((day_of(e), e) for e in events if str(e["UID"]).startswith("pentad-"))
    # 72, and one more when 冬至's third falls on 1 January (the year's own
    # third or the year before's).
    numbers = {int(str(e["UID"]).split("-")[2].split("@")[0]) for _, e in pentads}
    check(72 <= len(pentads) <= 73 and numbers == set(range(1, 73)),
          f"{year}: {len(pentads)} pentads")
    for (a, _), (b, _) in zip(pentads, pentads[1:]):
        check(4 <= (b - a).days <= 6, f"{year}: pentads {a} and {b}")
    for day, e in pentads:
        check(e.decoded("DTEND") - day == datetime.timedelta(days=1), f"{year}: {day} one day")
        check(isinstance(day, datetime.date) and not isinstance(day, datetime.datetime),
              f"{year}: {day} all-day")
        lines = str(e["DESCRIPTION"]).split("\n")
        local = datetime.date.fromisoformat(lines[2].split(" ")[1])
        term = lines[0][:-2]
        if lines[0].endswith("初候"):
            check(day == terms.get(term, day), f"{year}: {term}'s first pentad on its day")
        else:
            check(day == local, f"{year}: {lines[0]} on {day}, its instant on {local}")
        offset = "(UTC+8)" if year >= 1929 else "(UTC+7:45:40)"
        check(lines[2].endswith(offset), f"{year}: {lines[2]}")
    fu = {str(e["UID"]).split("-")[3].split("@")[0]: day_of(e)
          for e in events if str(e["UID"]).startswith("dog-days-")}
    summer = terms["夏至"]
    geng = [summer + datetime.timedelta(days=i) for i in range(40)
            if stem(summer + datetime.timedelta(days=i)) == 6]
    check(fu.get("chufu") == geng[2], f"{year}: 初伏 {fu.get('chufu')}, the third 庚 day {geng[2]}")
    check(fu.get("zhongfu") == geng[3], f"{year}: 中伏 {fu.get('zhongfu')}")
    autumn = terms["立秋"]
    mofu = next(autumn + datetime.timedelta(days=i) for i in range(10)
                if stem(autumn + datetime.timedelta(days=i)) == 6)
    check(fu.get("mofu") == mofu, f"{year}: 末伏 {fu.get('mofu')}, {mofu}")
    nines = {int(str(e["UID"]).split("-")[2].split("@")[0]): (str(e["UID"]), day_of(e))
             for e in events if str(e["UID"]).startswith("nine-")}
    winter = terms["冬至"]
    check(nines.get(1) == (f"nine-{year}-1@nongli", winter), f"{year}: 一九 {nines.get(1)}")
    # The nines begun in January and February, of the winter before.
    earlier = sorted(d for u, d in nines.values() if u.startswith(f"nine-{year - 1}-"))
    check(len(earlier) >= 7, f"{year}: {len(earlier)} nines of the winter before")
    for a, b in zip(earlier, earlier[1:]):
        check((b - a).days == 9, f"{year}: nines {a} {b}")

if failures:
    print("\n".join(failures[:40]))
    print(f"{len(failures)} failures")
    sys.exit(1)
print("the almanac's events: July 2024 byte for byte, 1928, 2024 and 2025 by their rules")
