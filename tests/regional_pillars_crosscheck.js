// Korea's and Vietnam's day pillars against independent programs, every day
// of their ranges: reads nongli_regional_dump's korean-pillars or
// vietnamese-pillars lines ("2024-02-10 40 40": the civil date, the place 0..59
// of the day pillar at midday in the country, of the day's lunar year) from
// standard input and compares them with:
//
//   korean      korean-lunar-calendar's 간지 (getChineseGapja),
//               1900-01-01..2050-12-31: its day (일진) with the day pillar,
//               and its year with the lunar year's.  Its year is the lunar
//               year's (it turns at 설날, not at 입춘 as the pillars' year) and
//               its month is counted by lunar month (a leap month takes the
//               stem and branch of the month it follows), not by the terms
//               as the pillars' month: neither is compared with a pillar.
//   vietnamese  the day's can chi from amlich's Julian day number
//               (jdFromDate), by Hồ Ngọc Đức's rule: stem (jd + 9) mod 10,
//               branch (jd + 1) mod 12; 1900-01-01..2200-12-31.
//
// Any day that differs fails the test; the first few are printed.
'use strict';

const calendar = process.argv[2];
const kStems = '甲乙丙丁戊己庚辛壬癸';
const kBranches = '子丑寅卯辰巳午未申酉戌亥';
// The place in the cycle of sixty of a stem and a branch (0 is 甲子).
function place(stem, branch) {
  return (((6 * stem - 5 * branch) % 60) + 60) % 60;
}
function placeOfName(name) {
  const stem = kStems.indexOf(name[0]);
  const branch = kBranches.indexOf(name[1]);
  if (stem < 0 || branch < 0) throw new Error(`not a stem and branch: ${name}`);
  return place(stem, branch);
}

function oracleFor(name) {
  if (name === 'korean') {
    const KoreanLunarCalendar = require('korean-lunar-calendar');
    const c = new KoreanLunarCalendar();
    return {
      last: '2050-12-31',
      places(y, m, d) {
        if (!c.setSolarDate(y, m, d)) throw new Error(`korean-lunar-calendar refuses ${y}-${m}-${d}`);
        const g = c.getChineseGapja();
        return [placeOfName(g.day), placeOfName(g.year)];
      },
    };
  }
  if (name === 'vietnamese') {
    const amlich = require('amlich');
    return {
      last: '2200-12-31',
      places(y, m, d) {
        const jd = amlich.jdFromDate(d, m, y);
        return [place((jd + 9) % 10, (jd + 1) % 12)];
      },
    };
  }
  throw new Error(`unknown calendar ${name}`);
}

const oracle = oracleFor(calendar);
const lines = require('fs').readFileSync(0, 'utf8').trim().split('\n');
let compared = 0;
const differing = [];
for (const line of lines) {
  const [date, ...fields] = line.split(' ');
  if (date > oracle.last) break;
  const ours = fields.map(Number);
  const [y, m, d] = date.split('-').map(Number);
  const theirs = oracle.places(y, m, d);
  ++compared;
  if (!theirs.every((v, i) => v === ours[i])) differing.push(`${date}: here ${ours.join(' ')}, there ${theirs.join(' ')}`);
}
console.log(`${calendar}: ${compared} days compared (${oracle.last === '2050-12-31' ? 'day and lunar year' : 'day'}), ${differing.length} differ`);
for (const text of differing.slice(0, 10)) console.log(`  ${text}`);
if (compared === 0 || differing.length > 0) process.exit(1);
