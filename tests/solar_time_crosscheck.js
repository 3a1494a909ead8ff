// The library's equation of time against astronomy-engine's Sun: reads
// nongli_solar_time_dump's lines ("SECONDS EOT") from standard input; the
// equation there is the Sun's hour angle at Greenwich plus 12 hours less
// the time of day (UT).  Fails when any moment differs by 2 s or more, and
// prints the largest difference.
'use strict';

const fs = require('fs');
const Astronomy = require('astronomy-engine');

const greenwich = new Astronomy.Observer(0, 0, 0);
let worst = 0;
let worstAt = '';
let count = 0;
for (const line of fs.readFileSync(0, 'utf8').trim().split('\n')) {
  const [seconds, ours] = line.split(' ').map(Number);
  const date = new Date(seconds * 1000);
  const hourAngle = Astronomy.HourAngle(Astronomy.Body.Sun, date, greenwich);
  const ut = (seconds % 86400 + 86400) % 86400 / 3600;
  let eot = ((hourAngle + 12 - ut) % 24 + 36) % 24 - 12;
  eot *= 3600;
  const diff = Math.abs(eot - ours);
  if (diff > worst) {
    worst = diff;
    worstAt = `${date.toISOString()} here ${ours.toFixed(3)} s, astronomy-engine ${eot.toFixed(3)} s`;
  }
  ++count;
}
console.log(`${count} moments; the largest difference ${worst.toFixed(3)} s at ${worstAt}`);
process.exit(worst < 2 && count > 30000 ? 0 : 1);
