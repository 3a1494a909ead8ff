// The C++ library's answers (npm run build writes them: build.mjs).
import { readFileSync, existsSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
export const tree = resolve(process.env.NONGLI_WASM_BUILD ?? join(here, "..", "..", "build-wasm"));

export function answers(calendar) {
  const file = join(tree, "answers", `${calendar}.txt`);
  if (!existsSync(file)) throw new Error(`${file} is missing: run npm run build first`);
  return readFileSync(file, "utf8").trimEnd().split("\n").map((line) => line.split(" "));
}
