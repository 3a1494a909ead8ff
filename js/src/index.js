// nongli: China's traditional calendar, 1900–2200, from the C++ library
// built to WebAssembly.  See index.d.ts for each function.
import { bindChina } from "./api.js";
import { load } from "./load.js";

const china = bindChina(await load("nongli.wasm"));

export const {
  version, range, dayNumber, dateOfDayNumber, toLunar, toGregorian, leapMonth, lunarMonthLength,
  lunarDateText, lunarMonthName, lunarDayName, yearName, zodiacAnimal, sexagenaryName,
  solarTermInstant, solarTermDay, solarTermOn, solarTermName, festivalOn, festivalName,
  fourPillars, holidayYears, holidayYearPublished, statutoryHolidayByLaw, holidayName, holidayOn, workingWeekendOn, holidayNoticeOn,
  isWorkday, nextWorkday, workdaysBetween, toLunarColumn, toGregorianColumn, solarTermColumn,
  festivalColumn, workdayColumn,
} = china;
