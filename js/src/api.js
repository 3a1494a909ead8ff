// The calendar's functions for JavaScript over the WebAssembly module's
// exports (binding.cpp): each checks its arguments, passes numbers, and reads
// the answer back.  Every rule of the calendar is the C++ library's; a civil
// day is given and returned as "YYYY-MM-DD" text or {year, month, day}, never
// a Date, so that no host time zone can move it; instants are Dates in UTC.

const decoder = new TextDecoder();

function wrap(w) {
  const memory = w.memory;
  const outAt = w.nongli_out() >>> 3;
  const textAt = w.nongli_text();
  let numbers = new Float64Array(memory.buffer);
  const out = (i) => {
    if (numbers.buffer !== memory.buffer) numbers = new Float64Array(memory.buffer);
    return numbers[outAt + i];
  };
  const text = () => decoder.decode(new Uint8Array(memory.buffer, textAt, w.nongli_text_size()));
  return { w, out, text, memory };
}

function typeName(value) {
  if (value === null) return "null";
  if (Array.isArray(value)) return "Array";
  if (value instanceof Date) return "Date";
  if (typeof value === "object") return value.constructor?.name ?? "object";
  return typeof value;
}

const isoPattern = /^(-?\d{4,})-(\d{2})-(\d{2})$/;
const pad = (n, width) => String(Math.abs(n)).padStart(width, "0");
const iso = (y, m, d) => `${y < 0 ? "-" : ""}${pad(y, 4)}-${pad(m, 2)}-${pad(d, 2)}`;

function integer(value, fn, what) {
  if (typeof value !== "number" || !Number.isInteger(value)) {
    throw new TypeError(`${fn}() takes the ${what} as an integer, not ${typeName(value)}`);
  }
  return value;
}

function scriptOf(options, fn) {
  const script = options?.script ?? "simplified";
  if (script === "simplified") return 0;
  if (script === "traditional") return 1;
  throw new RangeError(`script must be 'simplified' or 'traditional', not '${script}'`);
}

function core(w) {
  const c = wrap(w);
  // The day number (days since 1970-01-01) of a civil day given as text or
  // {year, month, day}.
  const dayOf = (value, fn) => {
    let y, m, d;
    if (typeof value === "string" && value.length === 10 && value.charCodeAt(4) === 45 && value.charCodeAt(7) === 45) {
      // The usual "YYYY-MM-DD", read digit by digit (a non-digit fails below).
      const digit = (i) => {
        const code = value.charCodeAt(i) - 48;
        return code >= 0 && code <= 9 ? code : NaN;
      };
      y = digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3);
      m = digit(5) * 10 + digit(6);
      d = digit(8) * 10 + digit(9);
      if (Number.isNaN(y + m + d)) throw new RangeError(`invalid date '${value}'`);
    } else if (typeof value === "string") {
      const match = isoPattern.exec(value);
      if (!match) throw new RangeError(`invalid date '${value}'`);
      [y, m, d] = [Number(match[1]), Number(match[2]), Number(match[3])];
    } else if (value !== null && typeof value === "object" && !(value instanceof Date) &&
               !Array.isArray(value)) {
      [y, m, d] = [value.year, value.month, value.day];
      for (const [name, v] of [["year", y], ["month", m], ["day", d]]) {
        if (typeof v !== "number" || !Number.isInteger(v)) {
          throw new TypeError(`${fn}() takes {year, month, day} with an integer ${name}, not ${typeName(v)}`);
        }
      }
    } else {
      const hint = value instanceof Date ? " (for a Date, pass its civil date as text)" : "";
      throw new TypeError(`${fn}() takes a date as 'YYYY-MM-DD' text or {year, month, day}, not ${typeName(value)}${hint}`);
    }
    if (!w.nongli_day_of(y, m, d)) throw new RangeError(`invalid date '${typeof value === "string" ? value : iso(y, m, d)}'`);
    return c.out(0);
  };
  const isoOf = (day) => {
    w.nongli_date_of(day);
    return iso(c.out(0), c.out(1), c.out(2));
  };
  const instantOf = (value, fn) => {
    if (!(value instanceof Date)) throw new TypeError(`${fn}() takes a Date, not ${typeName(value)}`);
    const ms = value.getTime();
    if (Number.isNaN(ms)) throw new RangeError(`${fn}() takes a valid Date, not an invalid one`);
    return Math.floor(ms / 1000);
  };
  const lunarOf = (value, fn) => {
    if (value === null || typeof value !== "object" || Array.isArray(value)) {
      throw new TypeError(`${fn}() takes a lunar date {year, month, leap, day}, not ${typeName(value)}`);
    }
    const { year, month, day } = value;
    const leap = value.leap ?? false;
    for (const [name, v] of [["year", year], ["month", month], ["day", day]]) {
      if (typeof v !== "number" || !Number.isInteger(v)) {
        throw new TypeError(`${fn}() takes the lunar ${name} as an integer, not ${typeName(v)}`);
      }
    }
    if (typeof leap !== "boolean") {
      throw new TypeError(`${fn}() takes leap as a boolean, not ${typeName(leap)}`);
    }
    return [year, month, leap ? 1 : 0, day];
  };
  const lunar = () => ({ year: c.out(0), month: c.out(1), leap: c.out(2) === 1, day: c.out(3) });
  const checked = (ok) => {
    if (!ok) throw new RangeError(c.text());
  };

  w.nongli_range();
  const version = c.text();
  const bounds = [0, 1, 2, 3].map(c.out);
  const range = { first: isoOf(bounds[0]), last: isoOf(bounds[1]),
                  firstLunarYear: bounds[2], lastLunarYear: bounds[3] };

  const api = {
    version,
    range,
    /** The day number (days since 1970-01-01) of a civil day, for the column forms. */
    dayNumber(date) { return dayOf(date, "dayNumber"); },
    /** The civil day of a day number, as "YYYY-MM-DD". */
    dateOfDayNumber(n) { return isoOf(integer(n, "dateOfDayNumber", "day number")); },
    toLunar(date) {
      const day = dayOf(date, "toLunar");
      checked(w.nongli_to_lunar(day));
      return lunar();
    },
    toGregorian(date) {
      const [y, m, l, d] = lunarOf(date, "toGregorian");
      checked(w.nongli_to_gregorian(y, m, l, d));
      return isoOf(c.out(0));
    },
    leapMonth(year) {
      if (!w.nongli_leap_month(integer(year, "leapMonth", "lunar year"))) return null;
      return c.out(0) || null;
    },
    lunarMonthLength(year, month, leap = false) {
      if (!w.nongli_month_length(integer(year, "lunarMonthLength", "lunar year"),
                                 integer(month, "lunarMonthLength", "month"), leap ? 1 : 0)) {
        return null;
      }
      return c.out(0);
    },
    solarTermInstant(year, term) {
      if (!w.nongli_solar_term_instant(integer(year, "solarTermInstant", "year"),
                                       integer(term, "solarTermInstant", "term"))) {
        throw new RangeError(`term ${term} of ${year} is not in the calendar (terms 1..24 of 1900..2200)`);
      }
      return new Date(c.out(0) * 1000);
    },
    solarTermDay(year, term) {
      if (!w.nongli_solar_term_day(integer(year, "solarTermDay", "year"),
                                   integer(term, "solarTermDay", "term"))) {
        throw new RangeError(`term ${term} of ${year} is not in the calendar (terms 1..24 of 1900..2200)`);
      }
      return isoOf(c.out(0));
    },
    solarTermOn(date) {
      checked(w.nongli_solar_term_on(dayOf(date, "solarTermOn")));
      return c.out(0) || null;
    },
    festivalOn(date) {
      checked(w.nongli_festival_on(dayOf(date, "festivalOn")));
      return c.out(0) || null;
    },
  };
  return { c, api, dayOf, isoOf, instantOf, lunarOf, checked };
}

// A column, a chunk at a time: the inputs copied into the module's areas
// (binding.cpp's nongli_column), the call made, the outputs copied out.
// Areas: 0 day numbers, 1 years, 2 months, 3 leap marks, 4 days, 5 codes.
const areaTypes = [Int32Array, Int16Array, Int8Array, Uint8Array, Int8Array, Int8Array];
function column(c, inputs, outputs, call) {
  const n = inputs[0][1].length;
  for (const [, a] of inputs) {
    if (a.length !== n) throw new RangeError("the columns given differ in length");
  }
  const chunk = c.w.nongli_chunk();
  const results = outputs.map(([area, Type]) => [area, new Type(n)]);
  const view = (area) => new areaTypes[area](c.memory.buffer, c.w.nongli_column(area), chunk);
  for (let at = 0; at < n; at += chunk) {
    const m = Math.min(chunk, n - at);
    for (const [area, a] of inputs) view(area).set(a.subarray(at, at + m));
    call(m);
    for (const [area, a] of results) a.set(view(area).subarray(0, m), at);
  }
  return results.map(([, a]) => a);
}

function typed(value, Type, fn, what) {
  if (!(value instanceof Type)) {
    throw new TypeError(`${fn}() takes the ${what} as an ${Type.name}, not ${typeName(value)}`);
  }
  return value;
}

function lunarColumn(k, fn) {
  return (days) => {
    typed(days, Int32Array, fn, "day numbers");
    const [year, month, leap, day] = column(k.c, [[0, days]],
      [[1, Int16Array], [2, Int8Array], [3, Uint8Array], [4, Int8Array]],
      (n) => k.c.w.nongli_to_lunar_column(n));
    return { year, month, leap, day };
  };
}

const beyondCodes = { unknown: 0, weekends: 1 };
function beyondOf(options) {
  const beyond = options?.beyondData ?? "unknown";
  if (!Object.hasOwn(beyondCodes, beyond)) {
    throw new RangeError(`beyond_data must be ${Object.keys(beyondCodes).map((b) => `'${b}'`).join(" or ")}, not '${beyond}'`);
  }
  return beyondCodes[beyond];
}

const holidayKeys = ["newYearsDay", "springFestival", "qingmingFestival", "labourDay",
                     "dragonBoatFestival", "midAutumnFestival", "nationalDay", "victoryDay"];

/** China's calendar, with its holidays, over the module nongli.wasm. */
export function bindChina(w) {
  const k = core(w);
  const { c, api, dayOf, isoOf, instantOf } = k;
  const name = (ok) => (ok ? c.text() : null);
  const sexagenary = (n, s) => name(w.nongli_sexagenary_name(n, s));
  const notice = (day) => {
    if (!w.nongli_holiday_notice_on(day, 0)) return null;
    const date = c.text();
    w.nongli_holiday_notice_on(day, 1);
    return { date, title: c.text() };
  };
  Object.assign(api, {
    lunarDateText(date, options) {
      const [y, m, l, d] = k.lunarOf(date, "lunarDateText");
      const s = scriptOf(options);
      if (!w.nongli_lunar_text(y, m, l, d, s)) {
        k.checked(w.nongli_to_gregorian(y, m, l, d));
      }
      return c.text();
    },
    lunarMonthName(month, leap = false, options) {
      return name(w.nongli_month_name(integer(month, "lunarMonthName", "month"), leap ? 1 : 0, scriptOf(options)));
    },
    lunarDayName(day) { return name(w.nongli_day_name(integer(day, "lunarDayName", "day"))); },
    yearName(year, options) { return name(w.nongli_year_name(integer(year, "yearName", "lunar year"), scriptOf(options))); },
    zodiacAnimal(year, options) { return name(w.nongli_zodiac(integer(year, "zodiacAnimal", "lunar year"), scriptOf(options))); },
    sexagenaryName(n, options) { return sexagenary(integer(n, "sexagenaryName", "place in the cycle"), scriptOf(options)); },
    solarTermName(term, options) { return name(w.nongli_solar_term_name(integer(term, "solarTermName", "term"), scriptOf(options))); },
    festivalName(code, options) { return name(w.nongli_festival_name(integer(code, "festivalName", "festival code"), scriptOf(options))); },
    fourPillars(instant, options) {
      const s = scriptOf(options);
      k.checked(w.nongli_four_pillars(instantOf(instant, "fourPillars"), options?.ziHour ? 1 : 0));
      const p = [0, 1, 2, 3].map(c.out);
      const nearTerm = c.out(4) === 1;
      const [year, month, day, hour] = p.map((n) => sexagenary(n, s));
      return { year, month, day, hour, cycle: { year: p[0], month: p[1], day: p[2], hour: p[3] }, nearTerm };
    },
    holidayYears() {
      w.nongli_holiday_years();
      return { first: c.out(0), last: c.out(1) };
    },
    holidayName(holiday, options) {
      const code = holidayKeys.indexOf(holiday) + 1;
      return name(code > 0 && w.nongli_holiday_name(code, scriptOf(options)));
    },
    holidayOn(date, options) {
      const day = dayOf(date, "holidayOn");
      const s = scriptOf(options);
      if (!w.nongli_holiday_on(day)) return null;
      const code = c.out(0);
      const statutory = c.out(1) === 1;
      const byLawAlone = c.out(2) === 1;
      // A statutory day by law alone has no stretch and no notice.
      let [first, last] = [null, null];
      if (w.nongli_holiday_period_on(day)) {
        const [from, to] = [c.out(1), c.out(2)];
        [first, last] = [isoOf(from), isoOf(to)];
      }
      w.nongli_holiday_name(code, s);
      return { holiday: holidayKeys[code - 1], name: c.text(), statutory, byLawAlone, first, last, notice: notice(day) };
    },
    holidayYearPublished(year) { return w.nongli_holiday_year_published(integer(year, "holidayYearPublished", "year")) === 1; },
    statutoryHolidayByLaw(date) {
      if (!w.nongli_statutory_holiday_by_law(dayOf(date, "statutoryHolidayByLaw"))) return null;
      return holidayKeys[c.out(0) - 1];
    },
    workingWeekendOn(date) {
      if (!w.nongli_working_weekend_on(dayOf(date, "workingWeekendOn"))) return null;
      return holidayKeys[c.out(0) - 1];
    },
    holidayNoticeOn(date) { return notice(dayOf(date, "holidayNoticeOn")); },
    isWorkday(date, options) {
      const b = beyondOf(options);
      if (!w.nongli_is_workday(dayOf(date, "isWorkday"), b)) return null;
      return c.out(0) === 1;
    },
    nextWorkday(date, options) {
      const b = beyondOf(options);
      if (!w.nongli_next_workday(dayOf(date, "nextWorkday"), b)) return null;
      return isoOf(c.out(0));
    },
    workdaysBetween(first, last, options) {
      const b = beyondOf(options);
      if (!w.nongli_workdays_between(dayOf(first, "workdaysBetween"), dayOf(last, "workdaysBetween"), b)) return null;
      return c.out(0);
    },
    toLunarColumn: lunarColumn(k, "toLunarColumn"),
    toGregorianColumn(dates) {
      const fn = "toGregorianColumn";
      if (dates === null || typeof dates !== "object") throw new TypeError(`${fn}() takes {year, month, leap, day} typed arrays, not ${typeName(dates)}`);
      const inputs = [typed(dates.year, Int16Array, fn, "years"), typed(dates.month, Int8Array, fn, "months"),
                      typed(dates.leap, Uint8Array, fn, "leap marks"), typed(dates.day, Int8Array, fn, "days")];
      const [days] = column(c, inputs.map((a, i) => [i + 1, a]), [[0, Int32Array]],
        (n) => w.nongli_to_gregorian_column(n));
      return days;
    },
    solarTermColumn(days) {
      typed(days, Int32Array, "solarTermColumn", "day numbers");
      return column(c, [[0, days]], [[5, Uint8Array]], (n) => w.nongli_solar_term_column(n))[0];
    },
    festivalColumn(days) {
      typed(days, Int32Array, "festivalColumn", "day numbers");
      return column(c, [[0, days]], [[5, Uint8Array]], (n) => w.nongli_festival_column(n))[0];
    },
    workdayColumn(days, options) {
      typed(days, Int32Array, "workdayColumn", "day numbers");
      const b = beyondOf(options);
      return column(c, [[0, days]], [[5, Int8Array]], (n) => w.nongli_workday_column(n, b))[0];
    },
  });
  return api;
}

/** Korea's or Vietnam's calendar over its own module (korea.wasm, vietnam.wasm). */
export function bindRegion(w) {
  const k = core(w);
  const { c, api, instantOf } = k;
  const name = (ok) => (ok ? c.text() : null);
  Object.assign(api, {
    lunarMonthName(month, leap = false) { return name(w.nongli_month_name(integer(month, "lunarMonthName", "month"), leap ? 1 : 0)); },
    yearName(year) { return name(w.nongli_year_name(integer(year, "yearName", "lunar year"))); },
    zodiacAnimal(year) { return name(w.nongli_zodiac(integer(year, "zodiacAnimal", "lunar year"))); },
    solarTermName(term) { return name(w.nongli_solar_term_name(integer(term, "solarTermName", "term"))); },
    festivalName(code) { return name(w.nongli_festival_name(integer(code, "festivalName", "festival code"))); },
    fourPillars(instant, options) {
      k.checked(w.nongli_four_pillars(instantOf(instant, "fourPillars"), options?.ziHour ? 1 : 0));
      return { cycle: { year: c.out(0), month: c.out(1), day: c.out(2), hour: c.out(3) }, nearTerm: c.out(4) === 1 };
    },
    toLunarColumn: lunarColumn(k, "toLunarColumn"),
  });
  if (w.nongli_festival_hanja) {
    api.festivalHanja = (code) => name(w.nongli_festival_hanja(integer(code, "festivalHanja", "festival code")));
  }
  return api;
}

// The imports a module built for wasm32-wasi may name (its C library's
// output, which the calendar never writes): each answers "not supported".
export const wasiImports = {
  wasi_snapshot_preview1: { fd_close: () => 52, fd_seek: () => 52, fd_write: () => 52 },
};
