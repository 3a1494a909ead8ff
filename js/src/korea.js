// Korea's lunar calendar, 1900–2200, from the C++ library (nongli/korea.h)
// built to WebAssembly.  See korea.d.ts.
import { bindRegion } from "./api.js";
import { load } from "./load.js";

const calendar = bindRegion(await load("korea.wasm"));

export const {
  version, range, dayNumber, dateOfDayNumber, toLunar, toGregorian, leapMonth, lunarMonthLength,
  lunarMonthName, yearName, zodiacAnimal, solarTermInstant, solarTermDay, solarTermOn,
  solarTermName, festivalOn, festivalName, fourPillars, toLunarColumn,
} = calendar;
export const { festivalHanja } = calendar;
