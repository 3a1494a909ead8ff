// What Korea's and Vietnam's calendars share, declared once: korea.d.ts and
// vietnam.d.ts are this and what only that calendar has.  (No region.js: the
// two modules each bind their own calendar, api.js's bindRegion.)
import type { CalendarCore, PillarCycle } from "./common.js";
export type { CivilDate, LunarDate, LunarColumns, PillarCycle, Range } from "./common.js";

export declare const version: CalendarCore["version"];
export declare const range: CalendarCore["range"];
export declare const dayNumber: CalendarCore["dayNumber"];
export declare const dateOfDayNumber: CalendarCore["dateOfDayNumber"];
export declare const toLunar: CalendarCore["toLunar"];
export declare const toGregorian: CalendarCore["toGregorian"];
export declare const leapMonth: CalendarCore["leapMonth"];
export declare const lunarMonthLength: CalendarCore["lunarMonthLength"];
export declare const solarTermInstant: CalendarCore["solarTermInstant"];
export declare const solarTermDay: CalendarCore["solarTermDay"];
export declare const solarTermOn: CalendarCore["solarTermOn"];
export declare const festivalOn: CalendarCore["festivalOn"];
export declare const toLunarColumn: CalendarCore["toLunarColumn"];
export declare function lunarMonthName(month: number, leap?: boolean): string | null;
export declare function yearName(year: number): string | null;
export declare function zodiacAnimal(year: number): string | null;
export declare function solarTermName(term: number): string | null;
export declare function festivalName(code: number): string | null;
/** The four pillars of an instant, its day and hour read by the calendar's clock. */
export declare function fourPillars(instant: Date, options?: { ziHour?: boolean }): { cycle: PillarCycle; nearTerm: boolean };
