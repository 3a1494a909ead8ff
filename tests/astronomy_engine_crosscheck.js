// The generated instants against a second ephemeris, the npm package
// astronomy-engine (VSOP87 and its own lunar theory), given the generator's ΔT
// (nongli_generate --delta-t-table: every tenth of a year, linear between) so
// that the two differ by their ephemerides alone: every new moon and every
// 15° of the Sun's apparent longitude in the data, found again one after
// another by astronomy-engine, must match in number and lie within the bounds
// below.  Prints the largest and median differences, and the days on which
// the two would differ.
//
//   NODE_PATH=DIR/node_modules node astronomy_engine_crosscheck.js calendar_data.h instant_data.h \
//     delta_t_table.txt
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

// The bytes of a string of the data ("\x1f\x2e..." over many lines).
function BytesOf(text, name) {
  const match = new RegExp(name + '\\[[^\\]]*\\] =[^\\n]*\\n([^;]*);').exec(text);
  if (!match) throw new Error('no ' + name + ' in the data');
  const bytes = [];
  for (const line of match[1].split('\n')) {
    const string = /"([^"]*)"/.exec(line);
    if (!string) continue;
    for (const escape of string[1].match(/\\x[0-9a-f]{2}/g)) bytes.push(parseInt(escape.slice(2), 16));
  }
  return bytes;
}

// A number of so many bytes, least significant first.
function NumberAt(bytes, at, size) {
  let value = 0;
  for (let j = size - 1; j >= 0; --j) value = value * 256 + bytes[at + j];
  return value;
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

// The generator's ΔT, by decimal year.
const deltaT = fs.readFileSync(process.argv[4], 'utf8').trim().split('\n').map((line) => {
  const [year, seconds] = line.split(' ').map(Number);
  return {year, seconds};
});
if (deltaT.length < 2) throw new Error('no ΔT table');
Astronomy.SetDeltaTFunction((ut) => {
  const year = 2000 + ut / 365.25;
  const step = deltaT[1].year - deltaT[0].year;
  const i = Math.min(Math.max(Math.floor((year - deltaT[0].year) / step), 0), deltaT.length - 2);
  const a = deltaT[i];
  const b = deltaT[i + 1];
  return a.seconds + (b.seconds - a.seconds) * (year - a.year) / (b.year - a.year);
});

const text = fs.readFileSync(process.argv[2], 'utf8');
const instantText = fs.readFileSync(process.argv[3], 'utf8');
const base = ConstantOf(text, 'kMonthBase');
const monthCount = ConstantOf(text, 'kMonthCount');
const monthBytes = ConstantOf(text, 'kMonthBytes');
const instantBytes = ConstantOf(instantText, 'kInstantBytes');
const termStep = ConstantOf(instantText, 'kTermStep');
const monthData = BytesOf(text, 'kMonths');
const newMoonData = BytesOf(instantText, 'kNewMoons');
const termData = BytesOf(instantText, 'kTerms');
if (monthData.length !== monthCount * monthBytes || newMoonData.length !== monthCount * instantBytes ||
    termData.length % (24 * instantBytes) !== 0) {
  throw new Error('the data do not have the sizes they state');
}
// Each month begins with its first day, four bytes.
const firsts = [];
const offsets = [];
for (let i = 0; i < monthCount; ++i) {
  firsts.push(NumberAt(monthData, i * monthBytes, 4));
  offsets.push(NumberAt(newMoonData, i * instantBytes, instantBytes));
}
const termSeconds = [];
for (let i = 0; i < termData.length; i += instantBytes) termSeconds.push(NumberAt(termData, i, instantBytes));
const firstTermYear = 1899;

// The data's instants.
const months = firsts.map((f, i) => {
  const first = base + f;
  return {first, newMoon: first * kDay - kChinaOffset + offsets[i]};
});
const terms = termSeconds.map((s, i) => {
  const year = firstTermYear + Math.floor(i / 24);
  const term = i % 24 + 1;
  return {year, term, instant: Date.UTC(year, 0, 1) / 1000 + (term - 1) * termStep + s};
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
