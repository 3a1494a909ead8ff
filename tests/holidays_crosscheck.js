// The holidays' data against two other published sources of China's days
// off, the npm packages chinese-days and tyme4ts: every day of every year
// each holds, the day's status (worked or off) and, for a day off that both
// name, its holiday.  The days where a source departs from the notices are
// listed below, each with the notice's words (README, "Holidays and working
// days"); any other difference fails, and so does a listed one that no
// longer occurs.
//
//   nongli_holiday_dump | node holidays_crosscheck.js
//
// The dump gives one day a line: "2025-01-26 work 春节 worked",
// "2025-01-28 off 春节 statutory", "2025-03-10 work".
'use strict';

const fs = require('fs');
const chineseDays = require('chinese-days');
const chineseDaysData = require('chinese-days/dist/chinese-days.json');
const { LegalHoliday } = require('tyme4ts');

// The years each source holds whole: from its first notice (tyme4ts holds
// 2001 only for the weekend days the notice for 2002 made working days;
// chinese-days begins with 2004) to the last year it holds any day of.
const TYME_FIRST_YEAR = 2002;
const CHINESE_DAYS_FIRST_YEAR = 2004;
const CHINESE_DAYS_LAST_YEAR = Math.max(
    ...Object.keys(chineseDaysData.holidays).map((d) => Number(d.slice(0, 4))));
function tymeLastYear() {
  let last = TYME_FIRST_YEAR;
  for (let y = TYME_FIRST_YEAR; y <= TYME_FIRST_YEAR + 100; ++y) {
    for (let m = 1; m <= 12 && last < y; ++m) {
      for (let d = 1; d <= 28 && last < y; ++d) {
        if (LegalHoliday.fromYmd(y, m, d) !== null) last = y;
      }
    }
  }
  return last;
}
const TYME_LAST_YEAR = tymeLastYear();

// Where a source departs from the notices: the day, the source, what it says.
const KNOWN = [
  // 国务院办公厅关于2003年“五一”放假调休安排的通知 (2003-04-21) replaced the
  // long holiday of 2003: "今年“五一”按法定假日休假，暂不实行长假制度"; tyme4ts keeps
  // the first notice's 5月1日 to 7日 off and 4月26日, 27日 worked.
  ['2003-04-26', 'tyme4ts', 'work'],
  ['2003-04-27', 'tyme4ts', 'work'],
  ['2003-05-06', 'tyme4ts', 'off'],
  ['2003-05-07', 'tyme4ts', 'off'],
  // The notice for 2006: "12月31日（星期六）上班" (for 元旦).
  ['2005-12-31', 'chinese-days', 'off'],
  // The notice for 2013: "4月7日（星期日）上班" (清明节) and
  // "9月29日（星期日）、10月12日（星期六）上班" (国庆节).
  ['2013-04-07', 'tyme4ts', 'off'],
  ['2013-10-12', 'tyme4ts', 'off'],
];

// A source's name of a holiday, as nongli names it; the arrangements of 国庆
// that hold 中秋 are named either way by each.
const NAMES = {
  元旦: '元旦', 春节: '春节', 清明: '清明节', 清明节: '清明节', 劳动节: '劳动节',
  端午: '端午节', 端午节: '端午节', 中秋: '中秋节', 中秋节: '中秋节', 国庆节: '国庆节',
  国庆中秋: '国庆节', 抗战胜利日: '抗战胜利纪念日',
  中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日: '抗战胜利纪念日',
};
function sameHoliday(ours, theirs) {
  const name = NAMES[theirs];
  if (name === undefined) return false;
  const autumn = (n) => n === '国庆节' || n === '中秋节';
  return name === ours || (autumn(name) && autumn(ours));
}

function weekday(date) {
  const d = new Date(date + 'T00:00:00Z').getUTCDay();
  return d >= 1 && d <= 5;
}

const lines = fs.readFileSync(0, 'utf8').split('\n').filter((l) => l !== '');
const failures = [];
const seen = new Set();
const compared = { 'chinese-days': 0, tyme4ts: 0 };
let namesCompared = 0;
let previous = null;
for (const line of lines) {
  const [date, status, name] = line.split(' ');
  const y = Number(date.slice(0, 4));
  const m = Number(date.slice(5, 7));
  const d = Number(date.slice(8, 10));
  // The dump is every day, in order.
  const day = Date.parse(date + 'T00:00:00Z');
  if (previous !== null && day - previous !== 86400000) failures.push(`the dump skips to ${date}`);
  previous = day;
  const sources = [];
  if (y >= CHINESE_DAYS_FIRST_YEAR && y <= CHINESE_DAYS_LAST_YEAR) {
    const entry = chineseDaysData.holidays[date];
    sources.push({
      source: 'chinese-days',
      work: chineseDays.isWorkday(date),
      holiday: entry === undefined ? null : entry.split(',')[1],
    });
  }
  if (y >= TYME_FIRST_YEAR && y <= TYME_LAST_YEAR) {
    const legal = LegalHoliday.fromYmd(y, m, d);
    sources.push({
      source: 'tyme4ts',
      work: legal === null ? weekday(date) : legal.isWork(),
      holiday: legal !== null && !legal.isWork() ? legal.getName() : null,
    });
  }
  for (const s of sources) {
    ++compared[s.source];
    const theirs = s.work ? 'work' : 'off';
    const known = KNOWN.find(([kd, ks]) => kd === date && ks === s.source);
    if (theirs !== status) {
      if (known !== undefined && known[2] === theirs) {
        seen.add(known);
      } else {
        failures.push(`${line}: ${s.source} says ${theirs}`);
      }
    } else if (known !== undefined) {
      failures.push(`${date}: ${s.source} now agrees (${theirs}); remove it from the list`);
    }
    if (status === 'off' && name !== undefined && s.holiday !== null) {
      ++namesCompared;
      if (!sameHoliday(name, s.holiday)) failures.push(`${line}: ${s.source} names ${s.holiday}`);
    }
  }
}
for (const k of KNOWN) {
  if (!seen.has(k)) failures.push(`${k[0]}: listed for ${k[1]}, but no difference found`);
}
if (lines.length === 0 || !lines[0].startsWith('2001-01-01')) failures.push('the dump does not begin 2001-01-01');
// A year a source holds that the data lacks: its notice is to be added.
const ourLast = lines.length > 0 ? Number(lines[lines.length - 1].slice(0, 4)) : 0;
for (const [source, last] of [['chinese-days', CHINESE_DAYS_LAST_YEAR], ['tyme4ts', TYME_LAST_YEAR]]) {
  if (last > ourLast) failures.push(`${source} holds ${last}, the data ends with ${ourLast}: add the notice`);
}

// The data's years that neither source holds yet (a notice newer than the
// packages installed): said, not compared.
const peersLast = Math.max(CHINESE_DAYS_LAST_YEAR, TYME_LAST_YEAR);
if (ourLast > peersLast) {
  console.log(`not compared: ${peersLast + 1}..${ourLast}, held by neither source`);
}
console.log(`days compared: chinese-days ${compared['chinese-days']} ` +
            `(${CHINESE_DAYS_FIRST_YEAR}..${CHINESE_DAYS_LAST_YEAR}), tyme4ts ${compared.tyme4ts} ` +
            `(${TYME_FIRST_YEAR}..${TYME_LAST_YEAR}); holidays' names compared: ` +
            `${namesCompared}; known differences: ${KNOWN.length}`);
if (failures.length > 0) {
  console.log(failures.join('\n'));
  process.exit(1);
}
