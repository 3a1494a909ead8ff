// The binding over a module's exports, for a page that loads the module's bytes itself.
export declare function bindChina(exports: WebAssembly.Exports): typeof import("./index.js");
// Korea's or Vietnam's module: what both have, and Korea's hanja where the
// module has them.
export declare function bindRegion(exports: WebAssembly.Exports): typeof import("./region.js") & {
  festivalHanja?: typeof import("./korea.js")["festivalHanja"];
};
export declare const wasiImports: WebAssembly.Imports;
