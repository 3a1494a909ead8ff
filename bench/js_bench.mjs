// The JavaScript package (js/) beside lunar-javascript and tyme4ts, in one
// run of Node: the installed size of each, its files gzipped one by one
// (nongli: China's calendar alone, and the whole package), and the time of a
// single conversion and of a column of all 109,938 days 1900–2200, measured
// in interleaved rounds (the median of each); then the package's per-call
// cost beside the C++ library's (bench/js_percall.cpp, built here with g++
// -O2), the difference being the bridge from JavaScript into WebAssembly.
//   node bench/js_bench.mjs PEERS_DIR   (PEERS_DIR/node_modules holds the peers:
//   npm install --prefix PEERS_DIR lunar-javascript@1.7.7 tyme4ts@1.5.2)
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync, statSync, mkdtempSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import * as nongli from "../js/src/index.js";

const here = dirname(fileURLToPath(import.meta.url));
const peers = process.argv[2] && resolve(process.argv[2]);
if (!peers) throw new Error("usage: node bench/js_bench.mjs PEERS_DIR");
const require = createRequire(join(peers, "package.json"));
const { Solar } = require("lunar-javascript");
const { SolarDay } = require("tyme4ts");

const walk = (dir) => readdirSync(dir).flatMap((f) => {
  const p = join(dir, f);
  return statSync(p).isDirectory() ? walk(p) : [p];
});
const gz = (files) => files.reduce((sum, f) => sum + gzipSync(readFileSync(f), { level: 9 }).length, 0);
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const js = join(here, "..", "js");
const chinaFiles = ["package.json", "src/index.js", "src/api.js", "src/load.js", "src/index.d.ts", "src/common.d.ts",
                    "wasm/nongli.wasm"].map((f) => join(js, f));
const packed = JSON.parse(execFileSync("npm", ["pack", "--dry-run", "--json"], { cwd: js, encoding: "utf8" }))[0]
  .files.map((f) => join(js, f.path));
const sizes = [
  ["nongli (China alone)", gz(chinaFiles), chinaFiles.length],
  ["nongli (whole package)", gz(packed), packed.length],
  ["lunar-javascript", gz(walk(join(peers, "node_modules", "lunar-javascript"))), walk(join(peers, "node_modules", "lunar-javascript")).length],
  ["tyme4ts", gz(walk(join(peers, "node_modules", "tyme4ts"))), walk(join(peers, "node_modules", "tyme4ts")).length],
];
console.log("installed size, each file gzipped (-9), summed:");
for (const [name, bytes, files] of sizes) console.log(`  ${name.padEnd(24)} ${kb(bytes).padStart(9)}  (${files} files)`);

const first = nongli.dayNumber("1900-01-01");
const all = Int32Array.from({ length: 109938 }, (_, i) => first + i);
const ymd = Array.from(all, (n) => nongli.dateOfDayNumber(n).split("-").map(Number));
const iso = Array.from(all, (n) => nongli.dateOfDayNumber(n));
let seed = 42;
const order = Array.from({ length: 2000 }, () => (seed = (seed * 1103515245 + 12345) % 2147483648) % all.length);

const single = {
  nongli: (i) => nongli.toLunar(iso[i]).day,
  "lunar-javascript": (i) => Solar.fromYmd(...ymd[i]).getLunar().getDay(),
  tyme4ts: (i) => SolarDay.fromYmd(...ymd[i]).getLunarDay().getDay(),
};
const column = {
  nongli: () => nongli.toLunarColumn(all).day[1000],
  "lunar-javascript": () => { let s = 0; for (const d of ymd) s += Solar.fromYmd(...d).getLunar().getDay(); return s; },
  tyme4ts: () => { let s = 0; for (const d of ymd) s += SolarDay.fromYmd(...d).getLunarDay().getDay(); return s; },
};
const median = (a) => [...a].sort((x, y) => x - y)[a.length >> 1];
const times = Object.fromEntries(Object.keys(single).map((k) => [k, { single: [], column: [] }]));
let sink = 0;
for (const name of Object.keys(single)) for (const i of order) sink += single[name](i);  // warm-up, untimed
for (let r = 0; r < 20; r++) sink += column.nongli();
for (let round = 0; round < 3; round++) {
  for (const name of Object.keys(single)) {
    let t = process.hrtime.bigint();
    for (const i of order) sink += single[name](i);
    times[name].single.push(Number(process.hrtime.bigint() - t) / order.length);
    t = process.hrtime.bigint();
    sink += column[name]();
    times[name].column.push(Number(process.hrtime.bigint() - t) / 1e6);
  }
}
console.log("\nspeed (Node %s, 3 interleaved rounds, medians):", process.versions.node);
const base = times.nongli;
for (const [name, t] of Object.entries(times)) {
  const s = median(t.single);
  const c = median(t.column);
  console.log(`  ${name.padEnd(17)} single conversion ${s.toFixed(0).padStart(7)} ns (${(s / median(base.single)).toFixed(1)}x nongli)` +
              `   column of 109,938 days ${c.toFixed(2).padStart(8)} ms (${(c / median(base.column)).toFixed(1)}x nongli)`);
}

// The bridge: a call with a day number (no text to parse) against the C++ loop.
const dir = mkdtempSync(join(tmpdir(), "nongli-bench-"));
execFileSync("g++", ["-std=c++20", "-O2", `-I${join(here, "..", "include")}`, join(here, "js_percall.cpp"), "-o", join(dir, "percall")]);
const cpp = Number(execFileSync(join(dir, "percall"), { encoding: "utf8" }).split(" ")[0]);
const numbers = order.map((i) => all[i]);
const rounds = [];
for (let r = 0; r < 6; r++) {
  const t = process.hrtime.bigint();
  for (const n of numbers) sink += nongli.toLunar({ year: ymd[n - first][0], month: ymd[n - first][1], day: ymd[n - first][2] }).day;
  rounds.push(Number(process.hrtime.bigint() - t) / numbers.length);
}
rounds.shift();  // the first, a warm-up
const perColumnDay = (median(base.column) * 1e6) / all.length;
console.log(`\nper call: C++ ToLunar ${cpp.toFixed(1)} ns; the package's toLunar({year, month, day}) ${median(rounds).toFixed(0)} ns,` +
            ` toLunar("YYYY-MM-DD") ${median(base.single).toFixed(0)} ns; a day of the column ${perColumnDay.toFixed(1)} ns`);
console.log(`the bridge (checks, two calls into WebAssembly, the object made): ~${(median(rounds) - cpp).toFixed(0)} ns a call ${sink > 0 ? "" : " "}`);
