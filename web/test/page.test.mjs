// The calendar page (build-web/index.html, `npm run page` in js/) in headless
// Chromium driven by playwright-core, served on 127.0.0.1 by this test: a
// known month's cells and texts, a click and its facts, navigation by button
// and keyboard, the scripts and the calendars, the downloaded .ics read back
// by python3-icalendar, 320 px without horizontal scrolling, the page opened
// from disk, the npm package's ES modules in the browser; screenshots of
// January 2027 and of a leap month kept beside the page (artifacts/).
// Skipped, saying why, when playwright-core or the browser cannot start.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import * as china from "../../js/src/index.js";

const here = dirname(fileURLToPath(import.meta.url));
const tree = resolve(process.env.NONGLI_WEB_BUILD ?? join(here, "..", "..", "build-web"));
const artifacts = join(tree, "artifacts");

function findChromium() {
  if (process.env.NONGLI_CHROMIUM) return process.env.NONGLI_CHROMIUM;
  for (const dir of (process.env.PATH ?? "").split(":")) {
    for (const name of ["chromium", "chromium-browser"]) {
      if (dir && existsSync(join(dir, name))) return join(dir, name);
    }
  }
  return null;
}

let browser = null;
let server = null;
let base = "";
let skip = false;

before(async () => {
  const page = join(tree, "index.html");
  if (!existsSync(page)) throw new Error(`${page} is missing: run npm run page in js/ first`);
  let chromium;
  try {
    chromium = createRequire(join(tree, "package.json"))("playwright-core").chromium;
  } catch {
    skip = `playwright-core is not installed under ${tree}`;
    return;
  }
  const executablePath = findChromium();
  if (!executablePath) {
    skip = "no chromium on PATH (nor NONGLI_CHROMIUM)";
    return;
  }
  try {
    browser = await chromium.launch({
      executablePath, headless: true,
      args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync"],
    });
  } catch (e) {
    skip = `chromium could not start: ${String(e.message).split("\n")[0]}`;
    return;
  }
  const html = readFileSync(page);
  // The page at /, and the npm package's files under /pkg/ (for the package
  // loaded as ES modules by a browser).
  const types = { ".js": "text/javascript", ".wasm": "application/wasm", ".html": "text/html; charset=utf-8" };
  server = createServer((req, res) => {
    const path = new URL(req.url, "http://x").pathname;
    if (path === "/") {
      res.writeHead(200, { "content-type": "text/html; charset=utf-8" }).end(html);
      return;
    }
    const m = /^\/pkg\/((?:src|wasm)\/[\w.-]+)$/.exec(path);
    const file = m && join(here, "..", "..", "js", m[1]);
    if (path === "/pkg/test.html") {
      res.writeHead(200, { "content-type": types[".html"] }).end(`<!doctype html><meta charset="utf-8"><script type="module">
import { toLunar, lunarDateText, version } from "./src/index.js";
import { yearName } from "./src/korea.js";
document.body.textContent = [JSON.stringify(toLunar("2024-02-10")), lunarDateText(toLunar("2024-02-10")), yearName(2024), version].join(" ");
</script>`);
    } else if (file && existsSync(file)) {
      res.writeHead(200, { "content-type": types[file.slice(file.lastIndexOf("."))] ?? "application/octet-stream" })
        .end(readFileSync(file));
    } else {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  base = `http://127.0.0.1:${server.address().port}/`;
  mkdirSync(artifacts, { recursive: true });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page whose clock stands at noon of 2027-01-15 in Beijing, opened at a date.
async function open(query, width = 1000) {
  const context = await browser.newContext({ viewport: { width, height: 900 }, acceptDownloads: true,
                                             timezoneId: "Asia/Shanghai" });
  const page = await context.newPage();
  await page.clock.setFixedTime(new Date("2027-01-15T12:00:00+08:00"));
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.route("**", (route) => (route.request().url().startsWith(base) ? route.continue() : route.abort()));
  await page.goto(`${base}${query}`);
  await page.waitForSelector("body[data-ready=true]");
  return { page, context, errors };
}

const cells = (page) => page.$$eval("#weeks button", (bs) => bs.map((b) => ({
  date: b.dataset.date, n: b.querySelector(".n").textContent, label: b.querySelector(".l").textContent,
  mark: b.querySelector(".mark")?.textContent ?? null, today: b.getAttribute("aria-current") === "date",
})));

// What nongli-cal puts under a day's number, from the package.
function expectedCell(date, script = "simplified") {
  const lunar = china.toLunar(date);
  const festival = china.festivalOn(date);
  const term = china.solarTermOn(date);
  const label = festival ? china.festivalName(festival, { script }) : term ? china.solarTermName(term, { script })
    : lunar.day === 1 ? china.lunarMonthName(lunar.month, lunar.leap, { script }) : china.lunarDayName(lunar.day);
  const mark = china.holidayOn(date) ? "休" : china.workingWeekendOn(date) ? "班" : null;
  return { date, n: String(Number(date.slice(8))), label, mark, today: date === "2027-01-15" };
}

test("January 2027: every cell and its texts, today marked; its screenshot", async (t) => {
  if (skip) return t.skip(skip);
  const { page, context, errors } = await open("?date=2027-01-15");
  assert.equal(await page.textContent("#title"), "2027年1月");
  assert.equal(await page.getAttribute("html", "lang"), "zh-Hans");
  const got = await cells(page);
  assert.equal(got.length, 31);
  const want = Array.from({ length: 31 }, (_, i) => expectedCell(`2027-01-${String(i + 1).padStart(2, "0")}`));
  assert.deepEqual(got, want);
  // Days the calendar itself names: 小寒 on the 5th, 腊月 from the 8th, 腊八 on the 15th.
  const byDate = Object.fromEntries(got.map((c) => [c.date, c]));
  assert.equal(byDate["2027-01-05"].label, "小寒");
  assert.equal(byDate["2027-01-08"].label, "腊月");
  assert.equal(byDate["2027-01-15"].label, "腊八节");
  // The first week begins on Monday: 2027-01-01 is a Friday, in the fifth column.
  assert.equal(await page.$$eval("#weeks tr:first-child td", (tds) => tds.findIndex((td) => td.querySelector("button"))), 4);
  await page.screenshot({ path: join(artifacts, "january-2027.png"), fullPage: true });
  assert.deepEqual(errors, []);
  await context.close();
});

test("a festival on a solar term's day shows the festival, as nongli-cal does", async (t) => {
  if (skip) return t.skip(skip);
  const { page, context } = await open("?date=2027-08-01");
  assert.equal(china.solarTermName(china.solarTermOn("2027-08-08")), "立秋");
  assert.equal(await page.textContent('#weeks button[data-date="2027-08-08"] .l'), "七夕节");
  assert.deepEqual(await cells(page), Array.from({ length: 31 }, (_, i) => ({ ...expectedCell(`2027-08-${String(i + 1).padStart(2, "0")}`), today: false })));
  await context.close();
});

test("a click shows the day's facts", async (t) => {
  if (skip) return t.skip(skip);
  const { page, context } = await open("?date=2026-02-01");
  await page.click('#weeks button[data-date="2026-02-17"]');
  const facts = await page.$$eval("#facts dt", (dts) => Object.fromEntries(dts.map((dt) => [dt.textContent, dt.nextElementSibling.textContent])));
  assert.equal(facts["农历"], "丙午年正月初一");
  assert.equal(facts["年"], "丙午年 · 马");
  assert.equal(facts["节日"], "春节");
  assert.match(facts["假日"], /^春节 休/);
  assert.match(facts["通知"], /国务院办公厅关于2026年/);
  assert.equal(facts["工作日"], "否");
  const p = china.fourPillars(new Date("2026-02-17T04:00:00Z"));
  assert.equal(facts["四柱"], `${p.year}年 ${p.month}月 ${p.day}日 ${p.hour}时（12:00 UTC+8）`);
  // A statutory day by law alone, in a year without its notice.
  await page.goto(`${base}?date=2030-10-01`);
  await page.waitForSelector("body[data-ready=true]");
  assert.equal(china.holidayOn("2030-10-01").byLawAlone, true);
  assert.equal(await page.$eval("#facts", (f) => [...f.querySelectorAll("dt")].find((dt) => dt.textContent === "假日").nextElementSibling.textContent),
               "国庆节 休（法定节假日，依法；当年安排未发布）");
  // A term's instant, at UTC+8 and in UTC.
  await page.goto(`${base}?date=2027-02-01`);
  await page.waitForSelector("body[data-ready=true]");
  await page.click('#weeks button[data-date="2027-02-04"]');
  const term = await page.$eval("#facts", (f) => [...f.querySelectorAll("dt")].find((dt) => dt.textContent === "节气").nextElementSibling.textContent);
  const instant = china.solarTermInstant(2027, 3);
  assert.equal(term, `立春 · ${new Date(instant.getTime() + 8 * 3600e3).toISOString().slice(0, 19).replace("T", " ")} UTC+8 (${instant.toISOString().replace(".000", "")})`);
  await context.close();
});

test("navigation by the arrows and the keyboard alone", async (t) => {
  if (skip) return t.skip(skip);
  const { page, context } = await open("?date=2027-01-15");
  await page.click("#next");
  assert.equal(await page.textContent("#title"), "2027年2月");
  await page.click("#prev");
  await page.click("#prev");
  assert.equal(await page.textContent("#title"), "2026年12月");
  // From the keyboard: Tab to the grid's selected day, then arrows and PageDown.
  await page.click("#today");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.date), "2027-01-15");
  await page.keyboard.press("ArrowRight");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.date), "2027-01-16");
  await page.keyboard.press("ArrowDown");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.date), "2027-01-23");
  await page.keyboard.press("PageDown");
  assert.equal(await page.textContent("#title"), "2027年2月");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.date), "2027-02-23");
  await page.keyboard.press("Enter");
  assert.equal(await page.textContent("#facts h2"), "2027-02-23");
  await page.keyboard.press("Home");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.date), "2027-02-22");
  await context.close();
});

test("traditional script and the three calendars, each with its lang", async (t) => {
  if (skip) return t.skip(skip);
  const { page, context } = await open("?date=2027-01-15");
  await page.selectOption("#script", "traditional");
  assert.equal(await page.getAttribute("html", "lang"), "zh-Hant");
  assert.equal(await page.textContent('#weeks button[data-date="2027-01-08"] .l'), "臘月");
  await page.selectOption("#calendar", "korea");
  assert.equal(await page.getAttribute("#grid", "lang"), "ko");
  assert.equal(await page.textContent("#title"), "2027년 1월");
  assert.equal(await page.$eval("#weekdays th", (th) => th.textContent), "월");
  assert.equal(await page.$$eval(".mark", (m) => m.length), 0);
  await page.selectOption("#calendar", "vietnam");
  assert.equal(await page.getAttribute("html", "lang"), "vi");
  assert.equal(await page.textContent("#title"), "Tháng 1 năm 2027");
  await context.close();
});

test("the month's and the year's iCalendar, read back by python3-icalendar", async (t) => {
  if (skip) return t.skip(skip);
  const { page, context } = await open("?date=2026-10-01");
  const read = (file) => JSON.parse(execFileSync("/usr/bin/python3", ["-c", `
import json, sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
print(json.dumps(sorted([str(e['DTSTART'].dt), str(e['SUMMARY'])] for e in cal.walk('VEVENT'))))
`, file], { encoding: "utf8" }));
  const fetch = async (button, name) => {
    const [download] = await Promise.all([page.waitForEvent("download"), page.click(button)]);
    assert.equal(download.suggestedFilename(), name);
    const file = join(artifacts, name);
    await download.saveAs(file);
    return file;
  };
  const expected = (months) => {
    const events = [];
    for (const m of months) {
      for (let d = 1; d <= 31; d++) {
        const date = `2026-${String(m).padStart(2, "0")}-${String(d).padStart(2, "0")}`;
        try { china.dayNumber(date); } catch { continue; }  // 31 days in every month tried
        const f = china.festivalOn(date);
        const term = china.solarTermOn(date);
        const h = china.holidayOn(date);
        const w = china.workingWeekendOn(date);
        if (f) events.push([date, china.festivalName(f)]);
        if (term) events.push([date, china.solarTermName(term)]);
        if (h) events.push([date, `${h.name} 休`]);
        else if (w) events.push([date, `${china.holidayName(w)} 班`]);
      }
    }
    return events.sort();
  };
  const month = read(await fetch("#ics-month", "nongli-china-2026-10.ics"));
  assert.deepEqual(month, expected([10]));
  assert.ok(month.some(([d, s]) => d === "2026-10-01" && s === "国庆节 休"));
  const year = read(await fetch("#ics-year", "nongli-china-2026.ics"));
  assert.deepEqual(year, expected([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]));
  assert.equal(year.filter(([, s]) => s.endsWith(" 班")).length > 0, true);
  await context.close();
});

test("320 px wide: no horizontal scrolling; a leap month's screenshot", async (t) => {
  if (skip) return t.skip(skip);
  const { page, context } = await open("?date=2025-07-25", 320);
  const [scroll, client] = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.ok(scroll <= client, `${scroll} px of content in ${client}`);
  assert.equal(await page.textContent('#weeks button[data-date="2025-07-25"] .l'), "闰六月");
  await page.screenshot({ path: join(artifacts, "leap-month-2025-07.png"), fullPage: true });
  await context.close();
});

test("the page opened from disk", async (t) => {
  if (skip) return t.skip(skip);
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.route(/^https?:/, (route) => route.abort());
  await page.goto(`file://${join(tree, "index.html")}?date=2027-01-15`);
  await page.waitForSelector("body[data-ready=true]");
  assert.equal(await page.textContent("#title"), "2027年1月");
  assert.equal(await page.$$eval("#weeks button", (bs) => bs.length), 31);
  await context.close();
});

test("the npm package's ES modules in the browser, nothing asked of any other address", async (t) => {
  if (skip) return t.skip(skip);
  const context = await browser.newContext();
  const page = await context.newPage();
  const asked = [];
  await page.route("**", (route) => {
    asked.push(route.request().url());
    return route.request().url().startsWith(`${base}pkg/`) ? route.continue() : route.abort();
  });
  await page.goto(`${base}pkg/test.html`);
  await page.waitForFunction(() => document.body.textContent.length > 0);
  assert.equal(await page.textContent("body"),
               `{"year":2024,"month":1,"leap":false,"day":1} 甲辰年正月初一 갑진 ${china.version}`);
  assert.deepEqual(asked.filter((u) => !u.startsWith(`${base}pkg/`)), []);
  await context.close();
});
