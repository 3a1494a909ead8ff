// The TypeScript declarations as a program that installs the package sees
// them: npm pack's tarball installed offline into an empty folder, and a
// TypeScript file using each calendar's module checked by tsc under Node's
// and a bundler's module resolution: what a module gives is declared, and
// what it does not give is refused (each @ts-expect-error must meet an
// error).  tsc is TypeScript's, installed by the test command under
// build-web/ (NONGLI_TSC names another); without it the test skips.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = fileURLToPath(new URL("..", import.meta.url));
const web = resolve(process.env.NONGLI_WEB_BUILD ?? join(here, "..", "build-web"));
const tsc = process.env.NONGLI_TSC ?? join(web, "node_modules", "typescript", "bin", "tsc");

const program = `import { toLunar, lunarDateText, yearName, fourPillars, holidayOn } from "nongli";
import * as korea from "nongli/korea";
import * as vietnam from "nongli/vietnam";
import { bindChina, bindRegion, wasiImports } from "nongli/api";
import type { LunarDate, PillarCycle } from "nongli/korea";

const date: LunarDate = toLunar("2024-02-10");
const text: string = lunarDateText(date, { script: "traditional" });
const name: string | null = yearName(2024, { script: "simplified" });
const hour: string = fourPillars(new Date(), { script: "traditional", ziHour: true }).hour;
const off: boolean | undefined = holidayOn({ year: 2025, month: 1, day: 28 })?.statutory;
const hanja: string | null = korea.festivalHanja(2);
const cycle: PillarCycle = vietnam.fourPillars(new Date(), { ziHour: true }).cycle;
const day: string = korea.toGregorian({ year: 2024, month: 1, day: 1 });
const columns: Int8Array = vietnam.toLunarColumn(new Int32Array([19723])).month;
const names: (string | null)[] = [korea.lunarMonthName(1, true), vietnam.yearName(2024), vietnam.zodiacAnimal(2024),
  korea.solarTermName(3), vietnam.festivalName(1)];
const bound: string = bindRegion({}).version + bindChina({}).range.first + String(wasiImports);
// @ts-expect-error Vietnam's calendar has no hanja
vietnam.festivalHanja(1);
// @ts-expect-error a module bound by bindRegion may be Vietnam's, without hanja
bindRegion({}).festivalHanja(1);
const boundHanja: string | null | undefined = bindRegion({}).festivalHanja?.(2);
// @ts-expect-error Korea's names have one writing: no script is asked
korea.yearName(2024, { script: "traditional" });
// @ts-expect-error the pillars of Korea's and Vietnam's calendars are places in the cycle, not names
const named: string = vietnam.fourPillars(new Date()).year;
// @ts-expect-error China's holidays are in China's module alone
korea.holidayOn("2025-01-28");
// @ts-expect-error a civil day is never a Date
korea.toLunar(new Date());
export { text, name, hour, off, hanja, cycle, day, columns, names, bound, boundHanja, named };
`;

test("the TypeScript declarations, as an installed package's", { skip: !existsSync(tsc) && `no tsc at ${tsc}` }, () => {
  const dir = mkdtempSync(join(tmpdir(), "nongli-types-"));
  try {
    const npm = (args, cwd) => execFileSync("npm", [...args, "--offline", "--no-audit", "--no-fund", "--loglevel=error"],
      { cwd, encoding: "utf8", env: { ...process.env, npm_config_cache: join(dir, "cache") } });
    const packed = JSON.parse(npm(["pack", "--json", "--pack-destination", dir], here));
    const app = join(dir, "app");
    mkdirSync(app);
    writeFileSync(join(app, "package.json"), '{"name": "app", "private": true, "type": "module"}');
    npm(["install", join(dir, packed[0].filename)], app);
    writeFileSync(join(app, "main.ts"), program);
    for (const [module, resolution] of [["node16", "node16"], ["esnext", "bundler"]]) {
      const args = [tsc, "--noEmit", "--strict", "--target", "es2022", "--lib", "es2022,dom", "--module", module,
                    "--moduleResolution", resolution, "main.ts"];
      let out = "";
      try {
        out = execFileSync(process.execPath, args, { cwd: app, encoding: "utf8" });
      } catch (e) {
        out = `${e.stdout}${e.stderr}` || String(e);
      }
      assert.equal(out, "", `tsc --moduleResolution ${resolution}`);
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
