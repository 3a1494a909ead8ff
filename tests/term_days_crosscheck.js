// Every solar-term day of 1900..1928, the years of the published calendars,
// against the npm package tyme4ts, which reckons every term at 120°E and
// keeps the days the calendars of 1909, 1911 and 1912 printed.  They differ
// only where the library keeps another published day or reckons at
// Beijing's meridian (the calendars of 1914..1928); each such day is listed
// with why.  Any other difference fails, and so does a listed one that no
// longer occurs.
//
//   nongli_term_days_dump | node term_days_crosscheck.js
'use strict';

const fs = require('fs');
const { SolarTerm } = require('tyme4ts');

// "year term": [the library's day, tyme4ts's day, why].
const EXPECTED = {
  '1912 22': ['1912-11-23', '1912-11-22', '小雪: published 11-23; instant 23:48 at 120°E'],
  '1913 18': ['1913-09-24', '1913-09-23', '秋分: published 09-24; instant 23:52 at 120°E'],
  '1917 23': ['1917-12-07', '1917-12-08', '大雪: 23:47 at Beijing\'s meridian, 00:01 at 120°E'],
  '1927 17': ['1927-09-08', '1927-09-09', '白露: 23:51 at Beijing\'s meridian, 00:05 at 120°E'],
  '1928 12': ['1928-06-21', '1928-06-22', '夏至: 23:52 at Beijing\'s meridian, 00:06 at 120°E'],
};

function iso(solarDay) {
  const pad = (n, w) => String(n).padStart(w, '0');
  return `${pad(solarDay.getYear(), 4)}-${pad(solarDay.getMonth(), 2)}-${pad(solarDay.getDay(), 2)}`;
}

const lines = fs.readFileSync(0, 'utf8').trim().split('\n');
const failures = [];
const seen = new Set();
for (const line of lines) {
  const [year, term, ours] = line.split(' ');
  // tyme4ts numbers a year's terms from its 冬至 of the year before (0), so
  // 1 = 小寒 ... 24 = 冬至, as the library does.
  const theirs = iso(SolarTerm.fromIndex(Number(year), Number(term)).getJulianDay().getSolarDay());
  const key = `${year} ${term}`;
  const expected = EXPECTED[key];
  if (expected) {
    seen.add(key);
    if (ours !== expected[0] || theirs !== expected[1]) {
      failures.push(`${key}: library ${ours}, tyme4ts ${theirs}; expected ${expected.join(', ')}`);
    }
  } else if (ours !== theirs) {
    failures.push(`${key}: library ${ours}, tyme4ts ${theirs}`);
  }
}
for (const key of Object.keys(EXPECTED)) {
  if (!seen.has(key)) failures.push(`${key}: listed, but not in the dump`);
}
if (lines.length !== 29 * 24) failures.push(`${lines.length} terms in the dump, not ${29 * 24}`);
console.log(`${lines.length} term days of 1900..1928 against tyme4ts: ` +
            `${Object.keys(EXPECTED).length} listed differences`);
for (const f of failures) console.log(`FAIL ${f}`);
process.exit(failures.length === 0 ? 0 : 1);
