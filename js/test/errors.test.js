// Bad input: RangeError for a day or lunar date the calendar does not have,
// TypeError for an argument of the wrong type, with the words the Python
// module (a day outside the calendar, a lunar date that does not exist) and
// nongli-cal (an invalid date) use.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import * as china from "../src/index.js";
import * as korea from "../src/korea.js";
import * as vietnam from "../src/vietnam.js";

const cases = [
  [() => china.toLunar("2024-02-30"), RangeError, "invalid date '2024-02-30'"],
  [() => china.toLunar("2024-2-3"), RangeError, "invalid date '2024-2-3'"],
  [() => china.toLunar("2024-0a-10"), RangeError, "invalid date '2024-0a-10'"],
  [() => china.toLunar({ year: 2023, month: 2, day: 29 }), RangeError, "invalid date '2023-02-29'"],
  [() => china.toLunar("1899-12-31"), RangeError,
   "1899-12-31 is outside the calendar, whose days are 1900-01-01 to 2200-12-31"],
  [() => china.solarTermOn("2201-01-01"), RangeError,
   "2201-01-01 is outside the calendar, whose days are 1900-01-01 to 2200-12-31"],
  [() => china.toGregorian({ year: 2023, month: 3, leap: true, day: 1 }), RangeError,
   "lunar date 2023-闰03-01 does not exist: 2023 has no leap 3rd month (its leap month is the 2nd)"],
  [() => china.toGregorian({ year: 2024, month: 5, leap: true, day: 1 }), RangeError,
   "lunar date 2024-闰05-01 does not exist: 2024 has no leap 5th month (it has no leap month)"],
  [() => china.toGregorian({ year: 2023, month: 2, leap: true, day: 30 }), RangeError,
   "lunar date 2023-闰02-30 does not exist: the leap 2nd month of 2023 has 29 days"],
  [() => china.toGregorian({ year: 2024, month: 13, day: 1 }), RangeError,
   "lunar date 2024-13-01 does not exist: its month 13 is not 1..12"],
  [() => china.toGregorian({ year: 2024, month: 1, day: 31 }), RangeError,
   "lunar date 2024-01-31 does not exist: its day 31 is not 1..30"],
  [() => china.toGregorian({ year: 1898, month: 1, day: 1 }), RangeError,
   "lunar date 1898-01-01 is outside the calendar, whose days are 1900-01-01 to 2200-12-31"],
  [() => korea.toGregorian({ year: 2023, month: 4, leap: true, day: 1 }), RangeError,
   "lunar date 2023-闰04-01 does not exist: 2023 has no leap 4th month (its leap month is the 2nd)"],
  [() => china.fourPillars(new Date("1899-12-31T15:59:59Z")), RangeError,
   "the moment is outside the calendar: 1900-01-01 00:00 to 2200-12-31 23:59:59 at UTC+8"],
  [() => china.fourPillars(new Date("2200-12-31T16:00:00Z")), RangeError,
   "the moment is outside the calendar: 1900-01-01 00:00 to 2200-12-31 23:59:59 at UTC+8"],
  [() => korea.fourPillars(new Date("1899-12-31T16:14:19Z")), RangeError,
   "the moment is outside the calendar: 1900-01-01 00:00 to 2200-12-31 23:59:59 by Korea's clocks"],
  [() => korea.fourPillars(new Date("2200-12-31T15:00:00Z"), { ziHour: true }), RangeError,
   "the moment is outside the calendar: 1900-01-01 00:00 to 2200-12-31 23:59:59 by Korea's clocks"],
  [() => vietnam.fourPillars(new Date("1899-12-31T15:59:59Z")), RangeError,
   "the moment is outside the calendar: 1900-01-01 00:00 to 2200-12-31 23:59:59 by Vietnam's clocks"],
  [() => vietnam.fourPillars(new Date("2200-12-31T17:00:00Z")), RangeError,
   "the moment is outside the calendar: 1900-01-01 00:00 to 2200-12-31 23:59:59 by Vietnam's clocks"],
  [() => china.isWorkday("2024-01-01", { beyondData: "guess" }), RangeError,
   "beyond_data must be 'unknown' or 'weekends', not 'guess'"],
  [() => china.lunarDateText({ year: 2024, month: 1, day: 1 }, { script: "latin" }), RangeError,
   "script must be 'simplified' or 'traditional', not 'latin'"],
  [() => china.toLunar(20240210), TypeError,
   "toLunar() takes a date as 'YYYY-MM-DD' text or {year, month, day}, not number"],
  [() => china.toLunar(new Date()), TypeError,
   "toLunar() takes a date as 'YYYY-MM-DD' text or {year, month, day}, not Date (for a Date, pass its civil date as text)"],
  [() => china.toLunar({ year: "2024", month: 2, day: 10 }), TypeError,
   "toLunar() takes {year, month, day} with an integer year, not string"],
  [() => china.toGregorian("2024-01-01"), TypeError,
   "toGregorian() takes a lunar date {year, month, leap, day}, not string"],
  [() => china.toGregorian({ year: 2024, month: 1, leap: 0, day: 1 }), TypeError,
   "toGregorian() takes leap as a boolean, not number"],
  [() => china.fourPillars("2024-02-10"), TypeError, "fourPillars() takes a Date, not string"],
  [() => china.toLunarColumn([1, 2]), TypeError,
   "toLunarColumn() takes the day numbers as an Int32Array, not Array"],
];

test("bad input: the error and its message", () => {
  for (const [call, type, message] of cases) assert.throws(call, (e) => e instanceof type && e.message === message ? true : assert.equal(`${e.name}: ${e.message}`, `${type.name}: ${message}`));
});

test("the same messages as the Python module", () => {
  // The Python module's sources hold each sentence the messages are made of.
  // (The clock a moment is read by, "at UTC+8" or "by Korea's clocks", both
  // write from the calendar's clock zones and its kCountry; the tests of each
  // check those messages whole.)
  const folder = new URL("../../python/", import.meta.url);
  const python = readdirSync(folder).filter((name) => name.endsWith(".cpp"))
    .map((name) => readFileSync(new URL(name, folder), "utf8")).join("\n");
  for (const words of [" is outside the calendar, whose days are 1900-01-01 to 2200-12-31",
                       " does not exist: ", " has no leap ", " (its leap month is the ",
                       " (it has no leap month)", " is not 1..12", " is not 1..30",
                       "beyond_data must be 'unknown' or 'weekends', not '",
                       "script must be 'simplified' or 'traditional', not '",
                       "the moment is outside the calendar: 1900-01-01 00:00 to 2200-12-31 ",
                       "23:59:59 "]) {
    assert.ok(python.includes(words), words);
  }
});

test("the package's version is the library's", () => {
  const header = readFileSync(new URL("../../include/nongli/version.h", import.meta.url), "utf8");
  const pkg = JSON.parse(readFileSync(new URL("../package.json", import.meta.url), "utf8"));
  assert.equal(pkg.version, /#define NONGLI_VERSION "([^"]+)"/.exec(header)[1]);
  assert.equal(china.version, pkg.version);
  assert.equal(korea.version, pkg.version);
});

test("answers in the style of the other front ends", () => {
  assert.deepEqual(china.toLunar("2024-02-10"), { year: 2024, month: 1, leap: false, day: 1 });
  assert.equal(china.toGregorian({ year: 2023, month: 2, leap: true, day: 1 }), "2023-03-22");
  assert.equal(china.lunarDateText({ year: 2023, month: 2, leap: true, day: 1 }, { script: "traditional" }), "癸卯年閏二月初一");
  assert.deepEqual(china.solarTermInstant(2024, 3), new Date("2024-02-04T08:27:06Z"));
  assert.equal(china.holidayOn("2025-01-28").name, "春节");
  assert.equal(china.isWorkday("2025-01-26"), true);
  assert.equal(china.isWorkday("2000-01-03"), null);
  assert.equal(china.isWorkday("2000-01-03", { beyondData: "weekends" }), true);
  assert.equal(china.workdaysBetween("2024-10-01", "2024-11-01"), 19);
  assert.equal(china.nextWorkday("2024-09-30"), "2024-10-08");
  assert.equal(korea.yearName(2024), "갑진");
});
