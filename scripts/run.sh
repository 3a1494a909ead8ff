#!/usr/bin/env bash
# The build-and-run command: builds the two programs alone, nongli and
# nongli-cal (not the tests, benchmarks or examples, whatever is installed),
# and runs nongli on this terminal.  On Debian, as root, it first installs
# what the build needs (cmake, g++, make) when missing.  Build messages go to
# standard error, so that standard output holds the program's bytes alone.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for tool in cmake g++ make; do command -v "$tool" >/dev/null || missing+=("$tool"); done
if ((${#missing[@]} > 0)); then
  if [[ $(id -u) -ne 0 ]] || ! command -v apt-get >/dev/null; then
    echo "nongli needs ${missing[*]} (Debian packages: cmake g++ make)" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}" >&2
  apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq cmake g++ make >&2
fi

cmake -S . -B build >&2
cmake --build build --target nongli nongli-cal -j "$(nproc)" >&2
exec ./build/nongli
