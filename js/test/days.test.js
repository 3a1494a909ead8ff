// Every day 1900-01-01..2200-12-31, each function against the C++ library's
// answer for it (the dump program's list), one call at a time and as
// columns.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as china from "../src/index.js";
import * as korea from "../src/korea.js";
import * as vietnam from "../src/vietnam.js";
import { answers } from "./answers.js";

const holidays = [null, "newYearsDay", "springFestival", "qingmingFestival", "labourDay",
                  "dragonBoatFestival", "midAutumnFestival", "nationalDay", "victoryDay"];
const work = { 1: true, 0: false, [-1]: null };

test("China: every day, one call at a time", () => {
  const rows = answers("china");
  assert.equal(rows.length, 109938);
  let mismatches = 0;
  for (const [date, y, m, l, d, term, festival, holiday, statutory, w, ww, pillar, text] of rows) {
    const lunar = { year: +y, month: +m, leap: l === "1", day: +d };
    const got = {
      lunar: china.toLunar(date),
      back: china.toGregorian(lunar),
      text: china.lunarDateText(lunar),
      term: china.solarTermOn(date),
      festival: china.festivalOn(date),
      holiday: china.holidayOn(date),
      work: china.isWorkday(date),
      workWeekends: china.isWorkday(date, { beyondData: "weekends" }),
      pillar: china.fourPillars(new Date(`${date}T04:00:00Z`)).cycle.day,
    };
    const want = {
      lunar, back: date, text, term: +term || null, festival: +festival || null,
      holiday: holidays[+holiday] ?? null, statutory: statutory !== "0", byLawAlone: statutory === "2",
      work: work[w], workWeekends: work[ww], pillar: +pillar,
    };
    const same = JSON.stringify(got.lunar) === JSON.stringify(want.lunar) && got.back === want.back &&
      got.text === want.text && got.term === want.term && got.festival === want.festival &&
      (got.holiday?.holiday ?? null) === want.holiday &&
      (got.holiday === null || (got.holiday.statutory === want.statutory && got.holiday.byLawAlone === want.byLawAlone)) &&
      got.work === want.work && got.workWeekends === want.workWeekends && got.pillar === want.pillar;
    if (!same && mismatches++ < 5) assert.deepEqual(got, want, date);
  }
  assert.equal(mismatches, 0);
});

test("China: every day as columns", () => {
  const rows = answers("china");
  const days = Int32Array.from(rows, ([date]) => china.dayNumber(date));
  for (let i = 1; i < days.length; i++) assert.equal(days[i], days[i - 1] + 1);
  const lunar = china.toLunarColumn(days);
  const terms = china.solarTermColumn(days);
  const festivals = china.festivalColumn(days);
  const workdays = china.workdayColumn(days);
  const weekends = china.workdayColumn(days, { beyondData: "weekends" });
  rows.forEach(([date, y, m, l, d, term, festival, , , w, ww], i) => {
    const got = [lunar.year[i], lunar.month[i], lunar.leap[i], lunar.day[i], terms[i], festivals[i], workdays[i], weekends[i]];
    const want = [+y, +m, +l, +d, +term, +festival, +w, +ww];
    if (got.some((v, k) => v !== want[k])) assert.deepEqual(got, want, date);
  });
  assert.deepEqual(china.toGregorianColumn(lunar), days);
  // In no order, and with days the calendar does not hold.
  const shuffled = Int32Array.from(days).reverse();
  shuffled[7] = china.dayNumber("1899-12-31");
  const back = china.toLunarColumn(shuffled);
  assert.equal(back.month[7], 0);
  assert.equal(back.day[8], lunar.day[days.length - 9]);
  const wrong = { year: Int16Array.of(2023, 2023), month: Int8Array.of(2, 3), leap: Uint8Array.of(1, 1), day: Int8Array.of(1, 1) };
  assert.deepEqual([...china.toGregorianColumn(wrong)], [china.dayNumber("2023-03-22"), -2147483648]);
});

for (const [name, calendar] of [["korea", korea], ["vietnam", vietnam]]) {
  test(`${name}: every day, one call at a time and as a column`, () => {
    const rows = answers(name);
    const days = Int32Array.from(rows, ([date]) => calendar.dayNumber(date));
    const column = calendar.toLunarColumn(days);
    rows.forEach(([date, y, m, l, d, term, festival], i) => {
      const lunar = { year: +y, month: +m, leap: l === "1", day: +d };
      const got = [calendar.toLunar(date), calendar.toGregorian(lunar), calendar.solarTermOn(date), calendar.festivalOn(date),
                   [column.year[i], column.month[i], column.leap[i], column.day[i]]];
      const want = [lunar, date, +term || null, +festival || null, [+y, +m, +l, +d]];
      if (JSON.stringify(got) !== JSON.stringify(want)) assert.deepEqual(got, want, date);
    });
  });
}
