// The almanac of every day 1900-01-01..2200-12-31 against tyme4ts and
// lunar-javascript: reads nongli_almanac_dump's lines from standard input and
// compares each item with both.  Every difference is put in one of the
// classes below, each with the reason it is not a fault here (docs/almanac.md
// gives them); a difference in no class fails the test, and so does a class
// that no longer occurs or one that grows past its bound (a rule changed here
// or there).  The counts of each class are printed.
'use strict';

const fs = require('fs');
const tyme = require('tyme4ts');
const lunar = require('lunar-javascript');

// The spellings of four pentads in the peers' list (docs/almanac.md).
const peerSpelling = {
  蟋蟀居宇: '蟋蟀居壁',
  鹰始鸷: '鹰始挚',
  大雨时行: '大雨行时',
  菊有黄华: '菊有黄花',
};

// The classes, with the most days each may hold over the 110,000.
const bounds = {
  // The peers count a term's pentads in steps of five days from the term's
  // day, the third lasting to the next term; ours begin at the Sun's 5° and
  // 10° past the term's longitude.  Checked: the peer's pentad is the one
  // five-day steps from our term day give.
  'pentad: five-day steps': 20000,
  // A term whose day here and in the peer differ (its instant within
  // minutes of midnight, or a day the calendar of its year published):
  // every item counted from that term follows it.
  'term day differs': 200,
  // 入梅 on 芒种's own day when it is a 丙 day: the peer counts that day, the
  // rule here (芒种后逢丙) the first 丙 day after it.
  'plum rains: 芒种 day counted': 2000,
  // 出梅 when 小暑's day is itself a 未 day: the peer takes that day.
  'plum rains: 小暑 day counted': 2000,
  'sounds: month from the 节 day': 4000,
  // A 节 whose instant is within ten minutes of 12:00, the moment the
  // pillars are compared at: the instants differ by seconds (ΔT).
  'sounds: 节 instant near 12:00': 5,
};
const seen = {};
const samples = {};
const unexplained = [];

function count(kind, line, peer) {
  seen[kind] = (seen[kind] || 0) + 1;
  (samples[kind] = samples[kind] || []).length < 3 && samples[kind].push(`${line} | ${peer}`);
}

const lines = fs.readFileSync(0, 'utf8').trim().split('\n');

// The term days of each Gregorian year in the peer, by tyme4ts, keyed by date.
const peerTermOn = (y, m, d) => {
  const td = tyme.SolarDay.fromYmd(y, m, d).getTermDay();
  return td.getDayIndex() === 0 ? td.getSolarTerm().getName() : null;
};

const termNames = ['小寒', '大寒', '立春', '雨水', '惊蛰', '春分', '清明', '谷雨', '立夏', '小满',
                   '芒种', '夏至', '小暑', '大暑', '立秋', '处暑', '白露', '秋分', '寒露', '霜降',
                   '立冬', '小雪', '大雪', '冬至'];
// Days whose term day differs between us and either peer, and the days up to the
// next term after each (the items counted from it).
const termDiffers = new Set();
{
  const ours = new Map();  // date -> term name falling on it here
  for (const line of lines) {
    const f = line.split(' ');
    if (f[17] !== '0') ours.set(f[0], termNames[Number(f[17]) - 1]);
  }
  let spreading = 0;
  for (const line of lines) {
    const f = line.split(' ');
    const [y, m, d] = f[0].split('-').map(Number);
    const mine = ours.get(f[0]) || null;
    const other = lunar.Solar.fromYmd(y, m, d).getLunar().getJieQi() || null;
    if (peerTermOn(y, m, d) !== mine || other !== mine) spreading = 32;  // a term and its month's items
    if (spreading > 0) {
      termDiffers.add(f[0]);
      --spreading;
    }
  }
}

// Our pentad names of each term in order, from the lines of its first whole
// term: begun on the term's day, the others added as they begin.
const order = [];
for (const line of lines) {
  const f = line.split(' ');
  const term = Number(f[15]);
  if (Number(f[16]) === 0 && !(order[term] && order[term].length === 3)) order[term] = [f[1]];
  else if (order[term] && !order[term].includes(f[1])) order[term].push(f[1]);
}

// The plum rains of each year: the days 入梅 and 出梅 begin, here and in
// tyme4ts, and the days of 芒种 and 小暑 here.
const plum = {};
const dayNumber = (text) => Date.parse(`${text}T00:00:00Z`) / 86400000;
for (const line of lines) {
  const f = line.split(' ');
  const [y, m, d] = f[0].split('-').map(Number);
  if (m < 5 || m > 8) continue;
  const p = (plum[y] = plum[y] || {});
  const pl = tyme.SolarDay.fromYmd(y, m, d).getPlumRainDay();
  if (pl && pl.getPlumRain().getName() === '入梅' && pl.getDayIndex() === 0) p.peerBegins = dayNumber(f[0]);
  if (pl && pl.getPlumRain().getName() === '出梅' && p.peerEnds === undefined) p.peerEnds = dayNumber(f[0]);
  if (f[7] === '入梅' && f[8] === '1') p.begins = dayNumber(f[0]);
  if (f[7] === '出梅') p.ends = dayNumber(f[0]);
  if (f[17] === '11') p.grain = dayNumber(f[0]);
  if (f[17] === '13') p.heat = dayNumber(f[0]);
}
// Why a year's plum rains differ, if they do by a known rule.
const plumReason = (y) => {
  const p = plum[y];
  if (p.peerBegins !== p.begins) {
    return p.peerBegins === p.grain && p.begins === p.grain + 10 ? 'plum rains: 芒种 day counted' : null;
  }
  if (p.peerEnds !== p.ends) {
    return p.peerEnds === p.heat && p.ends === p.heat + 12 ? 'plum rains: 小暑 day counted' : null;
  }
  return null;
};

for (const line of lines) {
  const f = line.split(' ');
  const [y, m, d] = f[0].split('-').map(Number);
  const termDay = termDiffers.has(f[0]);
  const explain = (kind, peer, fallback) => {
    if (termDay) count('term day differs', line, peer);
    else if (fallback) count(fallback, line, peer);
    else {
      unexplained.push(`${kind}: ${line} | ${peer}`);
    }
  };

  const sd = tyme.SolarDay.fromYmd(y, m, d);
  const lu = lunar.Solar.fromYmdHms(y, m, d, 12, 0, 0).getLunar();

  // The pentad: the peers' five-day steps from our term day.
  const term = Number(f[15]);
  const since = Number(f[16]);
  const stepPlace = Math.min(3, Math.floor(since / 5) + 1);
  const stepName = (order[term] || [])[stepPlace - 1];
  const stepDay = since - 5 * (stepPlace - 1) + 1;
  const ph = sd.getPhenologyDay();
  const tPentad = ph.getPhenology().getName();
  const ourName = peerSpelling[f[1]] || f[1];
  const stepSpelled = peerSpelling[stepName] || stepName;
  if (tPentad !== ourName || ph.getDayIndex() + 1 !== Number(f[2])) {
    const fits = tPentad === stepSpelled && ph.getDayIndex() + 1 === stepDay;
    explain('tyme4ts pentad', `${tPentad} ${ph.getDayIndex() + 1}`,
            fits ? 'pentad: five-day steps' : null);
  }
  const lPentad = lu.getWuHou();
  if (lPentad !== ourName && lPentad !== f[1]) {
    const fits = lPentad === stepSpelled || lPentad === stepName;
    explain('lunar-javascript pentad', lPentad, fits ? 'pentad: five-day steps' : null);
  }

  // The dog days and the nines, both peers.
  const dog = sd.getDogDay();
  const tDog = dog ? `${dog.getDog().getName()} ${dog.getDayIndex() + 1}` : '- 0';
  if (tDog !== `${f[3]} ${f[4]}`) explain('tyme4ts dog days', tDog);
  const fu = lu.getFu();
  const lDog = fu ? `${fu.getName()} ${fu.getIndex()}` : '- 0';
  if (lDog !== `${f[3]} ${f[4]}`) explain('lunar-javascript dog days', lDog);
  const nine = sd.getNineDay();
  const tNine = nine ? `${nine.getNine().getName()} ${nine.getDayIndex() + 1}` : '- 0';
  if (tNine !== `${f[5]} ${f[6]}`) explain('tyme4ts nines', tNine);
  const sj = lu.getShuJiu();
  const lNine = sj ? `${sj.getName()} ${sj.getIndex()}` : '- 0';
  if (lNine !== `${f[5]} ${f[6]}`) explain('lunar-javascript nines', lNine);

  // The plum rains (tyme4ts): 入梅 and its place; 出梅 on its day.
  const pl = sd.getPlumRainDay();
  const tPlum = pl ? pl.getPlumRain().getName() : '-';
  const plumDiffers = tPlum !== f[7] || (f[7] === '入梅' && pl.getDayIndex() + 1 !== Number(f[8]));
  if (plumDiffers) explain('tyme4ts plum rains', pl ? `${tPlum} ${pl.getDayIndex() + 1}` : '-', plumReason(y));

  // The day officer, both peers.
  const duty = sd.getSixtyCycleDay().getDuty().getName();
  if (duty !== f[9]) explain('tyme4ts day officer', duty);
  if (lu.getZhiXing() !== f[9]) explain('lunar-javascript day officer', lu.getZhiXing());

  // The sounds of the four pillars at 12:00 (tyme4ts's eight characters; the
  // year's from 立春 in both), and of the month, day and hour in
  // lunar-javascript (its year pillar turns at the lunar new year).
  const ec = tyme.SolarTime.fromYmdHms(y, m, d, 12, 0, 0).getLunarHour().getEightChar();
  const tSounds = [ec.getYear(), ec.getMonth(), ec.getDay(), ec.getHour()]
                      .map((p) => p.getSound().getName()).join(' ');
  const nearNoon = Number(f[17]) % 2 === 1 && Math.abs(Number(f[18])) < 600;
  if (tSounds !== f.slice(10, 14).join(' ')) {
    explain('tyme4ts sounds', tSounds, nearNoon ? 'sounds: 节 instant near 12:00' : null);
  }
  const lSounds = [lu.getMonthNaYin(), lu.getDayNaYin(), lu.getTimeNaYin()].join(' ');
  if (lSounds !== f.slice(11, 14).join(' ')) {
    // lunar-javascript's month pillar turns on the 节's day, ours (the
    // pillars') at its instant: on a 节 day whose instant is after 12:00 the
    // month's sound alone differs.
    const onlyMonth = lu.getDayNaYin() === f[12] && lu.getTimeNaYin() === f[13];
    const jie = Number(f[17]) % 2 === 1;
    explain('lunar-javascript sounds', lSounds, onlyMonth && jie ? 'sounds: month from the 节 day' : null);
  }

  // The day's empty branches, both peers.
  const xk = sd.getSixtyCycleDay().getSixtyCycle().getExtraEarthBranches().map((b) => b.getName()).join('');
  if (xk !== f[14]) explain('tyme4ts empty branches', xk);
  if (lu.getDayXunKong() !== f[14]) explain('lunar-javascript empty branches', lu.getDayXunKong());
}

let failed = false;
console.log(`${lines.length} days compared with tyme4ts and lunar-javascript`);
for (const kind of Object.keys(bounds)) {
  const n = seen[kind] || 0;
  console.log(`  ${kind}: ${n} differences`);
  for (const s of samples[kind] || []) console.log(`    e.g. ${s}`);
  if (n === 0 || n > bounds[kind]) {
    console.log(`    expected 1..${bounds[kind]}`);
    failed = true;
  }
}
if (unexplained.length > 0) {
  console.log(`${unexplained.length} differences no class explains:`);
  const kinds = {};
  for (const u of unexplained) kinds[u.split(':')[0]] = (kinds[u.split(':')[0]] || 0) + 1;
  console.log(kinds);
  for (const u of unexplained.slice(0, 40)) console.log(`  ${u}`);
  failed = true;
}
if (lines.length !== 109938) {
  console.log('expected 109,938 days (1900-01-01..2200-12-31)');
  failed = true;
}
process.exit(failed ? 1 : 0);
