// The package's files for China's calendar alone, each gzipped, within 60 KB
// (the figure beside the peers' is bench/js_bench.mjs's).
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";

test("China's calendar alone: within 60 KB gzipped", () => {
  const files = ["package.json", "src/index.js", "src/api.js", "src/load.js", "src/index.d.ts", "src/common.d.ts",
                 "wasm/nongli.wasm"];
  const bytes = files.reduce((sum, f) => sum + gzipSync(readFileSync(new URL(`../${f}`, import.meta.url)), { level: 9 }).length, 0);
  assert.ok(bytes <= 60 * 1024, `${bytes} bytes`);
});
