// The calendar page as one file, index.html, that works opened from disk and
// from any static host: the page's style and script and the package's
// binding (js/src/api.js) inlined, with the three WebAssembly modules (built
// by `npm run build` in js/) as base64.  Written to ../build-web/ (or
// NONGLI_WEB_BUILD).
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const out = resolve(process.env.NONGLI_WEB_BUILD ?? join(here, "..", "build-web"));
const js = join(here, "..", "js");
const read = (...p) => readFileSync(join(...p), "utf8");

// The binding is an ES module; a page opened from disk may run only classic
// scripts, so its exports become plain declarations inside a function.
const binding = read(js, "src", "api.js").replace(/^export (function|const) /gm, "$1 ");
if (/^\s*(export|import)\b/m.test(binding)) throw new Error("api.js has an import or export the page cannot inline");
const wasm = (name) => readFileSync(join(js, "wasm", `${name}.wasm`)).toString("base64");
const loader = `(() => {
${binding}
const bytes = (b64) => Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
const exportsOf = async (b64) => (await WebAssembly.instantiate(bytes(b64), wasiImports)).instance.exports;
const modules = { china: "${wasm("nongli")}", korea: "${wasm("korea")}", vietnam: "${wasm("vietnam")}" };
window.nongliReady = (async () => ({
  china: bindChina(await exportsOf(modules.china)),
  korea: bindRegion(await exportsOf(modules.korea)),
  vietnam: bindRegion(await exportsOf(modules.vietnam)),
}))();
})();`;
const page = read(here, "index.html")
  .replace("/*STYLE*/", () => read(here, "style.css"))
  .replace("/*NONGLI*/", () => loader.replace(/<\/script/gi, "<\\/script"))
  .replace("/*APP*/", () => read(here, "app.js").replace(/<\/script/gi, "<\\/script"));
mkdirSync(out, { recursive: true });
writeFileSync(join(out, "index.html"), page);
console.log(`${join(out, "index.html")}: ${page.length} bytes`);
