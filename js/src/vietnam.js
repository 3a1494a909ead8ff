// Vietnam's lunar calendar, 1900–2200, from the C++ library (nongli/vietnam.h)
// built to WebAssembly.  See vietnam.d.ts.
import { bindRegion } from "./api.js";
import { load } from "./load.js";

const calendar = bindRegion(await load("vietnam.wasm"));

export const {
  version, range, dayNumber, dateOfDayNumber, toLunar, toGregorian, leapMonth, lunarMonthLength,
  lunarMonthName, yearName, zodiacAnimal, solarTermInstant, solarTermDay, solarTermOn,
  solarTermName, festivalOn, festivalName, fourPillars, toLunarColumn,
} = calendar;
