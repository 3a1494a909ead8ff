// The module's bytes, read beside this file: from disk under Node, by fetch
// in a browser (served from the same place as the script; no other address
// is ever asked).
import { wasiImports } from "./api.js";

export async function load(file) {
  const url = new URL(`../wasm/${file}`, import.meta.url);
  let bytes;
  if (url.protocol === "file:" && typeof process === "object" && process.versions?.node) {
    const { readFile } = await import("node:fs/promises");
    bytes = await readFile(url);
  } else {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
    bytes = await response.arrayBuffer();
  }
  const { instance } = await WebAssembly.instantiate(bytes, wasiImports);
  return instance.exports;
}
