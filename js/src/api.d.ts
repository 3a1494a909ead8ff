// The binding over a module's exports, for a page that loads the module's bytes itself.
export declare function bindChina(exports: WebAssembly.Exports): typeof import("./index.js");
export declare function bindRegion(exports: WebAssembly.Exports): typeof import("./korea.js");
export declare const wasiImports: WebAssembly.Imports;
