// npm pack's tarball, installed offline into an empty folder, imported by
// name and run there.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const here = fileURLToPath(new URL("..", import.meta.url));

test("npm pack installs into an empty folder offline and runs", () => {
  const dir = mkdtempSync(join(tmpdir(), "nongli-pack-"));
  try {
    const npm = (args, cwd) => execFileSync("npm", [...args, "--offline", "--no-audit", "--no-fund", "--loglevel=error"],
      { cwd, encoding: "utf8", env: { ...process.env, npm_config_cache: join(dir, "cache") } });
    const packed = JSON.parse(npm(["pack", "--json", "--pack-destination", dir], here));
    const files = packed[0].files.map((f) => f.path).sort();
    assert.ok(files.includes("wasm/nongli.wasm") && files.includes("src/index.d.ts"), files.join(" "));
    assert.ok(!files.some((f) => f.startsWith("test/")), files.join(" "));
    const app = join(dir, "app");
    execFileSync("mkdir", [app]);
    writeFileSync(join(app, "package.json"), '{"name": "app", "private": true, "type": "module"}');
    npm(["install", join(dir, packed[0].filename)], app);
    writeFileSync(join(app, "main.js"), `import { toLunar, lunarDateText } from "nongli";
import { yearName } from "nongli/korea";
import { festivalName } from "nongli/vietnam";
console.log(JSON.stringify(toLunar("2024-02-10")), lunarDateText(toLunar("2024-02-10")), yearName(2024), festivalName(1));
`);
    const out = execFileSync(process.execPath, ["main.js"], { cwd: app, encoding: "utf8" });
    assert.equal(out, '{"year":2024,"month":1,"leap":false,"day":1} 甲辰年正月初一 갑진 Tết Nguyên Đán\n');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
