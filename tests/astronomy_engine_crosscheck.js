// The generated instants against a second ephemeris, the npm package
// astronomy-engine (VSOP87 and its own lunar theory, the same ΔT model up to
// 2150 as the generator): every new moon and every 15° of the Sun's apparent
// longitude in the data, found again one after another by astronomy-engine,
// must match in number and lie within the bounds below.  Prints the largest
// and median differences, and the days on which the two would differ.
//
//   NODE_PATH=DIR/node_modules node astronomy_engine_crosscheck.js calendar_data.h
'use strict';

const fs = require('fs');
const Astronomy = require('astronomy-engine');

// Bounds in seconds, set from the measured differences with a margin (see
// generator/README.md).
const kNewMoonBound = 90;
const kTermBound = 75;

const kDay = 86400;
const kChinaOffset = 8 * 3600;
const kBeijingOffset = 7 * 3600 + 45 * 60 + 40;
const kStandardTimeDay = -14975;  // 1929-01-01

function ArrayOf(text, name) {
  const match = new RegExp(name + '\\[[^\\]]*\\] = \\{([^}]*)\\};').exec(text);
  if (!match) throw new Error('no ' + name + ' in the data');
  return match[1].replace(/\/\/[^\n]*/g, '').split(',').map((s) => s.trim())
      .filter((s) => s !== '').map((s) => {
        const value = Number(s);
        if (!Number.isInteger(value)) throw new Error(`${name}: not a number: ${s}`);
        return value;
      });
}

function ConstantOf(text, name) {
  const match = new RegExp(name + ' = (-?[0-9]+);').exec(text);
  if (!match) throw new Error('no ' + name + ' in the data');
  return Number(match[1]);
}

function DayAt(seconds, offset) { return Math.floor((seconds + offset) / kDay); }

function Show(seconds, offset) {
  return new Date((seconds + offset) * 1000).toISOString().slice(0, 19).replace('T', ' ');
}

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function Seconds(time) { return time.date.getTime() / 1000; }

const text = fs.readFileSync(process.argv[2], 'utf8');
const base = ConstantOf(text, 'kMonthBase');
const words = ArrayOf(text, 'kMonths');
const offsets = ArrayOf(text, 'kNewMoons');
const termSeconds = ArrayOf(text, 'kTerms');
const firstTermYear = 1899;

// The data's instants.
const months = words.map((w, i) => {
  const first = base + (w & 0x1FFFF);
  return {first, newMoon: first * kDay - kChinaOffset + offsets[i]};
});
const terms = termSeconds.map((s, i) => {
  const year = firstTermYear + Math.floor(i / 24);
  return {year, term: i % 24 + 1, instant: Date.UTC(year, 0, 1) / 1000 + s};
});

let failures = 0;
const dayChanges = [];

// astronomy-engine's new moons, one after another from the first.
const newMoonDifferences = [];
let found = Astronomy.SearchMoonPhase(0, new Date((months[0].newMoon - kDay) * 1000), 3);
for (const m of months) {
  const other = Seconds(found);
  const difference = other - m.newMoon;
  newMoonDifferences.push(Math.abs(difference));
  if (Math.abs(difference) > kNewMoonBound) {
    console.log(`new moon ${Show(m.newMoon, kChinaOffset)} UTC+8: astronomy-engine ` +
                `${Show(other, kChinaOffset)}, ${difference.toFixed(1)} s`);
    ++failures;
  }
  if (m.first >= kStandardTimeDay && DayAt(other, kChinaOffset) !== m.first) {
    dayChanges.push(`month from ${Show(m.newMoon, kChinaOffset)} UTC+8: ` +
                    `astronomy-engine ${Show(other, kChinaOffset)}`);
  }
  found = Astronomy.SearchMoonPhase(0, found.AddDays(20), 20);
}

// astronomy-engine's terms, one after another from the first.
const termDifferences = [];
let time = new Date((terms[0].instant - kDay) * 1000);
for (const t of terms) {
  const longitude = (285 + 15 * (t.term - 1)) % 360;
  const crossing = Astronomy.SearchSunLongitude(longitude, time, 20);
  const other = Seconds(crossing);
  const difference = other - t.instant;
  termDifferences.push(Math.abs(difference));
  const offset = t.year < 1929 ? kBeijingOffset : kChinaOffset;
  if (Math.abs(difference) > kTermBound) {
    console.log(`term ${t.term} of ${t.year} ${Show(t.instant, kChinaOffset)} UTC+8: ` +
                `astronomy-engine ${Show(other, kChinaOffset)}, ${difference.toFixed(1)} s`);
    ++failures;
  }
  if (t.year >= 1900 && DayAt(other, offset) !== DayAt(t.instant, offset)) {
    dayChanges.push(`term ${t.term} of ${t.year} at ${Show(t.instant, offset)}: ` +
                    `astronomy-engine ${Show(other, offset)}`);
  }
  time = crossing.AddDays(10).date;
}

const show = (values) => `max ${Math.max(...values).toFixed(1)} s, median ` +
    `${Median(values).toFixed(1)} s`;
console.log(`${months.length} new moons: ${show(newMoonDifferences)} (bound ${kNewMoonBound} s)`);
console.log(`${terms.length} terms: ${show(termDifferences)} (bound ${kTermBound} s)`);
console.log(`days astronomy-engine would give otherwise (${dayChanges.length}):`);
for (const line of dayChanges) console.log('  ' + line);
if (failures > 0) {
  console.log(`${failures} instants beyond the bounds`);
  process.exit(1);
}
