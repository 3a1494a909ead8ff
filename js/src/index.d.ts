// nongli: China's traditional calendar, 1900–2200.
import type { CalendarCore, CivilDate, LunarDate, LunarColumns, PillarCycle } from "./common.js";
export type { CivilDate, LunarDate, LunarColumns, PillarCycle, Range } from "./common.js";

export type Script = "simplified" | "traditional";
export interface ScriptOption { script?: Script }
/** Beyond the years the holiday notices cover: "unknown" (null, the default) or "weekends" (Monday to Friday work). */
export interface BeyondDataOption { beyondData?: "unknown" | "weekends" }
export type HolidayKey = "newYearsDay" | "springFestival" | "qingmingFestival" | "labourDay" |
  "dragonBoatFestival" | "midAutumnFestival" | "nationalDay" | "victoryDay";
export interface HolidayNotice { date: string; title: string }
export interface HolidayInfo {
  holiday: HolidayKey; name: string; statutory: boolean;
  /** A statutory day of a year whose notice is not in: the law fixes it (no stretch, no notice). */
  byLawAlone: boolean;
  /** The stretch of days off, as its notice gives it (null by law alone). */
  first: string | null; last: string | null; notice: HolidayNotice | null;
}
export interface Pillars { year: string; month: string; day: string; hour: string; cycle: PillarCycle;
  /** Within a minute of an odd term's instant, where the month pillar turns. */
  nearTerm: boolean }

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
/** 1 春节, 2 元宵节, 3 端午节, 4 七夕节, 5 中秋节, 6 重阳节, 7 腊八节, 8 除夕; or null. */
export declare const festivalOn: CalendarCore["festivalOn"];
export declare const toLunarColumn: CalendarCore["toLunarColumn"];

/** "甲辰年正月初一"; traditional "癸卯年閏二月初一". */
export declare function lunarDateText(date: LunarDate, options?: ScriptOption): string;
export declare function lunarMonthName(month: number, leap?: boolean, options?: ScriptOption): string | null;
export declare function lunarDayName(day: number): string | null;
/** "甲辰" for 2024. */
export declare function yearName(year: number, options?: ScriptOption): string | null;
/** "龙" for 2024 (traditional "龍"). */
export declare function zodiacAnimal(year: number, options?: ScriptOption): string | null;
export declare function sexagenaryName(n: number, options?: ScriptOption): string | null;
/** "立春" for term 3. */
export declare function solarTermName(term: number, options?: ScriptOption): string | null;
export declare function festivalName(code: number, options?: ScriptOption): string | null;
/** The four pillars of an instant, read at UTC+8 (ziHour: the day turns at 23:00). */
export declare function fourPillars(instant: Date, options?: ScriptOption & { ziHour?: boolean }): Pillars;
/** The years whose every day the holiday notices tell. */
export declare function holidayYears(): { first: number; last: number };
/** Whether the data holds a year's notice. */
export declare function holidayYearPublished(year: number): boolean;
/** The holiday whose statutory day a day is by the law in force that year, or null. */
export declare function statutoryHolidayByLaw(date: CivilDate): HolidayKey | null;
export declare function holidayName(holiday: HolidayKey, options?: ScriptOption): string | null;
/** The holiday a day off belongs to, or null (any other day, and every day outside holidayYears()). */
export declare function holidayOn(date: CivilDate, options?: ScriptOption): HolidayInfo | null;
/** The holiday a weekend day is worked for (班), or null. */
export declare function workingWeekendOn(date: CivilDate): HolidayKey | null;
export declare function holidayNoticeOn(date: CivilDate): HolidayNotice | null;
/** true, false, or null where no notice tells (unless beyondData: "weekends"). */
export declare function isWorkday(date: CivilDate, options?: BeyondDataOption): boolean | null;
export declare function nextWorkday(date: CivilDate, options?: BeyondDataOption): string | null;
/** Working days from first (counted) up to last (not counted); null where a day is unknown. */
export declare function workdaysBetween(first: CivilDate, last: CivilDate, options?: BeyondDataOption): number | null;
/** Day numbers of lunar dates: -2147483648 for one that does not exist. */
export declare function toGregorianColumn(dates: LunarColumns): Int32Array;
/** Terms beginning on each day (0 none). */
export declare function solarTermColumn(days: Int32Array): Uint8Array;
/** Festival codes of each day (0 none). */
export declare function festivalColumn(days: Int32Array): Uint8Array;
/** 1 a working day, 0 a day off, -1 unknown. */
export declare function workdayColumn(days: Int32Array, options?: BeyondDataOption): Int8Array;
