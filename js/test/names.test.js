// Every name each calendar's module gives (months, days, years, animals, the
// cycle, terms, festivals, Korea's hanja), in each script, against the C++
// library's (test/native/dump.cpp, written by npm run build), a step beyond
// each range included.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as china from "../src/index.js";
import * as korea from "../src/korea.js";
import * as vietnam from "../src/vietnam.js";
import { answers } from "./answers.js";

for (const [name, calendar] of [["china", china], ["korea", korea], ["vietnam", vietnam]]) {
  test(`${name}: every name, in every script`, () => {
    const rows = answers(`${name}-names`);
    for (const row of rows) {
      const [call, want] = row.join(" ").split("\t");
      const [fn, script, ...numbers] = call.split(" ");
      const args = numbers.map(Number);
      if (fn === "lunarMonthName") args[1] = args[1] === 1;
      if (script !== "-" && fn !== "lunarDayName") args.push({ script });
      const got = calendar[fn](...args);
      assert.equal(got, want === "-" ? null : want, `${name}.${fn}(${numbers.join(", ")}) ${script}`);
    }
    assert.ok(rows.length > 100, `${rows.length} names`);
  });
}
