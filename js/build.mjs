// npm run build: the three WebAssembly modules (CMake with the wasm32-wasi
// toolchain, into wasm/), and for the tests the C++ library's answers for
// every day (a small program built for this machine, run once).  The build
// trees are ../build-wasm and ../build-wasm-host (NONGLI_WASM_BUILD moves
// them).
import { execFileSync } from "node:child_process";
import { mkdirSync, openSync, closeSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const tree = resolve(process.env.NONGLI_WASM_BUILD ?? join(here, "..", "build-wasm"));
const host = `${tree}-host`;
const run = (cmd, args) => execFileSync(cmd, args, { stdio: "inherit" });

run("cmake", ["-S", here, "-B", tree, `-DCMAKE_TOOLCHAIN_FILE=${join(here, "wasm32-wasi.cmake")}`,
              "-DCMAKE_BUILD_TYPE=MinSizeRel"]);
run("cmake", ["--build", tree, "-j", "2"]);
run("cmake", ["-S", join(here, "test", "native"), "-B", host, "-DCMAKE_BUILD_TYPE=Release"]);
run("cmake", ["--build", host, "-j", "2"]);
mkdirSync(join(tree, "answers"), { recursive: true });
for (const calendar of ["china", "korea", "vietnam", "china-names", "korea-names", "vietnam-names"]) {
  const fd = openSync(join(tree, "answers", `${calendar}.txt`), "w");
  execFileSync(join(host, "nongli_web_dump"), [calendar], { stdio: ["ignore", fd, "inherit"] });
  closeSync(fd);
}
