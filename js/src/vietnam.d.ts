// Vietnam's lunar calendar, 1900–2200.
export * from "./region.js";
