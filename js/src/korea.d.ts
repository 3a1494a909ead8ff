// Korea's lunar calendar, 1900–2200.
export * from "./region.js";

/** The festival in hanja ("上元"), or null where Korea writes it in Hangul alone. */
export declare function festivalHanja(code: number): string | null;
