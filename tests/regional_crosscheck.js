// Korea's and Vietnam's calendars against independent programs, every day of
// their ranges: reads the lunar date of each day 1900-01-01..2200-12-31 from
// standard input (nongli_regional_dump's lines, "2024-02-10 2024 1 0 1") and
// compares it with the oracle's:
//
//   korean      korean-lunar-calendar (the Korea Astronomy and Space Science
//               Institute's tables), 1900-01-01..2050-12-31, the end of its
//               range
//   vietnamese  amlich (Hồ Ngọc Đức's method), 1900-01-01..2200-12-31, at the
//               same zones (UTC+8 before 1968, UTC+7 from then on)
//
// The days on which the two differ form stretches (a month or more, a month's
// first day a day apart); those expected are listed below and explained in
// docs/korea-vietnam.md.  Any other stretch, or an expected one that no longer
// differs, fails the test, and the full list found is printed.
'use strict';

const calendar = process.argv[2];

// [first day, last day] of each stretch of days that differ.
const expected = {
  // None: the same day everywhere, 1900-01-01..2050-12-31.
  korean: [],
  vietnamese: [
    // amlich gives day 0 (no such day) for the 30th day of a month whose
    // successor's new moon falls in the first 35 minutes of a day (1939-04-20
    // 00:35 and 1947-03-23 00:34 at UTC+8, 2054-05-08 00:01 and 2062-04-10
    // 00:17 at UTC+7): its day and month are otherwise as here.
    ['1939-04-19', '1939-04-19'],
    ['1947-03-22', '1947-03-22'],
    ['2054-05-07', '2054-05-07'],
    ['2062-04-09', '2062-04-09'],
    // A new moon 15 s before midnight at UTC+7 here (2072-12-09 23:59:45),
    // after it in amlich's coarser astronomy, which begins the month a day
    // later; and one 60 s after midnight here (2085-10-19 00:01:00), before
    // it there, the month a day earlier.
    ['2072-12-09', '2073-01-07'],
    ['2085-10-18', '2085-11-16'],
  ],
};

function oracleFor(name) {
  if (name === 'korean') {
    const KoreanLunarCalendar = require('korean-lunar-calendar');
    const c = new KoreanLunarCalendar();
    return {
      last: '2050-12-31',
      lunar(y, m, d) {
        if (!c.setSolarDate(y, m, d)) throw new Error(`korean-lunar-calendar refuses ${y}-${m}-${d}`);
        const l = c.getLunarCalendar();
        return [l.year, l.month, l.intercalation ? 1 : 0, l.day];
      },
    };
  }
  if (name === 'vietnamese') {
    const amlich = require('amlich');
    return {
      last: '2200-12-31',
      lunar(y, m, d) {
        const zone = y < 1968 ? 8 : 7;
        const [day, month, year, leap] = amlich.convertSolar2Lunar(d, m, y, zone);
        return [year, month, leap ? 1 : 0, day];
      },
    };
  }
  throw new Error(`unknown calendar ${name}`);
}

const oracle = oracleFor(calendar);
const lines = require('fs').readFileSync(0, 'utf8').trim().split('\n');
const stretches = [];
let open = null;
let compared = 0;
for (const line of lines) {
  const [date, ...fields] = line.split(' ');
  if (date > oracle.last) break;
  const ours = fields.map(Number);
  const [y, m, d] = date.split('-').map(Number);
  const theirs = oracle.lunar(y, m, d);
  ++compared;
  const same = ours.every((v, i) => v === theirs[i]);
  if (same) {
    open = null;
    continue;
  }
  const text = `here ${ours.join(' ')}, there ${theirs.join(' ')}`;
  if (open) {
    open[1] = date;
  } else {
    open = [date, date, text];
    stretches.push(open);
  }
}
const found = stretches.map(([a, b]) => `${a}..${b}`);
const wanted = expected[calendar].map(([a, b]) => `${a}..${b}`);
const surprising = found.filter((s) => !wanted.includes(s));
const missing = wanted.filter((s) => !found.includes(s));
console.log(`${calendar}: ${compared} days compared, ${stretches.length} stretches differ`);
for (const [a, b, text] of stretches) console.log(`  ['${a}', '${b}'],  // first day: ${text}`);
if (surprising.length || missing.length) {
  console.log(`unexpected: ${surprising.join(' ') || 'none'}; no longer differing: ${missing.join(' ') || 'none'}`);
  process.exit(1);
}
