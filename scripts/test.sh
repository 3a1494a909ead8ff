#!/usr/bin/env bash
# The test command.  As root on Debian 12: installs what the tests need (Debian
# packages, only those missing), then builds with warnings as errors and runs
# every test, in two build trees.  build/ (GCC): the test suite (the
# regeneration of the calendar's data among its tests), the installed
# package used by the examples through CMake and through pkg-config; then the
# library added to other CMake projects.  build-clang/ (clang, Debug, AddressSanitizer and
# UndefinedBehaviorSanitizer on everything, libFuzzer's coverage too): the
# same suite sanitized, each fuzz target over its seed corpus, and lint from
# its compile database.  Last the README's commands.  Each step ends with a
# line "step NAME: W s wall, U s user + S s system": its time and the CPU
# time of its processes.  Needs a git checkout (lint reads `git ls-files`).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make binutils pkg-config libgtest-dev libicu-dev libbenchmark-dev libnova-dev
          faketime locales python3 tmux tzdata opencc ca-certificates clang clang-format clang-tidy
          libclang-rt-14-dev llvm-14 xfonts-encodings clang-16 libc++-16-dev libc++abi-16-dev
          libsqlite3-dev sqlite3 postgresql-15 postgresql-server-dev-15 postgresql-common
          python3-icalendar python3-dev python3-pybind11 python3-numpy python3-pytest python3-venv
          wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 lld-14
          chromium fonts-wqy-microhei
          python3-pandas python3-mypy python3-build python3-setuptools python3-wheel
          python3-dask python3-distributed python3-psutil)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
# The cross-check against astronomy-engine needs node and npm (any install).
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  missing+=(nodejs npm)
fi
# install PACKAGE...: Debian's packages, without the recommended ones (they
# would double the download).
updated=
install() {
  echo "Installing: $*"
  [[ -n $updated ]] || apt-get update -qq
  updated=1
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}
if ((${#missing[@]} > 0)); then install "${missing[@]}"; fi
# luit shows the dialogue on a UTF-8 terminal: x11-utils's, if there (Chromium
# brings x11-utils, with whose luit the package luit cannot be installed), or
# the package luit, asked for only after the rest.
command -v luit >/dev/null || install luit

jobs=$(nproc)
# step TITLE FUNCTION: runs FUNCTION under its title and says what it took.
step() {
  printf '\n=== %s\n' "$1"
  local TIMEFORMAT="step $1: %0R s wall, %0U s user + %0S s system"
  time "$2"
}
# Every ctest run's output, so that the end can name each test that did not run.
ctest_log=$(mktemp)
trap 'rm -f "$ctest_log"' EXIT
ctest() { command ctest "$@" | tee -a "$ctest_log"; }

gcc_tests() {
  # The Python module too, with Debian's interpreter (where python3-numpy is).
  cmake -S . -B build -DNONGLI_REQUIRE_TEST_TOOLS=ON -DNONGLI_WERROR=ON -DNONGLI_SQLITE=ON \
    -DNONGLI_POSTGRESQL=ON -DNONGLI_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3
  cmake --build build -j "$jobs"
  ctest --test-dir build --output-on-failure -j "$jobs"
}

installed_package() {
  bash scripts/package_test.sh build
}

subprojects() {
  bash scripts/subproject_test.sh
}

# The PostgreSQL extension, staged by its install rule (DESTDIR), in a
# PostgreSQL 15 server of the test's own on a private socket.
postgresql() {
  # The server runs as the user postgres, who must pass through / to reach its
  # programs: a root folder closed to other users (as a root unpacked into a
  # private folder has it) is opened for passage alone (o+x).
  if ! runuser -u postgres -- test -x /usr/lib/postgresql; then
    echo "/ is closed to other users: opened for passage (chmod o+x /)"
    chmod o+x /
  fi
  rm -rf build/postgresql/stage
  DESTDIR=$PWD/build/postgresql/stage cmake --install build --component postgresql >/dev/null
  # Its output holds no complaint of the server's programs about a folder they
  # may not enter (the checkout, in a home closed to the user postgres).
  local log status=0
  log=$(mktemp)
  bash tests/postgresql_test.sh build/postgresql/stage build/tests/nongli_sql_expected 2>&1 |
    tee "$log" || status=$?
  if grep -q "Permission denied" "$log"; then
    echo "FAIL: the PostgreSQL test's output says \"Permission denied\""
    status=1
  fi
  rm -f "$log"
  return "$status"
}

# One clang tree for the sanitized suite, the fuzz targets and lint's compile
# database: everything built with AddressSanitizer and
# UndefinedBehaviorSanitizer (NONGLI_BUILD_FUZZ adds libFuzzer's coverage and
# the fuzz targets), Debug so that no optimisation hides a fault.
clang_build() {
  CXX=clang++ cmake -S . -B build-clang -DNONGLI_BUILD_FUZZ=ON -DNONGLI_SANITIZE=ON \
    -DNONGLI_REQUIRE_TEST_TOOLS=ON -DNONGLI_WERROR=ON -DCMAKE_BUILD_TYPE=Debug \
    -DNONGLI_SQLITE=ON -DNONGLI_POSTGRESQL=ON -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
  cmake --build build-clang -j "$jobs"
}

# faketime is preloaded before the sanitizer runtime: let it be.  Nor may
# AddressSanitizer's allocator read the clock as it starts (to time its
# release of memory to the system): under libfaketime that read recurses into
# libfaketime's own start, and the program waits forever on some kernels.
# clang's sanitizers name the frames of a report through llvm-symbolizer (llvm-14):
# without it the leak suppressions, which name functions, match nothing.
symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
sanitized() {
  ASAN_OPTIONS=verify_asan_link_order=0:allocator_release_to_os_interval_ms=-1:detect_leaks=1:external_symbolizer_path=$symbolizer \
    UBSAN_OPTIONS=print_stacktrace=1:external_symbolizer_path=$symbolizer \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:external_symbolizer_path=$symbolizer \
    ctest --test-dir build-clang --output-on-failure -j "$jobs" "$@"
}
sanitized_tests() { sanitized --label-exclude fuzz; }
fuzz_corpus() { sanitized --label-regex fuzz; }

lint() {
  bash scripts/lint.sh build-clang
}

# The JavaScript package (js/: the calendar built to WebAssembly by clang 14
# for wasm32-wasi, its tests with Node's runner, its TypeScript declarations
# checked by TypeScript's tsc) and the calendar page (web/, in headless
# Chromium driven by playwright-core); playwright-core and typescript are
# installed under build-web/ when missing, and a test without its tool, or
# whose browser cannot start, skips, saying why.
javascript() {
  if [[ ! -f build-web/node_modules/playwright-core/package.json ||
        ! -f build-web/node_modules/typescript/package.json ]]; then
    npm install --no-audit --no-fund --silent --prefix build-web playwright-core@1.64.1 typescript@5.9.3 ||
      echo "npm could not install playwright-core and typescript: the page's and the declarations' tests will skip"
  fi
  (cd js && npm run build && npm test)
  (cd js && node ../web/build.mjs)
  node --test web/test/
}

# The README is Debian 12's: its python3 is Debian's (where python3-numpy is),
# whichever interpreter comes first on this PATH.
readme() {
  local bin status=0
  bin=$(mktemp -d)
  ln -s /usr/bin/python3 "$bin/python3"
  PATH="$bin:$PATH" /usr/bin/python3 scripts/check_readme.py || status=$?
  rm -rf "$bin"
  return "$status"
}

SECONDS=0
step "Tests (build/, GCC)" gcc_tests
step "The installed package, used through CMake and through pkg-config" installed_package
step "The library inside other CMake projects; the install commands" subprojects
step "The PostgreSQL extension in a server of its own (build/)" postgresql
step "The clang tree: sanitizers, libFuzzer coverage (build-clang/)" clang_build
step "Tests with AddressSanitizer and UndefinedBehaviorSanitizer" sanitized_tests
step "Fuzz targets over their seed corpus" fuzz_corpus
step "Lint" lint
step "The JavaScript package and the calendar page (js/, web/)" javascript
step "The README's commands, sessions and figures" readme
echo
echo "step all: ${SECONDS} s wall"
skipped=$({ grep -E '^\s+[0-9]+ - .* \((Skipped|Not Run|Disabled)\)$' "$ctest_log" || true; } |
  sed -E 's/^\s+[0-9]+ - //' | paste -sd ' ' -)
echo "tests that did not run: ${skipped:-none}${skipped:+ (each says why in its output: Testing/Temporary/LastTest.log of its tree)}"
