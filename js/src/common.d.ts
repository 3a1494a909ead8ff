// Types shared by the package's calendars.

/** A civil day: "YYYY-MM-DD" text or its numbers, never a Date (whose day depends on a zone). */
export type CivilDate = string | { year: number; month: number; day: number };
/** A lunar date: year, month 1..12, whether the month is a leap month, day 1..30. */
export interface LunarDate { year: number; month: number; leap: boolean; day: number }
/** The places 0..59 in the sexagenary cycle of the four pillars (0 = 甲子). */
export interface PillarCycle { year: number; month: number; day: number; hour: number }
/** Lunar dates as columns. */
export interface LunarColumns { year: Int16Array; month: Int8Array; leap: Uint8Array; day: Int8Array }
export interface Range { first: string; last: string; firstLunarYear: number; lastLunarYear: number }

export interface CalendarCore {
  /** The package's version, the library's: "4.1.0". */
  readonly version: string;
  /** The calendar's days, 1900-01-01 to 2200-12-31, and its lunar years. */
  readonly range: Range;
  /** Days since 1970-01-01 of a civil day, for the column forms. */
  dayNumber(date: CivilDate): number;
  /** The civil day of a day number, "YYYY-MM-DD". */
  dateOfDayNumber(n: number): string;
  /** toLunar("2024-02-10") is {year: 2024, month: 1, leap: false, day: 1}. RangeError outside 1900..2200. */
  toLunar(date: CivilDate): LunarDate;
  /** The civil day of a lunar date, "YYYY-MM-DD"; RangeError, saying why, for one that does not exist. */
  toGregorian(date: { year: number; month: number; leap?: boolean; day: number }): string;
  /** The leap month of a lunar year, or null (none, or a year outside the calendar). */
  leapMonth(year: number): number | null;
  /** The days of a lunar month, or null for a month the calendar does not have. */
  lunarMonthLength(year: number, month: number, leap?: boolean): number | null;
  /** The instant term 1..24 (1 小寒 ... 24 冬至) of a Gregorian year begins, as a Date (UTC). */
  solarTermInstant(year: number, term: number): Date;
  /** The civil day term 1..24 of a Gregorian year falls on, "YYYY-MM-DD". */
  solarTermDay(year: number, term: number): string;
  /** The term 1..24 beginning on a day, or null. */
  solarTermOn(date: CivilDate): number | null;
  /** The festival code of a day (1 the new year ...), or null. */
  festivalOn(date: CivilDate): number | null;
  /** Lunar dates of day numbers (month 0 for a day outside the calendar). */
  toLunarColumn(days: Int32Array): LunarColumns;
}

/** Korea's or Vietnam's calendar: the functions both their modules give (region.d.ts). */
export type RegionCalendar = typeof import("./region.js");
